// The console dialogue with GIB as a state machine: prompts, the argument
// line, decoding, the bounds.
#include "gib/dialogue.h"

#include <gtest/gtest.h>

using namespace quorv;

namespace {

using Lines = std::vector<std::string>;

// A dialogue with a started request for South, 10 seconds.
struct Dialogue : ::testing::Test {
    // The dialogue under test; each begin() starts a new request on this same object, so what it
    // learns in one request, such as the version-4 seat option, carries over to the next request
    // in the same test.
    GibDialogue d;
    // Clock in seconds passed to every call; tests move it forward to reach the timeouts and the
    // silence that completes an answer with no end marker.
    double now = 0;
    // Starts a 10-second request for the given kind and seat, then reports a start with both codes
    // zero at the current time.
    void begin(GibRequestKind kind = GibRequestKind::Card, char seat = 's') {
        d.beginRequest(kind, seat, 10, "/games/input.dat");
        // A start with zero codes gives no action; the non-zero codes in EveryWaitEnds end the
        // request with StartFailed instead.
        EXPECT_FALSE(d.started(0, 0, now).any());
    }
    // Feeds one chunk of engine output, as one write, at the current clock.
    GibActions out(const std::string& piece) { return d.output(piece, now); }
    // Sends the prompt and requires exactly one reply line, the argument line; only after that are
    // later chunks read as answers (see AnswersCountOnlyOnceTheArgumentLineWasSent).
    void prompted() { ASSERT_EQ(out("Enter argument line\r\n").lines.size(), 1u); }
};

TEST_F(Dialogue, ArgumentLineWithoutAndThenWithTheSeatOption) {
    begin();
    // The request was begun with the default seat 's', yet the argument line holds no seat option
    // here: the flags, the seconds and then the request path.
    EXPECT_EQ(out("Enter argument line\r\n").lines, Lines{"-c -q -T 10 /games/input.dat"});
    // An engine that shows version 4 gets the four lines, then the seat option,
    // and the option stays for the rest of the run.
    begin(GibRequestKind::Bid, 'w');
    // The banner is answered at once with four lines, before any prompt comes.
    EXPECT_EQ(out("GIB Version 4\r\n").lines, (Lines{"j86.8742.t.q6543", "s", "b", "q"}));
    // The seat letter 'w' is sent in upper case as -W, between -q and -T.
    EXPECT_EQ(out("Enter argument line\r\n").lines, Lines{"-c -q -W -T 10 /games/input.dat"});
    // This request has no banner, yet the seat option is still sent, because version4() stays true
    // from the earlier request.
    begin(GibRequestKind::Bid, 'n');
    EXPECT_EQ(out("Enter argument line\r\n").lines, Lines{"-c -q -N -T 10 /games/input.dat"});
    EXPECT_TRUE(d.version4());
}

TEST_F(Dialogue, BannerAndPromptInOneWriteGetOnlyTheFourLines) {
    begin();
    // The banner and the prompt arrive in one write, and only the banner is answered; the prompt
    // in that same write is not.
    EXPECT_EQ(out("GIB Version 4\r\nEnter argument line\r\n").lines.size(), 4u);
    // The argument line is still owed, so the next prompt gets it.
    EXPECT_FALSE(d.argumentSent());
    EXPECT_EQ(out("Enter argument line\r\n").lines.size(), 1u);
}

TEST_F(Dialogue, TextsSplitAcrossWritesAreFound) {
    begin();
    // Text before the prompt is ignored, and a half prompt gives nothing yet.
    EXPECT_TRUE(out("Some other text\r\nEnter arg").lines.empty());
    // The prompt counts once its text is complete, even before a line end arrives.
    EXPECT_EQ(out("ument line").lines.size(), 1u);
    // A card answer, unlike the prompt, waits for its line end.
    EXPECT_FALSE(out("I pl").any());
    EXPECT_FALSE(out("ay HT").any());  // not whole before its line end
    const GibActions a = out("\n");
    EXPECT_TRUE(a.stopEngine);
    EXPECT_EQ(d.end(), GibEnd::Answered);
    // Suits count from spades: S=0, H=1, D=2, C=3. Ranks count down from the ace: A=0, K=1, Q=2,
    // J=3, T=4, so HT gives suit 1 and rank 4.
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
        // Half a second of silence is enough for tick to take the bid as complete and stop the
        // engine.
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
    // A bid followed by its explanation stays pending across writes until the line that holds the
    // points clause ends.
    EXPECT_FALSE(out("I bid 1S That bid shows: 5+ S; ").any());
    EXPECT_TRUE(out("11-21 points\n").stopEngine);
    EXPECT_EQ(d.answer().call, Call::Bid(1, StrainOfSuit(Spades)));
    // The explanation is stored with a CR LF line end even though the input ended in LF alone. The
    // line is stored without any line end.
    EXPECT_EQ(d.answer().explanation, "I bid 1S That bid shows: 5+ S; 11-21 points\r\n");
    EXPECT_EQ(d.answer().line, "I bid 1S That bid shows: 5+ S; 11-21 points");
}

TEST_F(Dialogue, AnswersCountOnlyOnceTheArgumentLineWasSent) {
    begin();
    // The answer arrives before the argument line was sent, so it is ignored and the request stays
    // pending.
    EXPECT_FALSE(out("I play SA\r\n").any());
    EXPECT_EQ(d.end(), GibEnd::Pending);
    // Start GIB alone: nothing pending, the output is not answered.
    GibDialogue idle;
    EXPECT_FALSE(idle.output("Enter argument line\r\n", 0).any());
    EXPECT_FALSE(idle.output("I play SA\r\n", 0).any());
}

TEST_F(Dialogue, EveryWaitEnds) {
    // No prompt within 10 s.
    begin();
    // The prompt wait is 10 s, the seconds given to beginRequest: 9.9 s still waits, and exactly
    // 10 s times out.
    now = 9.9;
    EXPECT_FALSE(d.tick(now).any());
    now = 10;
    GibActions a = d.tick(now);
    EXPECT_EQ(d.end(), GibEnd::TimedOut);
    EXPECT_EQ(a.status, std::optional<std::string>(kGibTimedOut));
    EXPECT_TRUE(a.stopEngine);
    // No answer within the seconds + 20 after the argument line.
    now = 0;
    begin();
    prompted();
    // The argument line went out at time 0, so the limit is 0 + 10 + 20 = 30 s: 29.9 s still waits
    // and 30 s times out.
    now = 29.9;
    EXPECT_FALSE(d.tick(now).any());
    now = 30;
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
    // An answer that lacks its line end is completed by the engine's end rather than lost.
    out("I play SA");
    d.ended(now);
    EXPECT_EQ(d.end(), GibEnd::Answered);
    EXPECT_EQ(d.answer().suit, 0);
    // "Cannot open".
    begin();
    prompted();
    // A "Cannot open" reply ends the request with its own state and a message, not only a status.
    a = out("Cannot open input.dat\r\n");
    EXPECT_EQ(d.end(), GibEnd::CannotOpen);
    EXPECT_EQ(a.message, std::optional<std::string>("Error while starting engine"));
    EXPECT_TRUE(a.stopEngine);
    // A start error.
    d.beginRequest(GibRequestKind::Bid, 'n', 10, "x");
    // A start reported with non-zero codes ends the request as StartFailed, and the code 2 shows
    // in the status text.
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

TEST_F(Dialogue, StopWithNothingRunningStillTellsIt) {
    // stop() still asks for the engine to stop and reports it even when no request was begun.
    const GibActions a = d.stop();
    EXPECT_TRUE(a.stopEngine);
    EXPECT_EQ(a.status, std::optional<std::string>("GIB Stopped !"));
    // After that, a start report whose first code is 1 gives the "already running" status.
    EXPECT_EQ(d.started(1, 0, 0).status, std::optional<std::string>("GIB is already running"));
}

TEST_F(Dialogue, ARunawayEngineCostsBoundedMemoryAndItsAnswerIsStillFound) {
    begin();
    prompted();
    // Each write is 1022 dots plus CR LF, 1024 bytes, and there are 1024 writes, about 1 MiB of
    // lines with no answer in them.
    const std::string junk(1022, '.');
    for (int i = 0; i < 1024; ++i) EXPECT_FALSE(out(junk + "\r\n").any());
    out("I play CK\r\n");
    EXPECT_EQ(d.end(), GibEnd::Answered);
    // CK gives suit 3 (clubs) and rank 1 (king).
    EXPECT_EQ(d.answer().suit, 3);
    EXPECT_EQ(d.answer().rank, 1);
}

}  // namespace
