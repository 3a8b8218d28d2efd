// The bidding engine's own state, held inside Game so that a copy of the game
// snapshots it too.
#pragma once

#include <array>
#include <string>

#include "model/conventions.h"

namespace quorv {

// The convention switches in force for the side to call: its own 48 and the
// opponents' three notrump-defence switches.
struct ConventionFlags {
#define QUORV_DECLARE_SWITCH(name) bool name = false;
    QUORV_CONVENTION_SWITCHES(QUORV_DECLARE_SWITCH)
#undef QUORV_DECLARE_SWITCH
    bool opponentsOneNTDefenceAstro = false;
    bool opponentsOneNTDefenceLandy = false;
    bool opponentsOneNTDefenceCappelletti = false;

    // Fills the 48 switches from one set and the three defence copies from the
    // opponents' set.
    void assign(const ConventionSet& own, const ConventionSet& opponents);
    // The 48 switches back as a set.
    ConventionSet asSet() const;
    friend bool operator==(const ConventionFlags&, const ConventionFlags&) = default;
};

// Point limits the engine compares with, set before every call. The ranges
// keep the previous call's values when no switch of their group is set.
struct BiddingThresholds {
    int minOpenPoints = 0;
    int extraValuesPoints = 0;  // 0 until the first SetPointThresholds of a run
    int maxRebidPoints = 0;
    int suitNTRangeMin = 0;
    int suitNTRangeMax = 0;
    int oneNTMin = 0;
    int oneNTMax = 0;
    int strongBalancedMax = 0;
    int twoNTMax = 0;
    int weakTwoMinPoints = 0;
    int minResponsePoints = 0;
    int constructivePoints = 0;
    int twoOverOnePoints = 0;
    int jumpShiftPoints = 0;
    int combinedPartscore = 0;
    int combinedGame = 0;
    int combinedSlam = 0;
    int combinedGrand = 0;
    friend bool operator==(const BiddingThresholds&, const BiddingThresholds&) = default;
};

// Opening types kept in openingType.
namespace opening {
constexpr int None = -1, RomanThreeSuiter = 0, OneSuit = 1, OneNT = 2, TwoNT = 3, Preempt = 4,
              Crodo = 5, StrongTwo = 6, SevenLevel = 7, ThreeNT = 8, StrongTwoClubs = 9,
              WeakTwo = 10, Flannery = 11;
}

// The bidding engine's phase machine (biddingPhase): the state of the auction
// that picks the routine for the next call. The values are fixed: the guard
// report prints them.
enum class BiddingPhase : int {
    NotOpened = 0,             // nobody has opened yet
    Opened = 1,                // an opening stands: responder's or an opponent's first call
    Interference = 2,          // an opponent doubled the opening or overcalled a one-level one
    OpenerRebid = 3,           // the opener's rebid is due
    ForcedContinuation = 4,    // the continuation after a Cappelletti overcall of 1NT
    AfterAdvance = 5,          // the call after the advancer answered the overcall or double
    AdvanceAfterResponse = 6,  // the advancer of a takeout double after the responder acted
    LaterRounds = 7,           // every call after the opening exchanges
};

// The slam investigation (slamPhase). While it is not Off, the later rounds send
// the partnership's calls back to the investigation.
enum class SlamPhase : int {
    Off = -1,             // no investigation under way
    Started = 0,          // started with slamTrumpSuit; a cue-bid here is a first-round one
    ShowingControls = 1,  // controls are being shown by cue-bids
    BackToTrumps = 2,     // a cue-bid round came back to the agreed trump suit
};

using SeatSuitControls =
    std::array<std::array<int, 4>, 4>;  // seat, suit: 1 shown, 0 denied, -1 unknown

struct BiddingState {
    BiddingPhase phase = BiddingPhase::NotOpened;
    int openingType = opening::None;
    ConventionFlags active{};
    BiddingThresholds thresholds{};

    // Conventions in progress.
    bool staymanAsked = false;
    bool staymanFollowUp = false;
    bool gerberAsked = false;
    bool astroOvercallUsed = false;
    bool cappellettiOvercallUsed = false;

    // Suits of the auction (-1 none).
    int openerSuit = -1;
    int lebensohlSuit = -1;
    int grandSlamForceSuit = -1;
    int slamTrumpSuit = -1;

    // Slam investigation.
    SlamPhase slamPhase = SlamPhase::Off;
    SeatSuitControls firstRoundControls = AllUnknown();
    SeatSuitControls secondRoundControls = AllUnknown();
    int trumpQueenState = -1;
    bool queenRelayPending = false;
    bool fitAgreed = false;

    // Aces decoded by the CRODO answers.
    struct AceMap {
        std::array<int, 4> ownAceSuits{-1, -1, -1, -1};
        std::array<int, 4> partnerHasAce{0, 0, 0, 0};
        friend bool operator==(const AceMap&, const AceMap&) = default;
    } aceMap{};

    // Working values, each written before it is read within an auction.
    int workSuit = -1;
    int interferenceSuit = -1;
    float combinedMinPoints = 0;
    float combinedMaxPoints = 0;

    // The call being chosen: whether a routine wrote it, and which rule did.
    bool callWritten = false;
    const char* rule = "";
    // The rule whose bid was not higher than the contract and became a pass;
    // empty when none. Nothing that rule inferred is kept.
    const char* bidTurnedIntoPass = "";
    // Calls the exit guard refused (never booked), with the last refusal.
    int guardHits = 0;
    std::string lastGuardReport;

    static constexpr SeatSuitControls AllUnknown() {
        SeatSuitControls c{};
        for (auto& row : c) row = {-1, -1, -1, -1};
        return c;
    }
    friend bool operator==(const BiddingState&, const BiddingState&) = default;
};

}  // namespace quorv
