#include "table/side_windows.h"

#include <algorithm>
#include <cctype>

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

Rect HandReach(const TableModel& t, const TableGeometry& g, Seat seat, bool topDown) {
    const Rect& area = t.handAreas[seat];
    const int cw = t.cards[0].rect.width > 0 ? t.cards[0].rect.width : g.cardWidth;
    const int ch = t.cards[0].rect.height > 0 ? t.cards[0].rect.height : g.cardHeight;
    // In columns: a suit of six or more spans the whole column.
    if (topDown) return Union(area, {area.left, area.top, area.width, g.suitColumnSpan});
    // Left to right: North and South in one row; East and West a row per suit,
    // East's drawn leftwards from the area's right edge.
    const bool wide = g.windowWidth > kWideWindow;
    const int overlap = cw / (wide ? 5 : 6);
    const int rows = 3 * (wide ? 600 : 400) + ch;
    switch (seat) {
        case North:
            return Union(area, {area.left, area.top, area.width, ch});
        case South: {
            const int top = std::min(area.top + kHandAreaHeight - ch, g.windowHeight - ch - 600);
            return Union(area, {area.left, top, area.width, ch});
        }
        case East: {
            const int origin = area.left + area.width - cw;
            return Union(area, {origin - 13 * overlap, area.top, 13 * overlap + cw, rows});
        }
        default:
            return Union(area, {area.left, area.top, 12 * overlap + cw, rows});
    }
}

std::array<std::vector<std::string>, 4> AuctionColumns(const Game& g, Language lang, int count) {
    std::array<std::vector<std::string>, 4> cols;
    const Words& w = WordsFor(lang);
    for (int c = 0; c < 4; ++c) cols[c].push_back(Upper(w.seatNames[(c + 3) % 4]));
    const int limit = count < 0 ? kAuctionEntries : std::min(count, kAuctionEntries);
    int taken = 0;
    int index = 0;
    while (taken < limit && index < kAuctionEntries) {
        for (int c = 0; c < 4 && taken < limit && index < kAuctionEntries; ++c) {
            const AuctionEntry& e = g.auction[index];
            if (e.vacant()) {
                ++index;
                ++taken;
                // The end of the record: nothing further to show.
                if (count < 0) return cols;
                continue;
            }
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
    std::string text = minLength <= 0 ? ".." : std::to_string(minLength);
    text += "..";
    text += maxLength >= 9 ? ".." : std::to_string(maxLength);
    return text;
}

std::string EstimatePointsText(int minPoints, int maxPoints) {
    std::string text = minPoints <= 0 ? ".." : std::to_string(minPoints);
    text += "..";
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
