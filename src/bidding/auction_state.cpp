// The state of one auction: its reset, the switches in force and the snapshot
// around a recommendation.
#include "bidding/engine.h"
#include "model/engine_context.h"

namespace quorv {

// Each switch named by the macro list copies its own-side value. Only the three 1NT-defence flags
// come from the opponents' set.
void ConventionFlags::assign(const ConventionSet& own, const ConventionSet& opponents) {
#define QUORV_ASSIGN_SWITCH(name) name = own[conv::name];
    QUORV_CONVENTION_SWITCHES(QUORV_ASSIGN_SWITCH)
#undef QUORV_ASSIGN_SWITCH
    opponentsOneNTDefenceAstro = opponents[conv::oneNTDefenceAstro];
    opponentsOneNTDefenceLandy = opponents[conv::oneNTDefenceLandy];
    opponentsOneNTDefenceCappelletti = opponents[conv::oneNTDefenceCappelletti];
}

// The reverse of assign for the own switches; the opponents' flags are not put back into the set.
ConventionSet ConventionFlags::asSet() const {
    ConventionSet set{};
#define QUORV_READ_SWITCH(name) set[conv::name] = name;
    QUORV_CONVENTION_SWITCHES(QUORV_READ_SWITCH)
#undef QUORV_READ_SWITCH
    return set;
}

void ApplyConventionSets(Game& g, const ConventionSet& own, const ConventionSet& opponents) {
    g.bid.active.assign(own, opponents);
}

void ResetAuction(Game& g) {
    BiddingState& b = g.bid;
    b.staymanAsked = b.staymanFollowUp = b.gerberAsked = false;
    b.astroOvercallUsed = b.cappellettiOvercallUsed = false;
    // -1 marks a suit or state as not yet set.
    b.lebensohlSuit = b.grandSlamForceSuit = b.trumpQueenState = -1;
    b.queenRelayPending = false;
    b.slamPhase = b.slamTrumpSuit = b.openerSuit = -1;
    b.firstRoundControls = b.secondRoundControls = BiddingState::AllUnknown();
    b.fitAgreed = false;
    b.phase = 0;
    // Nothing of the previous deal's opening may leak into this one.
    b.openingType = opening::None;
    b.guardHits = 0;
    b.lastGuardReport.clear();
    // Contract, calls, double flags, record and the seats' ranges.
    g.resetAuction();
}

// Starts from fixed defaults and then overwrites the notrump ranges from the active switches.
void SetPointThresholds(Game& g) {
    BiddingThresholds& t = g.bid.thresholds;
    const ConventionFlags& c = g.bid.active;
    t.minOpenPoints = 12;
    t.extraValuesPoints = 15;
    t.maxRebidPoints = 18;
    t.weakTwoMinPoints = 9;
    t.minResponsePoints = 6;
    t.constructivePoints = 9;
    t.twoOverOnePoints = c.forcingTwoOverOne ? 12 : 11;
    t.jumpShiftPoints = 17;
    t.combinedPartscore = 21;
    t.combinedGame = 25;
    t.combinedSlam = 31;
    t.combinedGrand = 36;

    auto ranges = [&](int ntMin, int ntMax, int suitMin, int suitMax) {
        t.oneNTMin = ntMin;
        t.oneNTMax = ntMax;
        t.suitNTRangeMin = suitMin;
        t.suitNTRangeMax = suitMax;
    };
    // The first switch set wins. When none is set, the 1NT and suit ranges keep their previous
    // values.
    if (c.oneNT16to18)
        ranges(16, 18, 12, 15);
    else if (c.oneNT13to15)
        ranges(12, 15, 16, 18);
    else if (c.oneNT15to17)
        ranges(15, 17, 12, 14);
    else if (c.oneNT12to14)
        ranges(12, 14, 15, 17);

    // A variable 1NT overrides the fixed range. The non-vulnerable seat takes the lower range of
    // its pair, and the vulnerable seat the higher one.
    if (c.variableOneNT) {
        const bool highPair = c.oneNT13to15 || c.oneNT16to18;
        const bool notVulnerable = g.seatNotVulnerable[g.currentSeat];
        if (highPair)
            notVulnerable ? ranges(12, 15, 16, 18) : ranges(16, 18, 12, 15);
        else
            notVulnerable ? ranges(12, 14, 15, 17) : ranges(15, 17, 12, 14);
    }

    // With none of these switches set, the strong balanced and 2NT maxima stay as they were.
    if (c.twoNT20to21) {
        t.strongBalancedMax = 19;
        t.twoNTMax = 21;
    } else if (c.twoNT21to22) {
        t.strongBalancedMax = 20;
        t.twoNTMax = 22;
    } else if (c.twoNT20to22) {
        t.strongBalancedMax = 19;
        t.twoNTMax = 22;
    }
}

// The same seven fields are saved here and restored below, so a recommendation can be tried and
// then undone.
EngineSnapshot SaveEngineState(const Game& g) {
    return {g.bid, g.shown, g.eval, g.openerSeat, g.declarerSeat, g.doubled, g.redoubled};
}

void RestoreEngineState(Game& g, const EngineSnapshot& snap) {
    g.bid = snap.bid;
    g.shown = snap.shown;
    g.eval = snap.eval;
    g.openerSeat = snap.openerSeat;
    g.declarerSeat = snap.declarerSeat;
    g.doubled = snap.doubled;
    g.redoubled = snap.redoubled;
}

}  // namespace quorv
