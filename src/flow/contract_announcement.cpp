#include "flow/contract_announcement.h"

#include "flow/pacing.h"
#include "flow/session.h"
#include "model/version.h"
#include "table/window_bar.h"

namespace quorv {

void AnnounceContract(Session& s) {
    Game& g = s.game;
    View& v = s.ui();
    const Language lang = s.language();
    const Words& w = s.words();
    const ModelWords& mw = ModelWordsFor(lang);
    const int strain = g.contract.strain >= 0 && g.contract.strain <= 4 ? g.contract.strain : 0;
    const std::string& strainWord = w.callWords[strain];
    const Seat declarer = ((g.declarerSeat % 4) + 4) % 4;
    g.declarerName = w.seatNames[declarer];
    const std::string& leader = w.seatNames[NextSeat(declarer)];
    g.helpKey = "MAIN WINDOW";
    const std::string level = std::to_string(LevelOfCode(g.contract.level));
    const int run = s.run.auctionRun;
    const bool stoppedBefore = s.run.auctionStopped;

    std::string prefix, suffix;
    if (v.hasWaveOut() && s.settings.speechOn) {
        v.say("sigioca", lang);
        v.say("ilcontr", lang);
        v.say(level, lang);
        const bool oneLevelSuit = g.contract.level == LevelCodeOf(1) && strain >= 1;
        const char* strainPrefix = lang == Language::English && oneLevelSuit ? "SS" : "S";
        v.say(strainPrefix + std::to_string(strain), lang);
        if (g.doubled) v.say("doubled", lang);
        if (g.redoubled) v.say("redoubld", lang);
        if (lang == Language::French) {
            v.say("declared", lang);
            v.say(g.declarerName, lang);
            Delay(s, 0.5);
            // A new deal replaced this one meanwhile. Set contract announces with
            // the auction already stopped: only a stop during the pause counts.
            if (s.run.auctionRun != run || (s.run.auctionStopped && !stoppedBefore)) return;
            v.say(leader, lang);
            v.say("leader", lang);
        } else {
            v.say("declarer", lang);
            v.say(g.declarerName, lang);
            v.say("leader", lang);
            v.say(leader, lang);
        }
    } else if (!s.settings.hideMessages) {
        std::string text = mw.contractOpening + level + " " + strainWord;
        if (g.doubled) text += "\n" + mw.doubledLine;
        if (g.redoubled) text += "\n" + mw.redoubledLine;
        text += "\n" + mw.declarerOpening + g.declarerName;
        text += "\n" + mw.leaderPrefix + leader + mw.leaderSuffix;
        v.message(text, mw.summaryTitle);
        prefix = ProductTitle() + mw.captionContractPrefix;
        suffix = g.doubled ? " " + mw.doubledLine : " ";
        if (g.redoubled) suffix += " " + mw.redoubledLine;
    }
    Announce(s.table, prefix + level + " " + strainWord + suffix,
             level + " " + strainWord + suffix);
    v.closeSideWindow(SideWindow::Estimates);
    v.tableChanged();
}

}  // namespace quorv
