/*
 * Appends the current game to the session's log through AppendDealToPbn and counts the writes and
 * the failures. Three kinds of notice can arise: a torn tail set aside, a note left out, and a
 * failed write. Each reaches a message box only the first time for this PbnLog. A failed write
 * also goes to the status bar every time.
 */
#include "flow/pbn_log_writer.h"

#include "flow/session.h"
#include "model/version.h"
#include "model/words.h"
#include "table/window_bar.h"

namespace quorv {

void PbnLog::appendDeal(Session& s) {
    SetBusy(s.table, true);
    LogAppendNews news;
    const std::filesystem::path log = s.paths.pbnLog();
    // end_ is passed by pointer, so this append updates it for the next one.
    Status st = AppendDealToPbn(s.game, log, today_(), &end_, &news);
    SetBusy(s.table, false);
    const ModelWords& w = ModelWordsFor(s.language());
    // The set-aside and note notices are given whether or not the write itself succeeded.
    if (news.tailSetAside && !setAsideShown_) {
        setAsideShown_ = true;
        s.view->message(w.tornGameSetAside + log.string() + w.tornGameSetAsideEnd, ProductTitle());
    }
    if (news.noteLeftOut.any() && !noteLeftOutShown_) {
        noteLeftOutShown_ = true;
        s.view->message(
            w.logNoteLeftOut + log.string() + w.logNoteLeftOutEnd +
                FileRefusalText(s.language(), news.noteLeftOut, LogNotePath(log).string()),
            ProductTitle());
    }
    if (st.ok()) {
        ++written_;
        return;
    }
    // Every failure is counted and shown in the status bar; only the first one also opens a
    // message.
    ++failed_;
    // What stands at the log's name, else why the write failed, after its name.
    const std::string text = CannotWriteText(
        s.language(), log.string(), news.logRefused.any() ? news.logRefused : RefusalOf(st));
    SetStatus(s.table, PanelAnnouncement, text);
    s.view->tableChanged();
    if (!failureShown_) s.view->message(text, ProductTitle());
    failureShown_ = true;
}

}  // namespace quorv
