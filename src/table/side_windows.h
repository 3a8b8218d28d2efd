// What the auction, estimates and played-cards windows show, as text; the
// view fills and shows them (ShowAuction and the others in flow/view.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/game.h"

namespace quorv {

struct Rect;
struct TableModel;
struct TableGeometry;

constexpr int kWholeAuction = -1;

// The part of the table that a seat's cards can take in the layout in force,
// whichever cards they are (twips): a window that leaves it clear covers none
// of the hand, in this deal or the next.
Rect HandReach(const TableModel& t, const TableGeometry& g, Seat seat, bool topDown);

// A card is read by its corner: the top left of it, a quarter of it wide and
// high, which a column or a row of cards leaves in view.
Rect CardCorner(const Rect& card);

// The parts of a seat's reach where the corners of its cards can lie in the
// layout in force, whichever cards they are (twips, each across the reach).
std::vector<Rect> HandCorners(const TableModel& t, const TableGeometry& g, Seat seat, bool topDown);

// The four columns of the auction window, West, North, East, South: each list
// starts with the seat's name in capitals, then one item per cell. `count`
// calls are shown (kWholeAuction: every recorded call, however many rows).
std::array<std::vector<std::string>, 4> AuctionColumns(const Game& g, Language lang, int count);

// "2..4", "....4", "5....", "......"; points "12..14 ", "22....", "....10 ".
std::string EstimateLengthText(int minLength, int maxLength);
std::string EstimatePointsText(int minPoints, int maxPoints);

struct PlayedCell {
    std::string rank;     // empty for a seat that has not played
    SuitIndex suit = -1;  // the symbol shown beside the rank
    bool red = false;     // hearts and diamonds
    bool winner = false;  // grey background
    bool leader = false;  // rank underlined
};

// Column c (seat c: N, E, S, W), row t - 1 for trick t, tricks 1..`tricks`.
std::array<std::array<PlayedCell, 13>, 4> PlayedCards(const Game& g, Language lang, int tricks);
std::array<std::string, 4> PlayedCardsHeadings(Language lang);
std::string RankText(RankIndex rank, Language lang);
// The suit symbols ♠ ♥ ♦ ♣.
const char* SuitSymbol(SuitIndex suit);

// Window captions by language.
std::string AuctionWindowCaption(Language lang);
std::string PlayedCardsCaption(Language lang);
std::string ScoreWindowCaption(Language lang);
std::string EstimatesCaption(Language lang);
std::array<std::string, 4> EstimatesSeatRows(Language lang);
std::string EstimatesPointsHeading(Language lang);

}  // namespace quorv
