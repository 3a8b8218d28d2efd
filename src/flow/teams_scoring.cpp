/*
 * Scores a teams deal by comparing the table just played (the open room) with a closed room.
 * ScoreTeams first logs the open room and builds the score headings. The closed room then comes
 * either from the stored game of the PBN file (ClosedRoomFromFile) or from the deal played again
 * (SimulatedClosedRoom). Both overwrite s.game and replace d.dealScore with IMPs, so ScoreTeams
 * saves the open declarer, the open points and a whole copy of the game beforehand, and puts the
 * copy back afterwards.
 */
#include "flow/teams_scoring.h"

#include <optional>

#include "files/pairs_file_tables.h"
#include "flow/call_step.h"
#include "flow/other_tables.h"
#include "flow/session.h"
#include "flow/stored_game.h"
#include "model/numbers.h"
#include "model/version.h"
#include "scoring/contract_score.h"
#include "scoring/pairs_board.h"
#include "scoring/score_deal.h"
#include "table/side_windows.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

// Seats two apart are on one side; the remainder stays 0 for negative differences too, e.g. 0 - 2
// = -2.
bool SameSide(Seat a, Seat b) { return (a - b) % 2 == 0; }
const char* SidePrefix(Seat declarer) { return IsNorthSouth(declarer) ? "NS " : "EW "; }
std::string ComputerName() { return std::string("QvntV") + kVersionText; }

void Message(Session& s, const std::string& text, const std::string& title) {
    s.view->message(text, title);
}

// The closed room of the file: its stored game over the table and its result
// from the game list, then the comparison with every game of the same deal.
void ClosedRoomFromFile(Session& s, DealScore& d, Seat openDeclarer, int openPoints) {
    Game& g = s.game;
    const Language lang = s.language();
    const ResultTexts& t = *d.texts;
    const auto& seatNames = s.words().seatNames;
    ShowGameResult(s);
    // The list entry at selectedGameIndex supplies the closed room's result, score and declarer;
    // the index must lie inside the list.
    const GameListEntry& e = s.pbn.list.entries[s.pbn.selectedGameIndex];
    const std::string r = e.resultIn(lang);
    const int closed = e.score;
    std::string text = ClosedRoomFileText(lang, r);
    // A passed-out entry has no declarer, so its declarer line is left out.
    if (e.result != "Pass")
        text += "declarer: " + seatNames[e.declarer] + kCrLf + std::to_string(closed) + kCrLf;
    // The open points saved by the caller are compared with the closed score, taking into account
    // whether the closed declarer sat on the open declarer's side; the IMPs for that difference
    // become the deal score.
    const int difference = RoomDifference(SameSide(e.declarer, openDeclarer), openPoints, closed);
    d.dealScore = ImpFromPoints(difference);
    text += RoomDifferenceText(lang, difference, d.dealScore);
    Message(s, text, std::string(t.duplicateSummaryTitle) + " (.PBN file)");
    std::string& sheet = s.score.sheet;
    if (e.result != "Pass") {
        // The two fields take 15 + 7 = 22 columns, the same width as the single passed-out field,
        // so the columns of the sheet stay aligned.
        AppendFitted(sheet, r + "(" + std::to_string(closed) + ")", 15);
        AppendFitted(sheet, seatNames[e.declarer], 7);
    } else {
        AppendFitted(sheet, t.passedOut, 22);
    }

    // Every game of the list with this deal, the chosen one included.
    const bool humanOnDeclaringSide =
        g.humanSeatPlusOne <= 0 || SameSide(g.humanSeatPlusOne - 1, openDeclarer);
    const std::string lines =
        TeamsFileComparison(s.pbn.list, e.deal, lang, openDeclarer, openPoints,
                            s.settings.pairsScoring, humanOnDeclaringSide);
    if (!lines.empty()) Message(s, lines, t.pairSummaryTitle);
}

// The closed room bid and played again: its message, sheet fields and record.
void SimulatedClosedRoom(Session& s, DealScore& d, Seat openDeclarer, int openPoints, bool played) {
    Game& g = s.game;
    const Language lang = s.language();
    const ResultTexts& t = *d.texts;
    std::string& sheet = s.score.sheet;
    std::string text;
    int closed = 0;
    if (played) {
        const bool ns = IsNorthSouth(g.declarerSeat);
        const int over = (ns ? g.tricksNS : g.tricksEW) + g.contract.level - 13;
        // The game stores which sides are not vulnerable, hence the negation; North stands for
        // North-South and East for East-West.
        const bool vul = !g.seatNotVulnerable[ns ? North : East];
        closed = ComputeScore(g.contract, g.doubled, g.redoubled, over, vul, false).total();
        text = ClosedRoomPlayedText(lang, g, over, closed);
        AppendFitted(sheet, ContractResultText(lang, g, over, closed), 15);
        AppendFitted(sheet, g.declarerName, 7);
    } else {
        text = ClosedRoomPassedOutText(lang);
        AppendFitted(sheet, t.passedOut, 22);
    }
    const bool same = SameSide(g.declarerSeat, openDeclarer);
    const int difference = RoomDifference(same, openPoints, closed);
    d.dealScore = ImpFromPoints(difference);
    text += RoomDifferenceText(lang, difference, d.dealScore);
    Message(s, text, t.duplicateSummaryTitle);

    GameTags& tags = g.tags;
    // The tags are set before the log call so the record written is the closed room's, with every
    // player name set to the computer's name.
    tags.pbnRoom = "Closed";
    tags.pbnTable.clear();
    tags.playerNames.fill(ComputerName());
    const std::string prefix = SidePrefix(g.declarerSeat);
    tags.pbnScore = prefix + std::to_string(played ? closed : 0);
    // The sign flips when the closed declarer sits with the open declarer, e.g. a deal score of 5
    // is written as NS -5.
    tags.pbnScoreImp = prefix + std::to_string(same ? -d.dealScore : d.dealScore);
    s.log->appendDeal(s);
}

}  // namespace

bool ScoreTeams(Session& s, DealScore& d) {
    Game& g = s.game;
    ScoreBook& b = s.score;
    const Language lang = s.language();
    const ResultTexts& t = *d.texts;
    // Taken before any nested play so a later stale() can tell whether another command took over
    // the run.
    const RunMark mark = RunMark::Of(s.run);

    // The open room.
    g.tags.pbnRoom = "Open";
    g.tags.pbnTable.clear();
    SetPlayerNames(s.game);
    g.tags.pbnScore = SidePrefix(g.declarerSeat) + std::to_string(d.dealScore);
    g.tags.pbnScoreImp.clear();
    s.log->appendDeal(s);
    if (!d.passedOut)
        Message(s, d.resultSentence + "\n\n" + std::to_string(d.dealScore) + t.duplicatePoints,
                t.duplicateSummaryTitle);
    const auto& h = ColumnHeadings(lang);
    b.headings = CommonHeadings(lang);
    // Headings 6 to 9 are placed at columns 42, 57, 64 and 71, each padded out to its column
    // first.
    for (auto [column, entry] : {std::pair{42, 6}, {57, 7}, {64, 8}, {71, 9}}) {
        PadToColumn(b.headings, column);
        b.headings += h[entry];
    }

    const Seat openDeclarer = g.declarerSeat;
    // Saved because both closed-room functions overwrite d.dealScore with IMPs.
    const int openPoints = d.dealScore;
    // A full copy, because restoring the file's game or replaying the deal replaces s.game.
    const Game humanTable = g;
    // RestoreGame is tried only when the file's result stands; if either step gives false, the
    // deal is played again.
    const bool fromFile = FileResultStands(s) && RestoreGame(s);
    if (fromFile) {
        ClosedRoomFromFile(s, d, openDeclarer, openPoints);
    } else {
        s.run.playPaced = true;
        SetToolbarPicture(s.table, "Claim", 12);
        const bool played = PlayOtherTable(s);
        // A new deal, redeal or load made meanwhile owns the table now.
        if (mark.stale(s.run)) return true;
        SimulatedClosedRoom(s, d, openDeclarer, openPoints, played);
    }
    // Restoring the human's game must come before the side windows are refilled, since they read
    // from the session.
    RestoreGameState(g, humanTable);
    // The file's closed room shows its stored auction: the player's table comes back.
    if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);
    // So does the play summary, which the file's closed room filled with its play.
    if (fromFile && s.settings.showPlaySummary) ShowPlayedCards(s, 13);

    if (g.humanSeatPlusOne > 0 && s.view->hasWaveOut() && s.settings.speechOn &&
        lang != Language::Italian) {
        const bool humanDeclares = SameSide(g.humanSeatPlusOne - 1, openDeclarer);
        // The word is spoken when the deal score is above 6 and the human is on the open
        // declarer's side, or below -6 and the human is not.
        if ((d.dealScore > 6 && humanDeclares) || (d.dealScore < -6 && !humanDeclares))
            s.view->say("topscore", lang);
    }
    AppendFitted(b.sheet, std::to_string(d.dealScore), 7);
    return false;
}

}  // namespace quorv
