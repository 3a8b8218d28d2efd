// The doubler's next call after partner answered the takeout double and the
// opener passed (a pass read from the human or the outside engine).
#include "competitive_fixture.h"

namespace quorv::test {
namespace {

// East opened, South doubled, West passed, North answered, East passed; South
// continues in phase 5.
Spot AfterAnswer(SuitIndex opened, Call answer, float hp, int type = opening::OneSuit) {
    Spot p;
    p.phase = BiddingPhase::AfterAdvance;
    p.opener = East;
    p.declarer = North;
    p.contract = answer;
    p.lastBidder = North;
    p.openingType = type;
    p.openerSuit = opened;
    p.ownCall = kX;
    p.partnerCall = answer;
    p.callCount = 6;
    p.handPoints = hp;
    p.distributionPoints = 0;
    return p;
}

Spot WithAstro(Spot p) {
    p.astroUsed = true;
    return p;
}

const SpotRow kContinuations[] = {
    // Rule 1: over a weak two the contract is placed, and the auction moves on.
    {"2H X P 4S P: the weak two hands over, phase 7 even on a pass",
     "KQ32.32.AQ32.K32",
     AfterAnswer(Hearts, B(4, S), 15, opening::WeakTwo),
     {kP, BiddingPhase::LaterRounds}},
    // Rule 3: partner's 3NT with no extra values.
    {"1H X P 3NT P: 15 points pass", "AQ32.32.KQ32.Q32", AfterAnswer(Hearts, B(3, NT), 15), {kP}},
    // Rule 4: at the three level or higher, the longest suit at the cheapest level.
    {"1H X P 3C P: five spades bid 3S",
     "AQJ32.32.KQ3.Q32",
     AfterAnswer(Hearts, B(3, C), 14),
     {B(3, S), BiddingPhase::LaterRounds, -1, -1, {{Spades, 4}}}},
    {"1H X P 3NT P: 17 points with five spades bid 4S",
     "AKJ32.32.KQ3.A32",
     AfterAnswer(Hearts, B(3, NT), 17),
     {B(4, S), BiddingPhase::LaterRounds, -1, -1, {{Spades, 4}}}},
    // Rule 5: partner's own suit, not a new suit above the opened one.
    {"1H X P 1S P: 15 points pass",
     "A32.32.KQ32.AJ32",
     AfterAnswer(Hearts, B(1, S), 15),
     {kP, std::nullopt, -1, 15}},
    {"1H X P 1S P: 17 points and three spades raise to 2S",
     "AQ2.32.KQ32.AK32",
     AfterAnswer(Hearts, B(1, S), 17),
     {B(2, S), BiddingPhase::LaterRounds, 16, 18}},
    {"1H X P 1S P: 20 points and strong diamonds jump to 3D",
     "32.A2.AKQJ32.AK2",
     AfterAnswer(Hearts, B(1, S), 20),
     {B(3, D), BiddingPhase::LaterRounds, 19, -1, {{Diamonds, 5}}}},
    // Rule 6: partner's 1NT.
    {"1H X P 1NT P: 15 points pass",
     "K32.AQ2.K432.Q32",
     AfterAnswer(Hearts, B(1, NT), 15),
     {kP, std::nullopt, -1, 15}},
    {"1H X P 1NT P: 17 points and a heart stopper bid 2NT",
     "K32.AQ2.KQ32.Q32",
     AfterAnswer(Hearts, B(1, NT), 17),
     {B(2, NT), BiddingPhase::LaterRounds, 16, 18}},
    {"1H X P 1NT P: 17 points, no heart stopper, five spades bid 2S",
     "AKJ32.32.KQ2.K32",
     AfterAnswer(Hearts, B(1, NT), 17),
     {B(2, S), BiddingPhase::LaterRounds, 16, 18, {{Spades, 5}}}},
    {"1H X P 1NT P: 20 points, no heart stopper, five spades bid 3S",
     "AKQ32.32.AK2.KQ2",
     AfterAnswer(Hearts, B(1, NT), 20),
     {B(3, S), BiddingPhase::LaterRounds, 19, -1, {{Spades, 5}}}},
    {"1H X P 1NT P: 20 points with a heart stopper bid 3NT",
     "AK32.AQ2.KQ2.K32",
     AfterAnswer(Hearts, B(1, NT), 20),
     {B(3, NT), BiddingPhase::LaterRounds, 19}},
    // Rule 7: partner's 2NT.
    {"1H X P 2NT P: 13 points pass",
     "AQ32.32.KQ32.J32",
     AfterAnswer(Hearts, B(2, NT), 13),
     {kP, std::nullopt, -1, 13}},
    {"1H X P 2NT P: 15 points bid 3NT",
     "AQ32.32.KQ32.Q32",
     AfterAnswer(Hearts, B(2, NT), 15),
     {B(3, NT), BiddingPhase::LaterRounds, 14}},
    {"after ASTRO, partner's 2NT: more diamonds than clubs bid 3D",
     "AQ32.2.KQ932.Q32",
     WithAstro(AfterAnswer(Hearts, B(2, NT), 13)),
     {B(3, D), BiddingPhase::LaterRounds, -1, -1, {{Diamonds, 4}}}},
    {"after ASTRO, partner's 2NT: as many clubs as diamonds bid 3C",
     "AQ32.2.KQ32.Q932",
     WithAstro(AfterAnswer(Hearts, B(2, NT), 13)),
     {B(3, C), BiddingPhase::LaterRounds, -1, -1, {{Clubs, 4}}}},
    // Rule 8, partner's new minor above the opened clubs.
    {"1C X P 2D P: a double club stopper bids 3NT",
     "K32.K32.Q32.AKQ2",
     AfterAnswer(Clubs, B(2, D), 14),
     {B(3, NT), BiddingPhase::LaterRounds}},
    {"1C X P 2D P: five spades bid 3S",
     "KQJ32.K32.Q32.32",
     AfterAnswer(Clubs, B(2, D), 12),
     {B(3, S), BiddingPhase::LaterRounds, -1, -1, {{Spades, 5}}}},
    {"1C X P 2D P: otherwise the diamonds are raised",
     "K32.K32.Q432.K32",
     AfterAnswer(Clubs, B(2, D), 12),
     {B(3, D), BiddingPhase::LaterRounds}},
};

class Continuation : public testing::TestWithParam<SpotRow> {};

TEST_P(Continuation, CallPhaseAndWhatItShows) {
    SpotTable table;
    table.setUp(GetParam());
    table.check(GetParam());
    EXPECT_STREQ(table.g.bid.bidTurnedIntoPass, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, Continuation, testing::ValuesIn(kContinuations), QUORV_ROW_NAMES);

// Rule 9: partner's cue-bid of the opened suit leaves the contract to the
// placing routine, which the pass of a hand that already doubled cannot skip.
TEST(Continuation, PartnersCueBidHandsOverToPlaceContract) {
    SpotTable table;
    const SpotRow row{"1H X P 2H P", "AQ32.32.KQ32.KJ2", AfterAnswer(Hearts, B(2, H), 15), {}};
    table.setUp(row);
    const Call c = table.choose();
    EXPECT_EQ(table.g.bid.guardHits, 0);
    EXPECT_NE(std::string(table.g.bid.rule).rfind("ContinueInCompetition", 0), 0u)
        << table.g.bid.rule;
    EXPECT_FALSE(c.isNone());
}

}  // namespace
}  // namespace quorv::test
