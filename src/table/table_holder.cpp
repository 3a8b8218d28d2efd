/*
 * Owns one heap-allocated TableModel; constructing from a model copies it in, and restore copies
 * it back out whole.
 */
#include "table/table_holder.h"

#include "table/table_model.h"

namespace quorv {

TableHolder::TableHolder() : model_(std::make_unique<TableModel>()) {}

TableHolder::TableHolder(const TableModel& copy) : model_(std::make_unique<TableModel>(copy)) {}

TableHolder::~TableHolder() = default;

void TableHolder::restore(TableModel& t) const { t = *model_; }

}  // namespace quorv
