/*
 * Tests the constrained deal search. DealCost scores a 52-card candidate against shape, fit, loser
 * and point targets and fills in a CandidateAnalysis. CandidateWeight and PickCandidate choose
 * among moves, and SearchConstrainedDeal runs loops of moves from a start deal drawn from the
 * random table. Candidate builds decks with West as dealer, and Unrotated turns a search result
 * back into that layout. Search keeps the table, its read index, the general generator and the
 * strong-side flag across runs, and collects each loop's reported cost.
 */
#include "model/constrained_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/dealing.h"
#include "model/game.h"
#include "support/deals.h"

using namespace quorv;

namespace {

// A candidate from hand texts by absolute seat (North first).
CandidateDeck Candidate(const std::array<std::string, 4>& hands) {
    Game g;
    g.dealer = West;  // deck block j is seat j: the candidate's own layout
    test::SetHands(g, hands);
    CandidateDeck c{};
    for (int p = 0; p < 52; ++p) c[p] = g.deck[p];
    return c;
}

RandomTable Table() {
    RandomTable t;
    t.fill();
    return t;
}

struct Search {
    RandomTable table = Table();
    Rng general;
    int index = 0;
    bool ns = false;
    // Each report from the search callback, stored as loop number and cost.
    std::vector<std::pair<int, float>> loops;
    SearchResult run(const DealConstraints& k, Seat dealer = West) {
        loops.clear();
        // index is handed over with the table and advanced by the search, so a later run continues
        // from where this one stopped.
        return SearchConstrainedDeal(k, dealer, ns, general, TableDraws{table, index},
                                     [&](int i, float cost) { loops.emplace_back(i, cost); });
    }
};

CandidateDeck Unrotated(const std::array<int8_t, 52>& deck, Seat dealer) {
    CandidateDeck c{};
    // Undoes the rotation for the dealer. For West (3) the source index is (j - 39 + 91) % 52 = j,
    // and for North (0) it is (j + 39) % 52, which matches the rotation test below.
    for (int j = 0; j < 52; ++j) c[j] = deck[((j - 13 * dealer + 91) % 52 + 52) % 52];
    return c;
}

DealConstraints BalancedNorthSouthGame() {
    DealConstraints k;
    k.shapeClassTargets[North] = k.shapeClassTargets[South] = ShapeClassTarget::Balanced;
    k.bestLineChoice = BestLine::NorthSouth;
    k.bestLinePointsMin = 25;
    k.bestLinePointsMax = 30;
    return k;
}

}  // namespace

TEST(ConstrainedSearch, ShapeClassesAndDistributionPoints) {
    CandidateAnalysis a;
    const CandidateDeck c = Candidate({"AK72.Q53.J84.K62",    // 4-3-3-3 balanced
                                       "QJ98.A764.Q3.AJ5",    // 4-4-3-2 balanced
                                       "T6543.KJ2.K76.Q3",    // 5-3-3-2 one-suited
                                       ".T98.AT952.T9874"});  // 5-5-3-0 two-suited
    // Empty constraints cost nothing, but the call still fills the analysis that is read below.
    EXPECT_FLOAT_EQ(DealCost(DealConstraints{}, true, c, a), 0.0f);
    EXPECT_EQ(a.shapeClass[North], ShapeClassTarget::Balanced);
    EXPECT_EQ(a.shapeClass[East], ShapeClassTarget::Balanced);
    EXPECT_EQ(a.distributionPoints[East], 0);
    EXPECT_EQ(a.shapeClass[South], ShapeClassTarget::OneSuited);
    EXPECT_EQ(a.distributionPoints[South], 1);
    EXPECT_EQ(a.shapeClass[West], ShapeClassTarget::TwoSuited);
    EXPECT_EQ(a.distributionPoints[West], 3);
    // North's AK72.Q53.J84.K62 gives 4 + 3 + 2 + 1 + 3 = 13 points.
    EXPECT_EQ(a.hcp[North], 13);
    EXPECT_EQ(a.sortedLengths[West], (std::array<int, 4>{5, 5, 3, 0}));

    // Costs of class targets: a balanced target against 5-5-3-0 costs 1 + |4 - 5|.
    DealConstraints k;
    k.shapeClassTargets[West] = ShapeClassTarget::Balanced;
    k.shapeClassTargets[South] = ShapeClassTarget::TwoSuited;
    // West's balanced target costs 2 and South's two-suited target against a one-suited hand costs
    // 1, with each unit worth 0.23.
    EXPECT_FLOAT_EQ(DealCost(k, true, c, a), static_cast<float>(0.23 * (2 + 1)));
    DealConstraints shape;
    shape.shapeTargets[North] = {5, 3, 3, 2};  // 4-3-3-3: 1 + 0 + 0 + 1
    // Shape targets are compared suit by suit, spades first, so 5-3-3-2 against 4-3-3-3 is two
    // units.
    EXPECT_FLOAT_EQ(DealCost(shape, true, c, a), static_cast<float>(0.23 * 2));
}

TEST(ConstrainedSearch, TripleFitMeetsEveryFitTargetButMisfit) {
    // North-South: 8 spades, 8 hearts, 8 clubs.
    const CandidateDeck c =
        Candidate({"AKQJ.AKQJ.2.AKQJ", "T9.T9.AKQJT98.T9", "5432.5432.3.5432", "876.876.7654.876"});
    CandidateAnalysis a;
    DealCost(DealConstraints{}, true, c, a);
    EXPECT_EQ(a.fitCode[0], 6);
    struct Row {
        FitTarget target;
        float cost;
    };
    // North-South hold eight cards in three suits, so every fit target costs nothing. Only the
    // misfit target is charged, at 0.5 times (8 - 7).
    for (const Row& r :
         {Row{FitTarget::TripleFit, 0}, Row{FitTarget::DoubleFit, 0}, Row{FitTarget::Fit, 0},
          Row{FitTarget::MajorFit, 0}, Row{FitTarget::MinorFit, 0},
          Row{FitTarget::Misfit, static_cast<float>(0.5 * (8 - 7))}}) {
        DealConstraints k;
        k.fitClassTargets[0] = r.target;
        EXPECT_FLOAT_EQ(DealCost(k, true, c, a), r.cost) << static_cast<int>(r.target);
    }
}

TEST(ConstrainedSearch, LosersInHalves) {
    // A Q 5 4 / K Q 7 3 / 8 6 4 / 9 2: 1.5 + 1.5 + 3 + 2 = 8 losers.
    const CandidateDeck c = Candidate({"AQ54.KQ73.864.92", "", "", ""});
    CandidateAnalysis a;
    DealConstraints k;
    k.losersTargets[North] = 7;
    // Being one loser away from the target of 7 costs 0.3.
    EXPECT_FLOAT_EQ(DealCost(k, true, c, a), 0.3f);
    EXPECT_FLOAT_EQ(a.losers[North], 8.0f);
    EXPECT_FLOAT_EQ(CandidateSuitLosers(a, North, Spades), 1.5f);
    EXPECT_FLOAT_EQ(CandidateSuitLosers(a, North, Diamonds), 3.0f);
}

TEST(ConstrainedSearch, WeightsAndPick) {
    // Equal second and third arguments give a weight of 1. The weight rises above 1 when the
    // second is the larger and falls below 1 when it is the smaller.
    EXPECT_EQ(CandidateWeight(5, 1.5f, 1.5f), 1.0);
    EXPECT_GT(CandidateWeight(1, 1.5f, 1.0f), 1.0);
    EXPECT_LT(CandidateWeight(1, 1.0f, 1.5f), 1.0);
    // Cumulative weights 0.5, 1.5, 2.5: the threshold 1 + 2.5u.
    const double w[] = {0, 0.5, 1.5, 2.5};
    // The first index whose cumulative weight reaches the threshold is picked. At t = 1, 0.5 falls
    // short and 1.5 at index 2 reaches it.
    EXPECT_EQ(PickCandidate(w, 3, 0.0f), 2);  // t = 1
    EXPECT_EQ(PickCandidate(w, 3, 0.5f), 3);  // t = 2.25
    // All together below 1: no candidate qualifies, the last is taken.
    const double low[] = {0, 0.1, 0.2, 0.3};
    EXPECT_EQ(PickCandidate(low, 3, 0.0f), 3);
    EXPECT_EQ(PickCandidate(low, 3, 0.99f), 3);
}

TEST(ConstrainedSearch, NoConstraintNoLoop) {
    Search s;
    // With nothing to meet, the search makes no loop and never calls the callback.
    const SearchResult r = s.run(DealConstraints{});
    EXPECT_EQ(r.loops, 0);
    EXPECT_FALSE(r.limitReached);
    EXPECT_TRUE(s.loops.empty());
    // The start deal: 52 draws, each floor(52u), drawn again while taken.
    CandidateDeck start{};
    uint64_t used = 0;
    int index = 0, placed = 0;
    // A 64-bit mask marks codes already placed. A taken code is drawn again from the next table
    // cell.
    while (placed < 52) {
        const int code = static_cast<int>(52.0f * s.table.next(index));
        if (!((used >> code) & 1u)) start[placed++] = static_cast<int8_t>(code);
        used |= uint64_t{1} << code;
    }
    // The result equals this start deal, and the run used exactly the same table cells.
    EXPECT_EQ(Unrotated(r.deck, West), start);
    EXPECT_EQ(s.index, index);
}

TEST(ConstrainedSearch, StopsAtCostZeroOrAtTheLimit) {
    const DealConstraints k = BalancedNorthSouthGame();
    Search s;
    // A fresh Search starts at table index 0, so this run can be repeated exactly.
    const SearchResult r = s.run(k);
    ASSERT_GT(r.loops, 1);
    EXPECT_FALSE(r.limitReached);
    EXPECT_EQ(r.bestCost, 0.0f);
    EXPECT_EQ(s.loops.back(), (std::pair<int, float>{r.loops, 0.0f}));

    // The same search with as many loops as it needed: no message either.
    DealConstraints exact = k;
    exact.maxLoops = r.loops;
    Search again;
    const SearchResult r2 = again.run(exact);
    // Both runs read the same table from index 0, so they reach the same deck.
    EXPECT_EQ(r2.deck, r.deck);
    EXPECT_FALSE(r2.limitReached);

    // One loop of one move: exactly one exchange, taken, and the limit reached.
    DealConstraints one = k;
    one.maxLoops = 1;
    one.movesPerLoop = 1;
    // East's 13-0-0-0 target keeps the cost above zero after the single move, so the limit is
    // reached.
    one.shapeTargets[East] = {13, 0, 0, 0};
    Search single;
    const SearchResult r3 = single.run(one);
    EXPECT_EQ(r3.loops, 1);
    EXPECT_TRUE(r3.limitReached);
    Search none;
    DealConstraints free;
    const CandidateDeck start = Unrotated(none.run(free).deck, West);
    const CandidateDeck after = Unrotated(r3.deck, West);
    int differ = 0;
    // One exchange swaps two positions, so exactly two cards differ from the unconstrained start
    // deal.
    for (int p = 0; p < 52; ++p) differ += start[p] != after[p];
    EXPECT_EQ(differ, 2);
    EXPECT_EQ(single.index, none.index + 5);  // the start deal, one move's four draws, the pick
}

TEST(ConstrainedSearch, AWorsePickMovesOnWhileTheBestIsKept) {
    DealConstraints k = BalancedNorthSouthGame();
    k.shapeTargets[East] = {7, 4, 2, 0};
    k.losersTargets[West] = 4;
    k.maxLoops = 40;
    // Find a search whose current deal ended dearer than the best it saw.
    for (int start = 0; start < 200; ++start) {
        Search s;
        // Each start index gives a different start deal, and up to 200 are tried.
        s.index = start * 99;
        const SearchResult r = s.run(k);
        if (!(r.finalCost > r.bestCost)) continue;
        float lowest = 100;
        for (const auto& [loop, cost] : s.loops) lowest = std::min(lowest, cost);
        // The best cost is the lowest ever reported, and the returned deck is the best deal, not
        // the last one.
        EXPECT_EQ(r.bestCost, lowest);
        CandidateAnalysis a;
        EXPECT_EQ(DealCost(k, s.ns, Unrotated(r.deck, West), a), r.bestCost);
        EXPECT_TRUE(r.limitReached);
        return;
    }
    FAIL() << "no search ended above its best";
}

TEST(ConstrainedSearch, TheDeckIsRotatedForTheDealer) {
    DealConstraints k;
    k.shapeTargets[North] = {8, kFree, kFree, kFree};
    Search west, north;
    const SearchResult w = west.run(k, West);
    const SearchResult n = north.run(k, North);
    for (int j = 0; j < 52; ++j) {
        // Dealer North: North's cards at 39..51, East's at 0..12.
        EXPECT_EQ(n.deck[(j + 39) % 52], w.deck[j]) << j;
    }
    // Laid out at the table, North holds its eight-card suit either way.
    for (Seat dealer : {West, North}) {
        Game g;
        g.dealer = dealer;
        g.deck = dealer == West ? w.deck : n.deck;
        // FillHandTables hands each block to its seat counting from the dealer, so both decks give
        // North the eight-card suit in its longest slot.
        ASSERT_TRUE(FillHandTables(g));
        EXPECT_EQ(g.lengthBySlot[North][0], 8) << dealer;
    }
}

TEST(ConstrainedSearch, StrongSideChoices) {
    DealConstraints k;
    k.bestLineChoice = BestLine::Alternate;
    Search s;
    std::vector<bool> sides;
    for (int i = 0; i < 3; ++i) {
        s.run(k);
        sides.push_back(s.ns);
    }
    // Alternate flips the stored side on each run. Starting from false, the runs give true, false,
    // true.
    EXPECT_EQ(sides, (std::vector<bool>{true, false, true}));
    k.bestLineChoice = BestLine::EastWest;
    s.run(k);
    EXPECT_FALSE(s.ns);
    k.bestLineChoice = BestLine::Alternate;
    // EastWest set false, so this Alternate run flips it back to true.
    s.run(k);
    EXPECT_TRUE(s.ns);
    // "random" draws once from the general generator, never from the table.
    k.bestLineChoice = BestLine::Random;
    const uint64_t before = s.general.draws();
    s.index = 0;
    s.run(k);
    EXPECT_EQ(s.general.draws(), before + 1);
}

TEST(ConstrainedSearch, ATableLackingACardStillGivesFiftyTwoCards) {
    RandomTable t;
    t.values.fill(0.5f);  // always the same card
    Rng general;
    int index = 0;
    bool ns = false;
    const SearchResult r =
        SearchConstrainedDeal(DealConstraints{}, West, ns, general, TableDraws{t, index});
    Deck deck{};
    for (int j = 0; j < 52; ++j) deck[j] = r.deck[j];
    // Even when every draw repeats one card, the search still returns a full deck.
    EXPECT_TRUE(IsFullDeck(deck));
}
