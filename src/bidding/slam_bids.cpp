// The final slam calls once the level is decided: six or seven in the agreed
// suit or in notrump, and the raise of a small slam in a suit to seven.
#include "bidding/auction_terms.h"
#include "bidding/routines.h"
#include "model/engine_context.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// Notrump when the seat's own suit runs, else the suit; a pass when the same
// strain at that level already stands. A bid that would not outrank the
// highest bid passes.
void BidSlam(EngineContext& s, SuitIndex suit, int level, int ownLengthForNotrump,
             const char* rule) {
    Game& g = s.game;
    const int code = LevelCodeOf(level);
    if (g.contract == Call{StrainNotrump, code}) {
        MakePass(g);
    } else if (suit >= 0 && suit <= 3 && OwnLength(g, suit) >= ownLengthForNotrump &&
               CombinedLength(g, suit) >= 9) {
        BidNotrump(g, code, rule);
    } else if (suit < 0 || suit > 3 || g.contract == Call{StrainOfSuit(suit), code}) {
        MakePass(g);
    } else {
        BidSuit(g, suit, code, rule);
    }
    // The answer to the ace ask has been used.
    g.shown[g.partnerSeat].acesShown = -1;
}

}  // namespace

void BidSmallSlam(EngineContext& s, SuitIndex suit) { BidSlam(s, suit, 6, 6, "BidSmallSlam"); }

void BidGrandSlam(EngineContext& s, SuitIndex suit) { BidSlam(s, suit, 7, 7, "BidGrandSlam"); }

void TryGrandSlamInSuit(EngineContext& s) {
    Game& g = s.game;
    const SuitIndex t = HighestSuit(g);
    if (t < 0) return MakePass(g);
    if (CombinedLength(g, t) >= 7) return BidSuit(g, t, LevelCodeOf(7), "TryGrandSlamInSuit");
    if (g.doubled && Me(g).secondBidSuit >= 0) return MakePass(g);
    if (g.doubled && g.eval[g.currentSeat].shapeClass == ShapeClass::OneSuited) return MakePass(g);
    g.bid.combinedMinPoints = static_cast<float>(
        RoundHalfEven(g.eval[g.currentSeat].handPoints + Partner(g).shownMinPoints));
    BidWithoutFit(s, false, g.bid.workSuit);
}

}  // namespace quorv
