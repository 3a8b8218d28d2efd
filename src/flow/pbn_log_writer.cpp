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
    Status st = AppendDealToPbn(s.game, log, today_(), &end_, &news);
    SetBusy(s.table, false);
    const ModelWords& w = ModelWordsFor(s.language());
    if (news.tailSetAside && !setAsideShown_) {
        setAsideShown_ = true;
        s.view->message(w.tornGameSetAside + log.string() + w.tornGameSetAsideEnd, ProductTitle());
    }
    if (!news.noteLeftOut.empty() && !noteLeftOutShown_) {
        noteLeftOutShown_ = true;
        s.view->message(w.logNoteLeftOut + log.string() + w.logNoteLeftOutEnd + news.noteLeftOut,
                        ProductTitle());
    }
    if (st.ok()) {
        ++written_;
        return;
    }
    ++failed_;
    // Something other than a file at the log's name: the opener's words say what.
    std::string text = w.cannotWriteFile + log.string();
    if (news.logRefused) text += ": " + st.error;
    SetStatus(s.table, PanelAnnouncement, text);
    s.view->tableChanged();
    if (!failureShown_) s.view->message(text, ProductTitle());
    failureShown_ = true;
}

}  // namespace quorv
