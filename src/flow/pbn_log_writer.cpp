#include "flow/pbn_log_writer.h"

#include "flow/session.h"
#include "model/version.h"
#include "model/words.h"
#include "table/window_bar.h"

namespace quorv {

void PbnLog::appendDeal(Session& s) {
    SetBusy(s.table, true);
    bool setAside = false;
    Status st = AppendDealToPbn(s.game, s.paths.pbnLog(), today_(), &end_, &setAside);
    SetBusy(s.table, false);
    if (setAside && !setAsideShown_) {
        setAsideShown_ = true;
        const ModelWords& w = ModelWordsFor(s.language());
        s.view->message(w.tornGameSetAside + s.paths.pbnLog().string() + w.tornGameSetAsideEnd,
                        ProductTitle());
    }
    if (st.ok()) {
        ++written_;
        return;
    }
    ++failed_;
    std::string text = ModelWordsFor(s.language()).cannotWriteFile + s.paths.pbnLog().string();
    SetStatus(s.table, PanelAnnouncement, text);
    s.view->tableChanged();
    if (!failureShown_) s.view->message(text, ProductTitle());
    failureShown_ = true;
}

}  // namespace quorv
