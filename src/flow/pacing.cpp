/*
 * Session-level wrappers that pass the session's game, language, table and view on to the model
 * and table helpers, plus a pause that keeps the window responsive.
 */
#include "flow/pacing.h"

#include "flow/session.h"
#include "model/help_page.h"
#include "model/helpers.h"
#include "table/table_controls.h"

namespace quorv {

void SetComment(Session& s, std::string& it, std::string& fr, std::string& en) {
    SetComment(s.game, s.language(), it, fr, en);
}

void SetComment(Session& s, std::string it, std::string fr, std::string en) {
    SetComment(s.game, s.language(), it, fr, en);
}

void SetCommentItEn(Session& s, std::string& it, std::string& en) {
    SetCommentItEn(s.game, s.language(), it, en);
}

void ShowComment(Session& s) {
    if (s.game.commentText.empty() || !s.settings.showComments) return;
    ShowComment(s.table, s.game.commentText);
    s.ui().tableChanged();
    // The comment stays up for 2 seconds through Delay, so events keep being handled meanwhile.
    Delay(s, 2);
    HideComment(s.table);
    s.ui().tableChanged();
}

void Delay(Session& s, double seconds) {
    View& v = s.ui();
    const double end = v.now() + seconds;
    // Each round dispatches events for at most the time left. A zero or negative delay returns
    // after a single dispatch of 0 seconds. Example: a 2-second delay starting at clock 10 ends at
    // the first round that reads 12 or later.
    for (long count = 0; count <= 500000; ++count) {
        double last = v.now();
        if (count > 0 && last >= end) return;
        double remaining = end - last;
        v.dispatchPending(remaining > 0 ? remaining : 0);
        if (count == 0 && seconds <= 0) return;
    }
}

void ShowHelp(Session& s) {
    s.ui().showHelp(HelpPage(s.paths.programDir, s.language(), s.game.helpKey));
}

float NextRandom(Session& s) { return s.randomTable.next(s.game.randomIndex); }

}  // namespace quorv
