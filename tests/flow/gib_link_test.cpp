// The GIB link over a scripted console: the requests and their waits, the
// auction's and the play's GIB branches, the fallbacks to the own engine.
#include "flow/gib_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

#include "flow/auction_loop.h"
#include "flow/deal_flow.h"
#include "flow/last_deal_file.h"
#include "flow/play_loop.h"
#include "flow/scripted_engines.h"
#include "flow/scripted_gib.h"
#include "gib/request.h"
#include "play/apply_card.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

using namespace quorv;
using namespace quorv::test;

namespace {

const std::array<std::string, 4> kDeal = {
    "AKQJT98.AKQ.2.32",  // North
    "7.J9.AKQJT9.AKQJ",  // East
    "65432.T8765..T98",  // South
    ".432.876543.7654",  // West
};

struct GibLinkFixture : ::testing::Test {
    TempDir dir;
    GibView view;
    RecordingLog log;
    Session s;
    ScriptedGib gib{s};
    int scored = 0, interpreted = 0, engineCards = 0;

    void SetUp() override {
        s.paths = Paths::At(dir.path());
        s.view = &view;
        s.log = &log;
        view.s = &s;
        s.randomTable.fill();
        s.game.resetForStartup();
        s.settings.speechOn = false;
        s.settings.hideMessages = true;
        s.settings.stepByStep = false;
        s.settings.allowTakeback = false;
        s.settings.delaySeconds = 0;
        s.engines.scoreDeal = [this](Session&) { ++scored; };
        auto interpret = s.engines.interpretCall;
        s.engines.interpretCall = [this, interpret](EngineContext& c) {
            ++interpreted;
            interpret(c);
        };
        auto engine = s.engines.chooseCard;
        s.engines.chooseCard = [this, engine](EngineContext& c) {
            ++engineCards;
            return engine(c);
        };
        std::ofstream(dir.path() / "gib.exe") << "#!/bin/sh\n";
        AttachGibConsole(s, gib);
        view.onDispatch = [this] { gib.deliver(); };
        Game& g = s.game;
        g.dealer = West;
        g.firstCaller = West;
        SetHands(g, kDeal);
        g.humanSeatPlusOne = 0;
    }
    void contract(Call c, Seat declarer) {
        Game& g = s.game;
        g.contract = c;
        g.contractStrain = c.strain;
        g.declarerSeat = declarer;
        g.dummySeat = PartnerOf(declarer);
        g.resetForPlayCard();
        FillHandTables(g);
        s.run.playPaced = true;
    }
    long statusCount(const std::string& text) const {
        return std::count(view.statuses.begin(), view.statuses.end(), text);
    }
};

TEST_F(GibLinkFixture, AuctionAsksGibForItsSideOnlyAndReadsTheExplanation) {
    s.settings.columns[1].bidByGib = true;  // East-West
    s.settings.columns[1].gibSeconds = 7;
    s.engines.chooseCall = nullptr;
    ScriptedCalls own;
    own.calls = {Call::Bid(1, StrainOfSuit(Spades)), Call::Bid(4, StrainOfSuit(Spades))};
    own.install(s);
    s.engines.interpretCall = [this](EngineContext&) { ++interpreted; };
    gib.answer = [](Session&) {
        return "I bid P That bid shows: No suitable call -- 0-11 points\r\n";
    };
    Bid(s);
    // West, North 1S, East, South 4S, West, North, East: West and East by GIB.
    const Game& g = s.game;
    EXPECT_EQ(g.callCount, 7);
    EXPECT_EQ(gib.starts, 4);
    EXPECT_EQ(interpreted, 4);
    EXPECT_EQ(own.asked, 3);
    ASSERT_EQ(gib.lines.size(), 4u);
    for (const std::string& line : gib.lines)
        EXPECT_EQ(line, "-c -q -T 7 " + s.paths.gibInput().string());
    EXPECT_EQ(gib.requests[1].substr(0, 3), "e\r\n");
    EXPECT_EQ(gib.requests[1].substr(gib.requests[1].size() - 10), "b\r\nP\r\n1s\r\n");
    EXPECT_EQ(g.shown[East].shownMaxPoints, 11);
    EXPECT_EQ(gib.stops, 4);  // every engine stopped after its answer
    EXPECT_NE(std::find(view.statuses.begin(), view.statuses.end(),
                        "GIB bid   No suitable call -- 0-11 points"),
              view.statuses.end());
}

TEST_F(GibLinkFixture, AnInsufficientOrGarbledCallFallsBackToTheOwnEngine) {
    s.settings.columns[1].bidByGib = true;
    ScriptedCalls own;
    own.calls = {Call::Bid(1, StrainOfSuit(Spades))};
    own.install(s);
    std::deque<std::string> answers = {"I bid P\r\n", "I bid 1C\r\n", "I bid 9Z\r\n"};
    gib.answer = [&answers](Session&) {
        std::string a = answers.empty() ? "I bid P\r\n" : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    };
    Bid(s);
    EXPECT_EQ(s.game.callCount, 5);  // W P, N 1S, E (own) P, S P, W (own) P
    EXPECT_NE(std::find(view.statuses.begin(), view.statuses.end(),
                        "GIB answer refused: I bid 1C - own engine used"),
              view.statuses.end());
    // An answer that is no call: the own engine bids for GIB's side from then on.
    EXPECT_EQ(statusCount(GibOffText(GibUnreadableText("I bid 9Z"))), 1);
}

TEST_F(GibLinkFixture, PlayAsksGibForEveryCardOfItsSideButTheOpeningLeadAndTheLastTrick) {
    s.settings.columns[1].playByGib = true;  // East-West defend
    s.settings.columns[1].gibSeconds = 3;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    gib.answer = FirstLegalCard;
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    EXPECT_EQ(gib.starts, 26 - 1 - 2);
    EXPECT_EQ(gib.stops, gib.starts);
    for (const std::string& line : gib.lines) EXPECT_EQ(line.substr(0, 11), "-c -q -T 3 ");
    EXPECT_NE(std::find_if(view.statuses.begin(), view.statuses.end(),
                           [](const std::string& t) { return t.rfind("GIB played ", 0) == 0; }),
              view.statuses.end());
}

// A card of another suit than the one led while the seat still holds the suit
// led; empty when the seat cannot revoke now.
std::string Revoke(Session& s) {
    const Game& g = s.game;
    const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    if (t.position == 0 || !g.handsInPlay[g.currentSeat][t.suitLed][0].has()) return {};
    for (SuitIndex x = 0; x < 4; ++x) {
        const MaybeRank r = g.handsInPlay[g.currentSeat][x][0];
        if (x != t.suitLed && r.has())
            return std::string("I play ") + "SHDC"[x] + "AKQJT98765432"[r.value()];
    }
    return {};
}

TEST_F(GibLinkFixture, AnUnheldCardOrARevokeFallsBackToTheOwnEngine) {
    s.settings.columns[1].playByGib = true;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    int ownForEastWest = 0;
    auto engine = s.engines.chooseCard;
    s.engines.chooseCard = [&](EngineContext& c) {
        if (!IsNorthSouth(c.game.currentSeat)) ++ownForEastWest;
        return engine(c);
    };
    // West is void in spades.
    bool unheldGiven = false, revokeGiven = false;
    std::string revoke;
    gib.answer = [&](Session& ss) {
        if (!unheldGiven && ss.game.currentSeat == West) {
            unheldGiven = true;
            return std::string("I play SA\r\n");
        }
        if (!revokeGiven && !(revoke = Revoke(ss)).empty()) {
            revokeGiven = true;
            return revoke + "\r\n";
        }
        return FirstLegalCard(ss);
    };
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    ASSERT_TRUE(unheldGiven && revokeGiven);
    for (const std::string& refused : {std::string("I play SA"), revoke})
        EXPECT_NE(std::find(view.statuses.begin(), view.statuses.end(), GibRefusedText(refused)),
                  view.statuses.end())
            << refused;
    // East's opening lead and the two refused cards.
    EXPECT_EQ(ownForEastWest, 3);
}

TEST_F(GibLinkFixture, SilenceTimesOutAndAnEndWithoutAnswerFallsBack) {
    s.settings.columns[1].playByGib = true;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    int requests = 0;
    gib.answer = [&requests](Session& ss) {
        ++requests;
        return requests == 1 ? std::string() : FirstLegalCard(ss);
    };
    // The first request gets no answer at all: it ends after the GIB seconds
    // plus the margin (the fake clock moves a second a dispatch).
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(statusCount(GibOffText(kGibTimedOut)), 1);
}

TEST_F(GibLinkFixture, StopGibEndsTheWaitAndTheCardComesFromTheOwnEngine) {
    s.settings.columns[1].playByGib = true;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    int requests = 0;
    gib.answer = [this, &requests](Session& ss) {
        if (++requests == 1) {
            view.script.push_back([this] { StopGib(s); });
            return std::string();
        }
        return FirstLegalCard(ss);
    };
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    // The engine had read its argument line: the Part's message, then the own engine.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, "error while playing GIB");
    EXPECT_NE(std::find(view.statuses.begin(), view.statuses.end(), "GIB Stopped !"),
              view.statuses.end());
}

TEST_F(GibLinkFixture, HintAsksGibButAtTheOpeningLead) {
    Game& g = s.game;
    g.humanSeatPlusOne = West + 1;
    s.settings.columns[0].playByGib = true;               // the human's side
    contract(Call::Bid(4, StrainOfSuit(Spades)), South);  // West leads
    gib.answer = FirstLegalCard;
    bool hinting = false;
    std::vector<std::string> hinted;
    view.onDispatch = [&] {
        gib.deliver();
        CardInput& in = s.cardInput;
        if (hinting || in.awaitedSeat < 0 || in.cardChosen) return;
        hinting = true;
        const int before = gib.starts;
        PressCardHint(s);
        if (gib.starts > before) hinted.push_back(gib.requests.back().substr(0, 3));
        hinting = false;
    };
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    // Twelve hints (trick 13 plays itself): the opening lead by the own engine.
    // East, of the human's side too, asks GIB from the play loop.
    EXPECT_EQ(gib.starts, 11 + 12);
    EXPECT_EQ(hinted, std::vector<std::string>(11, "w\r\n"));
}

// A GIB that never answers costs one wait a deal: the first call of its side
// times out, the own engines bid and play the rest of the deal, and the status
// says so once. The next deal asks GIB again, once.
TEST_F(GibLinkFixture, AHangingGibIsAskedOnceADealAndTheOwnEnginesFinishIt) {
    s.settings.columns[1].bidByGib = s.settings.columns[1].playByGib = true;  // East-West
    s.settings.columns[1].gibSeconds = 1;
    gib.answer = [](Session&) { return std::string(); };
    ASSERT_TRUE(WriteLastDeal(s).ok());
    ReDeal(s);
    Bid(s);  // West deals: GIB's first call is the first of the deal
    EXPECT_EQ(scored, 1);
    EXPECT_TRUE(s.game.contract.isBid());
    EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    EXPECT_EQ(gib.starts, 1);
    EXPECT_EQ(gib.stops, 1);
    EXPECT_EQ(statusCount(GibOffText(kGibTimedOut)), 1);
    EXPECT_TRUE(view.messages.empty());
    // A new deal from the command: GIB is asked again, and again only once.
    Deal(s);
    EXPECT_EQ(gib.starts, 2);
    EXPECT_EQ(statusCount(GibOffText(kGibTimedOut)), 2);
}

// An answer that is no card opens the Part's box once, not once a card.
TEST_F(GibLinkFixture, AGarbledCardShowsItsBoxOnceADeal) {
    s.settings.columns[1].playByGib = true;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    gib.answer = [](Session&) { return std::string("I play ??\r\n"); };
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    EXPECT_EQ(gib.starts, 1);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, "error while playing GIB");
    EXPECT_EQ(statusCount(GibOffText(GibUnreadableText("I play ??"))), 1);
}

// Start GIB, chosen once the own engine has taken over, gives the rest of the
// deal back to GIB.
TEST_F(GibLinkFixture, StartGibAsksGibAgainInTheDealWhereItFailed) {
    s.settings.columns[1].playByGib = true;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    int requests = 0;
    gib.answer = [&requests](Session& ss) {
        return ++requests == 1 ? std::string("I play ??\r\n") : FirstLegalCard(ss);
    };
    bool started = false;
    auto engine = s.engines.chooseCard;
    s.engines.chooseCard = [&](EngineContext& c) {
        if (!started && requests == 1 && !IsNorthSouth(c.game.currentSeat)) {
            started = true;
            StartGib(s);
        }
        return engine(c);
    };
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    ASSERT_TRUE(started);
    // Every East-West card but the opening lead and the last trick's went to
    // GIB, the failed one too; Start GIB ran the engine once more by itself.
    EXPECT_EQ(requests, 23);
    EXPECT_EQ(gib.starts, 24);
    EXPECT_EQ(view.messages.size(), 1u);
}

// Stop GIB is no failure: the next card asks GIB again.
TEST_F(GibLinkFixture, AfterStopGibTheNextCardAsksGibAgain) {
    s.settings.columns[1].playByGib = true;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    int requests = 0;
    gib.answer = [this, &requests](Session& ss) {
        if (++requests == 1) {
            view.script.push_back([this] { StopGib(s); });
            return std::string();
        }
        return FirstLegalCard(ss);
    };
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(requests, 23);
}

TEST_F(GibLinkFixture, StopGibWithNothingRunning) {
    StopGib(s);
    EXPECT_EQ(s.table.status[PanelAnnouncement], "GIB Stopped !");
    EXPECT_FALSE(gib.running);
}

TEST_F(GibLinkFixture, WithoutGibExeTheOwnEngineBidsAndPlays) {
    std::filesystem::remove(dir.path() / "gib.exe");
    s.settings.columns[1].playByGib = true;
    contract(Call::Bid(4, StrainOfSuit(Spades)), North);
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(gib.starts, 0);
}

}  // namespace
