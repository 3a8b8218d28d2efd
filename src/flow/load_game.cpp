#include "flow/load_game.h"

#include "files/pbn_save.h"
#include "flow/commit_deal.h"
#include "flow/scoring_mode.h"
#include "flow/session.h"
#include "model/version.h"
#include "table/table_controls.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

void Commit(Session& s, const ParsedGame& p) {
    Game& g = s.game;
    TakeParsedGame(g, p, s.language());
    s.run.auctionStopped = true;
    CheckedPlay play = CheckPlay(p, g.contract.isBid() ? g.contract.strain : -1, s.language());
    if (!play.error.empty()) s.view->message(play.error, ProductTitle());
    TakePlayLines(g, play.lines);
    // What a save of the game keeps of the file besides.
    if (g.tags.fileGame) {
        TakeKeptFileTags(*g.tags.fileGame, p.text);
        TakeLoadedPlay(*g.tags.fileGame, g);
    }
}

}  // namespace

bool LoadGame(Session& s) {
    Game& g = s.game;
    PbnFiles& f = s.pbn;
    f.gameText.clear();
    // While a deal is drawn and its cards go out, Deal and ReDeal wait; so does
    // a game from the list, which would otherwise be mixed into the new deal.
    if (s.run.distributingCards) return false;
    s.run.auctionStopped = true;
    s.run.playStopped = true;
    const auto& entries = f.list.entries;
    if (f.selectedGameIndex < 0 || f.selectedGameIndex >= static_cast<int>(entries.size()))
        return false;
    const LoaderTexts& t = LoaderTextsFor(s.language());
    SetBusy(s.table, true);
    const GameListEntry& row = entries[f.selectedGameIndex];
    ParsedGame p = ParseListedGame(f.store, row, s.language(), g.pendingDealer);
    SetBusy(s.table, false);
    auto say = [&](const std::string& m) { s.view->message(m, ProductTitle()); };
    for (const std::string& m : p.messages) say(m);
    if (p.fatal) return false;
    f.gameText = p.text;
    bool accepted = p.dealRead && p.dealOk;
    if (!accepted) {
        say(t.noDeal);
        return false;
    }
    f.annotationText = p.annotation;
    Commit(s, p);
    if (!CommitEditedDeal(s)) return false;
    // A game that cannot be used for duplicate is scored as a program deal,
    // whatever the game loaded before it was.
    const bool usable = !g.contractText.empty() && p.playFlag;
    g.dealFromPbn = usable;
    if (!usable && ScoringKindOf(s.settings) == ScoringKind::Teams) say(t.notForDuplicate);
    HideEvaluationLabels(s.table);
    CommandStates& c = s.commands;
    DisableEditCommand(c);
    DisableDealCommand(c);
    DisableConditionedCommands(c);
    EnableReDealCommand(c);
    DisableHumanCommand(c);
    DisableModifyCommand(c);
    DisableShowCommand(c);
    if (s.run.pbnViewerOn) {
        // Bid and Play step through the stored auction and play.
        EnableBidCommand(c);
        EnablePlayCommand(c);
        f.annotationText = NormaliseLineEnds(f.annotationText);
    } else {
        DisableBidCommand(c);
        DisablePlayCommand(c);
    }
    s.view->tableChanged();
    return true;
}

}  // namespace quorv
