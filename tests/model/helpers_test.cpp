/*
 * Tests the shared helper routines one behaviour at a time. The comment helpers choose the text
 * for the language in force and write the fallbacks back into their string arguments. ShowComment
 * and Delay run against a fake view whose clock, tick and scripted callbacks let the tests count
 * dispatches and measure elapsed time. The remaining tests cover file-existence checks with an
 * injectable opener, the float factorial, wrap-around of the random-table index and the
 * bidding-phase setter.
 */
#include "model/helpers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "flow/pacing.h"
#include "model/file_probe.h"
#include "model/numbers.h"
#include "support/fake_view.h"
#include "support/phase_print.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

using namespace quorv;
using quorv::test::TestSession;

namespace {

// Holds the inputs in Italian, French and English, then the comment expected for the language and
// the French and English strings expected after the call; Italian is never changed.
struct CommentCase {
    Language lang;
    std::string it, fr, en;
    std::string expectComment, expectFr, expectEn;
};

class SetCommentTest : public ::testing::TestWithParam<CommentCase> {};

TEST_P(SetCommentTest, PicksTheLanguageWithFallbacksWrittenBack) {
    const auto& c = GetParam();
    Game g;
    std::string it = c.it, fr = c.fr, en = c.en;
    SetComment(g, c.lang, it, fr, en);
    EXPECT_EQ(g.commentText, c.expectComment);
    EXPECT_EQ(it, c.it);
    EXPECT_EQ(fr, c.expectFr);
    EXPECT_EQ(en, c.expectEn);
}

// Each row reads this way: a missing French takes English if there is one, else Italian, and a
// missing English takes Italian.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetCommentTest,
    ::testing::Values(
        // Italian only: every language shows it, both arguments take it.
        CommentCase{Language::English, "solo", "", "", "solo", "solo", "solo"},
        CommentCase{Language::French, "solo", "", "", "solo", "solo", "solo"},
        CommentCase{Language::Italian, "solo", "", "", "solo", "solo", "solo"},
        // Italian and French, no English: English shows Italian, French its own.
        CommentCase{Language::English, "it", "fr", "", "it", "fr", "it"},
        CommentCase{Language::French, "it", "fr", "", "fr", "fr", "it"},
        // Italian and English: French falls back to English.
        CommentCase{Language::French, "it", "", "en", "en", "en", "en"},
        CommentCase{Language::Italian, "it", "", "en", "it", "en", "en"},
        // Nothing at all.
        CommentCase{Language::English, "", "", "", "", "", ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// SetCommentItEn has no French input, so French and English both show English, and an empty
// English is filled from Italian.
TEST(SetCommentItEn, FrenchShowsEnglishAndEmptyEnglishTakesItalian) {
    struct Row {
        Language lang;
        std::string it, en, expect, expectEn;
    };
    for (const Row& r : {Row{Language::Italian, "it", "en", "it", "en"},
                         Row{Language::French, "it", "en", "en", "en"},
                         Row{Language::English, "it", "en", "en", "en"},
                         Row{Language::French, "it", "", "it", "it"},
                         Row{Language::English, "it", "", "it", "it"}}) {
        Game g;
        std::string it = r.it, en = r.en;
        SetCommentItEn(g, r.lang, it, en);
        EXPECT_EQ(g.commentText, r.expect);
        EXPECT_EQ(en, r.expectEn);
    }
}

// An empty text, or comments switched off, must return before any dispatch and leave the panel
// hidden.
TEST(ShowComment, ReturnsAtOnceWhenOffOrEmpty) {
    TestSession t;
    t.s.game.commentText = "";
    ShowComment(t.s);
    EXPECT_EQ(t.view.dispatches, 0);

    t.s.game.commentText = "because";
    t.s.settings.showComments = false;
    ShowComment(t.s);
    EXPECT_EQ(t.view.dispatches, 0);
    EXPECT_FALSE(t.s.table.comment.visible);
}

// The scripted callback runs during the pause and records that the panel was visible then. After
// the call the panel is hidden, at least two seconds have passed at a tick of 0.5, and the game
// keeps its text.
TEST(ShowComment, ShowsForTwoSecondsThenHides) {
    TestSession t;
    t.view.tick = 0.5;
    t.s.game.commentText = "because";
    bool seenVisible = false;
    t.view.script.push_back([&] { seenVisible = t.s.table.comment.visible; });
    double start = t.view.clock;
    ShowComment(t.s);
    EXPECT_TRUE(seenVisible);
    EXPECT_EQ(t.s.table.comment.text, "because");
    EXPECT_FALSE(t.s.table.comment.visible);
    EXPECT_GE(t.view.clock - start, 2.0);
    EXPECT_EQ(t.s.game.commentText, "because");
}

// A zero or negative pause still dispatches once.
TEST(Delay, ZeroDispatchesExactlyOnce) {
    TestSession t;
    Delay(t.s, 0);
    EXPECT_EQ(t.view.dispatches, 1);
    Delay(t.s, -3);
    EXPECT_EQ(t.view.dispatches, 2);
}

TEST(Delay, EndsOnTime) {
    TestSession t;
    t.view.tick = 0.25;
    Delay(t.s, 1.0);
    EXPECT_EQ(t.view.dispatches, 4);
}

// With the clock stalled, the pause ends only by its dispatch limit, which is 500001 for five
// seconds.
TEST(Delay, AStalledClockEndsByTheCount) {
    TestSession t;
    t.view.tick = 0;  // the clock never moves
    Delay(t.s, 5);
    EXPECT_EQ(t.view.dispatches, 500001);
}

TEST(Delay, EventsRunDuringThePause) {
    TestSession t;
    bool ran = false;
    t.view.script.push_back([&] { ran = true; });
    Delay(t.s, 0.005);
    EXPECT_TRUE(ran);
}

// A folder, an empty path and a missing file all count as absent. The last two calls inject
// outcomes that the file system can't easily produce.
TEST(FileExists, ClassifiesOpenOutcomes) {
    quorv::test::TempDir dir;
    auto file = dir.path() / "a.txt";
    std::ofstream(file) << "x";
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.path()));  // a folder
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(dir.path() / "missing"));
    // Permission denied counts as present (tests run as root, so it is injected).
    EXPECT_TRUE(FileExists(
        file, [](const std::filesystem::path&) { return OpenOutcome::PermissionDenied; }));
    EXPECT_FALSE(
        FileExists(file, [](const std::filesystem::path&) { return OpenOutcome::Missing; }));
}

// Each row gives the argument, the result and the argument after the call. Factorial rounds its
// by-reference argument down in place, so 5.7 becomes 5 and gives 120, and -0.5 becomes -1. Any
// negative argument, or 35, gives -1.
TEST(Factorial, Table) {
    struct Row {
        double n;
        float expect;
        double nAfter;
    };
    // 34! rounded to float32 step by step.
    float f34 = 34;
    for (int i = 1; i <= 33; ++i) f34 = static_cast<float>(34 - i) * f34;
    for (const Row& r : {Row{0, 1, 0}, Row{1, 1, 1}, Row{5.7, 120, 5}, Row{34, f34, 34},
                         Row{35, -1, 35}, Row{-1, -1, -1}, Row{-0.5, -1, -1}}) {
        double n = r.n;
        EXPECT_EQ(Factorial(n), r.expect) << r.n;
        EXPECT_EQ(n, r.nAfter) << r.n;
    }
    // 34! is about 2.95e38, just under the float maximum, while 35! is about 1.03e40 and exceeds
    // it.
    EXPECT_GT(f34, 2.9e38f);
}

// From 9999 the index is advanced and wrapped to 0 before the read, so the call returns cell 0 and
// the next call returns cell 1.
TEST(NextRandom, WrapsToCellZeroAfter9999) {
    TestSession t;
    t.s.game.randomIndex = 9999;
    EXPECT_EQ(NextRandom(t.s), t.s.randomTable.values[0]);
    EXPECT_EQ(t.s.game.randomIndex, 0);
    EXPECT_EQ(NextRandom(t.s), t.s.randomTable.values[1]);
}

TEST(SetBiddingPhase, SetsAndReturnsThePhase) {
    Game g;
    EXPECT_EQ(SetBiddingPhase(g, BiddingPhase::ForcedContinuation),
              BiddingPhase::ForcedContinuation);
    EXPECT_EQ(g.bid.phase, BiddingPhase::ForcedContinuation);
}

}  // namespace
