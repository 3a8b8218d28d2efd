/*
 * Turns a PBN file's recorded results for one deal into comparison material: tables for a pairs
 * board, and a text table for a teams match. CollectFileTables walks the game list for games that
 * share the chosen game's deal, then has AddScoreTableRows parse that game's score table,
 * appending each result with its North-South score. TeamsFileComparison walks the same list
 * against the open room's result and formats one right-aligned line per game plus a summary. Both
 * only read the list and keep no state between calls.
 */
#include "files/pairs_file_tables.h"

#include <array>

#include "files/pbn_text.h"
#include "model/numbers.h"
#include "model/words.h"
#include "scoring/result_texts.h"
#include "scoring/score_deal.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

// Seats whose numbers differ by an even amount count as the same side.
bool SameSide(Seat a, Seat b) { return (a - b) % 2 == 0; }

std::string RightAligned(const std::string& text, size_t width) {
    // Pads on the left only; text as long as the width or longer comes back unchanged, e.g. "7" at
    // width 3 gives "  7".
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::array<const char*, 3> ComparedHeading(Language lang) {
    if (lang == Language::Italian)
        return {"Il tuo risultato confrontato", "con quelli degli altri tavoli",
                "(risultati da file .pbn)"};
    if (lang == Language::French)
        return {"Votre résultat comparée", "avec autres tables", "(résultats de fichier .pbn)"};
    return {"Your result compared", "with results from the other tables",
            "(results from .pbn file)"};
}

// Strips spaces only, not tabs; an all-space view gives an empty string.
std::string Trimmed(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return std::string(v);
}

// The rows of a score table, each starting empty.
void AddScoreTableRows(Language lang, const GameListEntry& chosen, PairsTableList& tables) {
    const auto& seatNames = WordsFor(lang).seatNames;
    for (const std::string& row : chosen.scoreTableRows) {
        std::string head = chosen.scoreTableHead;
        std::string contract, result, ns, ew, nsField, ewField;
        Seat declarer = NoSeat;
        double score = 0;
        int multiplicity = 1;
        int64_t p = 0;
        // Each pass takes one column of the head, written as a name, a backslash, a width and a
        // semicolon, and then drops that column from the head.
        while (!head.empty()) {
            const size_t bs = head.find('\\'), sc = head.find(';');
            // b and c are the 1-based positions of the backslash and the semicolon, or 0 when
            // absent.
            const int64_t b = bs == std::string::npos ? 0 : static_cast<int64_t>(bs) + 1;
            const int64_t c = sc == std::string::npos ? 0 : static_cast<int64_t>(sc) + 1;
            int64_t w = 1;
            // The width is the number read between the backslash and the semicolon; e.g. head
            // "Contract\4R;..." gives b = 9, c = 12 and reads "4R". A missing width, a missing
            // semicolon or a value below 1 leaves the width at 1.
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
                nsField = Trimmed(field);
            } else if (name == "Score_EW") {
                ewField = Trimmed(field);
            } else if (name == "Multiplicity") {
                // Multiplicity ignores its width and reads from its column to one character before
                // the row's end.
                const int64_t n = static_cast<int64_t>(row.size()) - 1 - p;
                const double m = Val(Mid(row, p + 1, n));
                // Anything but a whole number from 1 to 1000 counts as 1.
                multiplicity =
                    m >= 1 && m <= 1000 && m == static_cast<int>(m) ? static_cast<int>(m) : 1;
            }
            // Fields are one separator character apart, so the next field starts one past this
            // field's width.
            p += w + 1;
            // Without a backslash or a semicolon, this column was the last; otherwise the head
            // continues after the semicolon.
            head = b == 0 || c == 0 ? std::string() : head.substr(static_cast<size_t>(c));
        }
        // A row may give only East-West's score.
        if (!nsField.empty())
            score = Val(nsField);
        else if (!ewField.empty())
            score = -Val(ewField);
        const bool ewDeclares = declarer == East || declarer == West;
        // The score is kept from North-South's side and rounded half to even. The declaring side
        // chooses the column, and East-West's column shows the negation; a row without a declarer
        // goes to North-South.
        const int nsScore = static_cast<int>(RoundHalfEven(score));
        if (ewDeclares)
            ew = std::to_string(-nsScore);
        else
            ns = std::to_string(nsScore);
        if (contract != "Pass" && !contract.empty()) {
            // Tricks over or under six plus the level, taken from the translated contract's first
            // character; e.g. "4S" with result 11 gives 11 - 10 = 1, so "4S+1".
            const int over = static_cast<int>(Val(result) - (Val(contract.substr(0, 1)) + 6));
            if (over > 0) contract += "+" + std::to_string(over);
            if (over < 0) contract += "-" + std::to_string(-over);
        }
        const std::string name = declarer >= 0 ? seatNames[declarer] : std::string();
        // The bracketed score is the declarer's, so an East-West declaration flips the North-South
        // sign back.
        const int declaring = ewDeclares ? -nsScore : nsScore;
        // Each copy gets its own table number k, which is the list size when it is added.
        for (int r = 0; r < multiplicity; ++r) {
            const int k = static_cast<int>(tables.size());
            tables.push_back(
                {nsScore,
                 PairsTableLine(lang, k, contract + "(" + std::to_string(declaring) + ")", name, ns,
                                ew),
                 0});
        }
    }
}

}  // namespace

int CollectFileTables(const PbnFiles& pbn, Language lang, PairsTableList& tables) {
    const auto& entries = pbn.list.entries;
    const int chosenIndex = pbn.selectedGameIndex;
    if (chosenIndex < 0 || chosenIndex >= static_cast<int>(entries.size())) return 0;
    const auto& seatNames = WordsFor(lang).seatNames;
    const GameListEntry& chosen = entries[chosenIndex];
    const size_t before = tables.size();
    for (const GameListEntry& e : entries) {
        // The chosen game matches its own deal, so it is counted among the tables; games without a
        // deal never match.
        if (!e.hasResult || e.deal.empty() || e.deal != chosen.deal) continue;
        const int k = static_cast<int>(tables.size());
        if (e.result == "Pass") {
            tables.push_back(PassedOutTable(lang, k));
            continue;
        }
        const bool nsDeclares = IsNorthSouth(e.declarer);
        std::string ns, ew;
        // The game's score is from the declarer's side; the table key negates it when East-West
        // declares, so every key reads from North-South.
        SideColumns(nsDeclares, e.score, ns, ew);
        const std::string name =
            e.declarer >= 0 && e.declarer < 4 ? seatNames[e.declarer] : std::string();
        tables.push_back(
            {nsDeclares ? e.score : -e.score,
             PairsTableLine(lang, k, e.resultIn(lang) + "(" + std::to_string(e.score) + ")", name,
                            ns, ew),
             0});
    }
    // Score-table rows come after the listed games, so their table numbers continue from them.
    if (!chosen.scoreTableHead.empty()) AddScoreTableRows(lang, chosen, tables);
    // Counts only what this call added, since tables may already hold entries.
    return static_cast<int>(tables.size() - before);
}

std::string TeamsFileComparison(const GameList& list, const std::string& deal, Language lang,
                                Seat openDeclarer, int openPoints, int p,
                                bool humanOnDeclaringSide) {
    const ResultTexts& t = ResultTextsFor(lang);
    const auto& seatNames = WordsFor(lang).seatNames;
    const auto heading = ComparedHeading(lang);
    // sign turns every value to the human's side when they defended in the open room.
    const int sign = humanOnDeclaringSide ? 1 : -1;
    const char* unit = p == 0 ? " IMPs" : " MPs";
    std::string lines =
        std::string(heading[0]) + "\n" + heading[1] + "\n" + heading[2] + "\n" + "\n";
    int count = 0;
    double total = 0;
    for (const GameListEntry& other : list.entries) {
        if (!other.hasResult || other.deal.empty() || other.deal != deal) continue;
        ++count;
        // Each other room is compared by whether its declarer sat on the open room declarer's
        // side.
        const double value = GameComparisonValue(
            p, sign,
            RoomDifference(SameSide(other.declarer, openDeclarer), openPoints, other.score));
        total += value;
        // Columns: running number 3 wide, declarer 8, result 10, score 8, value 6, then the unit.
        lines += RightAligned(std::to_string(count), 3) +
                 RightAligned(other.declarer >= 0 && other.declarer < 4 ? seatNames[other.declarer]
                                                                        : std::string(),
                              8) +
                 RightAligned(other.resultIn(lang), 10) +
                 RightAligned(std::to_string(other.score), 8) +
                 RightAligned(TwoDecimals(value), 6) + unit + kCrLf;
    }
    // A single matching game gives no table.
    if (count < 2) return {};
    // IMPs are averaged over the games, e.g. a total of 6 over 3 games gives 2; match points are
    // totalled.
    const std::string summary = p == 0 ? std::string(t.average) + ": " + TwoDecimals(total / count)
                                       : std::string(t.total) + ": " + TwoDecimals(total);
    return lines + "\n" + RightAligned(summary, 40) + unit;
}

}  // namespace quorv
