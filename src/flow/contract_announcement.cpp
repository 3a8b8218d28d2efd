#include "flow/contract_announcement.h"

#include "flow/session.h"
#include "flow/speech.h"
#include "table/table_texts.h"
#include "table/window_bar.h"

namespace quorv {

void AnnounceContract(Session& s) {
    Game& g = s.game;
    View& v = s.ui();
    const Language lang = s.language();
    const bool speaking = v.hasWaveOut() && s.settings.speechOn;
    const bool summaryShown = !speaking && !s.settings.hideMessages;
    const ContractTexts texts = ContractTextsOf(g, lang, summaryShown);
    const Seat declarer = ((g.declarerSeat % 4) + 4) % 4;
    g.declarerName = texts.declarer;
    g.helpKey = "MAIN WINDOW";
    const int run = s.run.auctionRun;
    const bool stoppedBefore = s.run.auctionStopped;

    if (speaking) {
        // A new deal replaced this one during the pause. Set contract announces
        // with the auction already stopped: only a stop during the pause counts.
        const auto replaced = [&s, run, stoppedBefore] {
            return s.run.auctionRun != run || (s.run.auctionStopped && !stoppedBefore);
        };
        if (!SaySentence(s, ContractSentence(g.contract, g.doubled, g.redoubled, declarer, lang),
                         replaced))
            return;
    } else if (summaryShown) {
        v.message(texts.summary, texts.summaryTitle);
    }
    Announce(s.table, texts.caption, texts.panel);
    v.closeSideWindow(SideWindow::Estimates);
    v.tableChanged();
}

}  // namespace quorv
