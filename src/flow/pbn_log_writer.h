// The log of finished deals as the session keeps it: every table scored is
// appended to the data folder's pbn/quorv.pbn (files/pbn_log.h writes it).
#pragma once

#include <functional>
#include <string>

#include "files/pbn_log.h"
#include "flow/view.h"

namespace quorv {

class PbnLog : public GameLog {
  public:
    explicit PbnLog(std::function<std::string()> today = LocalDate) : today_(std::move(today)) {}
    // Appends to the session's log path; a failure shows in the status bar
    // and, the first time, in a message. A torn game at the log's end is set
    // aside first, and the player told, once in the run; so is a game
    // written without its note, once in the run.
    void appendDeal(Session& s) override;
    // Games written, and games the log could not take.
    long written() const { return written_; }
    long failed() const { return failed_; }

  private:
    std::function<std::string()> today_;
    PbnFileEnd end_;  // where our last append left the log
    bool failureShown_ = false;
    bool setAsideShown_ = false;
    bool noteLeftOutShown_ = false;
    long written_ = 0, failed_ = 0;
};

}  // namespace quorv
