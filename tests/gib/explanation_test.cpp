// GIB's explanation of its call read into what the seat has shown.
#include "gib/explanation.h"

#include <gtest/gtest.h>

using namespace quorv;

namespace {

// Each Read fills a default-built inference, so every test sees only what one explanation writes
// into it.
struct Reading {
    GibExplanationReading r;
    SeatInference shown;
};

Reading Read(const std::string& e) {
    Reading x;
    // The reading returns the status and the comment, and it writes the shown ranges into its
    // second argument.
    x.r = ReadGibBidExplanation(e, x.shown);
    return x;
}

TEST(GibExplanation, LengthAndPointsClausesOneAfterTheOther) {
    const Reading x = Read("I bid 1S That bid shows: 5+ S; 11-21 points\r\n");
    // The status is "GIB bid" and three blanks, followed by the text after "That bid shows: " with
    // its line end dropped.
    EXPECT_EQ(x.r.status, "GIB bid   5+ S; 11-21 points");
    EXPECT_EQ(x.shown.shownMinLength[Spades], 5);
    // "5+" has no upper bound of its own, so the maximum length is set to 9.
    EXPECT_EQ(x.shown.shownMaxLength[Spades], 9);
    EXPECT_EQ(x.shown.shownMinPoints, 11);
    EXPECT_EQ(x.shown.shownMaxPoints, 21);
    EXPECT_EQ(x.r.comment, "");
}

TEST(GibExplanation, HcpEndsOneClauseWhoseFirstPartIsDropped) {
    // When a clause ends in HCP, the points are read but the length clause before it is not, so
    // the spade minimum stays 0.
    for (const char* e : {"I bid 1S That bid shows: 5+ S; 11-21 HCP\r\n",
                          "I bid 1S That bid shows: 5+ S; 11-21 HCP; forcing\r\n"}) {
        const Reading x = Read(e);
        EXPECT_EQ(x.shown.shownMinPoints, 11) << e;
        EXPECT_EQ(x.shown.shownMaxPoints, 21) << e;
        EXPECT_EQ(x.shown.shownMinLength[Spades], 0) << e;  // not read
    }
}

TEST(GibExplanation, TheDescriptionBecomesTheCommentUnlessNoSuitableCall) {
    // The text before "--" becomes the comment; an exact "6 H" sets both the minimum and the
    // maximum to 6.
    Reading x = Read("I bid 2H That bid shows: Weak two -- 6 H; 5-10 points\r\n");
    EXPECT_EQ(x.r.comment, "Weak two");
    EXPECT_EQ(x.shown.shownMinLength[Hearts], 6);
    EXPECT_EQ(x.shown.shownMaxLength[Hearts], 6);
    EXPECT_EQ(x.shown.shownMinPoints, 5);
    EXPECT_EQ(x.shown.shownMaxPoints, 10);

    // "No suitable call" gives an empty comment, but its points range is still read.
    x = Read("I bid P That bid shows: No suitable call -- 0-11 points\r\n");
    EXPECT_EQ(x.r.comment, "");
    EXPECT_EQ(x.shown.shownMaxPoints, 11);
}

TEST(GibExplanation, ClauseForms) {
    struct Case {
        const char* clauses;
        int minLen, maxLen;  // of clubs
        int minPts, maxPts;
    } cases[] = {
        {"3- C; 12+ points", 0, 3, 12, 40},       {"4-5 C; 8- points", 4, 5, 0, 8},
        {"5 C; 10 points", 5, 5, 10, 10},         {"rebiddable C; 0-40 points", 6, 9, 0, 40},
        {"biddable C; 0-40 points", 5, 9, 0, 40},
    };
    for (const Case& c : cases) {
        const Reading x = Read(std::string("I bid 1C That bid shows: ") + c.clauses + "\r\n");
        EXPECT_EQ(x.shown.shownMinLength[Clubs], c.minLen) << c.clauses;
        EXPECT_EQ(x.shown.shownMaxLength[Clubs], c.maxLen) << c.clauses;
        EXPECT_EQ(x.shown.shownMinPoints, c.minPts) << c.clauses;
        EXPECT_EQ(x.shown.shownMaxPoints, c.maxPts) << c.clauses;
    }
}

TEST(GibExplanation, ShortAndMalformedTextsChangeNothingAndNeverFail) {
    const SeatInference untouched;
    // None of these texts may throw, and every bound must stay within 0 to 40 points and 0 to 13
    // cards.
    for (const char* e : {"", "I bid", "I bid 1S", "That bid shows:", "points That bid shows:",
                          "That bid shows: --", "That bid shows: ;;;; points", "That bid shows:HCP",
                          "x That bid shows: - C;-- ;+ H; HCP", "That bid shows: ;"}) {
        Reading x;
        EXPECT_NO_THROW(x = Read(e)) << e;
        EXPECT_GE(x.shown.shownMinPoints, 0) << e;
        EXPECT_LE(x.shown.shownMaxPoints, 40) << e;
        for (int n : x.shown.shownMinLength) EXPECT_TRUE(n >= 0 && n <= 13) << e;
    }
    // Without the "That bid shows:" marker, the status is the bare prefix and the inference stays
    // equal to a default one.
    const Reading x = Read("I bid 1S without any shows\r\n");
    EXPECT_EQ(x.r.status, "GIB bid   ");
    EXPECT_EQ(x.shown, untouched);
}

TEST(GibExplanation, NumbersAreKeptWithinTheirRanges) {
    // Out-of-range numbers are clamped: 99+ spades gives a minimum of 13, and 77-99 points gives
    // 40 to 40.
    const Reading x = Read("I bid 7S That bid shows: 99+ S; 77-99 points\r\n");
    EXPECT_EQ(x.shown.shownMinLength[Spades], 13);
    EXPECT_EQ(x.shown.shownMinPoints, 40);
    EXPECT_EQ(x.shown.shownMaxPoints, 40);
}

TEST(SuitIndexFromLetter, Markers) {
    // C, D, H and S, each after a blank, map to their suits; any other text, and the empty string,
    // fall back to Spades.
    EXPECT_EQ(SuitIndexFromLetter(" C"), Clubs);
    EXPECT_EQ(SuitIndexFromLetter(" D"), Diamonds);
    EXPECT_EQ(SuitIndexFromLetter(" H"), Hearts);
    EXPECT_EQ(SuitIndexFromLetter(" S"), Spades);
    EXPECT_EQ(SuitIndexFromLetter("xy"), Spades);
    EXPECT_EQ(SuitIndexFromLetter(""), Spades);
}

}  // namespace
