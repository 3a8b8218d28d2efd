// A competitive spot for tests: South's hand, the auction state before South's
// call, and what the call should be and show.
#pragma once

#include <gtest/gtest.h>

// Rows leave the checks they do not need at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bidding/bidding_fixture.h"
#include "bidding/routines.h"

namespace quorv::test {

// Rows write bids as B(level, strain) with the strain codes on the next line, so B(1, H) is one
// heart; being constexpr, it also works inside the Spot and Expect default member initializers.
constexpr Call B(int level, StrainCode strain) { return Call::Bid(level, strain); }
// These are StrainCode values for building calls, while Spot and Expect name suits by SuitIndex
// (Hearts, Spades and so on); the test helpers convert a call's strain with SuitOfStrain where a
// suit is needed.
constexpr StrainCode NT = 0, S = 1, H = 2, D = 3, C = 4;
inline const Call kP = Call::Pass(), kX = Call::Double(), kXX = Call::Redouble();

// The auction before South's call.
struct Spot {
    // The defaults describe North's one-suit heart opening with a 1H contract last bid by East,
    // two calls made, in the Interference phase; the test helpers overwrite the auction fields
    // they need and leave the rest.
    BiddingPhase phase = BiddingPhase::Interference;
    Seat opener = North;
    Seat declarer = East;     // the last bidder the engine tracks
    Call contract = B(1, H);  // the highest bid
    Seat lastBidder = East;
    bool doubled = false;
    bool redoubled = false;
    int openingType = opening::OneSuit;
    SuitIndex openerSuit = Hearts;
    int callCount = 2;
    // None means setUp leaves g.lastCallBySeat[North] as it was; ownCall works the same way for
    // South.
    Call partnerCall = Call::None();
    Call ownCall = Call::None();
    // Each pair sets North's shownMinLength for that suit; suits not listed keep whatever the game
    // held after preparation.
    std::vector<std::pair<SuitIndex, int>> partnerMinLength;
    // Unlike the length list, both point bounds are always copied to North's shownMinPoints and
    // shownMaxPoints, so the default 0 to 40 replaces any range set earlier.
    int partnerMinPoints = 0;
    int partnerMaxPoints = 40;
    // Each name is resolved with SwitchIndex and applied on top of the chosen default system, so
    // an empty list keeps that system unchanged.
    std::vector<std::pair<const char*, bool>> switches;       // North-South's
    std::vector<std::pair<const char*, bool>> theirSwitches;  // East-West's
    bool astroUsed = false;
    bool cappellettiUsed = false;
    // Only values of zero or more replace the result of EvaluateRows, so 0 is a real override and
    // only a negative value keeps the evaluation.
    float handPoints = -1;  // overrides of South's evaluation; -1 keeps it
    int distributionPoints = -1;
    // Index into DefaultSystems(), copied to both sides before the switches are applied.
    int system = 0;
};

// What South's call should be and show; unset fields are not checked.
struct Expect {
    // Only the strain and level of this call are compared with South's call.
    Call call;
    std::optional<BiddingPhase> phase;
    // A negative bound is not checked, while 0 is, so a row can require a shown minimum of exactly
    // 0.
    int minPoints = -1;
    int maxPoints = -1;
    // Each listed suit is compared with South's shown length after the call; suits not listed are
    // not checked.
    std::vector<std::pair<SuitIndex, int>> minLength;
    std::vector<std::pair<SuitIndex, int>> maxLength;
    const char* helpKey = nullptr;
    const char* comment = nullptr;  // the English explanation
};

struct SpotRow {
    const char* name;
    // setUp prefixes "S:" to form the deal, and an empty field between dots is a void, as in
    // "KJ32.Q432..K5432".
    const char* south;  // "spades.hearts.diamonds.clubs"
    Spot spot;
    Expect expect;
};

// Sets the spot up with South to call and runs the engine for South.
struct SpotTable {
    BiddingTable t;
    // Aliases the table's game so setUp and check can reach g.bid, g.eval and g.shown directly.
    Game& g = t.g;

    // The auction and evaluation fields are written only after t.prepare() and EvaluateRows have
    // run, so the engine then sees the spot's values. The other order would let those calls
    // replace what the row sets up.
    void setUp(const SpotRow& row) {
        const Spot& p = row.spot;
        const std::string deal = std::string("S:") + row.south;
        DealPbn(g, deal);
        g.setSeatRing(South);
        // Both sides first get the same default system, then North-South's switches patch side 0
        // and East-West's patch side 1, so the same name can be set differently for each side.
        for (int side = 0; side < 2; ++side) t.systems[side] = DefaultSystems()[p.system];
        for (const auto& [name, on] : p.switches) t.systems[0][SwitchIndex(name)] = on;
        for (const auto& [name, on] : p.theirSwitches) t.systems[1][SwitchIndex(name)] = on;
        t.prepare();
        EvaluateRows(g, false);
        HandEvaluation& e = g.eval[South];
        if (p.handPoints >= 0) e.handPoints = p.handPoints;
        if (p.distributionPoints >= 0) e.distributionPoints = p.distributionPoints;

        BiddingState& b = g.bid;
        b.phase = p.phase;
        b.openingType = p.openingType;
        b.openerSuit = p.openerSuit;
        b.astroOvercallUsed = p.astroUsed;
        b.cappellettiOvercallUsed = p.cappellettiUsed;
        g.openerSeat = p.opener;
        g.declarerSeat = p.declarer;
        g.contract = p.contract;
        g.lastBidder = p.lastBidder;
        // A redoubled spot is also marked doubled, whatever its doubled field says.
        g.doubled = p.doubled || p.redoubled;
        g.redoubled = p.redoubled;
        g.callCount = p.callCount;
        if (!p.partnerCall.isNone()) g.lastCallBySeat[North] = p.partnerCall;
        if (!p.ownCall.isNone()) g.lastCallBySeat[South] = p.ownCall;
        SeatInference& partner = g.shown[North];
        for (const auto& [suit, n] : p.partnerMinLength) partner.shownMinLength[suit] = n;
        partner.shownMinPoints = p.partnerMinPoints;
        partner.shownMaxPoints = p.partnerMaxPoints;
    }

    // South's call, chosen through the engine entry.
    Call choose() {
        // The flag is cleared first, and the result is read back from lastCallBySeat[South], which
        // is where ChooseCall's call is expected to be left.
        g.callWasBid = false;
        ChooseCall(t.s);
        return g.lastCallBySeat[South];
    }

    // check runs the engine itself through choose, so a test calls setUp and then check; calling
    // choose as well would run South's call twice.
    void check(const SpotRow& row) {
        const Expect& x = row.expect;
        const Call c = choose();
        const SeatInference& me = g.shown[South];
        // Each failure message carries the row name, South's points and the engine's rule, for
        // example "name (points 7.000000+0, rule ...)", since std::to_string prints a float with
        // six decimals.
        const std::string at =
            std::string(row.name) + " (points " + std::to_string(g.eval[South].handPoints) + "+" +
            std::to_string(g.eval[South].distributionPoints) + ", rule " + g.bid.rule + ")";
        // The guard count must be zero for every row whatever its Expect sets, and the last guard
        // report is printed when it is not.
        EXPECT_EQ(g.bid.guardHits, 0) << at << " " << g.bid.lastGuardReport;
        EXPECT_EQ(c.strain, x.call.strain) << at;
        EXPECT_EQ(c.level, x.call.level) << at;
        if (x.phase) {
            EXPECT_EQ(g.bid.phase, *x.phase) << at;
        }
        // The shown ranges and lengths are read from South's SeatInference, that is, what the call
        // told the table, not South's real hand.
        if (x.minPoints >= 0) {
            EXPECT_EQ(me.shownMinPoints, x.minPoints) << at;
        }
        if (x.maxPoints >= 0) {
            EXPECT_EQ(me.shownMaxPoints, x.maxPoints) << at;
        }
        for (const auto& [suit, n] : x.minLength)
            EXPECT_EQ(me.shownMinLength[suit], n) << at << " min length of suit " << suit;
        for (const auto& [suit, n] : x.maxLength)
            EXPECT_EQ(me.shownMaxLength[suit], n) << at << " max length of suit " << suit;
        if (x.helpKey) {
            EXPECT_EQ(g.helpKey, x.helpKey) << at;
        }
        if (x.comment) {
            EXPECT_EQ(g.commentText, x.comment) << at;
        }
    }
};

}  // namespace quorv::test
