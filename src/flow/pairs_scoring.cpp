#include "flow/pairs_scoring.h"

#include "files/pairs_file_tables.h"
#include "flow/call_step.h"
#include "flow/other_tables.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "flow/stored_game.h"
#include "model/numbers.h"
#include "model/version.h"
#include "scoring/contract_score.h"
#include "scoring/score_deal.h"
#include "table/side_windows.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

bool SpeechOn(Session& s) { return s.view->hasWaveOut() && s.settings.speechOn; }

void ShowScoreWindow(Session& s) { s.view->showScoreSheet(s.score); }

// The human's table, logged as table 0, and the sheet's headings.
void LogHumanTable(Session& s, const DealScore& d) {
    Game& g = s.game;
    const Settings& st = s.settings;
    const Language lang = s.language();
    g.tags.pbnRoom.clear();
    g.tags.pbnTable = "0";
    NameSeatsBySystem(s, SystemSet(st.systemWeA, g.randomSystemWe),
                      SystemSet(st.systemTheyA, g.randomSystemThey), true);
    g.tags.pbnScore = (d.nsDeclared ? "NS " : "EW ") + std::to_string(d.dealScore);
    s.log->appendDeal(s);
    const auto& h = ColumnHeadings(lang);
    ScoreBook& b = s.score;
    b.headings = CommonHeadings(lang);
    for (auto [column, entry] :
         {std::pair{42, 10}, {56, st.pairsScoring == 0 ? 14 : 11}, {72, 12}}) {
        PadToColumn(b.headings, column);
        b.headings += h[entry];
    }
    ShowScoreWindow(s);
}

// The file's one result for the board, shown before the simulated tables.
void ShowTheFilesResult(Session& s, const DealScore& d) {
    const GameListEntry& stored = s.pbn.list.entries[s.pbn.selectedGameIndex];
    const std::string name =
        stored.declarer >= 0 && stored.declarer < 4 ? s.words().seatNames[stored.declarer] : "";
    s.view->message("pbn result:\n" + stored.resultIn(s.language()) + "\ndeclarer: " + name + "\n" +
                        std::to_string(stored.score) + "\n",
                    d.texts->pairSummaryTitle);
}

// The nine simulated tables, every pairing of the three systems, each bid,
// played, added to `tables` and logged. False when a new deal, redeal or load
// made meanwhile owns the table.
bool PlaySimulatedTables(Session& s, PairsTableList& tables, const RunMark& mark) {
    Game& g = s.game;
    const Language lang = s.language();
    ScoreBook& b = s.score;
    b.caption = PlayingOtherTablesCaption(lang);
    SetBusy(s.table, true);
    for (int we = 0; we < 3; ++we)
        for (int they = 0; they < 3; ++they) {
            const int table = 3 * we + they + 1;
            b.caption += " : " + std::to_string(table);
            ShowScoreWindow(s);
            const bool played = PlayOtherTable(s, {we, they});
            s.view->dispatchPending(0);
            if (mark.stale(s.run)) {
                SetBusy(s.table, false);
                return false;
            }
            tables.push_back(OtherTableRow(g, lang, table, played));
            const int declaring =
                IsNorthSouth(g.declarerSeat) ? tables.back().nsScore : -tables.back().nsScore;
            g.tags.pbnRoom.clear();
            g.tags.pbnTable = std::to_string(table);
            NameSeatsBySystem(s, SystemSet(they, g.randomSystemThey),
                              SystemSet(we, g.randomSystemWe), false);
            g.tags.pbnScore =
                (IsNorthSouth(g.declarerSeat) ? "NS " : "EW ") + std::to_string(declaring);
            s.log->appendDeal(s);
        }
    SetBusy(s.table, false);
    return true;
}

// The other tables of the board: the file's results when the game on the
// table holds one and the file more than one, else the simulated tables.
// False when a new deal owns the table.
bool CollectOtherTables(Session& s, const DealScore& d, PairsTableList& tables,
                        const RunMark& mark) {
    int k = 0;
    if (FileResultStands(s) && SelectedGameOnTable(s))
        k = CollectFileTables(s.pbn, s.language(), tables);
    if (k > 1) return true;
    if (k == 1) ShowTheFilesResult(s, d);
    tables.resize(1);
    return PlaySimulatedTables(s, tables, mark);
}

// The comparison's lines, one per table, each shown as it comes, with a
// pause (match points) or a sound (IMPs). False when a new deal came.
bool WriteComparisonLines(Session& s, const PairsTableList& tables, const PairsBoardOutcome& o,
                          const RunMark& mark) {
    const int n = o.otherTables;
    for (int i = 0; i <= n; ++i) {
        s.score.sheet += tables[i].lineText + PairsComparisonColumns(o, tables, i) + kCrLf;
        ShowScoreWindow(s);
        s.view->dispatchPending(0);
        if (o.p != 0) {
            Delay(s, 0.1);
        } else if (SpeechOn(s) && (n < 20 || i % 5 == 0)) {
            s.view->effect("suono1");
        }
        if (mark.stale(s.run)) return false;
    }
    return true;
}

// The board into the series: the top score said, the score panel, the sound.
void CloseBoard(Session& s, const DealScore& d, PairsBoardOutcome& o) {
    Game& g = s.game;
    const Language lang = s.language();
    if (o.p != 0 && g.humanSeatPlusOne > 0 && SpeechOn(s) && lang != Language::Italian &&
        o.topScore)
        s.view->say("topscore", lang);
    AddPairsBoard(s.score, o);
    SetStatus(s.table, PanelScore, PairsScorePanel(s.score, o));
    if (SpeechOn(s)) s.view->effect("suono4");
    g.contractText = d.savedContractText;
    s.view->tableChanged();
}

}  // namespace

bool ScorePairs(Session& s, DealScore& d) {
    Game& g = s.game;
    const RunMark mark = RunMark::Of(s.run);
    LogHumanTable(s, d);
    PairsTableList tables{{d.nsScore, Fit(d.nsColumn, 7) + Fit(d.ewColumn, 7), 0}};
    const Game humanTable = g;
    if (!CollectOtherTables(s, d, tables, mark)) return true;
    RestoreGameState(g, humanTable);
    s.view->tableChanged();
    // The other tables bid in the player's auction window: it shows the player's table again.
    if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);

    // The comparison, worked out on copies: the series changes only once
    // every line is out.
    s.score.caption = d.texts->pairSummaryTitle;
    const bool humanEastWest =
        g.humanSeatPlusOne > 0 && !IsNorthSouth(static_cast<Seat>(g.humanSeatPlusOne - 1));
    PairsBoardOutcome o =
        ComparePairsBoard(s.score, tables, s.settings.pairsScoring, humanEastWest);
    if (!WriteComparisonLines(s, tables, o, mark)) return true;
    CloseBoard(s, d, o);
    return true;
}

}  // namespace quorv
