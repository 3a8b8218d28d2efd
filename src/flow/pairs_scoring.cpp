#include "flow/pairs_scoring.h"

#include <algorithm>

#include "files/pbn_text.h"
#include "flow/call_step.h"
#include "flow/other_tables.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "flow/side_windows.h"
#include "flow/stored_game.h"
#include "model/numbers.h"
#include "model/version.h"
#include "scoring/contract_score.h"
#include "scoring/score_deal.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string PlayingCaption(Language lang) {
    return lang == Language::Italian  ? "Sto giocando gli altri tavoli"
           : lang == Language::French ? "Je joue les autres tables"
                                      : "Playing other tables";
}

std::string PassedOutWords(Language lang) {
    return lang == Language::Italian  ? "tutti passano"
           : lang == Language::French ? "tous passent"
                                      : "passed out   ";
}

std::string RowLabel(Language lang, int table) {
    return std::string(7, ' ') + ColumnHeadings(lang)[13] + std::to_string(table) +
           std::string(4, ' ');
}

std::string RightAligned(const std::string& text, size_t width) {
    if (text.size() >= width) return text.substr(0, width);
    return std::string(width - text.size(), ' ') + text;
}

bool SpeechOn(Session& s) { return s.view->hasWaveOut() && s.settings.speechOn; }

void ShowScoreWindow(Session& s) {
    s.view->showModal(ModalWindow::ScoreSummary, s.score.headings + kCrLf + s.score.sheet);
}

// A score in the scoring side's column: `declaring` is the declaring side's
// score, written positive on the side that scored it.
void SideColumns(bool nsDeclares, int declaring, std::string& ns, std::string& ew) {
    ns.clear();
    ew.clear();
    const bool toDeclarer = declaring >= 0;
    const std::string points = std::to_string(toDeclarer ? declaring : -declaring);
    if (toDeclarer == nsDeclares)
        ns = points;
    else
        ew = points;
}

std::string TableLine(Language lang, int table, const std::string& result,
                      const std::string& declarer, const std::string& ns, const std::string& ew) {
    return RowLabel(lang, table) + Fit(result, 15) + Fit(declarer, 7) + Fit(ns, 7) + Fit(ew, 7);
}

// A table that passed the board out.
PairsTable PassedOutTable(Language lang, int table) {
    return {0, RowLabel(lang, table) + PassedOutWords(lang) + std::string(23, ' '), 0};
}

std::string Trimmed(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return std::string(v);
}

// The rows of a score table, each starting empty.
void AddScoreTableRows(const Session& s, const GameListEntry& chosen, PairsTableList& tables) {
    const Language lang = s.language();
    const auto& seatNames = s.words().seatNames;
    for (const std::string& row : chosen.scoreTableRows) {
        std::string head = chosen.scoreTableHead;
        std::string contract, result, ns, ew;
        Seat declarer = NoSeat;
        double score = 0;
        int multiplicity = 1;
        int64_t p = 0;
        while (!head.empty()) {
            const size_t bs = head.find('\\'), sc = head.find(';');
            const int64_t b = bs == std::string::npos ? 0 : static_cast<int64_t>(bs) + 1;
            const int64_t c = sc == std::string::npos ? 0 : static_cast<int64_t>(sc) + 1;
            int64_t w = 1;
            if (b > 0 && c > b) w = static_cast<int64_t>(Val(Mid(head, b + 1, c - b - 1)));
            if (w < 1) w = 1;
            const std::string name = b > 0 ? head.substr(0, static_cast<size_t>(b - 1)) : head;
            const std::string field = Mid(row, p + 1, w);
            if (name == "Contract") {
                contract = TranslateContract(Trimmed(field), lang);
            } else if (name == "Declarer") {
                std::string letters;
                for (char ch : field)
                    if (ch != ' ') letters += ch;
                if (letters.size() == 1 && SeatOfLetter(letters[0]) >= 0)
                    declarer = SeatOfLetter(letters[0]);
            } else if (name == "Result") {
                result = NumberText(Val(field));
            } else if (name == "Score_NS") {
                score = Val(field);
            } else if (name == "Multiplicity") {
                const int64_t n = static_cast<int64_t>(row.size()) - 1 - p;
                const double m = Val(Mid(row, p + 1, n));
                multiplicity =
                    m >= 1 && m <= 1000 && m == static_cast<int>(m) ? static_cast<int>(m) : 1;
            }
            p += w + 1;
            head = b == 0 || c == 0 ? std::string() : head.substr(static_cast<size_t>(c));
        }
        const bool ewDeclares = declarer == East || declarer == West;
        const int nsScore = static_cast<int>(RoundHalfEven(score));
        if (ewDeclares)
            ew = std::to_string(-nsScore);
        else
            ns = std::to_string(nsScore);
        if (contract != "Pass" && !contract.empty()) {
            const int over = static_cast<int>(Val(result) - (Val(contract.substr(0, 1)) + 6));
            if (over > 0) contract += "+" + std::to_string(over);
            if (over < 0) contract += "-" + std::to_string(-over);
        }
        const std::string name = declarer >= 0 ? seatNames[declarer] : std::string();
        const int declaring = ewDeclares ? -nsScore : nsScore;
        for (int r = 0; r < multiplicity; ++r) {
            const int k = static_cast<int>(tables.size());
            tables.push_back(
                {nsScore,
                 TableLine(lang, k, contract + "(" + std::to_string(declaring) + ")", name, ns, ew),
                 0});
        }
    }
}

}  // namespace

int CollectFileTables(const Session& s, PairsTableList& tables) {
    const auto& entries = s.pbn.list.entries;
    const int chosenIndex = s.pbn.selectedGameIndex;
    if (chosenIndex < 0 || chosenIndex >= static_cast<int>(entries.size())) return 0;
    const Language lang = s.language();
    const auto& seatNames = s.words().seatNames;
    const GameListEntry& chosen = entries[chosenIndex];
    const size_t before = tables.size();
    for (const GameListEntry& e : entries) {
        if (e.deal.empty() || e.deal != chosen.deal) continue;
        const int k = static_cast<int>(tables.size());
        if (e.result == "Pass") {
            tables.push_back(PassedOutTable(lang, k));
            continue;
        }
        const bool nsDeclares = IsNorthSouth(e.declarer);
        std::string ns, ew;
        SideColumns(nsDeclares, e.score, ns, ew);
        const std::string name =
            e.declarer >= 0 && e.declarer < 4 ? seatNames[e.declarer] : std::string();
        tables.push_back(
            {nsDeclares ? e.score : -e.score,
             TableLine(lang, k, e.result + "(" + std::to_string(e.score) + ")", name, ns, ew), 0});
    }
    if (!chosen.scoreTableHead.empty()) AddScoreTableRows(s, chosen, tables);
    return static_cast<int>(tables.size() - before);
}

bool ScorePairs(Session& s, DealScore& d) {
    Game& g = s.game;
    ScoreBook& b = s.score;
    const Settings& st = s.settings;
    const Language lang = s.language();
    const ResultTexts& t = *d.texts;
    const int p = st.pairsScoring;
    const RunMark mark = RunMark::Of(s.run);

    // The human's table.
    g.tags.pbnRoom.clear();
    g.tags.pbnTable = "0";
    NameSeatsBySystem(s, SystemSet(st.systemWeA, g.randomSystemWe),
                      SystemSet(st.systemTheyA, g.randomSystemThey), true);
    g.tags.pbnScore = (d.nsDeclared ? "NS " : "EW ") + std::to_string(d.dealScore);
    s.log->appendDeal(s);
    const auto& h = ColumnHeadings(lang);
    b.headings = CommonHeadings(lang);
    for (auto [column, entry] : {std::pair{42, 10}, {56, p == 0 ? 14 : 11}, {72, 12}}) {
        PadToColumn(b.headings, column);
        b.headings += h[entry];
    }
    ShowScoreWindow(s);
    PairsTableList tables;
    tables.push_back({d.nsScore, Fit(d.nsColumn, 7) + Fit(d.ewColumn, 7), 0});

    // The other tables.
    const Game humanTable = g;
    int k = 0;
    if (g.dealFromPbn && SelectedGameOnTable(s)) k = CollectFileTables(s, tables);
    if (k <= 1) {
        if (k == 1) {
            const GameListEntry& stored = s.pbn.list.entries[s.pbn.selectedGameIndex];
            const std::string name = stored.declarer >= 0 && stored.declarer < 4
                                         ? s.words().seatNames[stored.declarer]
                                         : "";
            s.view->message("pbn result:\n" + stored.result + "\ndeclarer: " + name + "\n" +
                                std::to_string(stored.score) + "\n",
                            t.pairSummaryTitle);
        }
        tables.resize(1);
        b.caption = PlayingCaption(lang);
        s.table.busy = true;
        for (int we = 0; we < 3; ++we)
            for (int they = 0; they < 3; ++they) {
                const int table = 3 * we + they + 1;
                b.caption += " : " + std::to_string(table);
                ShowScoreWindow(s);
                const bool played = PlayOtherTable(s, {we, they});
                s.view->dispatchPending(0);
                if (mark.stale(s.run)) {
                    s.table.busy = false;
                    return true;
                }
                int score = 0;
                if (played) {
                    const bool ns = IsNorthSouth(g.declarerSeat);
                    const int over = (ns ? g.tricksNS : g.tricksEW) + g.contract.level - 13;
                    const bool vul = !g.seatNotVulnerable[ns ? North : East];
                    score =
                        ComputeScore(g.contract, g.doubled, g.redoubled, over, vul, false).total();
                    std::string nsColumn, ewColumn;
                    SideColumns(ns, score, nsColumn, ewColumn);
                    tables.push_back(
                        {ns ? score : -score,
                         TableLine(lang, table, ContractResultText(lang, g, over, score),
                                   g.declarerName, nsColumn, ewColumn),
                         0});
                } else {
                    tables.push_back(PassedOutTable(lang, table));
                }
                g.tags.pbnRoom.clear();
                g.tags.pbnTable = std::to_string(table);
                NameSeatsBySystem(s, SystemSet(they, g.randomSystemThey),
                                  SystemSet(we, g.randomSystemWe), false);
                g.tags.pbnScore =
                    (IsNorthSouth(g.declarerSeat) ? "NS " : "EW ") + std::to_string(score);
                s.log->appendDeal(s);
            }
        s.table.busy = false;
    }
    RestoreGameState(g, humanTable);
    s.view->tableChanged();
    // The other tables bid in the player's auction window: it shows the player's table again.
    if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);

    // The comparison, worked out on copies: the series changes only once
    // every line is out.
    const int n = static_cast<int>(tables.size()) - 1;
    const int boards = b.boardsPlayed + 1;
    const double top = static_cast<double>(p) * n;
    const double seriesTop = b.seriesTop + top;
    b.caption = t.pairSummaryTitle;
    ScoreBoard(tables, p);
    std::vector<float> nsTotals = b.mitchellNsTotals, ewTotals = b.mitchellEwTotals;
    if (nsTotals.size() < tables.size()) nsTotals.resize(tables.size(), 0);
    if (ewTotals.size() < tables.size()) ewTotals.resize(tables.size(), 0);
    for (int i = 0; i <= n; ++i) {
        const int e = (i + boards - 1) % (n + 1);
        if (p == 0) {
            nsTotals[i] += static_cast<float>(tables[i].points / (n + 1));
            ewTotals[e] -= static_cast<float>(tables[i].points / (n + 1));
        } else {
            nsTotals[i] += static_cast<float>(tables[i].points);
            ewTotals[e] += static_cast<float>(top - tables[i].points);
        }
    }
    int rank = 1;
    for (int i = 1; i <= n; ++i)
        if (nsTotals[i] > nsTotals[0]) ++rank;
    const bool humanEastWest =
        g.humanSeatPlusOne > 0 && !IsNorthSouth(static_cast<Seat>(g.humanSeatPlusOne - 1));

    for (int i = 0; i <= n; ++i) {
        std::string line = i == 0 ? tables[0].lineText : tables[i].lineText;
        const double pts = tables[i].points;
        if (p != 0) {
            double f3 = seriesTop > 0 ? nsTotals[i] / seriesTop : 0;
            double f4 = seriesTop > 0 ? ewTotals[i] / seriesTop : 0;
            if (humanEastWest) f3 = 1 - f3, f4 = 1 - f4;
            line += " " + RightAligned(FormatNumber(pts, "#0.0"), 5) + "   " +
                    RightAligned(FormatNumber(top - pts, "#0.0"), 5) + "   " +
                    RightAligned(FormatNumber(f3, "00%"), 5) + "   " +
                    RightAligned(FormatNumber(f4, "00%"), 5);
        } else {
            const double avg = pts / (n + 1);
            const double f3 = humanEastWest ? -ewTotals[i] : nsTotals[i];
            const double f4 = humanEastWest ? -nsTotals[i] : ewTotals[i];
            line += RightAligned(FormatNumber(avg, "#0.00"), 5) + "   " +
                    RightAligned(FormatNumber(-avg, "#0.00"), 5) + "   " +
                    RightAligned(FormatNumber(f3, "##0.00"), 6) + "  " +
                    RightAligned(FormatNumber(f4, "##0.00"), 6);
        }
        b.sheet += line + kCrLf;
        ShowScoreWindow(s);
        s.view->dispatchPending(0);
        if (p != 0) {
            Delay(s, 0.1);
        } else if (SpeechOn(s) && (n < 20 || i % 5 == 0)) {
            s.view->effect("suono1");
        }
        if (mark.stale(s.run)) return true;
    }

    const double own = tables[0].points;
    if (p != 0 && g.humanSeatPlusOne > 0 && SpeechOn(s) && lang != Language::Italian) {
        if ((!humanEastWest && own == top) || (humanEastWest && own == 0))
            s.view->say("topscore", lang);
    }
    double change;
    int rankShown = rank;
    if (humanEastWest) {
        change = p != 0 ? top - own : -own;
        rankShown = n + 2 - rank;
    } else {
        change = own;
    }
    b.mitchellNsTotals = std::move(nsTotals);
    b.mitchellEwTotals = std::move(ewTotals);
    b.boardsPlayed = boards;
    b.seriesTop = static_cast<float>(seriesTop);
    b.runningScore += static_cast<float>(change);
    b.seriesImpAverage += static_cast<float>(change / (n + 1));
    const std::string score =
        p != 0 ? FormatNumber(seriesTop > 0 ? b.runningScore / seriesTop : 0, "#0%")
               : FormatNumber(b.seriesImpAverage, "##0.0");
    s.table.status[PanelScore] = score + "(" + FormatNumber(rankShown, "##") + ")";
    if (SpeechOn(s)) s.view->effect("suono4");
    g.contractText = d.savedContractText;
    s.view->tableChanged();
    return true;
}

}  // namespace quorv
