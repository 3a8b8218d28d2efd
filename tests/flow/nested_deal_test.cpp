// A new deal, a redeal or a game loaded from the list, pressed during any wait
// of a running deal, ends that deal's auction and play where they stand: no
// closing step of theirs runs on the deal that replaced them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/pbn_reader.h"
#include "flow/auction_loop.h"
#include "flow/deal_flow.h"
#include "flow/load_game.h"
#include "flow/session.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

enum class Nest { Deal, ReDeal, LoadGame };

struct NestCase {
    const char* name;
    Nest nest;
    bool sound;  // spoken calls and contract (French, with its pauses), or silent with messages
};

constexpr const char* kListedGame =
    "[Dealer \"E\"]\n[Vulnerable \"None\"]\n[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 "
    "QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\n";

// What the player sees and what the program has recorded.
struct Observed {
    std::vector<bool> commands;
    std::string caption;
    std::array<std::string, kStatusPanels> status;
    std::vector<bool> table;  // call pictures, highlights, comment, cards shown
    int callCount = 0, trickNumber = 0, tricksNS = 0, tricksEW = 0;
    std::string contractText, helpKey;
    size_t messages = 0, said = 0, effects = 0, modals = 0, windows = 0, scoreShows = 0;
    int logged = 0;
    // The score book and the rubber's state.
    std::string sheet;
    float runningScore = 0;
    int aboveNS = 0, aboveEW = 0, belowNS = 0, belowEW = 0;
    std::array<bool, 4> notVulnerable{};
    friend bool operator==(const Observed&, const Observed&) = default;
};

// One whole deal started with Deal; at dispatch `pressAt` of the pump the
// nested command is pressed when the window would take it.
struct DealRun {
    TestSession ts;
    Session& s = ts.s;
    NestCase how;
    int pressAt;
    int dispatches = 0;
    bool pressed = false, nestDone = false, scoring = false;
    bool whileDistributing = false;  // press at the first wait with the cards going out
    bool inScoring = false;          // count and press only the waits of the scoring
    int engineCallsAfterNest = 0;
    Observed afterNest;

    DealRun(NestCase c, int at) : how(c), pressAt(at) {
        Settings& o = s.settings;
        o.stepByStep = false;
        o.allowTakeback = false;
        o.delaySeconds = 1;
        o.showComments = true;
        o.speechOn = how.sound;
        o.language = how.sound ? Language::French : Language::English;
        o.hideMessages = false;
        ts.view.waveOut = how.sound;
        s.game.humanSeatPlusOne = 0;
        s.pbn.store.read(kListedGame, true);
        s.pbn.list = ScanGames(s.pbn.store);
        s.pbn.selectedGameIndex = 0;
        CountEngineCalls();
        arm();
    }

    void CountEngineCalls() {
        auto count = [this](auto& f) {
            f = [this, inner = f](auto&... args) {
                if (nestDone) ++engineCallsAfterNest;
                return inner(args...);
            };
        };
        Engines& e = s.engines;
        count(e.chooseCall);
        count(e.interpretCall);
        count(e.resetAuction);
        count(e.chooseCard);
        count(e.readSignal);
        count(e.scoreDeal);
        e.scoreDeal = [this, inner = e.scoreDeal](Session& ss) {
            scoring = true;
            inner(ss);
        };
    }

    void arm() {
        ts.view.script.push_back([this] {
            arm();
            // The waits of the auction and the play; the scoring's are not covered here.
            if (inScoring) {
                if (pressed || !scoring) return;
                if (++dispatches == pressAt) press();
                return;
            }
            ++dispatches;
            if (pressed || scoring) return;
            if (whileDistributing ? !s.run.distributingCards
                                  : dispatches != pressAt || !GameRunning(s))
                return;
            press();
        });
    }

    void press() {
        switch (how.nest) {
            case Nest::Deal:
                // Deal is off while a deal runs; ReDeal turns it on.
                if (!s.commands.button("ReDeal")) return;
                pressed = true;
                ReDeal(s);
                if (!s.commands.button("Deal")) ADD_FAILURE() << "Deal stays off after ReDeal";
                Deal(s);
                break;
            case Nest::ReDeal:
                if (!s.commands.button("ReDeal")) return;
                pressed = true;
                ReDeal(s);
                break;
            case Nest::LoadGame:
                // The game list loads the game, then lays it out.
                pressed = true;
                LoadGame(s);
                ReDeal(s);
                break;
        }
        afterNest = observe();
        nestDone = true;
    }

    Observed observe() const {
        Observed o;
        for (const char* key : {"Deal", "ReDeal", "Bid", "Play", "Edit", "Human", "Claim"})
            o.commands.push_back(s.commands.button(key));
        o.commands.push_back(s.commands.button("Conditioned"));
        o.caption = s.table.caption;
        o.status = s.table.status;
        for (const CallPicture& p : s.table.callPictures) o.table.push_back(p.visible);
        for (const LabelModel& l : s.table.seatLabels) o.table.push_back(l.highlighted);
        o.table.push_back(s.table.comment.visible);
        for (const CardPicture& p : s.table.cards) o.table.push_back(p.visible);
        const Game& g = s.game;
        o.callCount = g.callCount;
        o.trickNumber = g.trickNumber;
        o.tricksNS = g.tricksNS;
        o.tricksEW = g.tricksEW;
        o.contractText = g.contractText;
        o.helpKey = g.helpKey;
        o.messages = ts.view.messages.size();
        o.said = ts.view.said.size();
        o.effects = ts.view.effects.size();
        o.modals = ts.view.modals.size();
        o.scoreShows = ts.view.scoreTaken.size();
        o.windows = ts.view.sideWindows.size();
        o.logged = ts.log.appended;
        o.sheet = s.score.sheet;
        o.runningScore = s.score.runningScore;
        o.aboveNS = s.score.rubber.aboveNS;
        o.aboveEW = s.score.rubber.aboveEW;
        o.belowNS = g.rubberBelowNS;
        o.belowEW = g.rubberBelowEW;
        o.notVulnerable = g.seatNotVulnerable;
        return o;
    }

    void play() { Deal(s); }
};

class NestedDeal : public ::testing::TestWithParam<NestCase> {};

TEST_P(NestedDeal, StopsTheRunningDealAfterEveryWait) {
    DealRun whole(GetParam(), 0);
    whole.play();
    const int total = whole.dispatches;
    ASSERT_GT(total, 40) << "the deal runs its auction and play";
    ASSERT_GT(whole.ts.log.appended, 0) << "and is scored";
    int nests = 0;
    for (int at = 1; at <= total; ++at) {
        DealRun r(GetParam(), at);
        r.play();
        if (!r.pressed) continue;
        ++nests;
        EXPECT_EQ(r.engineCallsAfterNest, 0) << "pressed at dispatch " << at;
        const Observed now = r.observe();
        EXPECT_TRUE(now == r.afterNest) << "pressed at dispatch " << at;
        EXPECT_EQ(now.commands, r.afterNest.commands);
        EXPECT_EQ(now.caption, r.afterNest.caption);
        EXPECT_EQ(now.status, r.afterNest.status);
        EXPECT_EQ(now.table, r.afterNest.table);
        EXPECT_EQ(now.contractText, r.afterNest.contractText);
        EXPECT_EQ(now.callCount, r.afterNest.callCount);
        EXPECT_EQ(now.trickNumber, r.afterNest.trickNumber);
        EXPECT_EQ(now.helpKey, r.afterNest.helpKey);
        EXPECT_EQ(now.messages, r.afterNest.messages);
        EXPECT_EQ(now.said, r.afterNest.said);
        EXPECT_EQ(now.windows, r.afterNest.windows);
        if (HasFailure()) return;
    }
    EXPECT_GT(nests, total / 2);
}

// The scoring's own waits: the spoken result, the rubber summary and the score
// summary. The old deal's scoring stops there: it logs nothing with the new
// deal's hands, leaves the score book and vulnerability as the new deal left
// them, and keeps the new deal's contract text.
TEST_P(NestedDeal, StopsTheRunningScoringAfterEveryWait) {
    // Spoken in English, a contract that goes down pauses before the declarer:
    // the declarer's side is left a trick short of the contract.
    auto make = [&](int at) {
        auto r = std::make_unique<DealRun>(GetParam(), at);
        r->inScoring = true;
        r->s.settings.language = Language::English;
        r->s.settings.showScoreSummary = true;
        Engines& e = r->s.engines;
        e.scoreDeal = [inner = e.scoreDeal](Session& ss) {
            Game& g = ss.game;
            if (g.contract.strain >= 0) {
                const bool ns = g.declarerSeat == North || g.declarerSeat == South;
                (ns ? g.tricksNS : g.tricksEW) = g.contract.bidLevel() + 5;
                (ns ? g.tricksEW : g.tricksNS) = 8 - g.contract.bidLevel();
            }
            inner(ss);
        };
        return r;
    };
    const std::unique_ptr<DealRun> whole = make(0);
    whole->play();
    const int wanted = GetParam().sound ? 3 : 2;  // the rubber and summary pauses, a spoken one
    ASSERT_GE(whole->dispatches, wanted);
    const int total = whole->dispatches;
    ASSERT_GE(total, wanted);
    ASSERT_EQ(whole->ts.log.appended, 1);
    const std::string line = whole->s.score.sheet;
    ASSERT_TRUE(line.ends_with("\r\n"));
    for (int at = 1; at <= total; ++at) {
        const std::unique_ptr<DealRun> run = make(at);
        DealRun& r = *run;
        r.play();
        ASSERT_TRUE(r.pressed) << "pressed at scoring wait " << at;
        EXPECT_EQ(r.engineCallsAfterNest, 0) << "pressed at scoring wait " << at;
        const Observed now = r.observe();
        EXPECT_EQ(now.logged, r.afterNest.logged) << "pressed at scoring wait " << at;
        EXPECT_EQ(now.sheet, r.afterNest.sheet) << "pressed at scoring wait " << at;
        EXPECT_EQ(now.runningScore, r.afterNest.runningScore);
        EXPECT_EQ(now.aboveNS, r.afterNest.aboveNS);
        EXPECT_EQ(now.aboveEW, r.afterNest.aboveEW);
        EXPECT_EQ(now.belowNS, r.afterNest.belowNS);
        EXPECT_EQ(now.belowEW, r.afterNest.belowEW);
        EXPECT_EQ(now.notVulnerable, r.afterNest.notVulnerable);
        EXPECT_EQ(now.contractText, r.afterNest.contractText) << "pressed at scoring wait " << at;
        EXPECT_TRUE(now == r.afterNest) << "pressed at scoring wait " << at;
        // Each deal scored has one whole line on the sheet and one game in the log.
        const std::string& sheet = r.s.score.sheet;
        ASSERT_EQ(sheet.size() % line.size(), 0u) << sheet;
        EXPECT_EQ(static_cast<int>(sheet.size() / line.size()), r.ts.log.appended) << sheet;
        for (size_t i = line.size(); i <= sheet.size(); i += line.size())
            EXPECT_EQ(sheet.substr(i - 2, 2), "\r\n") << sheet;
        if (HasFailure()) return;
    }
}

// While the deal is drawn and its cards go out, Deal and ReDeal are refused; so
// is a game from the list, which would otherwise leave its dealer, tags and
// contract on the drawn cards.
TEST(NestedDeal, AGameLoadWhileTheCardsGoOutIsRefused) {
    DealRun plain({"Plain", Nest::LoadGame, false}, 0);
    plain.play();
    DealRun r({"Load", Nest::LoadGame, false}, 0);
    // A whole game, with its own dealer, vulnerability and contract.
    r.s.pbn.store.read(
        "[Dealer \"W\"]\n[Vulnerable \"All\"]\n[Deal \"E:982.JT43.Q65.A87 AK76.982.JT4.KQ6 "
        "QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\n[Declarer \"S\"]\n[Contract \"3NT\"]\n",
        true);
    r.s.pbn.list = ScanGames(r.s.pbn.store);
    r.whileDistributing = true;
    r.play();
    ASSERT_TRUE(r.pressed);
    const Game& g = r.s.game;
    const Game& want = plain.s.game;
    EXPECT_FALSE(g.dealFromPbn);
    EXPECT_EQ(g.pendingDealer, NoSeat) << "the next deal's dealer is the rotation's";
    EXPECT_EQ(g.pendingFirstCaller, NoSeat);
    EXPECT_EQ(g.deck, want.deck);
    EXPECT_EQ(g.dealer, want.dealer);
    EXPECT_EQ(g.seatNotVulnerable, want.seatNotVulnerable);
    EXPECT_EQ(g.callCount, want.callCount);
    EXPECT_EQ(g.contractText, want.contractText);
    EXPECT_EQ(g.trickNumber, want.trickNumber);
    EXPECT_EQ(r.ts.log.appended, plain.ts.log.appended);
    EXPECT_EQ(r.s.table.caption, plain.s.table.caption);
}

INSTANTIATE_TEST_SUITE_P(Commands, NestedDeal,
                         ::testing::Values(NestCase{"DealSpoken", Nest::Deal, true},
                                           NestCase{"DealSilent", Nest::Deal, false},
                                           NestCase{"ReDealSpoken", Nest::ReDeal, true},
                                           NestCase{"ReDealSilent", Nest::ReDeal, false},
                                           NestCase{"GameLoadSpoken", Nest::LoadGame, true},
                                           NestCase{"GameLoadSilent", Nest::LoadGame, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
