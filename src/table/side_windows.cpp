/*
 * Works out what the side windows show: the table area a hand's cards can reach and where their
 * readable corners lie, so a window can be kept clear of them, then the auction columns, the
 * estimate ranges, the played-cards grid and the captions by language. HandReach and HandCorners
 * both build on HandRows, which derives card overlap and suit gaps from the current card size and
 * window width.
 */
#include "table/side_windows.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/numbers.h"
#include "model/words.h"
#include "table/table_geometry.h"
#include "table/table_layout.h"
#include "table/table_model.h"

namespace quorv {

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
const char* Pick(Language lang, const char* it, const char* fr, const char* en) {
    return lang == Language::Italian ? it : lang == Language::French ? fr : en;
}

Rect Union(const Rect& a, const Rect& b) {
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}
}  // namespace

namespace {

// The size of a card as the table shows it now.
std::pair<int, int> CardSize(const TableModel& t, const TableGeometry& g) {
    // Falls back to the geometry's card size while the first card has no laid-out width or height.
    return {t.cards[0].rect.width > 0 ? t.cards[0].rect.width : g.cardWidth,
            t.cards[0].rect.height > 0 ? t.cards[0].rect.height : g.cardHeight};
}

// Each step between two cards is rounded to the twip: thirteen cards may end
// a few twips beyond the exact span.
constexpr int kRounding = 8;

// In columns: a suit of six or more spans the whole column; the lowest card
// lies a card's height above the column's end.
int ColumnSpan(const TableGeometry& g) { return g.suitColumnSpan + kRounding; }

// Left to right: where a hand's rows lie. North and South in one row, each
// card an overlap right of the last and each suit's end a gap further (less
// where the gap is negative, before any suit too when suits are void); East
// and West a row per suit, East's drawn leftwards from the area's right edge.
std::vector<Rect> HandRows(const TableModel& t, const TableGeometry& g, Seat seat) {
    const Rect& area = t.handAreas[seat];
    const auto [cw, ch] = CardSize(t, g);
    const bool wide = g.windowWidth > kWideWindow;
    // Cards overlap by a fifth of a card's width in a wide window and a sixth otherwise; for
    // example, a 900-twip card gives 180 or 150.
    const int overlap = static_cast<int>(RoundHalfEven(cw / (wide ? 5.0 : 6.0)));
    // The width left over after one card of the geometry's width and twelve overlaps is split into
    // three gaps between the four suits; it can be negative.
    const int gap =
        static_cast<int>(RoundHalfEven((g.handAreaWidth - g.cardWidth - 12 * overlap) / 3.0));
    const int step = wide ? 600 : 400;
    switch (seat) {
        case North:
        case South: {
            // South sits at the bottom of its area, but never lower than a card plus 600 twips
            // above the window's bottom.
            const int top = seat == North ? area.top
                                          : std::min(area.top + kHandAreaHeight - ch,
                                                     g.windowHeight - ch - 600);
            // A negative gap pulls later suits left, so the row may start left of the area; a
            // positive gap only widens it to the right. For example, with overlap 150, gap -20 and
            // card 900, left = area.left - 68 and right = area.left + 2708.
            const int left = area.left + std::min(0, 3 * gap) - kRounding;
            const int right = area.left + 12 * overlap + std::max(0, 3 * gap) + cw + kRounding;
            return {{left, top, right - left, ch}};
        }
        default: {
            // East's thirteenth card lies left of its origin, West's to the right.
            const int left =
                seat == East ? area.left + area.width - cw - 13 * overlap - kRounding : area.left;
            const int width = (seat == East ? 13 : 12) * overlap + cw + 2 * kRounding;
            std::vector<Rect> rows;
            for (int row = 0; row < 4; ++row)
                rows.push_back({left, area.top + row * step, width, ch});
            return rows;
        }
    }
}

}  // namespace

Rect HandReach(const TableModel& t, const TableGeometry& g, Seat seat, bool topDown) {
    const Rect& area = t.handAreas[seat];
    // Top-down, the reach is the area stretched to at least the column span below its top.
    if (topDown) return Union(area, {area.left, area.top, area.width, ColumnSpan(g)});
    Rect reach = area;
    for (const Rect& row : HandRows(t, g, seat)) reach = Union(reach, row);
    return reach;
}

Rect CardCorner(const Rect& card) { return {card.left, card.top, card.width / 4, card.height / 4}; }

std::vector<Rect> HandCorners(const TableModel& t, const TableGeometry& g, Seat seat,
                              bool topDown) {
    const Rect reach = HandReach(t, g, seat, topDown);
    const int ch = CardSize(t, g).second;
    // Top-down, there is a single strip from the reach's top through the corner of the lowest
    // card, which starts a card's height above the span's end.
    if (topDown)
        return {{reach.left, reach.top, reach.width, ColumnSpan(g) - g.cardHeight + ch / 4}};
    std::vector<Rect> corners;
    // Otherwise there is one strip per row, a quarter card high at the row's top and as wide as
    // the whole reach.
    for (const Rect& row : HandRows(t, g, seat))
        corners.push_back({reach.left, row.top, reach.width, ch / 4});
    return corners;
}

std::array<std::vector<std::string>, 4> AuctionColumns(const Game& g, Language lang, int count) {
    std::array<std::vector<std::string>, 4> cols;
    const Words& w = WordsFor(lang);
    // Column c belongs to seat (c + 3) % 4: c = 0 gives seat 3, and c = 1 gives seat 0.
    for (int c = 0; c < 4; ++c) cols[c].push_back(Upper(w.seatNames[(c + 3) % 4]));
    // A negative count means every entry; a larger count is cut to kAuctionEntries.
    const int limit = count < 0 ? kAuctionEntries : std::min(count, kAuctionEntries);
    int taken = 0;
    int index = 0;
    while (taken < limit && index < kAuctionEntries) {
        for (int c = 0; c < 4 && taken < limit && index < kAuctionEntries; ++c) {
            const AuctionEntry& e = g.auction[index];
            // A vacant entry uses up a call without adding a cell; only in whole-auction mode does
            // it end the columns.
            if (e.vacant()) {
                ++index;
                ++taken;
                // The end of the record: nothing further to show.
                if (count < 0) return cols;
                continue;
            }
            // A call fills this column's cell only if its seat owns the column; otherwise the cell
            // stays blank and the call waits for a later column. This is why calls that start
            // after the first column leave blanks before them in the first row.
            if (e.seat == (c + 3) % 4) {
                const std::string level = e.level > 0 ? std::to_string(e.level) : "";
                cols[c].push_back(level + " " + e.callText);
                ++index;
                ++taken;
            } else {
                cols[c].push_back("");
            }
        }
    }
    return cols;
}

std::string EstimateLengthText(int minLength, int maxLength) {
    // A bound at 0 or below, or a length of 9 or more, prints as "..": (0, 4) gives "....4", and
    // (2, 9) gives "2....".
    std::string text = minLength <= 0 ? ".." : std::to_string(minLength);
    text += "..";
    text += maxLength >= 9 ? ".." : std::to_string(maxLength);
    return text;
}

std::string EstimatePointsText(int minPoints, int maxPoints) {
    std::string text = minPoints <= 0 ? ".." : std::to_string(minPoints);
    text += "..";
    // Only a printed upper bound gets a trailing space: (12, 14) gives "12..14 ", while 25 and
    // above print "..".
    text += maxPoints >= 25 ? ".." : std::to_string(maxPoints) + " ";
    return text;
}

const char* SuitSymbol(SuitIndex suit) {
    static const char* symbols[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    return suit >= 0 && suit < 4 ? symbols[suit] : "";
}

std::string RankText(RankIndex rank, Language lang) {
    switch (rank) {
        case Ace:
            return "A";
        case King:
            return Pick(lang, "R", "R", "K");
        case Queen:
            return Pick(lang, "D", "D", "Q");
        case Jack:
            return Pick(lang, "F", "V", "J");
        default:
            return std::to_string(FaceValue(rank));
    }
}

std::array<std::string, 4> PlayedCardsHeadings(Language lang) {
    return {"N", "E", "S", lang == Language::English ? "W" : "O"};
}

std::array<std::array<PlayedCell, 13>, 4> PlayedCards(const Game& g, Language lang, int tricks) {
    std::array<std::array<PlayedCell, 13>, 4> grid{};
    for (int t = 1; t <= std::min(tricks, 13); ++t) {
        const TrickRecord& r = g.trickRecords[t - 1];
        for (Seat c = 0; c < 4; ++c) {
            const SuitIndex suit = r.suitBySeat[c];
            // A seat with no card recorded for the trick (negative suit or rank) keeps its default
            // empty cell.
            if (suit < 0 || r.rankBySeat[c] < 0) continue;
            PlayedCell& cell = grid[c][t - 1];
            cell.suit = suit;
            cell.rank = RankText(r.rankBySeat[c], lang);
            cell.red = suit == Hearts || suit == Diamonds;
            cell.winner = r.winningSeat == c;
            cell.leader = r.leader == c;
        }
    }
    return grid;
}

std::string AuctionWindowCaption(Language lang) {
    return Pick(lang, "Licita", "Séquence d'enchères", "Auction");
}
std::string PlayedCardsCaption(Language lang) {
    return Pick(lang, "Carte giocate", "Cartes jouées", "Play summary");
}
std::string ScoreWindowCaption(Language lang) {
    return Pick(lang, "Riepilogo punteggi", "Résumé des points", "Score summary");
}
std::string EstimatesCaption(Language lang) {
    return Pick(lang, "Stima", "évaluation", "Estimate");
}
std::string EstimatesPointsHeading(Language lang) { return Pick(lang, "punti", "points", "hcp"); }
std::array<std::string, 4> EstimatesSeatRows(Language lang) {
    if (lang == Language::Italian) return {"NORD", "EST", "SUD", "OVEST"};
    if (lang == Language::French) return {"NORD", "EST", "SUD", "OUEST"};
    return {"NORTH", "EAST", "SOUTH", "WEST"};
}

}  // namespace quorv
