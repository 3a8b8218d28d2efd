// GIB at the simulated other table over a scripted console: the closed room's
// calls and cards, an illegal call, and a new deal or redeal pressed during its
// waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "comparison_fixture.h"
#include "flow/auction_loop.h"
#include "flow/deal_flow.h"
#include "flow/gib_link.h"
#include "flow/last_deal_file.h"
#include "flow/other_tables.h"
#include "flow/scripted_gib.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

using namespace test;

// Every table the log was given, whole.
struct GameCopyLog : GameLog {
    std::vector<Game> games;
    void appendDeal(Session& s) override { games.push_back(s.game); }
    std::vector<std::string> rooms() const {
        std::vector<std::string> out;
        for (const Game& g : games) out.push_back(g.tags.pbnRoom);
        return out;
    }
};

// West deals. North-South hold the spades and the values; East the minors.
const std::array<std::string, 4> kDeal = {
    "AKQJT98.AKQ.2.32",  // North
    "7.J9.AKQJT9.AKQJ",  // East
    "65432.T8765..T98",  // South
    ".432.876543.7654",  // West
};

// "I play DA" as its card.
Card CardOf(const std::string& answer) {
    const std::string suits = "SHDC", ranks = "AKQJT98765432";
    return {static_cast<SuitIndex>(suits.find(answer[7])),
            static_cast<RankIndex>(ranks.find(answer[8]))};
}

// A session on the deal above, no human seat, teams scoring; at the other
// table East-West (We/B) bid and play by GIB with 6 seconds, which answers a
// pass and the first legal card unless the test says otherwise.
struct Rig {
    TempDir dir;
    GibView view;
    GameCopyLog log;
    Session s;
    ScriptedGib gib{s};
    std::string callAnswer = "I bid P That bid shows: 5+ S; 11-21 points\r\n";
    std::vector<std::pair<Seat, Card>> gibCards;  // the cards GIB named, in order
    // Called with each request before the usual answer; a text it returns is
    // the answer instead.
    std::function<std::optional<std::string>(bool cardRequest)> intercept;

    Rig() {
        s.paths = Paths::At(dir.path());
        s.view = &view;
        s.log = &log;
        view.s = &s;
        s.randomTable.fill();
        s.game.resetForStartup();
        Settings& o = s.settings;
        o.speechOn = false;
        o.hideMessages = true;
        o.stepByStep = false;
        o.allowTakeback = false;
        o.delaySeconds = 0;
        o.showScoreSummary = false;
        o.rubberMode = false;
        o.duplicateMode = true;
        o.mitchellMode = false;
        o.columns[2].bidByGib = o.columns[2].playByGib = true;
        o.columns[2].gibSeconds = 6;
        o.columns[3].gibSeconds = 9;
        std::ofstream(dir.path() / "gib.exe") << "#!/bin/sh\n";
        AttachGibConsole(s, gib);
        view.onDispatch = [this] { gib.deliver(); };
        gib.answer = [this](Session& ss) {
            const bool card = IsCardRequest(gib.requests.back());
            if (intercept)
                if (auto a = intercept(card)) return *a;
            if (!card) return callAnswer;
            const std::string a = FirstLegalCard(ss);
            gibCards.emplace_back(ss.game.currentSeat, CardOf(a));
            return a;
        };
        Game& g = s.game;
        g.humanSeatPlusOne = 0;
        g.dealer = West;
        g.firstCaller = West;
        SetHands(g, kDeal);
        EXPECT_TRUE(WriteLastDeal(s).ok());
    }
    // The deal laid out and played to its end, scoring included.
    void playDeal() {
        ReDeal(s);
        Bid(s);
    }
    bool statusSeen(const std::string& text) const {
        return std::find(view.statuses.begin(), view.statuses.end(), text) != view.statuses.end();
    }
};

TEST(OtherTableGib, ClosedRoomTakesItsCallsAndCardsFromGib) {
    Rig r;
    r.playDeal();
    ASSERT_EQ(r.log.rooms(), (std::vector<std::string>{"Open", "Closed"}));
    const Game& closed = r.log.games[1];
    // East-West's calls are GIB's passes, so North-South declare.
    int eastWestCalls = 0;
    for (int i = 0; i < closed.callCount; ++i) {
        const AuctionEntry& e = closed.auction[i];
        if (IsNorthSouth(e.seat)) continue;
        ++eastWestCalls;
        EXPECT_TRUE(e.call().isPass()) << i;
    }
    ASSERT_TRUE(closed.contract.isBid());
    ASSERT_TRUE(IsNorthSouth(closed.declarerSeat));
    EXPECT_EQ(closed.tricksNS + closed.tricksEW, 13);
    // Every East-West card but the opening lead, the last trick's too, is the
    // one GIB named, in playing order.
    std::vector<std::pair<Seat, Card>> played;
    for (int trick = 1; trick <= 13; ++trick) {
        const TrickRecord& t = closed.trickRecords[trick - 1];
        for (int k = 0; k < 4; ++k) {
            const Seat seat = (t.leader + k) % 4;
            if (IsNorthSouth(seat) || (trick == 1 && k == 0)) continue;
            played.emplace_back(seat, Card{t.suitBySeat[seat], t.rankBySeat[seat]});
        }
    }
    EXPECT_EQ(played.size(), 25u);
    EXPECT_EQ(played, r.gibCards);
    // Asked only for East-West, each time with We/B's seconds, and every
    // engine stopped after its answer.
    EXPECT_EQ(r.gib.starts, eastWestCalls + 25);
    EXPECT_EQ(r.gib.stops, r.gib.starts);
    for (const std::string& request : r.gib.requests)
        EXPECT_TRUE(request[0] == 'e' || request[0] == 'w') << request;
    for (const std::string& line : r.gib.lines)
        EXPECT_EQ(line, "-c -q -T 6 " + r.s.paths.gibInput().string());
    // The explanation is not read at the other table.
    for (const std::string& status : r.view.statuses) EXPECT_NE(status.rfind("GIB bid", 0), 0u);
}

TEST(OtherTableGib, AnIllegalGibCallGivesWayToTheEngine) {
    Rig r;
    Game& g = r.s.game;
    ScriptedCalls calls;
    calls.install(r.s);
    calls.calls = {B(1, S)};
    r.callAnswer = "I bid 1C\r\n";
    // West 1C by GIB, North 1S; East's and West's 1C are insufficient and the
    // engine passes for them.
    ASSERT_TRUE(PlayOtherTable(r.s));
    ASSERT_EQ(g.callCount, 5);
    const std::vector<Call> expected = {B(1, C), B(1, S), P, P, P};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.auction[i].call(), expected[i]) << i;
    EXPECT_EQ(g.auction[0].seat, West);
    EXPECT_EQ(r.gib.starts, 3);
    EXPECT_EQ(calls.interpreted, 1);  // GIB's one call that stood
    EXPECT_EQ(calls.asked, 4);        // North, South, and the two refused
    EXPECT_TRUE(r.statusSeen(GibRefusedText("I bid 1C")));
    EXPECT_EQ(g.contract, B(1, S));
    EXPECT_EQ(g.declarerSeat, North);
}

// A GIB that hangs, or answers no call, at the closed room is asked once: the
// own engines bid and play the rest of the room, which is scored and logged.
TEST(OtherTableGib, AFailingGibIsAskedOnceForTheWholeClosedRoom) {
    const std::pair<std::string, std::string> cases[] = {
        {"", GibOffText(kGibTimedOut)},
        {"I bid ??\r\n", GibOffText(GibUnreadableText("I bid ??"))},
    };
    for (const auto& [answer, status] : cases) {
        SCOPED_TRACE(status);
        Rig r;
        r.intercept = [&answer](bool) { return std::optional<std::string>(answer); };
        r.playDeal();
        ASSERT_EQ(r.log.rooms(), (std::vector<std::string>{"Open", "Closed"}));
        const Game& closed = r.log.games[1];
        EXPECT_TRUE(closed.contract.isBid());
        EXPECT_EQ(closed.tricksNS + closed.tricksEW, 13);
        EXPECT_EQ(r.gib.starts, 1);
        EXPECT_EQ(std::count(r.view.statuses.begin(), r.view.statuses.end(), status), 1);
        EXPECT_FALSE(r.gib.running);
    }
}

TEST(OtherTableGib, WithoutGibExeOrWithTheColumnOffTheOwnEnginesPlay) {
    for (bool exe : {false, true}) {
        SCOPED_TRACE(exe ? "column off" : "no gib.exe");
        Rig r;
        if (exe)
            r.s.settings.columns[2] = TeamColumnOptions{};
        else
            std::filesystem::remove(r.dir.path() / "gib.exe");
        r.playDeal();
        ASSERT_EQ(r.log.rooms(), (std::vector<std::string>{"Open", "Closed"}));
        EXPECT_EQ(r.gib.starts, 0);
        EXPECT_TRUE(r.log.games[1].contract.isBid());
    }
}

enum class Press { Deal, ReDeal };
enum class At { CallWait, CardWait, PauseAfterCard };

struct StopCase {
    const char* name;
    Press press;
    At at;
};

// Deal or ReDeal pressed through the pump while the closed room waits for
// GIB, or pauses after a GIB card: the other table ends at once, its request
// with it, and leaves the table, the log and the sheet to the new run.
TEST(OtherTableGib, ANewDealOrRedealDuringItsWaitsEndsTheOtherTable) {
    const StopCase cases[] = {
        {"deal in a call wait", Press::Deal, At::CallWait},
        {"deal in a card wait", Press::Deal, At::CardWait},
        {"deal in the pause after a card", Press::Deal, At::PauseAfterCard},
        {"redeal in a call wait", Press::ReDeal, At::CallWait},
        {"redeal in a card wait", Press::ReDeal, At::CardWait},
        {"redeal in the pause after a card", Press::ReDeal, At::PauseAfterCard},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        Session& s = r.s;
        bool pressed = false, nestDone = false, waiting = false, pausing = false;
        std::string afterNest, sheetAfterNest;
        size_t loggedAfterNest = 0;
        const auto press = [&] {
            waiting = s.gib.dialogue.pending();
            pausing = !waiting && s.gib.dialogue.end() == GibEnd::Answered &&
                      s.gib.dialogue.answer().isCard;
            if (c.press == Press::Deal)
                Deal(s);
            else
                ReDeal(s);
            nestDone = true;
            afterNest = Fingerprint(s.game);
            sheetAfterNest = s.score.sheet;
            loggedAfterNest = r.log.games.size();
        };
        r.intercept = [&](bool card) -> std::optional<std::string> {
            if (pressed || card != (c.at != At::CallWait)) return std::nullopt;
            pressed = true;
            if (c.at != At::PauseAfterCard) {
                r.view.script.push_back(press);  // next dispatch: no answer yet
                return std::string();
            }
            // The answer comes, the card's own pause passes, then the pause
            // after the card.
            r.view.script = {[] {}, [] {}, press};
            return FirstLegalCard(s);
        };
        r.playDeal();
        ASSERT_TRUE(nestDone);
        EXPECT_EQ(waiting, c.at != At::PauseAfterCard);
        EXPECT_EQ(pausing, c.at == At::PauseAfterCard);
        // Nothing of the stopped closed room came after the nested command.
        EXPECT_EQ(Fingerprint(s.game), afterNest);
        EXPECT_EQ(s.score.sheet, sheetAfterNest);
        EXPECT_EQ(r.log.games.size(), loggedAfterNest);
        const std::vector<std::string> rooms =
            c.press == Press::Deal ? std::vector<std::string>{"Open", "Open", "Closed"}
                                   : std::vector<std::string>{"Open"};
        EXPECT_EQ(r.log.rooms(), rooms);
        EXPECT_FALSE(r.gib.running);
        EXPECT_FALSE(s.gib.dialogue.pending());
    }
}

}  // namespace
}  // namespace quorv
