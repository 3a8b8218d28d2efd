// The console dialogue with GIB as a state machine: prompts, the argument
// line, decoding, the bounds.
#include "gib/dialogue.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quorv;

namespace {

using Lines = std::vector<std::string>;

// A dialogue with a started request for South, 10 seconds.
struct Dialogue : ::testing::Test {
    GibDialogue d;
    double now = 0;
    void begin(GibRequestKind kind = GibRequestKind::Card, char seat = 's') {
        d.beginRequest(kind, seat, 10, "/games/input.dat");
        EXPECT_FALSE(d.started(0, 0, now).any());
    }
    GibActions out(const std::string& piece) { return d.output(piece, now); }
    void prompted() { ASSERT_EQ(out("Enter argument line\r\n").lines.size(), 1u); }
};

TEST_F(Dialogue, ArgumentLineWithoutAndThenWithTheSeatOption) {
    begin();
    EXPECT_EQ(out("Enter argument line\r\n").lines, Lines{"-c -q -T 10 /games/input.dat"});
    // An engine that shows version 4 gets the four lines, then the seat option,
    // and the option stays for the rest of the run.
    begin(GibRequestKind::Bid, 'w');
    EXPECT_EQ(out("GIB Version 4\r\n").lines, (Lines{"j86.8742.t.q6543", "s", "b", "q"}));
    EXPECT_EQ(out("Enter argument line\r\n").lines, Lines{"-c -q -W -T 10 /games/input.dat"});
    begin(GibRequestKind::Bid, 'n');
    EXPECT_EQ(out("Enter argument line\r\n").lines, Lines{"-c -q -N -T 10 /games/input.dat"});
    EXPECT_TRUE(d.version4());
}

TEST_F(Dialogue, BannerAndPromptInOneWriteGetOnlyTheFourLines) {
    begin();
    EXPECT_EQ(out("GIB Version 4\r\nEnter argument line\r\n").lines.size(), 4u);
    EXPECT_FALSE(d.argumentSent());
    EXPECT_EQ(out("Enter argument line\r\n").lines.size(), 1u);
}

TEST_F(Dialogue, TextsSplitAcrossWritesAreFound) {
    begin();
    EXPECT_TRUE(out("Some other text\r\nEnter arg").lines.empty());
    EXPECT_EQ(out("ument line").lines.size(), 1u);
    EXPECT_FALSE(out("I pl").any());
    EXPECT_FALSE(out("ay HT").any());  // not whole before its line end
    const GibActions a = out("\n");
    EXPECT_TRUE(a.stopEngine);
    EXPECT_EQ(d.end(), GibEnd::Answered);
    EXPECT_EQ(d.answer().suit, 1);
    EXPECT_EQ(d.answer().rank, 4);
}

TEST_F(Dialogue, CardsDecoded) {
    struct Case {
        const char* text;
        int suit, rank;
        const char* status;
    } cases[] = {
        {"I play HT\r\n", 1, 4, "GIB played I play HT\r"},
        {"I play D2\n", 2, 12, "GIB played I play D2\r"},
        {"I play SQ (finesse)\r\n", 0, 2, "GIB played SQ (finesse)"},
        {"I play CA\r\nI bid 1S\r\n", 3, 0, "GIB played I play CA\r"},  // both: a card
        {"I play Z9\r\n", -1, 5, "GIB played I play Z9\r"},
    };
    for (const Case& c : cases) {
        begin();
        prompted();
        const GibActions a = out(c.text);
        EXPECT_EQ(d.end(), GibEnd::Answered) << c.text;
        EXPECT_TRUE(d.answer().isCard) << c.text;
        EXPECT_EQ(d.answer().suit, c.suit) << c.text;
        EXPECT_EQ(d.answer().rank, c.rank) << c.text;
        EXPECT_EQ(a.status, std::optional<std::string>(c.status)) << c.text;
        EXPECT_TRUE(a.stopEngine);
    }
}

TEST_F(Dialogue, CallsDecoded) {
    struct Case {
        const char* text;
        bool read;
        Call call;
        bool wasBid;
    } cases[] = {
        {"I bid P\r\n", true, Call::Pass(), false},
        {"I bid X\r\n", true, Call::Double(), true},
        {"I bid XX\r\n", true, Call::Redouble(), true},
        {"I bid 7N\r\n", true, {0, 0}, true},
        {"I bid 1C\r\n", true, {4, 6}, true},
        {"I bid 9Z\r\n", false, {}, true},
        {"I bid\r\n", false, {}, true},
    };
    for (const Case& c : cases) {
        begin(GibRequestKind::Bid);
        prompted();
        out(c.text);
        // Without an end marker the answer is whole after the silence.
        EXPECT_EQ(d.end(), GibEnd::Pending) << c.text;
        now += 0.5;
        EXPECT_TRUE(d.tick(now).stopEngine) << c.text;
        ASSERT_EQ(d.end(), GibEnd::Answered) << c.text;
        EXPECT_EQ(d.answer().callRead, c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(d.answer().call, c.call) << c.text;
        }
        EXPECT_EQ(d.answer().callWasBid, c.wasBid) << c.text;
    }
}

TEST_F(Dialogue, ABidWithItsExplanationIsWholeAtTheLineOfItsEndMarker) {
    begin(GibRequestKind::Bid);
    prompted();
    EXPECT_FALSE(out("I bid 1S That bid shows: 5+ S; ").any());
    EXPECT_TRUE(out("11-21 points\n").stopEngine);
    EXPECT_EQ(d.answer().call, Call::Bid(1, StrainOfSuit(Spades)));
    EXPECT_EQ(d.answer().explanation, "I bid 1S That bid shows: 5+ S; 11-21 points\r\n");
    EXPECT_EQ(d.answer().line, "I bid 1S That bid shows: 5+ S; 11-21 points");
}

TEST_F(Dialogue, AnswersCountOnlyOnceTheArgumentLineWasSent) {
    begin();
    EXPECT_FALSE(out("I play SA\r\n").any());
    EXPECT_EQ(d.end(), GibEnd::Pending);
    // Start GIB alone: nothing pending, the output is not answered.
    GibDialogue idle;
    EXPECT_FALSE(idle.output("Enter argument line\r\n", 0).any());
    EXPECT_FALSE(idle.output("I play SA\r\n", 0).any());
}

TEST_F(Dialogue, EveryWaitEnds) {
    // No prompt within the 10 GIB seconds and the margin of 2.
    begin();
    now = 11.9;
    EXPECT_FALSE(d.tick(now).any());
    now = 12;
    GibActions a = d.tick(now);
    EXPECT_EQ(d.end(), GibEnd::TimedOut);
    EXPECT_EQ(a.status, std::optional<std::string>(kGibTimedOut));
    EXPECT_TRUE(a.stopEngine);
    // No answer within the seconds and the margin after the argument line.
    now = 0;
    begin();
    now = 1;
    prompted();
    now = 12.9;
    EXPECT_FALSE(d.tick(now).any());
    now = 13;
    d.tick(now);
    EXPECT_EQ(d.end(), GibEnd::TimedOut);
    // The engine ends without answering.
    begin();
    prompted();
    a = d.ended(now);
    EXPECT_EQ(d.end(), GibEnd::EngineEnded);
    EXPECT_EQ(a.status, std::optional<std::string>(kGibEndedWithoutAnswer));
    // ... or ends right after an answer that lacks its line end.
    begin();
    prompted();
    out("I play SA");
    d.ended(now);
    EXPECT_EQ(d.end(), GibEnd::Answered);
    EXPECT_EQ(d.answer().suit, 0);
    // "Cannot open".
    begin();
    prompted();
    a = out("Cannot open input.dat\r\n");
    EXPECT_EQ(d.end(), GibEnd::CannotOpen);
    EXPECT_EQ(a.message, std::optional<std::string>("Error while starting engine"));
    EXPECT_TRUE(a.stopEngine);
    // A start error.
    d.beginRequest(GibRequestKind::Bid, 'n', 10, "x");
    a = d.started(2, 2, now);
    EXPECT_EQ(d.end(), GibEnd::StartFailed);
    EXPECT_EQ(a.status, std::optional<std::string>("Error: 2!"));
    // Stop GIB.
    begin();
    prompted();
    a = d.stop();
    EXPECT_EQ(d.end(), GibEnd::Stopped);
    EXPECT_EQ(a.status, std::optional<std::string>("GIB Stopped !"));
}

// The wait follows the GIB seconds of the options: with 1 second an engine
// that hangs, before its prompt or after the argument line, is given up after
// the second and the margin, not after a fixed 10 or 20 more.
TEST_F(Dialogue, TheBoundsAreTheGibSecondsAndTheMargin) {
    struct Case {
        int seconds;
        bool prompt;    // the engine prompts at once, then hangs
        double endsAt;  // when it is given up
    } cases[] = {{1, false, 3}, {1, true, 3}, {10, false, 12}, {10, true, 12}, {60, true, 62}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.prompt ? " prompted" : " silent"));
        GibDialogue g;
        g.beginRequest(GibRequestKind::Card, 's', c.seconds, "/games/input.dat");
        g.started(0, 0, 0);
        if (c.prompt) {
            ASSERT_EQ(g.output("Enter argument line\r\n", 0).lines.size(), 1u);
        }
        EXPECT_FALSE(g.tick(c.endsAt - 0.01).any());
        EXPECT_TRUE(g.tick(c.endsAt).stopEngine);
        EXPECT_EQ(g.end(), GibEnd::TimedOut);
    }
}

// Which ends say that the engine does not work (and why), and which do not:
// a readable answer that is refused, Stop GIB and an abandoned request.
TEST_F(Dialogue, FailuresAreTheEndsWithoutAUsableAnswer) {
    struct Case {
        const char* name;
        GibRequestKind kind;
        std::function<void(GibDialogue&)> run;
        std::string failure;  // empty: no failure
    };
    const auto answer = [](const char* text) {
        return [text](GibDialogue& g) {
            g.output("Enter argument line\r\n", 0);
            g.output(text, 0);
            g.tick(0.5);  // a call without its end marker is whole after the silence
        };
    };
    const Case cases[] = {
        {"card", GibRequestKind::Card, answer("I play HT\r\n"), ""},
        {"unheld card, refused later", GibRequestKind::Card, answer("I play SA\r\n"), ""},
        {"no suit", GibRequestKind::Card, answer("I play Z9\r\n"),
         "GIB answer unreadable: I play Z9"},
        {"no rank", GibRequestKind::Card, answer("I play ??\r\n"),
         "GIB answer unreadable: I play ??"},
        {"a call for a card", GibRequestKind::Card, answer("I bid 1S\r\n"),
         "GIB answer unreadable: I bid 1S"},
        {"call", GibRequestKind::Bid, answer("I bid 1C\r\n"), ""},
        {"no call", GibRequestKind::Bid, answer("I bid 9Z\r\n"), "GIB answer unreadable: I bid 9Z"},
        {"nothing", GibRequestKind::Bid, answer("I bid\r\n"), "GIB answer unreadable: I bid"},
        {"a card for a call", GibRequestKind::Bid, answer("I play SA\r\n"),
         "GIB answer unreadable: I play SA"},
        {"timeout", GibRequestKind::Card, [](GibDialogue& g) { g.tick(100); }, kGibTimedOut},
        {"ended", GibRequestKind::Card, [](GibDialogue& g) { g.ended(1); }, kGibEndedWithoutAnswer},
        {"cannot open", GibRequestKind::Bid,
         [](GibDialogue& g) { g.output("Cannot open input.dat\r\n", 0); }, kGibCannotOpen},
        {"stop", GibRequestKind::Card, [](GibDialogue& g) { g.stop(); }, ""},
        {"abandon", GibRequestKind::Card, [](GibDialogue& g) { g.abandon(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GibDialogue g;
        g.beginRequest(c.kind, 's', 10, "/games/input.dat");
        g.started(0, 0, 0);
        c.run(g);
        EXPECT_NE(g.end(), GibEnd::Pending);
        EXPECT_EQ(g.failed(), !c.failure.empty());
        EXPECT_EQ(g.failure(), c.failure);
    }
    // A start error: its status is the reason.
    GibDialogue g;
    g.beginRequest(GibRequestKind::Card, 's', 10, "/games/input.dat");
    g.started(2, 13, 0);
    EXPECT_TRUE(g.failed());
    EXPECT_EQ(g.failure(), "Error: 13!");
}

TEST_F(Dialogue, StopWithNothingRunningStillTellsIt) {
    const GibActions a = d.stop();
    EXPECT_TRUE(a.stopEngine);
    EXPECT_EQ(a.status, std::optional<std::string>("GIB Stopped !"));
    EXPECT_EQ(d.started(1, 0, 0).status, std::optional<std::string>("GIB is already running"));
}

TEST_F(Dialogue, ARunawayEngineCostsBoundedMemoryAndItsAnswerIsStillFound) {
    begin();
    prompted();
    const std::string junk(1022, '.');
    for (int i = 0; i < 1024; ++i) EXPECT_FALSE(out(junk + "\r\n").any());
    out("I play CK\r\n");
    EXPECT_EQ(d.end(), GibEnd::Answered);
    EXPECT_EQ(d.answer().suit, 3);
    EXPECT_EQ(d.answer().rank, 1);
}

}  // namespace
