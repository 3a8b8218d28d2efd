/*
 * Checks how the dealer dialog's texts become deal constraints: the two numeric limits, each
 * list's entries, the same entries in all three languages, the one random losers entry, and the
 * captions. ConvertDealerChoices takes the choices together with an Rng. The tests use the
 * generator's draw count, and copies of it taken before a call, to check which entries draw random
 * numbers; every other entry must convert without drawing.
 */
#include "table/dealer_choices.h"

#include <gtest/gtest.h>

using namespace quorv;

TEST(DealerChoices, TheTwoLimits) {
    struct Row {
        const char* text;
        int loops, moves;
    };
    for (const Row& r :
         {Row{"0", 1, 1}, Row{"5000", 1000, 99}, Row{"12345", 1000, 99}, Row{"2.7", 2, 3},
          Row{"abc", 1, 1}, Row{"2.5", 2, 2}, Row{"3.5", 3, 4}, Row{"0.4", 1, 1},
          Row{"150", 150, 99}, Row{"", 1, 1}, Row{"-7", 1, 1}, Row{"1e99", 1, 1}}) {
        // Expects loops clamped to 1-1000 and cut toward zero, and moves clamped to 1-99 and
        // rounded half to even: 2.7 gives 2 and 3, 2.5 gives 2 and 2, 3.5 gives 3 and 4. Empty,
        // non-numeric and negative texts give 1 for both, and so does 1e99, not the upper limit
        // that 5000 reaches.
        EXPECT_EQ(ReadMaxLoops(r.text), r.loops) << r.text;
        EXPECT_EQ(ReadMovesPerLoop(r.text), r.moves) << r.text;
    }
}

TEST(DealerChoices, EveryListConverts) {
    DealerChoices c;
    // Shapes go North, East, South, West; an x leaves that suit free, and a class word such as
    // "3-suited" leaves every length free and sets West's class instead.
    c.shapes = {"4-4-3-2", "8-x-x-x", "x-x-1-0", "3-suited"};
    c.lines = {"10-x-x-x", "double fit"};
    c.bestLine = "alternate";
    c.points = "slam+";
    c.losers = {"random", "6.5", "random", "7"};
    c.maxLoopsText = "300";
    c.movesText = "20";
    Rng rng;
    const ConvertedChoices k = ConvertDealerChoices(c, rng);
    EXPECT_FALSE(k.noConstraints);
    const DealConstraints& d = k.constraints;
    EXPECT_EQ(d.shapeTargets[North], (std::array<int, 4>{4, 4, 3, 2}));
    EXPECT_EQ(d.shapeTargets[East], (std::array<int, 4>{8, kFree, kFree, kFree}));
    EXPECT_EQ(d.shapeTargets[South], (std::array<int, 4>{kFree, kFree, 1, 0}));
    EXPECT_EQ(d.shapeTargets[West], (std::array<int, 4>{kFree, kFree, kFree, kFree}));
    EXPECT_EQ(d.shapeClassTargets[West], ShapeClassTarget::ThreeSuited);
    EXPECT_EQ(d.shapeClassTargets[North], ShapeClassTarget::Free);
    EXPECT_EQ(d.lineTargets[0], (std::array<int, 4>{10, kFree, kFree, kFree}));
    EXPECT_EQ(d.fitClassTargets[1], FitTarget::DoubleFit);
    EXPECT_EQ(d.bestLineChoice, BestLine::Alternate);
    // The "slam+" points entry becomes the best-line range 31 to 100.
    EXPECT_EQ(d.bestLinePointsMin, 31);
    EXPECT_EQ(d.bestLinePointsMax, 100);
    // Each "random" losers entry becomes -1; numeric entries are kept as floats.
    EXPECT_EQ(d.losersTargets, (std::array<float, 4>{-1, 6.5f, -1, 7}));
    EXPECT_EQ(d.maxLoops, 300);
    EXPECT_EQ(d.movesPerLoop, 20);
    // No entry here is random, so converting draws nothing from the generator.
    EXPECT_EQ(rng.draws(), 0u);
}

TEST(DealerChoices, AllRandomConstrainsNothingWhateverTheStrongSide) {
    // With every other choice at its default, no strong-side entry on its own yields a constraint.
    for (const std::string& side : BestLineEntries()) {
        DealerChoices c;
        c.bestLine = side;
        Rng rng;
        const ConvertedChoices k = ConvertDealerChoices(c, rng);
        EXPECT_TRUE(k.noConstraints) << side;
    }
}

TEST(DealerChoices, TheSameChoicesInEveryLanguage) {
    const Language langs[] = {Language::English, Language::French, Language::Italian};
    // Entry by entry, the shape and points lists give the same constraints.
    for (size_t e = 0; e < ShapeEntries(Language::English).size(); ++e) {
        std::vector<DealConstraints> seen;
        for (Language lang : langs) {
            DealerChoices c;
            c.shapes[East] = ShapeEntries(lang)[e];
            // The points list is shorter than the 24 shape entries, so its index wraps around by
            // the remainder.
            c.points = PointsEntries(lang)[e % PointsEntries(lang).size()];
            Rng rng;
            seen.push_back(ConvertDealerChoices(c, rng).constraints);
        }
        // Equal constraints at each index keep the three languages' lists aligned entry by entry.
        EXPECT_EQ(seen[0], seen[1]) << e;
        EXPECT_EQ(seen[0], seen[2]) << e;
    }
    EXPECT_EQ(ShapeEntries(Language::French)[1], "r\u00e9guliere");
    EXPECT_EQ(ShapeEntries(Language::Italian)[2], "monocol.");
    EXPECT_EQ(PointsEntries(Language::French)[5], "part score+");
    // "chelem" is a slam, "grand chelem" a grand slam.
    DealerChoices c;
    c.points = "chelem";
    Rng rng;
    // The slam range ends at 35 points and the grand slam range starts at 36.
    EXPECT_EQ(ConvertDealerChoices(c, rng).constraints.bestLinePointsMax, 35);
    c.points = "grand chelem";
    EXPECT_EQ(ConvertDealerChoices(c, rng).constraints.bestLinePointsMin, 36);
}

TEST(DealerChoices, ThreeMinusIsDrawnOnceAtOk) {
    // floor(12u): 0 gives 0, 1-2 give 1, 3-5 give 2, 6-11 give 3.
    std::array<int, 4> counts{};
    Rng rng(7);
    DealerChoices c;
    c.losers = {"3-", "random", "3-", "random"};
    for (int i = 0; i < 1200; ++i) {
        // A copy of the generator taken before the call replays its draws, one for each "3-" seat,
        // North then South, so each seat's target can be computed exactly.
        const Rng before = rng;
        const ConvertedChoices k = ConvertDealerChoices(c, rng);
        EXPECT_FALSE(k.noConstraints);
        Rng replay = before;
        for (Seat seat : {North, South}) {
            const int n = static_cast<int>(12.0 * replay.next());
            const float want = n == 0 ? 0 : n <= 2 ? 1 : n <= 5 ? 2 : 3;
            EXPECT_EQ(k.constraints.losersTargets[seat], want);
            ++counts[static_cast<int>(want)];
        }
        EXPECT_EQ(k.constraints.losersTargets[East], -1);
    }
    // Odds 1, 2, 3 and 6 in 12.
    EXPECT_NEAR(counts[0] / 2400.0, 1 / 12.0, 0.03);
    // 1200 runs of two seats give 2400 samples, and the tolerances leave room for sampling noise
    // at seed 7.
    EXPECT_NEAR(counts[3] / 2400.0, 6 / 12.0, 0.04);
}

TEST(DealerChoices, Captions) {
    EXPECT_EQ(DealerDialogTextsFor(Language::English).window, "Dealer");
    EXPECT_EQ(DealerDialogTextsFor(Language::Italian).lineDistributions, "Fit, misfit");
    EXPECT_EQ(DealerDialogTextsFor(Language::French).maxLoops,
              "Maximum des it\u00e9rations(1-1000)");
    EXPECT_EQ(DealerDialogTextsFor(Language::French).seats[West], "Ouest");
    EXPECT_EQ(DealerDialogTextsFor(Language::Italian).sides[1], "E-O");
    EXPECT_EQ(DealerHelpKey(Language::French), "CONDITIONED HAND");
    EXPECT_EQ(DealerHelpKey(Language::Italian), "MANO CONDIZIONATA");
    // The English shape list has 24 entries, the line list 23 and the losers list 10.
    EXPECT_EQ(ShapeEntries(Language::English).size(), 24u);
    EXPECT_EQ(LineEntries().size(), 23u);
    EXPECT_EQ(LosersEntries().size(), 10u);
}
