/*
 * Checks the text built from stored result tags and the first trick read from a typed answer. Both
 * are checked as tables of cases, in the three languages the captions come in.
 */
#include "files/pbn_viewer.h"

#include <gtest/gtest.h>

namespace quorv {
namespace {

// A result with a side, as "NS 10" or "EW 3", is counted from the declarer's side, so both of
// these make 4S by North. With no result, the over- or undertricks come from the score, once the
// flags after the seat are set. Italian renames every label, while French keeps the English labels
// except for "score%".
TEST(ViewerResult, CaptionFromTheStoredTags) {
    struct Case {
        StoredResult r;
        Language lang;
        const char* caption;
    } cases[] = {
        {{"4S", "10", "", "", "", "", North}, Language::English, " result: 4S "},
        {{"4S", "8", "", "", "", "", North}, Language::English, " result: 4S-2 "},
        {{"4S", "11", "NS 650", "3", "", "", North},
         Language::English,
         " result: 4S+1  score: NS 650  scoreIMP: 3 "},
        {{"4S", "NS 10", "", "", "", "", North}, Language::English, " result: 4S "},
        {{"4S", "EW 3", "", "", "", "", North}, Language::English, " result: 4S "},
        {{"4S", "", "NS 620", "", "", "", North, true},
         Language::English,
         " result: 4S  score: NS 620 "},
        {{"4S", "", "EW 100", "", "", "", North, true},
         Language::English,
         " result: 4S-1  score: EW 100 "},
        {{"4S", "", "620", "", "", "", North, true}, Language::English, " result: 4S  score: 620 "},
        {{"4S", "", "EW 620", "", "", "", East, false, true},
         Language::English,
         " result: 4S  score: EW 620 "},
        // A score no trick count gives keeps its decimals.
        {{"4S", "", "NS 630", "", "", "", North, true},
         Language::English,
         " result: 4S+0.3333333  score: NS 630 "},
        {{"3NT", "9", "NS 400", "5", "2", "61.5", South},
         Language::Italian,
         " risultato: 3NT  punti: NS 400  puntiIMP: 5  rubber: 2 punti%: 61.5"},
        {{"3NT", "9", "NS 400", "5", "2", "61.5", South},
         Language::French,
         " result: 3NT  score: NS 400  scoreIMP: 5  rubber: 2 score%: 61.5"},
        {{"4S", "", "", "", "", "", North}, Language::English, " result: 4S "},
    };
    // The score is shown in the failure message so a row with no result can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(ResultCaption(c.r, c.lang), c.caption) << c.r.result << "|" << c.r.score;
}

// An empty or cancelled answer gives no trick. Otherwise the leading number is clamped to 1..13,
// so "0", "abc" and "-3" all give 1 and "99" gives 13.
TEST(ViewerTrick, FirstTrickFromTheAnswer) {
    struct Case {
        std::optional<std::string> answer;
        std::optional<int> trick;
    } cases[] = {
        {"", std::nullopt}, {std::nullopt, std::nullopt},
        {"0", 1},           {"1", 1},
        {"7x", 7},          {"99", 13},
        {"12345", 13},      {"   12", 1},  // only "   1" is read
        {"abc", 1},         {"-3", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstTrickFromAnswer(c.answer), c.trick) << c.answer.value_or("<cancel>");
}

}  // namespace
}  // namespace quorv
