/*
 * Tests the reader for LIN text, a pipe-separated run of key and value pairs. The tests cover
 * splitting the text into items, cleaning the text of each value, turning bid values into call
 * texts, and turning hand strings into PBN suits. They also cover finding which seat holds a card,
 * reading result texts and reading leading numbers. Each test calls the reader's free functions
 * directly on literal input and checks the returned values and the counters for cut or malformed
 * text.
 */
#include "files/lin_reader.h"

#include <gtest/gtest.h>

using namespace quorv;

namespace {

TEST(LinItems, PairsOfKnownKeysOnly) {
    // Line ends are dropped anywhere; alerts and other keys go with their value.
    const LinText t = ReadLinItems("pn|a,b,c,d|st||m\r\nb|1C|an|MB 2C PC SA|pc|SA|rh||mc|10|");
    ASSERT_EQ(t.items.size(), 4u);
    EXPECT_EQ(t.items[0].key, "pn");
    EXPECT_EQ(t.items[0].value, "a,b,c,d");
    EXPECT_EQ(t.items[1].key, "mb");
    EXPECT_EQ(t.items[1].value, "1C");
    EXPECT_EQ(t.items[2].key, "pc");
    EXPECT_EQ(t.items[3].value, "10");
    EXPECT_FALSE(t.truncated);
    EXPECT_EQ(t.malformedKeys, 0);
}

TEST(LinItems, CutTextIsDroppedAndTold) {
    struct Case {
        const char* text;
        size_t items;
        bool truncated;
    };
    // A last pair with no closing "|" is dropped and marks the text as cut, while trailing blanks
    // after a complete pair do not.
    for (const Case& c :
         {Case{"mb|p|mb|1C", 1, true}, Case{"mb|p|mb|", 1, true}, Case{"mb|p|mb", 1, true},
          Case{"mb|p|  ", 1, false}, Case{"mb|p|", 1, false}}) {
        const LinText t = ReadLinItems(c.text);
        EXPECT_EQ(t.items.size(), c.items) << c.text;
        EXPECT_EQ(t.truncated, c.truncated) << c.text;
    }
    // A lost "|" shifts every pair: the keys that follow are no keys.
    EXPECT_GT(ReadLinItems("pc|SA|pcxS3|pc|S2|pc|SJ|mc|13|").malformedKeys, 0);
}

TEST(LinItems, TextIsUtf8OrWindows1252) {
    EXPECT_EQ(ReadLinItems("pn|Zo\xC3\xAB|").items.at(0).value, "Zo\xC3\xAB");
    // \xEB and \x80 are not valid UTF-8, so they are read as Windows-1252 (ë and the euro sign)
    // and come back UTF-8 encoded.
    EXPECT_EQ(ReadLinItems("pn|Zo\xEB \x80|").items.at(0).value, "Zo\xC3\xAB \xE2\x82\xAC");
}

TEST(LinItems, ControlBytesAreDroppedWhereverTheyStand) {
    // Each control byte alone, two or three together and a tab among them, at
    // every place of a long value: only the tab stays.
    const std::string name = "Winifred Oakenshield-Smythe \xC3\xA9";
    for (const std::string& bytes : {std::string("\n"), std::string("\r\n"),
                                     std::string("\x01\t\x7F"), std::string("\x1F\x00", 2)}) {
        for (size_t at = 0; at <= name.size(); ++at) {
            // Skips places inside a multi-byte UTF-8 character, so the inserted bytes never split
            // "é"; name[size()] is the terminating NUL, so the last place is still tried.
            if (at > 0 && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) continue;
            std::string value = name;
            value.insert(at, bytes);
            std::string kept = name;
            // A tab is the only byte expected to survive, at the place it was inserted.
            if (bytes.find('\t') != std::string::npos) kept.insert(at, "\t");
            const LinText t = ReadLinItems("pn|" + value + "|mb|1C|");
            ASSERT_EQ(t.items.size(), 2u);
            EXPECT_EQ(t.items[0].value, kept) << "at " << at;
            EXPECT_EQ(t.items[1].value, "1C");
        }
    }
}

TEST(LinBids, CallTexts) {
    struct Case {
        const char* value;
        const char* call;
    };
    // Calls are read case-blind: "D" and "R" give X and XX, "N" gives NT, and a trailing "!" is
    // dropped.
    for (const Case& c : {Case{"P", "Pass"}, Case{"p", "Pass"}, Case{"D", "X"}, Case{"d", "X"},
                          Case{"R", "XX"}, Case{"1C", "1C"}, Case{"1D", "1D"}, Case{"1N", "1NT"},
                          Case{"3n", "3NT"}, Case{"2D!", "2D"}, Case{"7s", "7S"}}) {
        std::vector<std::string> calls;
        int counter = 1, dropped = 0;
        ParseLinBids(calls, counter, c.value, dropped);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], c.call) << c.value;
    }
}

TEST(LinBids, CallsPastTheLongestAuctionAreDropped) {
    std::vector<std::string> calls;
    int counter = 0, dropped = 0;
    // The counter is raised before each call; the five calls past kMaxLinCalls are not stored but
    // are counted in dropped.
    for (int i = 0; i < kMaxLinCalls + 5; ++i) {
        ++counter;
        ParseLinBids(calls, counter, "p", dropped);
    }
    EXPECT_EQ(calls.size(), static_cast<size_t>(kMaxLinCalls));
    EXPECT_EQ(dropped, 5);
}

TEST(LinHands, VoidSuitsWithOrWithoutTheirLetter) {
    // Suits come out in S, H, D, C order joined by dots; a suit that is missing or has a letter
    // with no cards is left empty.
    EXPECT_EQ(LinHandToPbn("SAKQJT98765HA2DC3"), "AKQJT98765.A2..3");
    EXPECT_EQ(LinHandToPbn("SAKQJT98765HA2C3"), "AKQJT98765.A2..3");
    EXPECT_EQ(LinHandToPbn("HAKQJT98765432"), ".AKQJT98765432..");
    EXPECT_EQ(LinHandToPbn("CAKQJT98765432"), "...AKQJT98765432");
    EXPECT_EQ(LinHandToPbn(""), "...");
}

TEST(LinHands, FourthHandAndCardHolders) {
    LinHands h = {"SAKQJHAKQDAKQCAKQ", "ST987HJT9DJT9CJT9", "S6543H876D876C876", ""};
    CompleteFourthHand(h);
    // The fourth hand gets every card the first three lack, listed by suit in S, H, D, C order.
    EXPECT_EQ(h[3], "S2H5432D5432C5432");
    struct Case {
        const char* card;
        Seat holder;
    };
    // Hand order maps to seats: the first is South, then West, North and East.
    for (const Case& c : {Case{"SA", South}, Case{"ST", West}, Case{"C6", North}, Case{"S2", East},
                          Case{"H2", East}}) {
        Seat s = NoSeat;
        EXPECT_TRUE(FindCardHolder(h, c.card, s)) << c.card;
        EXPECT_EQ(s, c.holder) << c.card;
    }
    // Ill-formed cards return false and leave the seat untouched.
    for (const char* card : {"S1", "S10", "XA", "", "S"}) {
        Seat s = West;
        EXPECT_FALSE(FindCardHolder(h, card, s)) << card;
        EXPECT_EQ(s, West);
    }
    // A void suit in the last hand keeps no letter.
    LinHands v = {"SAKQJT98765432HAKQJT98765432", "DAKQJT98765432", "C", ""};
    CompleteFourthHand(v);
    EXPECT_EQ(v[3], "CAKQJT98765432");
}

// The table of holders answers as the walk over the hands does, odd hands too:
// a hand that starts without a suit letter, a card in two hands, lower case.
TEST(LinHands, HolderTableAnswersAsTheWalk) {
    const LinHands sets[] = {
        {"SAKQJHAKQDAKQCAKQ", "ST987HJT9DJT9CJT9", "S6543H876D876C876", "S2H5432D5432C5432"},
        {"SAK", "QJ", "HA", "SA"},
        {"", "sakHaK", "D", "C2DA"},
        {"", "", "", ""},
    };
    // Lower case, 'X', 'x' and '1' probe the rejects as well as the real cards.
    const std::string suits = "SHDCXs", ranks = "AKQJT98765432akx1";
    for (const LinHands& h : sets) {
        const LinCardHolders table(h);
        for (char suit : suits)
            for (char rank : ranks) {
                const std::string card{suit, rank};
                Seat walk = NoSeat, looked = NoSeat;
                EXPECT_EQ(table.find(card, looked), FindCardHolder(h, card, walk)) << card;
                EXPECT_EQ(looked, walk) << card;
            }
        Seat s = West;
        EXPECT_FALSE(table.find("S", s));
        EXPECT_FALSE(table.find("SAK", s));
        EXPECT_EQ(s, West);
    }
}

TEST(LinResults, ContractsAndTricks) {
    struct Case {
        const char* text;
        LinResult::Kind kind;
        const char* contract;
        char declarer;
        int tricks;
    };
    for (const Case& c : {
             // Tricks are 6 plus the level, plus or minus the overtricks: "4SN=" gives 10,
             // "3NSx-1" gives 8 and "7NE-13" gives 0.
             Case{"4SN=", LinResult::Made, "4S", 'N', 10},
             Case{"3NSx-1", LinResult::Made, "3NTX", 'S', 8},
             Case{"6HWxx+1", LinResult::Made, "6HXX", 'W', 13},
             Case{"4sn-1", LinResult::Made, "4S", 'N', 9},
             Case{"7NE-13", LinResult::Made, "7NT", 'E', 0},
             Case{"P", LinResult::PassedOut, "Pass", 0, 0},
             Case{"", LinResult::None, "?", 0, 0},
             Case{"4S", LinResult::Unreadable, "?", 0, 0},
             Case{"4SN", LinResult::Unreadable, "?", 0, 0},
             Case{"4SN+", LinResult::Unreadable, "?", 0, 0},
             Case{"8SN=", LinResult::Unreadable, "?", 0, 0},
             Case{"4XN=", LinResult::Unreadable, "?", 0, 0},
             Case{"4SQ=", LinResult::Unreadable, "?", 0, 0},
             Case{"7NS+1", LinResult::Unreadable, "?", 0, 0},
             Case{"1CNxxx=", LinResult::Unreadable, "?", 0, 0},
         }) {
        const LinResult r = ParseLinResult(c.text);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_EQ(r.contract(), c.contract) << c.text;
        if (c.kind == LinResult::Made) {
            EXPECT_EQ(r.declarer, c.declarer) << c.text;
            EXPECT_EQ(r.tricks, c.tricks) << c.text;
        }
    }
}

TEST(LinNumbers, LeadingNumber) {
    struct Case {
        const char* text;
        int value;
    };
    // Reading stops at the first non-digit after leading blanks; "2.5" gives 2 and "3.5" gives 4,
    // so halves go to the even neighbour, and an overlong number gives 1000000.
    for (const Case& c : {Case{"12", 12}, Case{"12,Board 12", 12}, Case{" 7x", 7}, Case{"", 0},
                          Case{"x1", 0}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"-3", -3},
                          Case{"99999999999999999999999", 1000000}}) {
        EXPECT_EQ(LinNumber(c.text), c.value) << c.text;
    }
}

}  // namespace
