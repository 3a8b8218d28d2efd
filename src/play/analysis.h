// Hand analysis for the seat to play: owners of the top cards, closed,
// critical and develop suits, finesses, suits not to lead, entries; and the
// trick targets. Small card helpers shared by the play routines.
#pragma once

#include <array>

#include "model/evaluation.h"
#include "model/game.h"
#include "model/types.h"

namespace quorv {

struct EngineContext;

namespace play {

inline int TrumpSuit(const Game& g) { return g.contractStrain > 0 ? g.contractStrain - 1 : -1; }
inline int Len(const Game& g, Seat seat, SuitIndex x) { return g.lengthInPlay(seat, x); }
// The seat's card at a position; no card past the end.
inline MaybeRank CardAt(const Game& g, Seat seat, SuitIndex x, int pos) {
    return pos >= 0 && pos < 13 ? g.handsInPlay[seat][x][pos] : MaybeRank::None();
}
inline MaybeRank LowCard(const Game& g, Seat seat, SuitIndex x) {
    return CardAt(g, seat, x, Len(g, seat, x) - 1);
}
// The relative rank of a card; no card stays no card.
inline MaybeRank Rel(const Game& g, SuitIndex x, MaybeRank card) {
    if (!card.has()) return MaybeRank::None();
    int r = g.relativeRank[x][card.value()];
    return r >= 0 ? MaybeRank(r) : MaybeRank::None();
}
inline MaybeRank RelAt(const Game& g, Seat seat, SuitIndex x, int pos) {
    return Rel(g, x, CardAt(g, seat, x, pos));
}
// topCardOwner(x, k); nobody (0) outside the table.
inline int Top(const Game& g, SuitIndex x, int k) {
    return k >= 0 && k < 14 ? g.play.topCardOwner[x][k] : 0;
}
inline bool Ours(int owner) { return owner == 1 || owner == 2; }
inline bool Theirs(int owner) { return owner < 0; }
inline bool Declares(const Game& g, Seat seat) {
    return g.declarerSeat == seat || g.declarerSeat == PartnerOf(seat);
}
inline const TrickRecord& CurrentTrick(const Game& g) {
    int t = g.trickNumber < 1 ? 1 : (g.trickNumber > 13 ? 13 : g.trickNumber);
    return g.trickRecords[t - 1];
}
// Cards already played to the current trick.
int CardsPlayed(const Game& g);
// Position of the seat's card with the given relative rank, -1 when none.
int PositionOfRel(const Game& g, Seat seat, SuitIndex x, int rel);

// The Italian trace of a decision (never shown during play) and its rule id.
void Trace(EngineContext& s, const char* italian);
void Decide(EngineContext& s, const char* rule);

inline bool IsMaster(const Game& g, Seat seat, SuitIndex x) { return RelAt(g, seat, x, 0) == 0; }

// The lead planners' result: suit, position, the rule and its trace.
struct LeadChoice {
    EngineContext& s;
    SuitIndex& suit;
    int& position;
    void operator()(SuitIndex x, int pos, const char* rule, const char* trace = nullptr) const;
};

int ExpectedLongestOppHolding(int n);
// Longest opponent holding of a suit; L and R get the actual count of the left-
// or right-hand opponent when that seat was the known one, else -1.
int LongestOppHolding(const Game& g, SuitIndex x, int* L = nullptr, int* R = nullptr);
int EntriesOutsideSuit(const Game& g, Seat seat, SuitIndex suit);
int TricksStillNeeded(const Game& g);
int OpponentsTricksStillNeeded(const Game& g);

void AnalyseHand(EngineContext& s);

// The first step of AnalyseHand for currentSeat: who holds each relative rank
// still out, and the opponents' length in each suit.
struct CardOwners {
    std::array<std::array<int, 14>, 4> topCardOwner{};
    std::array<int, 4> opponentsSuitLength{};
};
CardOwners OwnersForCurrentSeat(const Game& g);

}  // namespace play
}  // namespace quorv
