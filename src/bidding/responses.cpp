// The responder's first call: the dispatcher by opening type and the
// responses to one of a suit.
#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/evaluation.h"
#include "model/helpers.h"

namespace quorv {

namespace {

// Gathers the responder's context so each helper below makes one call and then records what it
// shows in me, the seat's entry in g.shown; os, partnerMin and oneLevel are worked out once in
// RespondToOneSuit.
struct Responder {
    EngineContext& s;
    Game& g;
    SeatInference& me;
    SuitIndex os;        // the opener's suit
    int openerLevel;     // level code of the opening
    int partnerMin;      // partner's shown length in the opener's suit
    SuitIndex oneLevel;  // -1 when no suit can be shown at the one level
    const BiddingThresholds& t;
    const ConventionFlags& c;

    SuitIndex slotSuit(int slot) const { return g.suitOrder[g.currentSeat][slot]; }
    int slotLength(int slot) const { return g.lengthBySlot[g.currentSeat][slot]; }
    // Keeps the combined length at seven at most, so the call denies an eight-card fit; e.g.
    // partner shown with 5 caps this hand at 2.
    void capOpenersSuit() { me.shownMaxLength[os] = 7 - partnerMin; }
    // Lower suit indexes rank higher, so these are the suits biddable over the opening at the one
    // level; a hand that skips them holds at most three of each.
    void capSuitsAboveOpener() {
        for (SuitIndex x = 0; x < os; ++x) me.shownMaxLength[x] = 3;
    }
    // Level codes fall as the level rises, so jump 1 is a single raise, 2 a jump raise and 3 a
    // game raise; e.g. over 1H, jump 3 bids 4H. A negative maxPts leaves the shown maximum
    // unchanged.
    void raise(int jump, int minPts, int maxPts, const char* rule) {
        BidOrPass(g, Call{StrainOfSuit(os), openerLevel - jump}, rule);
        me.shownMinPoints = minPts;
        if (maxPts >= 0) me.shownMaxPoints = maxPts;
    }

    // The loop caps the suits ranking between oneLevel and the opener's suit, which are the
    // cheaper one-level calls passed over; e.g. os 3 and oneLevel 0 cap suits 2 and 1.
    void newSuitOneLevel(bool capOpener) {
        BidSuit(g, oneLevel, LevelCodeOf(1), "RespondToOneSuit: one-level new suit");
        me.firstBidSuit = oneLevel;
        me.shownMinPoints = t.minResponsePoints;
        me.shownMinLength[oneLevel] = 4;
        if (capOpener) capOpenersSuit();
        for (SuitIndex x = os - 1; x > oneLevel; --x) me.shownMaxLength[x] = 3;
    }
    // Runs only when oneLevel is negative, so no suit ranking above the opener has four cards and
    // slot 0 is bid at the two level.
    void newSuitTwoLevel() {
        const SuitIndex s1 = slotSuit(0);
        BidSuit(g, s1, LevelCodeOf(2), "RespondToOneSuit: two-level new suit");
        me.firstBidSuit = s1;
        me.shownMinPoints = t.constructivePoints + 1;
        me.shownMinLength[s1] = IsMinorSuit(s1) ? 4 : 5;
        capOpenersSuit();
        capSuitsAboveOpener();
    }
    // With a four-card major in slot 0 and four cards in slot 1, slot 1 is bid showing four; e.g.
    // four hearts and four diamonds bid diamonds.
    void gameForcingNewSuit() {
        SuitIndex suit = slotSuit(0);
        int length = IsMinorSuit(suit) ? 4 : 5;
        if (IsMajorSuit(suit) && slotLength(0) == 4 && slotLength(1) >= 4) {
            suit = slotSuit(1);
            length = 4;
        }
        BidSuit(g, suit, LevelCodeOf(2), "RespondToOneSuit: game-forcing new suit");
        if (c.forcingTwoOverOne) {
            me.shownMinPoints = t.twoOverOnePoints + 1;
            GiveExplanation(s, Explain::TwoOverOneGameForcing);
        } else {
            me.shownMinPoints = t.constructivePoints + 1;
        }
        me.shownMinLength[suit] = length;
        me.firstBidSuit = suit;
        capOpenersSuit();
        capSuitsAboveOpener();
    }
    void jumpShift() {
        const SuitIndex s1 = slotSuit(0);
        // One level above the current contract for a suit ranking above the opener, two levels for
        // one ranking below; e.g. over 1H, spades go to 2S and clubs to 3C.
        BidSuit(g, s1, s1 < os ? g.contract.level - 1 : g.contract.level - 2,
                "RespondToOneSuit: jump shift");
        capOpenersSuit();
        me.shownMinLength[s1] = 5;
        me.shownMinPoints = t.jumpShiftPoints + 1;
        me.firstBidSuit = s1;
    }
    void oneNotrump(int maxPts, bool weakRange) {
        BidNotrump(g, LevelCodeOf(1), "RespondToOneSuit: 1NT");
        me.shownMinPoints = t.minResponsePoints;
        me.shownMaxPoints = maxPts;
        // Only the weak range limits the shape; the wider range leaves it open.
        if (weakRange) {
            capOpenersSuit();
            capSuitsAboveOpener();
        }
    }
    void naturalTwoNotrump() {
        BidNotrump(g, LevelCodeOf(2), "RespondToOneSuit: natural 2NT");
        me.shownMinPoints = t.twoOverOnePoints + 1;
        me.shownMaxPoints = t.twoOverOnePoints + 3;
        // A 2NT with every suit between two and four cards.
        me.shownMinLength = {2, 2, 2, 2};
        me.shownMaxLength = {4, 4, 4, 4};
    }
    void jacobyTwoNotrump() {
        RecordFitLength(g, os);
        BidNotrump(g, LevelCodeOf(2), "RespondToOneSuit: Jacoby 2NT");
        me.shownMinPoints = t.twoOverOnePoints + 2;
        GiveExplanation(s, Explain::Jacoby2NT);
    }
    // count is passed as fullCount; slot 3 is read as the shortest suit, so it must be a singleton
    // or void.
    bool splinterFits(float count) const {
        return count >= 13 && slotLength(3) <= 1 && c.splinters;
    }
    void splinter() {
        const SuitIndex shortSuit = slotSuit(3);
        // The double jump: a short suit ranking below the opener needs the four level, one ranking
        // above the three level.
        BidSuit(g, shortSuit, shortSuit > os ? LevelCodeOf(4) : LevelCodeOf(3),
                "RespondToOneSuit: splinter");
        me.shownMaxLength[shortSuit] = 1;
        me.shownMinPoints = 13;
        GiveExplanation(s, Explain::Splinter);
    }
};

}  // namespace

void RespondToOneSuit(EngineContext& s) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    const HandEvaluation& e = g.eval[seat];
    const ConventionFlags& c = g.bid.active;
    const BiddingThresholds& t = g.bid.thresholds;
    const Call opening = g.lastCallBySeat[g.declarerSeat];
    // Strains 1 to 4 map to suit indexes 0 to 3; notrump or no bid falls outside and the seat
    // passes.
    const SuitIndex os = opening.strain - 1;
    if (os < 0 || os > 3) return MakePass(s);

    // Distribution counts only above 4 or when bidding aggressively; e.g. 7 points with 3
    // distribution counts 7, with 5 distribution it counts 12.
    float count = e.distributionPoints > 4 || c.aggressiveBidding
                      ? e.handPoints + static_cast<float>(e.distributionPoints)
                      : e.handPoints;
    SuitIndex oneLevel = -1;
    // A five-card suit in slot 0 that can be bid at the one level wins; otherwise slots 2, 1 and 0
    // are tried in that order for four cards.
    if (g.suitOrder[seat][0] < os && g.lengthBySlot[seat][0] >= 5) {
        oneLevel = g.suitOrder[seat][0];
    } else {
        for (int slot : {2, 1, 0}) {
            if (g.suitOrder[seat][slot] < os && g.lengthBySlot[seat][slot] >= 4) {
                oneLevel = g.suitOrder[seat][slot];
                break;
            }
        }
    }
    // Both are stored before the pass below, so they are set even when the seat passes.
    g.bid.workSuit = oneLevel;
    g.bid.openerSuit = os;
    if (count < t.minResponsePoints - 1) return MakePass(s);
    const bool fit = CombinedLength(g, os) >= 8;
    const float fullCount = e.handPoints + static_cast<float>(e.distributionPoints);
    if (fit) count = fullCount;

    Responder r{s, g, g.shown[seat], os, opening.level, PartnerMinLength(g, os), oneLevel, t, c};
    const bool major = IsMajorSuit(os);
    const int shortest = g.lengthBySlot[seat][3];

    // The point bands are tried in order: up to constructivePoints, up to twoOverOnePoints, then
    // balanced hands without a fit, then up to jumpShiftPoints, then above.
    if (count <= t.constructivePoints) {
        if (fit && major) {
            RecordFitLength(g, os);
            // The game raise needs five trumps and a singleton or void, and shows the fifth trump.
            if (count >= t.minResponsePoints + 2 && OwnLength(g, os) >= 5 && shortest <= 1) {
                r.raise(3, t.minResponsePoints + 2, t.constructivePoints,
                        "RespondToOneSuit: game raise");
                r.me.shownMinLength[os] = 5;
            } else {
                r.raise(1, t.minResponsePoints, t.constructivePoints,
                        "RespondToOneSuit: single raise");
            }
            return;
        }
        if (oneLevel >= 0) return r.newSuitOneLevel(true);
        // Reached only when no one-level suit exists.
        if (RateLongSuit(g, 1) == kStrong && fit) {
            RecordFitLength(g, os);
            if (c.invertedMinors) {
                r.raise(2, t.minResponsePoints, t.constructivePoints,
                        "RespondToOneSuit: inverted minor");
                GiveExplanation(s, Explain::InvertedMinorsWeak);
            } else {
                r.raise(1, t.minResponsePoints, t.constructivePoints,
                        "RespondToOneSuit: single raise");
            }
            return;
        }
        // A forcing 1NT over a major stretches the range up to twoOverOnePoints.
        const bool forcing = major && c.forcingOneNT;
        r.oneNotrump(forcing ? t.twoOverOnePoints : t.constructivePoints, true);
        if (forcing) GiveExplanation(s, Explain::ForcingOneNT);
        return;
    }
    if (count <= t.twoOverOnePoints) {
        if (oneLevel >= 0) return r.newSuitOneLevel(false);
        // Under a game-forcing two-over-one, a hand below game without a fit stays in 1NT rather
        // than bid a new suit.
        if (!fit && c.forcingTwoOverOne) {
            r.oneNotrump(t.twoOverOnePoints, false);
            if (major && c.forcingOneNT) GiveExplanation(s, Explain::ForcingOneNT);
            return;
        }
        if (!fit) return r.newSuitTwoLevel();
        r.capSuitsAboveOpener();
        RecordFitLength(g, os);
        // With inverted minors the single raise is the strong one, and neither raise sets a
        // maximum.
        if (!major && c.invertedMinors) {
            r.raise(1, t.constructivePoints + 1, -1, "RespondToOneSuit: inverted minor");
            GiveExplanation(s, Explain::InvertedMinorsStrong);
        } else {
            r.raise(2, t.constructivePoints + 1, -1, "RespondToOneSuit: jump raise");
        }
        return;
    }
    if (!fit && e.shapeClass == ShapeClass::Balanced) {
        r.capOpenersSuit();
        if (oneLevel < 0 || count <= t.jumpShiftPoints) {
            // With Jacoby 2NT on, 2NT cannot be natural, so a new suit is bid instead.
            if (c.jacoby2NT) return oneLevel >= 0 ? r.newSuitOneLevel(true) : r.newSuitTwoLevel();
            return r.naturalTwoNotrump();
        }
        return r.newSuitOneLevel(true);
    }
    // A singleton or void goes to the splinter when splinters are on, so Jacoby 2NT needs no suit
    // shorter than two.
    if (major && c.jacoby2NT && fit && oneLevel < 0 && count >= 13 &&
        (shortest >= 2 || !c.splinters))
        return r.jacobyTwoNotrump();
    if (count <= t.jumpShiftPoints) {
        if (oneLevel >= 0) return r.newSuitOneLevel(true);
        // Minor-suit fits and no-fit hands take the game-forcing new suit; only major fits raise
        // or splinter.
        if (!fit || !major) return r.gameForcingNewSuit();
        RecordFitLength(g, os);
        if (r.splinterFits(fullCount)) return r.splinter();
        return r.raise(2, t.constructivePoints + 2, t.twoOverOnePoints + 1,
                       "RespondToOneSuit: jump raise");
    }
    // Above jumpShiftPoints: a jump shift without a fit, otherwise a splinter or jump raise.
    if (!fit) return r.jumpShift();
    RecordFitLength(g, os);
    if (r.splinterFits(fullCount)) return r.splinter();
    r.raise(2, t.constructivePoints + 2, t.twoOverOnePoints + 1, "RespondToOneSuit: jump raise");
}

void ResponderBid(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    // Recomputed here because the branches below read it before RespondToOneSuit sets it.
    b.openerSuit = g.lastCallBySeat[g.declarerSeat].strain - 1;
    EvaluateRows(s.game, false);
    // The second pass with true runs only for a suit opening with an eight-card combined fit.
    if (b.openerSuit >= 0 && b.openerSuit <= 3 && CombinedLength(g, b.openerSuit) >= 8)
        EvaluateRows(s.game, true);
    switch (b.openingType) {
        case opening::RomanThreeSuiter:
            RespondToRoman2D(s);
            break;
        case opening::OneSuit:
            // With the Roman club on, a one-club opening goes to its own responses.
            if (b.openerSuit == Clubs && b.active.romanClub)
                RespondToRomanClub(s);
            else
                RespondToOneSuit(s);
            break;
        case opening::OneNT:
            RespondTo1NT(s);
            break;
        case opening::TwoNT:
            RespondTo2NT(s);
            break;
        case opening::Preempt:
            RespondToPreempt(s);
            break;
        case opening::Crodo:
            RespondToCrodo(s);
            break;
        case opening::StrongTwo:
            RespondToStrongTwo(s);
            break;
        case opening::SevenLevel:
            return MakePass(s);
        // 3NT moves straight to the later rounds and returns, so the opener-rebid phase below is
        // not set.
        case opening::ThreeNT:
            LaterRoundBid(s);
            if (g.callWasBid) SetBiddingPhase(g, BiddingPhase::LaterRounds);
            return;
        case opening::StrongTwoClubs:
            RespondToStrong2C(s);
            break;
        case opening::WeakTwo:
            RespondToWeakTwo(s);
            break;
        case opening::Flannery:
            RespondToFlannery(s);
            break;
        default:
            // No opening known to the engine: nothing to answer.
            return MakePass(s);
    }
    // A pass leaves the bidding phase unchanged.
    if (g.callWasBid) {
        SetBiddingPhase(g, BiddingPhase::OpenerRebid);
        g.helpKey = "RESPONSE";
    }
}

}  // namespace quorv
