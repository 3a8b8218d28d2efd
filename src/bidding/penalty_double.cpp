// Whether the seat to call doubles the opponents' contract for penalty: by the
// level and strain of the highest bid, the points the opponents can hold at
// most, the trump lengths and the seat's aces or playing tricks.
#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"

namespace quorv {

namespace {

// Counts the current seat's suits whose card at index 0 equals Ace.
int AcesHeld(const Game& g) {
    int n = 0;
    for (SuitIndex x = 0; x < 4; ++x)
        if (g.hands[g.currentSeat][x][0] == Ace) ++n;
    return n;
}

// Whether either opponent has shown `length` or more cards in some suit.
bool OpponentShowsLongSuit(const Game& g, int length) {
    // Checks the shown minimum length in each of the four suits for both opponents.
    for (Seat o : {g.lhoSeat, g.rhoSeat})
        for (int n : g.shown[o].shownMinLength)
            if (n >= length) return true;
    return false;
}

}  // namespace

bool ShouldPenaltyDouble(EngineContext& s) {
    const Game& g = s.game;
    const Call c = g.contract;
    // Returns false for any contract that is not a bid, so no double is made then.
    if (!c.isBid()) return false;
    const int S = c.strain, L = c.level;

    // For example, 12 hand points plus a partner minimum of 10 makes ours 22. With one unbalanced
    // opponent, room is 42 and theirs is 20.
    const float ours =
        g.eval[g.currentSeat].handPoints + static_cast<float>(Partner(g).shownMinPoints);
    float room = 40;
    for (Seat o : {g.lhoSeat, g.rhoSeat})
        if (g.eval[o].shapeClass != ShapeClass::Balanced) room += 2;
    const float theirs = room - ours;

    const int bump = g.bid.active.aggressiveBidding ? 1 : 0;
    // The per-level point thresholds are 36, 32, 25 and 21, each one higher under aggressive
    // bidding.
    const float T7 = 36 + bump, T6 = 32 + bump, T5 = 25 + bump, T4 = 21 + bump;

    if (S == StrainNotrump) {
        // Against 7NT, doubling needs any ace, or no opponent showing a seven-card suit while
        // theirs is below T7 minus 4, or ours above 46 minus T7 (10 without the bump).
        if (L == LevelCodeOf(7))
            return AcesHeld(g) >= 1 || (!OpponentShowsLongSuit(g, 7) && theirs < T7 - 4) ||
                   ours > 46 - T7;
        if (L == LevelCodeOf(6))
            return AcesHeld(g) >= 2 || (!OpponentShowsLongSuit(g, 6) && theirs < T6 - 2) ||
                   ours > 44 - T6;
        if (L >= LevelCodeOf(5) && L <= LevelCodeOf(3))
            return CountPlayingTricks(g) >= 5 || theirs < T5 - 2 || ours > 42 - T5;
        return false;
    }

    // The code treats a suit strain as the suit index plus one; placement compares S - 1 with the
    // work suit the same way.
    const SuitIndex t = S - 1;
    // This adds the opponents' shown maxima, so a total below 7 means their bidding leaves them
    // short of seven trumps between them.
    const int theirTrumps =
        g.shown[g.lhoSeat].shownMaxLength[t] + g.shown[g.rhoSeat].shownMaxLength[t];
    const int own = OwnLength(g, t);
    const int ourTrumps = CombinedLength(g, t);
    const bool major = IsMajorSuit(t);

    // Above the game levels, the trump tests come first; a point test alone needs a wider margin
    // than the one paired with four or more of our own trumps.
    if (IsGrandSlam(g))
        return theirTrumps < 7 || (theirs < T7 && own >= 4) || theirs < T7 - 6 || ours > 46 - T7;
    if (IsSmallSlam(g))
        return theirTrumps < 7 || (theirs < T6 && own >= 4) || theirs < T6 - 4 || ours > 44 - T6;
    if (L == LevelCodeOf(5))
        return ourTrumps > 6 || theirTrumps < 7 || (theirs < T5 + 2 && own >= 5) ||
               theirs < T5 - 3 || ours > 43 - T5;
    if (L == LevelCodeOf(4) && major)
        return ourTrumps > 6 || theirTrumps < 7 || (theirs < T5 && own >= 5) || theirs < T5 - 5 ||
               ours > 45 - T5;
    if ((L == LevelCodeOf(3) && major) || (L == LevelCodeOf(4) && !major))
        return ourTrumps > 7 || theirTrumps < 6 || (theirs < T4 && own >= 5) || theirs < T4 - 5;
    return false;
}

}  // namespace quorv
