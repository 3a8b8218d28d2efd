/*
 * Checks the numeric and text helpers against tables of inputs and expected results. The helpers
 * cover floor conversion, half-to-even rounding, truncating division, reading a leading number,
 * strict int32 parsing, clamped substrings, picture formatting and the print form of integers.
 * Each table test streams its input into any failure message, so the failing row is named.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

using namespace quorv;

// Int rounds toward negative infinity. So -2.5 gives -3 and -0.1 gives -1, where a plain cast
// would give -2 and 0.
TEST(Numbers, IntIsFloor) {
    struct Row {
        double x;
        int64_t expect;
    };
    for (Row r : {Row{2.5, 2}, Row{-2.5, -3}, Row{-0.1, -1}, Row{7, 7}, Row{0, 0}})
        EXPECT_EQ(Int(r.x), r.expect) << r.x;
}

TEST(Numbers, RoundingIsHalfToEven) {
    struct Row {
        double x;
        int64_t expect;
    };
    for (Row r : {Row{0.5, 0}, Row{1.5, 2}, Row{2.5, 2}, Row{3.5, 4}, Row{-0.5, 0}, Row{-1.5, -2},
                  Row{2.4, 2}, Row{2.6, 3}})
        EXPECT_EQ(RoundHalfEven(r.x), r.expect) << r.x;
}

// Unlike Int, -7/2 = -3.5 becomes -3 here, and a zero divisor yields 0.
TEST(Numbers, DivisionTruncatesTowardZero) {
    EXPECT_EQ(DivTrunc(7, 2), 3);
    EXPECT_EQ(DivTrunc(-7, 2), -3);
    EXPECT_EQ(DivTrunc(7, -2), -3);
    EXPECT_EQ(DivTrunc(1, 0), 0);
}

TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Row {
        const char* text;
        double expect;
    };
    for (Row r : {Row{"12ab", 12}, Row{"  5", 5}, Row{"-3x", -3}, Row{"abc", 0}, Row{"", 0},
                  Row{"1.5.2", 1.5}, Row{"+7", 7}, Row{"99999999999999999999", 1e20}})
        EXPECT_DOUBLE_EQ(Val(r.text), r.expect) << r.text;
}

// 2147483648 is one past INT32_MAX, so it is refused while INT32_MIN is taken. Blanks may surround
// the digits, but nothing else may.
TEST(Numbers, ParseInt32RefusesWhatIsNotAWholeNumber) {
    int32_t v = 0;
    EXPECT_TRUE(ParseInt32(" 42 ", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(ParseInt32("-2147483648", v));
    EXPECT_EQ(v, INT32_MIN);
    for (const char* bad : {"", " ", "4x", "2147483648", "99999999999999999999", "-", "1.5"})
        EXPECT_FALSE(ParseInt32(bad, v)) << bad;
}

TEST(Numbers, SubstringsTolerateAnyPosition) {
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 0, 2), "ab");
    EXPECT_EQ(Mid("abcdef", 10, 2), "");
    EXPECT_EQ(Mid("abcdef", 5), "ef");
    EXPECT_EQ(Mid("abcdef", 5, 100), "ef");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 9), "abc");
}

// "#" prints no digit for zero and "%" scales by 100, so 0.057 becomes 06%. The 3.25 tie at one
// decimal goes to the even 3.2.
TEST(Numbers, FormatPictures) {
    struct Row {
        double x;
        const char* pic;
        const char* expect;
    };
    for (Row r : {Row{420, "#####", "420"}, Row{0, "#####", ""}, Row{-50, "#####", "-50"},
                  Row{3.25, "#0.0", "3.2"}, Row{0.04, "#0.0", "0.0"}, Row{0.5, "00%", "50%"},
                  Row{0.057, "00%", "06%"}, Row{1.005, "0.00", "1.00"}, Row{12, "0", "12"}})
        EXPECT_EQ(FormatNumber(r.x, r.pic), r.expect) << r.x << " " << r.pic;
}

// INT64_MIN is included because its magnitude does not fit in int64.
TEST(Numbers, PrintFormHasABlankForNumbersNotNegative) {
    struct Row {
        int64_t n;
        const char* expect;
    };
    for (Row r : {Row{0, " 0"}, Row{7, " 7"}, Row{-7, "-7"}, Row{1234567, " 1234567"},
                  Row{INT64_MAX, " 9223372036854775807"}, Row{INT64_MIN, "-9223372036854775808"}}) {
        EXPECT_EQ(PrintNumber(r.n), r.expect) << r.n;
        // The buffer starts non-empty to show that the number is appended, not assigned.
        std::string out = "x";
        AppendPrintNumber(out, r.n);
        EXPECT_EQ(out, std::string("x") + r.expect) << r.n;
    }
}
