#include "scoring/score_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorv {
namespace {

// A window fed step by step: its text is the last whole text and every piece
// added after it.
struct Window {
    ScoreWindowFeed feed;
    std::string text;
    std::vector<ScoreWindowText> taken;
    void show(const ScoreBook& b) {
        taken.push_back(feed.next(b));
        if (taken.back().whole) text.clear();
        text += taken.back().text;
    }
};

TEST(ScoreWindowFeed, TakesOnlyWhatTheSheetGained) {
    ScoreBook b;
    b.headings = " Hand  Dealer";
    b.sheet = " R1    North ";
    Window w;
    w.show(b);
    b.sheet += "4S(420)\r\n";
    w.show(b);
    w.show(b);  // nothing new
    b.sheet += " R2    East  3NT(400)\r\n";
    w.show(b);

    ASSERT_EQ(w.taken.size(), 4u);
    EXPECT_TRUE(w.taken[0].whole);
    EXPECT_EQ(w.taken[0].text, " Hand  Dealer\r\n R1    North ");
    EXPECT_FALSE(w.taken[1].whole);
    EXPECT_EQ(w.taken[1].text, "4S(420)\r\n");
    EXPECT_FALSE(w.taken[2].whole);
    EXPECT_EQ(w.taken[2].text, "");
    EXPECT_EQ(w.taken[3].text, " R2    East  3NT(400)\r\n");
    EXPECT_EQ(w.text, b.headings + "\r\n" + b.sheet);
}

// Whatever happens to the book between two showings, the window ends up with
// the headings line and the whole sheet, as if it had been filled anew.
TEST(ScoreWindowFeed, RefillsWhenTheSheetCannotFollowOn) {
    struct Case {
        const char* name;
        std::function<void(ScoreBook&)> change;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"a line added", [](ScoreBook& b) { b.sheet += "line 3\r\n"; }, false},
        {"the headings in another language",
         [](ScoreBook& b) {
             b.headings = " Mano  Carte";
             b.sheet += "line 3\r\n";
         },
         true},
        // A new sheet already longer than the one shown: only its number tells.
        {"a new sheet that outgrew the old",
         [](ScoreBook& b) {
             b.sheet = "new line 1\r\nnew line 2\r\nnew line 3\r\n";
             ++b.sheetNumber;
         },
         true},
        {"a new empty sheet",
         [](ScoreBook& b) {
             b.sheet.clear();
             ++b.sheetNumber;
         },
         true},
        {"a sheet cut short", [](ScoreBook& b) { b.sheet = "line 1\r\n"; }, true},
    };
    for (const Case& c : cases) {
        ScoreBook b;
        b.headings = " Hand  Dealer";
        b.sheet = "line 1\r\nline 2\r\n";
        Window w;
        w.show(b);
        c.change(b);
        w.show(b);
        EXPECT_EQ(w.taken.back().whole, c.whole) << c.name;
        EXPECT_EQ(w.text, b.headings + "\r\n" + b.sheet) << c.name;
        // And the next line follows on.
        b.sheet += "next\r\n";
        w.show(b);
        EXPECT_EQ(w.taken.back().text, "next\r\n") << c.name;
        EXPECT_EQ(w.text, b.headings + "\r\n" + b.sheet) << c.name;
    }
}

// Shown between a CR and its LF: the LF alone would make a second line end.
TEST(ScoreWindowFeed, ALineEndCutInTwoRefillsTheWindow) {
    ScoreBook b;
    b.headings = "H";
    b.sheet = "line 1\r";
    Window w;
    w.show(b);
    b.sheet += "\nline 2\r\n";
    w.show(b);
    EXPECT_TRUE(w.taken.back().whole);
    EXPECT_EQ(w.text, "H\r\nline 1\r\nline 2\r\n");
}

TEST(ScoreWindowFeed, AClosedWindowIsFilledAnew) {
    ScoreBook b;
    b.headings = "H";
    b.sheet = "line 1\r\n";
    Window w;
    w.show(b);
    w.feed.restart();
    w.text.clear();
    b.sheet += "line 2\r\n";
    w.show(b);
    EXPECT_TRUE(w.taken.back().whole);
    EXPECT_EQ(w.text, "H\r\nline 1\r\nline 2\r\n");
}

}  // namespace
}  // namespace quorv
