#include "flow/play_loop.h"

#include <gtest/gtest.h>

#include "flow/bidding_box.h"
#include "flow/play_flow.h"
#include "flow/session.h"
#include "play/apply_card.h"
#include "responder.h"
#include "scripted_engines.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_cards.h"
#include "table/table_model.h"
#include "table/table_texts.h"

namespace quorv {
namespace {

using namespace test;

// ---- Whole plays on fixed hands ----

// North-South hold all the spades and hearts; East-West the minors.
const std::array<std::string, 4> kDeal = {
    "AKQJT98.AKQ.2.32",  // North
    "7.J9.AKQJT9.AKQJ",  // East
    "65432.T8765..T98",  // South (void in diamonds)
    ".432.876543.7654",  // West (void in spades)
};

struct PlayFixture : ::testing::Test {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    Responder human{ts.s, ts.view};
    int scored = 0;
    int engineCards = 0;

    void SetUp() override {
        s.settings.speechOn = false;
        s.settings.hideMessages = true;
        s.settings.stepByStep = false;
        s.settings.allowTakeback = false;
        s.settings.delaySeconds = 0;
        s.engines.scoreDeal = [this](Session&) { ++scored; };
        auto engine = s.engines.chooseCard;
        s.engines.chooseCard =
            test::CardScript([this, engine](EngineContext& ss, int& suit, int& rank) {
                ++engineCards;
                const Card card = engine(ss);
                suit = card.suit;
                rank = card.rank;
            });
        g.dealer = West;
        SetHands(g, kDeal);
        g.humanSeatPlusOne = 0;
        s.run.playPaced = true;
    }
    void contract(Call c, Seat declarer) {
        g.contract = c;
        g.contractStrain = c.strain;
        g.declarerSeat = declarer;
        g.dummySeat = PartnerOf(declarer);
        g.resetForPlayCard();
        FillHandTables(g);
    }
    int cardsLeft(Seat seat) const {
        int n = 0;
        for (SuitIndex x = 0; x < 4; ++x) n += g.lengthInPlay(seat, x);
        return n;
    }
};

TEST_F(PlayFixture, ComputerPlaysAWholeDealAndScoresIt) {
    contract(Call::Bid(4, 1), North);
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(cardsLeft(seat), 0);
    EXPECT_EQ(g.trickNumber, 14);
    EXPECT_TRUE(g.dummyVisible);
    for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(g.cardsLeftInSuit[suit], 0);
}

TEST_F(PlayFixture, OnlyCardOfTheSuitLedIsPlayedWithoutTheEngine) {
    // North declares spades: East leads; South's diamond void and West's spade
    // void decide nothing here; East's single spade is played by itself when spades are led.
    contract(Call::Bid(4, 1), North);
    int asked = 0;
    s.engines.chooseCard = test::CardScript([&](EngineContext& ss, int& suit, int& rank) {
        ++asked;
        Game& gg = ss.game;
        const TrickRecord& t = gg.trickRecords[gg.trickNumber - 1];
        if (gg.currentSeat == t.leader) {
            // the leader plays its highest card of its first suit held
            for (SuitIndex x = 0; x < 4; ++x)
                if (gg.handsInPlay[gg.currentSeat][x][0].has()) {
                    suit = x;
                    rank = gg.handsInPlay[gg.currentSeat][x][0].value();
                    return;
                }
        }
        // followers: the lowest card of the suit led, else the lowest of any suit
        SuitIndex x = t.suitLed;
        if (gg.lengthInPlay(gg.currentSeat, x) == 0)
            for (x = 0; x < 4 && gg.lengthInPlay(gg.currentSeat, x) == 0; ++x) {
            }
        suit = x;
        rank = gg.handsInPlay[gg.currentSeat][x][gg.lengthInPlay(gg.currentSeat, x) - 1].value();
    });
    PlayOutHand(s);
    // Trick 1: East leads the spade 7 (its only spade: the leader still asks).
    const TrickRecord& t1 = g.trickRecords[0];
    EXPECT_EQ(t1.leader, East);
    EXPECT_EQ(t1.suitLed, Spades);
    EXPECT_EQ(t1.winningSeat, North);
    // Every seat at trick 13 plays without asking; followers with one card of
    // the suit led too: fewer than 52 questions.
    EXPECT_LT(asked, 52 - 4);
    EXPECT_EQ(scored, 1);
}

TEST_F(PlayFixture, WinnerRules) {
    // The loop keeps the results of the winner rule: a notrump trick where
    // North discards the spade ace, which never wins.
    contract(Call::Bid(3, 0), South);  // West leads
    std::vector<std::pair<int, int>> script = {
        {Clubs, 7},   // West leads the 7 of clubs
        {Spades, 0},  // North discards the spade ace: never wins in notrump
        {Clubs, 0},   // East the club ace
        {Clubs, 6},   // South the 8
    };
    size_t next = 0;
    s.engines.chooseCard = test::CardScript([&](EngineContext&, int& suit, int& rank) {
        if (next < script.size()) {
            suit = script[next].first;
            rank = script[next].second;
            ++next;
            return;
        }
        s.run.playStopped = true;  // stop after the first trick
        suit = rank = -1;
    });
    PlayOutHand(s);
    const TrickRecord& t = g.trickRecords[0];
    EXPECT_EQ(t.winningSeat, East);
    EXPECT_EQ(g.tricksEW, 1);
    EXPECT_EQ(scored, 0);
    // North showed out of clubs: it is recorded as void.
    EXPECT_EQ(g.maxSuitLengthInPlay[North][Clubs], 0);
}

TEST_F(PlayFixture, HumanDummySeesDeclarerHandExposed) {
    contract(Call::Bid(4, 1), North);
    g.humanSeatPlusOne = South + 1;  // South is dummy: the human plays North's cards
    // As dealt: every back on the table, no face.
    for (int i = kFirstBack; i < kCardPictures; ++i) s.table.cards[i].visible = true;
    auto ownerOfBack = [&](int picture) { return (g.dealer + 1 + picture - kFirstBack) % 4; };
    int engineTurns = 0;
    s.engines.chooseCard = test::CardScript([&](EngineContext& ss, int& suit, int& rank) {
        ++engineTurns;
        EXPECT_NE(ss.game.currentSeat, North) << "the engine plays the declarer's hand";
        const Card card = DefaultEngines().chooseCard(ss);
        suit = card.suit;
        rank = card.rank;
    });
    bool checked = false;
    ts.view.script.clear();
    std::function<void()> pump = [&] {
        ts.view.script.push_back(pump);
        if (checked || s.cardInput.awaitedSeat < 0) return;
        checked = true;
        // East has led and the human follows from its own seat, the dummy; the
        // declarer's hand, which the human plays too, lies open.
        EXPECT_EQ(s.cardInput.awaitedSeat, South);
        EXPECT_TRUE(HumanPlaysSeat(g, North));
        EXPECT_EQ(g.trickNumber, 1);
        EXPECT_TRUE(g.dummyVisible);
        // North's backs are gone, and the one East gave up for its lead.
        for (int i = kFirstBack; i < kCardPictures; ++i)
            EXPECT_EQ(s.table.cards[i].visible, ownerOfBack(i) != North && i != BackOf(g, East, 1))
                << "back " << i;
        for (SuitIndex x = 0; x < 4; ++x)
            for (const MaybeRank& c : g.hands[North][x])
                if (c.has()) {
                    EXPECT_TRUE(s.table.cards[ImageOf(x, c.value())].visible);
                }
        for (SuitIndex x = 0; x < 4; ++x)
            for (const MaybeRank& c : g.handsInPlay[West][x])
                if (c.has()) {
                    EXPECT_FALSE(s.table.cards[ImageOf(x, c.value())].visible);
                }
        s.run.playStopped = true;
    };
    ts.view.script.push_back(pump);
    PlayOutHand(s);
    ts.view.script.clear();
    EXPECT_TRUE(checked);
    EXPECT_EQ(engineTurns, 1) << "only East's lead before the human's turn";
    EXPECT_EQ(scored, 0);
}

TEST_F(PlayFixture, HumanPlaysAndARevokeIsRefused) {
    contract(Call::Bid(4, 1), East);  // South leads; South is the human
    g.dealer = West;
    g.humanSeatPlusOne = South + 1;
    s.settings.recommendPlay = false;
    int turns = 0;
    bool revoked = false;
    ts.view.script.clear();
    std::function<void()> pump;
    pump = [&] {
        ts.view.script.push_back(pump);
        CardInput& in = s.cardInput;
        if (in.awaitedSeat != South || in.cardChosen) return;
        ++turns;
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        const SuitIndex other = t.suitLed == Clubs ? Hearts : Clubs;
        if (turns == 1) {
            in.chosenSuit = Hearts;
            in.chosenRank = 4;  // the ten of hearts
        } else if (!revoked && t.position > 0 && g.lengthInPlay(South, t.suitLed) > 0 &&
                   g.lengthInPlay(South, other) > 0) {
            revoked = true;
            in.chosenSuit = other;
            in.chosenRank = g.handsInPlay[South][other][0].value();
        } else {
            PressCardHint(s);
            return;
        }
        in.cardChosen = true;
    };
    ts.view.script.push_back(pump);
    PlayOutHand(s);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(g.trickRecords[0].suitBySeat[South], Hearts);
    EXPECT_EQ(g.trickRecords[0].rankBySeat[South], 4);
    ASSERT_TRUE(revoked);
    ASSERT_FALSE(ts.view.messages.empty());
    EXPECT_EQ(ts.view.messages[0].first.rfind("you must play ", 0), 0u);
    // Every card South played followed suit when it could.
    std::array<int, 4> played{};
    for (const TrickRecord& r : g.trickRecords) {
        if (r.leader != South && r.suitBySeat[South] != r.suitLed) {
            EXPECT_EQ(played[r.suitLed], g.length(South, r.suitLed)) << "a revoke was played";
        }
        played[r.suitBySeat[South]] += 1;
    }
    EXPECT_EQ(cardsLeft(South), 0);
}

TEST_F(PlayFixture, TakebackOfATrickRestoresTheHand) {
    contract(Call::Bid(4, 1), North);
    s.settings.allowTakeback = true;
    const auto handBefore = g.hands;
    Game afterSetup;
    int waits = 0;
    human.stepActions.push_back([&] {
        ++waits;
        EXPECT_EQ(g.trickNumber, 1);
        PressTakeback(s);
    });
    human.stepActions.push_back([&] {
        ++waits;
        // The trick is played again from the same leader: stop here.
        EXPECT_EQ(g.trickNumber, 1);
        EXPECT_TRUE(g.dummyVisible);
        for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(cardsLeft(seat), 12);
        s.run.playStopped = true;
        PressStep(s);
    });
    // Check the state between the two plays of trick 1 through the engine:
    int cardsAsked = 0;
    auto engine = s.engines.chooseCard;
    s.engines.chooseCard = test::CardScript([&](EngineContext& ss, int& suit, int& rank) {
        ++cardsAsked;
        if (cardsAsked == 4) {  // the first card of the replay (three asked before)
            for (Seat seat = 0; seat < 4; ++seat)
                for (SuitIndex x = 0; x < 4; ++x)
                    for (int p = 0; p < 13; ++p)
                        EXPECT_TRUE(ss.game.handsInPlay[seat][x][p].same(handBefore[seat][x][p]));
            EXPECT_EQ(ss.game.trickNumber, 1);
            EXPECT_EQ(ss.game.cardsLeftInSuit, (std::array<int, 4>{13, 13, 13, 13}));
        }
        const Card card = engine(ss);
        suit = card.suit;
        rank = card.rank;
    });
    PlayOutHand(s);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(scored, 0);
}

// The engine reads the hands in play as kept sets of ranks: they are the
// sets made again from the cards at every card, after every takeback and
// when the deal ends.
void ExpectRanksKept(const Game& g, const char* where) {
    Game fresh = g;
    fresh.syncRanksInPlay();
    EXPECT_EQ(g.ranksInPlay, fresh.ranksInPlay) << where << ", trick " << g.trickNumber;
}

TEST_F(PlayFixture, KeptRanksFollowEveryCardAndTakeback) {
    contract(Call::Bid(4, 1), North);
    s.settings.allowTakeback = true;
    int checked = 0, takebacks = 0;
    auto engine = s.engines.chooseCard;
    s.engines.chooseCard = test::CardScript([&](EngineContext& ss, int& suit, int& rank) {
        ExpectRanksKept(ss.game, "before a card");
        ++checked;
        const Card card = engine(ss);
        suit = card.suit;
        rank = card.rank;
    });
    // Each of the first five tricks is taken back once and played again.
    for (int t = 0; t < 5; ++t) {
        human.stepActions.push_back([&] {
            ExpectRanksKept(g, "trick complete");
            ++takebacks;
            PressTakeback(s);
        });
        human.stepActions.push_back([&] {
            ExpectRanksKept(g, "trick played again");
            PressStep(s);
        });
    }
    PlayOutHand(s);
    EXPECT_EQ(takebacks, 5);
    EXPECT_EQ(scored, 1);
    EXPECT_GE(checked, 40);
    ExpectRanksKept(g, "the deal played");
    for (const auto& seat : g.ranksInPlay)
        for (uint16_t ranks : seat) EXPECT_EQ(ranks, 0);
}

TEST_F(PlayFixture, ClaimPlaysTheRestAtFullSpeed) {
    contract(Call::Bid(4, 1), North);
    g.humanSeatPlusOne = South + 1;  // the human is dummy: declarer's cards are the human's
    s.settings.delaySeconds = 2;
    // At the human's first turn: Claim.
    ts.view.script.clear();
    std::function<void()> pump;
    pump = [&] {
        ts.view.script.push_back(pump);
        if (s.cardInput.awaitedSeat >= 0 && !s.cardInput.cardChosen && s.run.playPaced) {
            PressClaim(s);
            PressCardHint(s);
        }
    };
    ts.view.script.push_back(pump);
    PlayOutHand(s);
    EXPECT_FALSE(s.run.playPaced);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
}

TEST_F(PlayFixture, NestedStopPlaysNoMoreAndScoresNothing) {
    contract(Call::Bid(4, 1), North);
    s.settings.allowTakeback = true;
    human.stepActions.push_back([&] {
        s.run.playStopped = true;  // a nested new deal
        PressStep(s);
    });
    PlayOutHand(s);
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(g.trickNumber, 1);
}

// The human's card against the engine's, with Recommend play on: South leads
// against 3NT from A-K-Q-2 of spades and the engine would lead the ace.
struct RecommendCase {
    const char* name;
    int suit, rank;  // South's card
    bool asked;      // the question comes
    bool answer;     // Yes keeps South's card
    int playedSuit, playedRank;
};

class RecommendPlay : public PlayFixture, public ::testing::WithParamInterface<RecommendCase> {};

TEST_P(RecommendPlay, AsksOnlyWhenTheCardsDiffer) {
    const RecommendCase& c = GetParam();
    SetHands(g, {"J98.T98.T98.JT98", "T76.AKQJ.AKQ.AKQ", "AKQ2.765.432.765", "543.432.J765.432"});
    contract(Call::Bid(3, 0), East);
    g.humanSeatPlusOne = South + 1;
    s.settings.recommendPlay = true;
    ts.view.defaultYesNo = c.answer;
    auto engine = s.engines.chooseCard;
    s.engines.chooseCard = [engine](EngineContext& ss) {
        const bool lead = ss.game.trickNumber == 1 && ss.game.currentSeat == South;
        const Card card = engine(ss);
        return lead ? Card{0, 0} : card;
    };
    bool chosen = false;
    ts.view.script.clear();
    std::function<void()> pump;
    pump = [&] {
        ts.view.script.push_back(pump);
        CardInput& in = s.cardInput;
        if (in.awaitedSeat != South || in.cardChosen) return;
        if (chosen) {
            PressCardHint(s);
            return;
        }
        chosen = true;
        in.chosenSuit = c.suit;
        in.chosenRank = c.rank;
        in.cardChosen = true;
    };
    ts.view.script.push_back(pump);
    PlayOutHand(s);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ts.view.questions.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(g.trickRecords[0].suitBySeat[South], c.playedSuit);
    EXPECT_EQ(g.trickRecords[0].rankBySeat[South], c.playedRank);
}

INSTANTIATE_TEST_SUITE_P(Cards, RecommendPlay,
                         ::testing::Values(
                             // The queen from A-K-Q is the same card as the ace: nothing to ask.
                             RecommendCase{"EquivalentCard", Spades, 2, false, true, Spades, 2},
                             RecommendCase{"OtherCardYesKeepsIt", Hearts, 7, true, true, Hearts, 7},
                             RecommendCase{"OtherCardNoPlaysTheEngines", Hearts, 7, true, false,
                                           Spades, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The pauses of the play and the takeback's faces ----

// One card as the loop played it, and when (on the view's clock).
struct PlayedAt {
    int trick = 0, position = 0;
    Seat seat = NoSeat;
    double time = 0;
    bool chosen = false;  // by the human at the table, not played for it
};

// A whole play of 4S on kDeal with a delay of 4 seconds and a clock that moves
// a quarter second per event dispatch; the human's cards come from Hint.
struct ClockedPlay {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    std::vector<PlayedAt> cards;
    double scoredAt = -1;
    bool humanChose = false;
    std::function<void()> pump;

    ClockedPlay(Seat human, bool allHuman, Seat declarer, bool paced) {
        Settings& o = s.settings;
        o.speechOn = false;
        o.hideMessages = true;
        o.showComments = false;
        o.stepByStep = o.allowTakeback = o.recommendPlay = false;
        o.delaySeconds = 4;
        ts.view.tick = 0.25;
        g.dealer = West;
        SetHands(g, kDeal);
        g.humanSeatPlusOne = human + 1;
        g.allHuman = allHuman;
        g.contract = Call::Bid(4, 1);
        g.contractStrain = 1;
        g.declarerSeat = declarer;
        g.dummySeat = PartnerOf(declarer);
        g.resetForPlayCard();
        FillHandTables(g);
        s.run.playPaced = paced;
        s.layoutHandInPlay = [this](Session& ss, Seat seat, SuitIndex) {
            const Game& gg = ss.game;
            cards.push_back({gg.trickNumber, gg.trickRecords[gg.trickNumber - 1].position, seat,
                             ts.view.clock, humanChose});
            humanChose = false;
        };
        s.engines.scoreDeal = [this](Session&) { scoredAt = ts.view.clock; };
        pump = [this] {
            ts.view.script.push_back(pump);
            const CardInput& in = s.cardInput;
            if (in.awaitedSeat < 0 || in.cardChosen) return;
            humanChose = true;
            PressCardHint(s);
        };
        ts.view.script.push_back(pump);
        PlayOutHand(s);
        ts.view.script.clear();
    }
};

TEST(PlayPauses, Table) {
    using Pick = std::function<bool(const PlayedAt& card, const PlayedAt* next)>;
    // A card within a trick whose next card nobody waited for.
    const auto within = [](Seat seat) {
        return Pick([seat](const PlayedAt& c, const PlayedAt* n) {
            return n && c.position < 3 && !n->chosen && (seat == NoSeat || c.seat == seat);
        });
    };
    const Pick fourth = [](const PlayedAt& c, const PlayedAt* n) {
        return n && c.position == 3 && !n->chosen;
    };
    const Pick last = [](const PlayedAt&, const PlayedAt* n) { return n == nullptr; };
    const Pick humanAuto = [](const PlayedAt& c, const PlayedAt* n) {
        return n && c.position < 3 && c.seat == South && !c.chosen && !n->chosen;
    };
    const Pick humanChosen = [](const PlayedAt& c, const PlayedAt* n) {
        return n && c.position < 3 && c.seat == South && c.chosen && !n->chosen;
    };
    struct Case {
        const char* name;
        Seat human;
        bool allHuman;
        Seat declarer;
        bool paced;
        Pick from;
        double gap;  // seconds from the card to the next one, or to the scoring
    };
    // Every gap holds the pause and the quarter second of the dispatch before a card.
    const Case cases[] = {
        {"a computer card: the delay", NoSeat, false, North, true, within(NoSeat), 4.25},
        {"the fourth card: delay + 1.5, 0.5 before gathering, half the delay after", NoSeat, false,
         North, true, fourth, 8.25},
        {"the last card: the trick, the delay after trick 13 and 1 before scoring", NoSeat, false,
         North, true, last, 13},
        {"the human's own card, chosen", South, false, East, true, humanChosen, 0.25},
        {"the human's own card, played for it", South, false, East, true, humanAuto, 0.25},
        {"the human plays next", South, false, East, true, within(East), 0.25},
        {"the human declares and plays the dummy next", South, false, South, true, within(West),
         0.25},
        {"the human is dummy: the declarer's card still waits", South, false, North, true,
         within(West), 4.25},
        {"fast play: no pause after a card", NoSeat, false, North, false, within(NoSeat), 0.25},
        {"fast play: no pause between tricks", NoSeat, false, North, false, fourth, 0.25},
        {"fast play: 1 before scoring", NoSeat, false, North, false, last, 1},
        {"all human: no pause after a card", NoSeat, true, North, true, within(NoSeat), 0.25},
        {"all human: only the gathering", NoSeat, true, North, true, fourth, 0.75},
        {"all human: nothing before scoring", NoSeat, true, North, true, last, 0.5},
    };
    for (const Case& c : cases) {
        ClockedPlay play(c.human, c.allHuman, c.declarer, c.paced);
        ASSERT_EQ(play.cards.size(), 52u) << c.name;
        ASSERT_GE(play.scoredAt, 0) << c.name;
        int matched = 0;
        for (size_t i = 0; i < play.cards.size(); ++i) {
            const PlayedAt& card = play.cards[i];
            const PlayedAt* next = i + 1 < play.cards.size() ? &play.cards[i + 1] : nullptr;
            if (!c.from(card, next)) continue;
            ++matched;
            const double gap = (next ? next->time : play.scoredAt) - card.time;
            EXPECT_DOUBLE_EQ(gap, c.gap)
                << c.name << ": trick " << card.trick << " position " << card.position;
        }
        EXPECT_GT(matched, 0) << c.name;
    }
}

TEST(PlayTakeback, WhichCardsComeBackFaceUp) {
    struct Case {
        const char* name;
        Seat human;
        bool allHuman;
        Seat declarer;
        bool allShown;
        std::array<bool, 4> faceUp;  // N, E, S, W
    };
    const Case cases[] = {
        {"no human seat", NoSeat, false, North, false, {true, true, true, true}},
        {"the human declares", South, false, South, false, {true, false, true, false}},
        {"the human is dummy", South, false, North, false, {true, false, true, false}},
        {"the human defends", East, false, North, false, {false, true, true, false}},
        {"every hand shown", East, false, North, true, {true, true, true, true}},
        {"all human", NoSeat, true, North, false, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        TestSession ts;
        Session& s = ts.s;
        Game& g = s.game;
        s.settings.speechOn = false;
        s.settings.hideMessages = true;
        s.settings.recommendPlay = false;
        s.settings.allowTakeback = true;
        s.settings.delaySeconds = 0;
        g.dealer = West;
        SetHands(g, kDeal);
        g.humanSeatPlusOne = c.human + 1;
        g.allHuman = c.allHuman;
        g.contract = Call::Bid(4, 1);
        g.contractStrain = 1;
        g.declarerSeat = c.declarer;
        g.dummySeat = PartnerOf(c.declarer);
        g.resetForPlayCard();
        FillHandTables(g);
        s.table.showAll = c.allShown;
        s.run.playPaced = true;
        std::array<int, 4> played{};
        bool takenBack = false, checked = false;
        std::function<void()> pump = [&] {
            ts.view.script.push_back(pump);
            const CardInput& in = s.cardInput;
            if (in.awaitedSeat >= 0 && !in.cardChosen) {
                PressCardHint(s);
            } else if (!takenBack && s.run.waitingForUser &&
                       s.table.playButtons[BtnTakeback].visible) {
                const TrickRecord& t = g.trickRecords[0];
                for (Seat seat = 0; seat < 4; ++seat)
                    played[seat] = ImageOf(t.suitBySeat[seat], t.rankBySeat[seat]);
                takenBack = true;
                PressTakeback(s);
            } else if (takenBack && !checked) {
                // Back in the hands, before the trick is played again.
                checked = true;
                for (Seat seat = 0; seat < 4; ++seat) {
                    EXPECT_EQ(s.table.cards[played[seat]].visible, c.faceUp[seat])
                        << c.name << ": face of seat " << seat;
                    EXPECT_EQ(s.table.cards[BackOf(g, seat, 1)].visible, !c.faceUp[seat])
                        << c.name << ": back of seat " << seat;
                }
                s.run.playStopped = true;
            }
        };
        ts.view.script.push_back(pump);
        PlayOutHand(s);
        ts.view.script.clear();
        EXPECT_TRUE(checked) << c.name;
    }
}

TEST(PutCardBack, KeepsTheSuitOrdered) {
    Game g;
    g.dealer = West;
    SetHands(g, kDeal);
    g.handsInPlay = g.hands;
    g.lengthInPlayBySlot = g.lengthBySlot;
    g.syncRanksInPlay();
    const auto before = g.handsInPlay;
    const uint16_t ranksBefore = g.ranksInPlay[North][Spades];
    EXPECT_EQ(ranksBefore, 0b1111111);  // A K Q J T 9 8
    for (RankIndex r : {0, 3, 5}) {     // ace, jack, nine of spades
        RemovePlayedCard(g, North, Spades, r);
        EXPECT_EQ(g.ranksInPlay[North][Spades], ranksBefore & ~(1u << r));
        PutCardBack(g, North, Spades, r);
        for (int p = 0; p < 13; ++p)
            EXPECT_TRUE(g.handsInPlay[North][Spades][p].same(before[North][Spades][p]));
        EXPECT_EQ(g.lengthInPlay(North, Spades), 7);
        EXPECT_EQ(g.ranksInPlay[North][Spades], ranksBefore);
    }
}

TEST(HumanCard, RecommendationTexts) {
    EXPECT_EQ(RecommendedCardQuestion(Language::English, Hearts, 1),
              "Quorvantile would play \n\n    K of hearts  \n\nconfirm your card ?");
    EXPECT_EQ(RecommendedCardQuestion(Language::Italian, Clubs, 3),
              "Quorvantile giocherebbe \n\n    F di fiori  \n\nconfermi la tua carta ?");
    EXPECT_EQ(RecommendedCardQuestion(Language::French, Spades, 4),
              "Quorvantile jouerait \n\n    10 de pique  \n\nconfirmez-vous votre choix ?");
    EXPECT_EQ(MustFollowText(Language::English, Diamonds), "you must play diamonds");
}

}  // namespace
}  // namespace quorv
