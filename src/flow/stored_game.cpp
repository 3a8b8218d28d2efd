/*
 * Brings the stored game of the PBN file's selected entry back onto the table and shows its
 * contract, declarer and replayed result. RestoreGame loads the game into the session and sets the
 * captions. ShowGameResult then parses the contract and replays the stored play, calling the
 * layout hook for each card when the application has wired one. Missing play in either step is
 * reported as no game in memory.
 */
#include "flow/stored_game.h"

#include "files/stored_game.h"
#include "flow/session.h"
#include "model/version.h"
#include "play/stored_play.h"
#include "table/side_windows.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

void NoGameInMemory(Session& s) {
    s.view->message(std::string("\n\n") + NoGameInMemoryText(s.language()), ProductTitle());
}

void ShowCaption(Session& s, const std::string& caption) { Announce(s.table, caption, caption); }

}  // namespace

std::optional<ParsedGame> SelectedGameOnTable(const Session& s) {
    return StoredGameOfDeal(s.pbn, s.pbn.selectedGameIndex, s.language(), s.game);
}

bool FileResultStands(const Session& s) {
    const auto& entries = s.pbn.list.entries;
    const int index = s.pbn.selectedGameIndex;
    // A negative or stale index gives false rather than reading outside the list.
    return s.game.dealFromPbn && index >= 0 && index < static_cast<int>(entries.size()) &&
           entries[index].hasResult;
}

bool RestoreGame(Session& s) {
    std::optional<ParsedGame> parsed = SelectedGameOnTable(s);
    if (!parsed) return false;
    const ParsedGame& p = *parsed;
    Game& g = s.game;
    const Language lang = s.language();
    TakeStoredGame(g, p, lang);
    // An empty auction is reported, but the game stays taken and true is returned.
    if (p.calls.empty()) NoGameInMemory(s);

    if (!g.contractText.empty()) ShowCaption(s, StoredContractCaption(lang) + g.contractText);
    if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);
    // The declarer is appended to the caption now shown, so it follows the contract caption.
    if (g.contractText != "Pass")
        ShowCaption(s, CaptionOf(s.table) + StoredDeclarerCaption(lang) + g.declarerName);
    s.view->tableChanged();
    return true;
}

void ShowGameResult(Session& s) {
    Game& g = s.game;
    const Language lang = s.language();
    const std::string& ct = g.contractText;
    if (!ct.empty())
        ShowCaption(s, StoredContractCaption(lang) + ct + StoredDeclarerCaption(lang) +
                           s.words().seatNames[g.declarerSeat]);
    ContractFromText c;
    // A passed-out, empty or unreadable contract has no play to replay.
    if (ct == "Pass" || ct.empty() || !ParseContractText(ct, c)) {
        if (s.settings.showPlaySummary) ShowPlayedCards(s, 13);
        s.view->tableChanged();
        return;
    }
    const bool replayed = ReplayStoredPlay(g, c, [&s](Seat seat, SuitIndex suit) {
        if (s.layoutHandInPlay) s.layoutHandInPlay(s, seat, suit);
    });
    if (!replayed) {
        NoGameInMemory(s);
        s.view->tableChanged();
        return;
    }
    if (s.settings.showPlaySummary) ShowPlayedCards(s, 13);
    SetStatus(s.table, PanelAnnouncement, StoredResultLine(g, lang));
    s.view->tableChanged();
}

}  // namespace quorv
