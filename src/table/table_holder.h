// A table model held behind a pointer, so that its holder (the session, a copy
// kept to be put back) needs no table/table_model.h.
#pragma once

#include <memory>

namespace quorv {

struct TableModel;

class TableHolder {
  public:
    TableHolder();  // an empty table
    explicit TableHolder(const TableModel& copy);
    ~TableHolder();
    TableHolder(const TableHolder&) = delete;
    TableHolder& operator=(const TableHolder&) = delete;

    TableModel& model() const { return *model_; }
    // The table put back as it was held.
    void restore(TableModel& t) const;

  private:
    std::unique_ptr<TableModel> model_;
};

}  // namespace quorv
