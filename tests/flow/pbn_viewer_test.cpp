#include "flow/pbn_viewer.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "files/pbn_fixture.h"
#include "flow/auction_loop.h"
#include "flow/bidding_box.h"
#include "flow/deal_flow.h"
#include "flow/last_deal_file.h"
#include "flow/load_game.h"
#include "flow/play_flow.h"
#include "flow/play_loop.h"
#include "flow/session.h"
#include "flow/table_display.h"
#include "model/last_deal.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "table/table_cards.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

// A scripted view whose clock moves a millisecond a dispatch, which answers
// every Step wait (pressing Step unless told otherwise) and records when the
// table changed.
struct ClockView : FakeView {
    Session* session = nullptr;
    std::function<void()> onTable;
    std::function<void()> onWait;  // at a Step wait; empty presses Step
    int waits = 0;
    int gameListShown = 0;
    void dispatchPending(double maxWaitSeconds) override {
        FakeView::dispatchPending(maxWaitSeconds);
        Session& s = *session;
        if (!s.run.waitingForUser || !s.table.playButtons[BtnStep].visible) return;
        ++waits;
        if (onWait)
            onWait();
        else
            PressStep(s);
    }
    void tableChanged() override {
        if (onTable) onTable();
    }
    void showGameList() override { ++gameListShown; }
};

// North, East, South, West.
const std::array<std::string, 4> kHands = {"982.JT43.Q65.A87", "AK76.982.JT4.KQ6",
                                           "QJ5.AK7.932.JT54", "T43.Q65.AK87.932"};

std::string CardText(SuitIndex suit, RankIndex rank) {
    return std::string(1, "SHDC"[suit]) + "AKQJT98765432"[rank];
}

// A legal play of `cards` cards: the leader leads the top of its longest suit,
// the others follow low, ruff low or throw low. One PBN line per trick, its
// columns by seat from the opening leader.
std::vector<std::string> LegalPlay(const std::array<std::string, 4>& hands, Seat opening,
                                   SuitIndex trump, int cards) {
    std::array<std::array<std::vector<RankIndex>, 4>, 4> left;
    for (Seat seat = 0; seat < 4; ++seat) {
        SuitIndex suit = 0;
        for (char c : hands[seat]) {
            if (c == '.')
                ++suit;
            else
                left[seat][suit].push_back(RankOfChar(c));
        }
    }
    std::vector<std::string> lines;
    Seat leader = opening;
    for (int played = 0; played < cards;) {
        std::array<std::string, 4> line = {"-", "-", "-", "-"};
        SuitIndex led = NoSuit, winSuit = NoSuit;
        RankIndex winRank = 99;
        Seat winner = leader;
        for (int k = 0; k < 4 && played < cards; ++k, ++played) {
            const Seat seat = (leader + k) % 4;
            auto& h = left[seat];
            SuitIndex suit = NoSuit;
            bool top = false;
            if (k == 0) {
                for (SuitIndex x = 0; x < 4; ++x)
                    if (suit < 0 || h[x].size() > h[suit].size()) suit = x;
                top = true;
            } else if (!h[led].empty()) {
                suit = led;
            } else if (trump >= 0 && !h[trump].empty()) {
                suit = trump;
            } else {
                for (SuitIndex x = 3; x >= 0; --x)
                    if (!h[x].empty()) suit = x;
            }
            const RankIndex rank = top ? h[suit].front() : h[suit].back();
            h[suit].erase(top ? h[suit].begin() : h[suit].end() - 1);
            if (k == 0) led = suit;
            const bool beats = winSuit < 0 || (suit == winSuit && rank < winRank) ||
                               (suit == trump && winSuit != trump);
            if (beats) winner = seat, winSuit = suit, winRank = rank;
            line[(seat - opening + 4) % 4] = CardText(suit, rank);
        }
        lines.push_back(line[0] + " " + line[1] + " " + line[2] + " " + line[3]);
        leader = winner;
    }
    return lines;
}

struct GameText {
    std::array<std::string, 4> hands = kHands;
    std::string vulnerable = "None";
    std::string declarer = "S";
    std::string contract = "4S";
    std::string result = "10";
    std::string score;
    std::string auction = "Pass Pass 1S Pass\n2S Pass 4S Pass\nPass Pass";
    std::vector<std::string> play;
    std::string extra;  // more lines: tags, commentary
    std::string text() const {
        std::ostringstream o;
        o << "[Board \"1\"]\n[West \"Wendy\"]\n[North \"Nora\"]\n[East \"Ed\"]\n[South "
             "\"Sam\"]\n[Dealer \"N\"]\n[Vulnerable \""
          << vulnerable << "\"]\n[Deal \"N:" << hands[0] << " " << hands[1] << " " << hands[2]
          << " " << hands[3] << "\"]\n";
        if (!declarer.empty()) o << "[Declarer \"" << declarer << "\"]\n";
        o << "[Contract \"" << contract << "\"]\n";
        if (!result.empty()) o << "[Result \"" << result << "\"]\n";
        if (!score.empty()) o << "[Score \"" << score << "\"]\n";
        o << extra;
        if (!auction.empty()) o << "[Auction \"N\"]\n" << auction << "\n";
        if (!play.empty()) {
            const Seat leader = (std::string("NESW").find(declarer[0]) + 1) % 4;
            o << "[Play \""
              << "NESW"[leader] << "\"]\n";
            for (const std::string& l : play) o << l << "\n";
            o << "*\n";
        }
        o << "\n";
        return o.str();
    }
};

struct Viewer : ::testing::Test {
    TempDir dir;
    ClockView view;
    RecordingLog log;
    Session s;
    Game& g = s.game;
    // The calls as shown, and when.
    std::vector<Call> shownCalls;
    std::vector<double> callTimes;
    std::string captionAtFirstCall, panelAtFirstCall;
    // When a card left a hand in play, and how many tricks were counted then.
    std::vector<double> cardTimes;
    std::vector<int> tricksAtCard;
    int lastInPlay = 52;
    int seenCount = -1;

    Viewer() {
        s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
        s.view = &view;
        s.log = &log;
        s.randomTable.fill();
        g.resetForStartup();
        view.session = &s;
        view.tick = 0.001;
        s.settings.speechOn = false;
        s.settings.delaySeconds = 0;
        s.settings.hideMessages = true;
        s.settings.showAuctionWindow = false;
        g.humanSeatPlusOne = 0;
        s.run.pbnViewerOn = true;
        SetPositions(SceneOf(s), WindowMetrics{});
        view.onTable = [this] { watch(); };
    }

    void watch() {
        const int n = g.callCount;
        if (n != seenCount) {
            seenCount = n;
            if (n >= 1 && !g.auction[n - 1].vacant() &&
                s.table.callPictures[g.currentSeat].visible) {
                if (n == 1) {
                    captionAtFirstCall = s.table.caption;
                    panelAtFirstCall = s.table.status[PanelAnnouncement];
                }
                shownCalls.push_back(g.lastCallBySeat[g.currentSeat]);
                callTimes.push_back(view.clock);
            }
        }
        if (s.run.playStopped) return;
        // One card at a time: the tricks laid out at once are not replayed cards.
        const int inPlay = cardsInPlay();
        if (inPlay == lastInPlay - 1) {
            cardTimes.push_back(view.clock);
            tricksAtCard.push_back(g.tricksNS + g.tricksEW);
        }
        lastInPlay = inPlay;
    }
    int cardsInPlay() const {
        int n = 0;
        for (Seat seat = 0; seat < 4; ++seat)
            for (SuitIndex x = 0; x < 4; ++x) n += g.lengthInPlay(seat, x);
        return n;
    }

    // The game loaded from the list and laid out, as a click in the game list does.
    void load(const GameText& game) { load(game.text(), 0); }
    void load(const std::string& file, int index) {
        loadOnly(file, index);
        ReDeal(s);
        view.messages.clear();
        shownCalls.clear();
        callTimes.clear();
        seenCount = g.callCount;
        lastInPlay = 52;
    }
    void loadOnly(const GameText& game) { loadOnly(game.text(), 0); }
    void loadOnly(const std::string& file, int index) {
        s.pbn.store.read(file, true);
        s.pbn.list = ScanGames(s.pbn.store);
        s.pbn.selectedGameIndex = index;
        ASSERT_TRUE(LoadGame(s));
    }
    GameText fullPlay() const {
        GameText game;
        game.play = LegalPlay(kHands, West, Spades, 52);
        return game;
    }
    void play() {
        lastInPlay = 52;
        PlayCard(s);
    }
    bool result() const { return s.table.caption.rfind(" result: ", 0) == 0; }
};

// --- The auction replay ---------------------------------------------------

TEST_F(Viewer, AuctionCallsFollowTheirPauses) {
    s.settings.delaySeconds = 2;
    load(fullPlay());
    const double start = view.clock;
    Bid(s);
    // The calls as the record holds them.
    const Call pass = Call::Pass();
    const std::vector<Call> expected = {pass,
                                        pass,
                                        Call::Bid(1, StrainOfSuit(Spades)),
                                        pass,
                                        Call::Bid(2, StrainOfSuit(Spades)),
                                        pass,
                                        Call::Bid(4, StrainOfSuit(Spades)),
                                        pass,
                                        pass,
                                        pass};
    ASSERT_EQ(shownCalls, expected);
    EXPECT_NEAR(callTimes[0] - start, 0, 0.01);
    for (size_t i = 1; i < callTimes.size(); ++i)
        EXPECT_NEAR(callTimes[i] - callTimes[i - 1], 1 + 2, 0.01) << i;
    // After the last call: its second, its pause, and the pause of the pass
    // that finds no more calls.
    EXPECT_NEAR(view.clock - callTimes.back(), 1 + 2 + 2, 0.01);
    EXPECT_EQ(g.callCount, 11);
    EXPECT_EQ(view.waits, 0);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Viewer, AuctionEndsWithTheContractOfTheTags) {
    struct Case {
        Language lang;
        const char* dealer;  // during the replay, after the product title
        const char* caption;
    } cases[] = {
        {Language::English, " dealer North - North to call ", "Contract: 4S declarer: South"},
        {Language::French, "Nord donneur - Nord jeu les enchères ", "Contrat: 4S declarant: Sud"},
        {Language::Italian, "carte: Nord - Nord dichiara", "Contratto: 4S dichiarante: Sud"},
    };
    for (const Case& c : cases) {
        s.settings.language = c.lang;
        load(fullPlay());
        Bid(s);
        EXPECT_EQ(captionAtFirstCall, std::string("Quorvantile V5.0 - ") + c.dealer);
        EXPECT_EQ(panelAtFirstCall, c.dealer);
        EXPECT_EQ(s.table.caption, c.caption);
        EXPECT_TRUE(s.commands.button("Play"));
        EXPECT_TRUE(s.commands.button("Bid"));
        EXPECT_TRUE(s.commands.button("ReDeal"));
        EXPECT_TRUE(s.commands.button("Modify"));  // no human seat
        EXPECT_EQ(g.helpKey, "VIEWER");
        // The seat after the last caller (East) is still red.
        for (Seat seat = 0; seat < 4; ++seat)
            EXPECT_EQ(s.table.seatLabels[seat].highlighted, seat == South) << seat;
        for (Seat seat = 0; seat < 4; ++seat) {
            EXPECT_FALSE(s.table.callPictures[seat].visible);
            EXPECT_TRUE(s.table.evalLabels[seat].visible);
        }
        EXPECT_EQ(s.table.evalLabels[West].text, "Wendy");
        // Over, as a finished auction: Show then enables Modify, Play starts.
        EXPECT_FALSE(GameRunning(s));
    }
}

TEST_F(Viewer, FourPassesLeavePlayDisabled) {
    GameText game;
    game.declarer.clear();
    game.contract = "Pass";
    game.result.clear();
    game.auction = "Pass Pass Pass Pass";
    load(game);
    Bid(s);
    EXPECT_EQ(s.table.caption, "Contract: Pass");
    EXPECT_FALSE(s.commands.button("Play"));
    EXPECT_EQ(shownCalls.size(), 4u);
}

TEST_F(Viewer, StepWaitsWithStepByStepAndAtTheHumansSeat) {
    load(fullPlay());
    s.settings.stepByStep = true;
    std::vector<std::pair<bool, bool>> bidPlay;
    view.onWait = [&] {
        bidPlay.emplace_back(s.commands.button("Bid"), s.commands.button("Play"));
        PressStep(s);
    };
    Bid(s);
    EXPECT_EQ(view.waits, 11);  // each call and the pass that finds none
    for (auto [bid, play] : bidPlay) EXPECT_TRUE(bid && play);

    // Without step by step only the human's seat waits: South's two calls and
    // the pass after East's last call.
    s.settings.stepByStep = false;
    g.humanSeatPlusOne = South + 1;
    view.waits = 0;
    Bid(s);
    EXPECT_EQ(view.waits, 3);
    EXPECT_EQ(g.callCount, 11);
}

TEST_F(Viewer, LongAuctionsReplayToTheEnd) {
    // Fifteen bids each doubled and redoubled: 48 calls.
    const char* bids[] = {"1C", "1D",  "1H", "1S", "1NT", "2C", "2D", "2H",
                          "2S", "2NT", "3C", "3D", "3H",  "3S", "3NT"};
    std::string auction;
    for (const char* b : bids) auction += std::string(b) + " X XX ";
    auction += "Pass Pass Pass";
    GameText game;
    game.auction = auction;
    game.contract = "3NTXX";
    game.declarer = "S";
    load(game);
    Bid(s);
    ASSERT_EQ(shownCalls.size(), 48u);
    EXPECT_EQ(shownCalls[42], Call::Bid(3, StrainNotrump));
    EXPECT_EQ(shownCalls[43], Call::Double());
    EXPECT_EQ(shownCalls[44], Call::Redouble());
    for (int i = 45; i < 48; ++i) EXPECT_EQ(shownCalls[i], Call::Pass()) << i;
    EXPECT_EQ(g.callCount, 49);
}

TEST_F(Viewer, ALanguageSwitchMidReplayChangesNoCall) {
    load(fullPlay());
    std::vector<Call> english;
    Bid(s);
    english = shownCalls;
    shownCalls.clear();
    // Switched after the second call was shown.
    view.onTable = [this] {
        watch();
        if (shownCalls.size() == 2) s.settings.language = Language::French;
    };
    Bid(s);
    EXPECT_EQ(shownCalls, english);
    EXPECT_EQ(s.table.caption, "Contrat: 4S declarant: Sud");
}

TEST_F(Viewer, ANewDealGivesTheNoGameMessage) {
    load(fullPlay());
    Deal(s);  // resets the auction and hands over to the replay
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first,
              "\n\nno game in memory\nload a new game to View the Bid\n"
              "or Set Viewer Off to make the computer bid");
    EXPECT_EQ(view.messages[0].second, "Quorvantile V5.0");
    EXPECT_EQ(NoGameMessage(Language::French, false),
              "\n\naucune partie dans la mémoire\ncharger une nouvelle partie pour voir elle\nou "
              "bien imposer Viewer Off et commander Ench.");
    EXPECT_EQ(NoGameMessage(Language::Italian, true),
              "\n\nnessuna partita in memoria\ncaricare una nuova partita da vedere\noppure porre "
              "Viewer Off e far giocare il computer");
    // The replay ends as usual after the message.
    EXPECT_EQ(g.helpKey, "VIEWER");
    EXPECT_TRUE(shownCalls.empty());
}

TEST_F(Viewer, ANestedRedealStopsTheAuctionReplay) {
    load(fullPlay());
    s.settings.stepByStep = true;
    view.onWait = [&] {
        if (view.waits == 3)
            ReDeal(s);
        else
            PressStep(s);
    };
    Bid(s);
    EXPECT_EQ(shownCalls.size(), 2u);
    EXPECT_EQ(g.helpKey, "START BID");  // as the redeal left it
    EXPECT_EQ(view.waits, 3);
    for (const CallPicture& p : s.table.callPictures) EXPECT_FALSE(p.visible);
}

TEST_F(Viewer, BidInTheStepWaitReplacesTheReplay) {
    load(fullPlay());
    s.settings.stepByStep = true;
    bool nested = false;
    view.onWait = [&] {
        if (view.waits == 2 && !nested) {
            nested = true;
            Bid(s);
        } else {
            PressStep(s);
        }
    };
    Bid(s);
    // One call of the outer replay, then the whole inner one; nothing after it.
    ASSERT_EQ(shownCalls.size(), 11u);
    EXPECT_EQ(g.callCount, 11);
    EXPECT_EQ(s.table.caption, "Contract: 4S declarer: South");
}

TEST_F(Viewer, PlayInTheAuctionsStepWaitLetsTheAuctionFinish) {
    load(fullPlay());
    s.settings.stepByStep = true;
    bool nested = false;
    view.onWait = [&] {
        if (view.waits == 4 && !nested) {
            nested = true;
            PlayCard(s);
        } else {
            PressStep(s);
        }
    };
    Bid(s);
    ASSERT_TRUE(nested);
    EXPECT_EQ(cardTimes.size(), 52u);
    EXPECT_EQ(view.gameListShown, 1);
    // The auction goes on where it stood and ends as usual.
    EXPECT_EQ(shownCalls.size(), 10u);
    EXPECT_EQ(s.table.caption, "Contract: 4S declarer: South");
}

// --- The play replay ------------------------------------------------------

TEST_F(Viewer, PlayPausesAsAPacedPlay) {
    for (bool comment : {false, true}) {
        s.settings.hideMessages = !comment;
        load(fullPlay());
        cardTimes.clear();
        const double start = view.clock;
        play();
        ASSERT_EQ(cardTimes.size(), 52u);
        EXPECT_NEAR(cardTimes[0] - start, 1, 0.02);
        // The dummy comment adds its two seconds after the opening lead.
        EXPECT_NEAR(cardTimes[1] - cardTimes[0], comment ? 3 : 1, 0.02);
        for (size_t i = 2; i < 52; ++i)
            EXPECT_NEAR(cardTimes[i] - cardTimes[i - 1], i % 4 == 0 ? 2.5 : 1, 0.02) << i;
        EXPECT_NEAR(view.clock - cardTimes.back(), 1.5 + 2, 0.02);
        EXPECT_TRUE(result());
        EXPECT_EQ(view.gameListShown, comment ? 2 : 1);
        EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
        EXPECT_EQ(cardsInPlay(), 0);
        // PlayCard's closing steps.
        EXPECT_EQ(g.helpKey, "Main window");
        EXPECT_TRUE(s.commands.button("Deal"));
        EXPECT_FALSE(s.run.playStopped);
    }
}

TEST_F(Viewer, TheHumanSeatWaitsBeforeItsCards) {
    load(fullPlay());
    g.humanSeatPlusOne = South + 1;
    std::vector<Seat> waited;
    view.onWait = [&] {
        waited.push_back(g.currentSeat);
        PressStep(s);
    };
    play();
    EXPECT_EQ(waited, std::vector<Seat>(13, South));
    // The dummy (North) turned face up after the lead; West's cards stay down.
    EXPECT_TRUE(g.dummyVisible);
}

TEST_F(Viewer, ClaimPlaysTheRestWithoutPauses) {
    load(fullPlay());
    s.settings.stepByStep = true;
    view.onWait = [&] {
        if (view.waits == 3) PressClaim(s);
        PressStep(s);
    };
    play();
    // Three waits before the claim; after it the cards go at once.
    EXPECT_EQ(view.waits, 3);
    ASSERT_EQ(cardTimes.size(), 52u);
    EXPECT_NEAR(cardTimes.back() - cardTimes[3], 0, 0.1);
    EXPECT_TRUE(result());
}

TEST_F(Viewer, TheTrickWinnerFollowsTheContract) {
    // East leads a heart; West, void, ruffs with the two of spades.
    struct Case {
        const char* contract;
        Seat winner;
    } cases[] = {{"4S", West}, {"3NT", North}};
    for (const Case& c : cases) {
        GameText game;
        game.hands = {"AKQJ.AKQ.AKQ.AKQ", "T9.JT9876.JT.JT9", "876.5432.987.876",
                      "5432..65432.5432"};
        game.declarer = "N";
        game.contract = c.contract;
        game.auction.clear();
        game.result.clear();
        game.play = {"HJ H2 S2 HA"};
        load(game);
        play();
        const TrickRecord& t = g.trickRecords[0];
        EXPECT_EQ(t.winningSeat, c.winner) << c.contract;
        EXPECT_EQ(g.trickRecords[1].leader, c.winner) << c.contract;
        EXPECT_EQ(
            IsNorthSouth(c.winner) ? s.table.status[PanelTricksNS] : s.table.status[PanelTricksEW],
            "1");
        EXPECT_EQ(g.contractStrain, c.contract[1] == 'S' ? 1 : 0);
        EXPECT_TRUE(result());
    }
}

TEST_F(Viewer, FromTrickFiveLaysTheFirstFourAtOnce) {
    GameText game = fullPlay();
    load(game);
    view.textAnswers.push_back("5");
    ViewPlayFromTrick(s);
    ASSERT_EQ(view.prompts, std::vector<std::string>{"Hand number ? "});
    // 36 cards replayed, the first of them with four tricks already counted.
    ASSERT_EQ(cardTimes.size(), 36u);
    EXPECT_EQ(tricksAtCard[0], 4);
    EXPECT_EQ(g.trickRecords[4].leader, g.trickRecords[3].winningSeat);
    EXPECT_FALSE(g.dummyVisible);  // no opening lead replayed
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    EXPECT_TRUE(result());
    EXPECT_TRUE(s.commands.button("Claim"));
}

TEST_F(Viewer, TakebackReplaysTheCurrentTrick) {
    load(fullPlay());
    g.humanSeatPlusOne = South + 1;
    s.settings.allowTakeback = true;
    bool takenBack = false;
    int tricksAfter = -1;
    std::array<bool, 4> backShown{};
    HandTable handsAfter{};
    view.onWait = [&] {
        const bool endOfTrick = s.table.playButtons[BtnTakeback].visible;
        if (endOfTrick && g.trickNumber == 3 && !takenBack) {
            takenBack = true;
            PressTakeback(s);
            // Looked at once the cards are back, before the trick starts again.
            view.script.push_front([&] {
                tricksAfter = g.tricksNS + g.tricksEW;
                handsAfter = g.handsInPlay;
                for (Seat seat = 0; seat < 4; ++seat)
                    backShown[seat] = s.table.cards[BackOf(g, seat, 3)].visible;
            });
            return;
        }
        PressStep(s);
    };
    play();
    ASSERT_TRUE(takenBack);
    EXPECT_EQ(tricksAfter, 2);
    // The trick's four cards are held again; the hidden hands (East, West) show
    // their backs again, South and the exposed dummy do not.
    const TrickRecord& t3 = g.trickRecords[2];
    for (Seat seat = 0; seat < 4; ++seat) {
        bool held = false;
        for (const MaybeRank& c : handsAfter[seat][t3.suitBySeat[seat]])
            held |= c == t3.rankBySeat[seat];
        EXPECT_TRUE(held) << seat;
        EXPECT_EQ(backShown[seat], seat == East || seat == West) << seat;
    }
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    EXPECT_EQ(cardsInPlay(), 0);
    EXPECT_EQ(cardTimes.size(), 52u + 4u);
}

TEST_F(Viewer, APlayEndingMidTrickShowsItsCardsThenTheResult) {
    GameText game;
    game.play = LegalPlay(kHands, West, Spades, 26);
    s.settings.allowTakeback = true;
    load(game);
    std::vector<bool> takebackOffered;
    view.onWait = [&] {
        takebackOffered.push_back(s.table.playButtons[BtnTakeback].visible);
        PressStep(s);
    };
    play();
    EXPECT_EQ(cardTimes.size(), 26u);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 6);
    // Six ends of trick, then the closing wait: no wait for the unfinished trick.
    EXPECT_EQ(takebackOffered, (std::vector<bool>{true, true, true, true, true, true, false}));
    EXPECT_TRUE(result());

    // From trick 9: six laid at once, the two cards of trick 7 replayed.
    load(game);
    cardTimes.clear();
    tricksAtCard.clear();
    view.textAnswers.push_back("9");
    ViewPlayFromTrick(s);
    EXPECT_EQ(cardTimes.size(), 2u);
    EXPECT_EQ(tricksAtCard, (std::vector<int>{6, 6}));
    EXPECT_EQ(cardsInPlay(), 52 - 26);
    EXPECT_TRUE(result());
}

// What a replay showed: its cards, the tricks counted, the caption, the messages.
struct Replayed {
    size_t cards;
    int tricksNS, tricksEW;
    std::string caption;
    std::vector<std::pair<std::string, std::string>> messages;
    bool operator==(const Replayed&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Replayed& r) {
        o << r.cards << " cards, " << r.tricksNS << "-" << r.tricksEW << " '" << r.caption << "'";
        for (const auto& m : r.messages) o << ", message '" << m.first << "'";
        return o;
    }
};

// A seat without a card written "--" is replayed as "-" is: the replay goes on
// to it and ends there with the result, without a message.
TEST_F(Viewer, TwoDashesInThePlayReplayAsASeatWithoutACard) {
    const std::string file =
        ReadAll(std::filesystem::path(QUORV_FIXTURES) / "pbn" / "missing_cards.pbn");
    std::vector<Replayed> replays;
    for (int game : {0, 1}) {  // "--", then "-"
        SCOPED_TRACE(game);
        load(file, game);
        cardTimes.clear();
        play();
        replays.push_back(
            {cardTimes.size(), g.tricksNS, g.tricksEW, s.table.caption, view.messages});
        // Six tricks, then South's lead to the seventh: West has no card.
        EXPECT_EQ(replays.back(), (Replayed{25, 1, 5, " result: 4S-3 ", {}}));
        EXPECT_EQ(g.trickRecords[6].suitBySeat[South], Clubs);
        EXPECT_EQ(g.trickRecords[6].suitBySeat[West], -1);
        EXPECT_EQ(view.gameListShown, game + 1);
    }
    EXPECT_EQ(replays[0], replays[1]);
}

TEST_F(Viewer, AGameWithoutPlayGivesTheNoGameMessage) {
    GameText game;  // an auction, no play
    load(game);
    play();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, NoGameMessage(Language::English, true));
    EXPECT_EQ(view.messages[0].first,
              "\n\nno game in memory\nload a new game to View the Play\n"
              "or Set Viewer Off to make the computer play");
    EXPECT_FALSE(result());
    EXPECT_EQ(view.gameListShown, 0);
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_TRUE(s.commands.button("Play"));
    EXPECT_TRUE(s.commands.button("Human"));
    EXPECT_EQ(cardsInPlay(), 52);

    view.messages.clear();
    view.textAnswers.push_back("4");
    ViewPlayFromTrick(s);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, NoGameMessage(Language::English, true));
}

// A game whose file names no declarer, loaded after one declared by East:
// the captions of both replays name its contract and no declarer.
TEST_F(Viewer, AGameWithoutADeclarerNamesNone) {
    GameText east;
    east.declarer = "E";
    east.contract = "5DX";
    east.auction.clear();
    GameText none;
    none.declarer.clear();
    none.contract = "3NT";
    none.result = "9";
    none.auction.clear();
    const std::string file = east.text() + none.text();
    load(file, 0);
    load(file, 1);
    Bid(s);
    EXPECT_EQ(s.table.caption, "Contract: 3NT");
    play();
    EXPECT_EQ(s.table.caption, "Contract: 3NT");
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back().first, NoGameMessage(Language::English, true));
}

TEST_F(Viewer, ARedealInTheClosingWaitEndsTheReplay) {
    load(fullPlay());
    s.settings.allowTakeback = true;
    view.onWait = [&] {
        if (result())
            ReDeal(s);
        else
            PressStep(s);
    };
    play();
    // PlayCard takes no closing step: the redeal's states stand.
    EXPECT_EQ(g.helpKey, "START BID");
    EXPECT_FALSE(s.commands.button("Deal"));
    EXPECT_FALSE(s.commands.menu("mnuConditioned"));
    EXPECT_TRUE(s.commands.button("Play"));
    EXPECT_EQ(view.gameListShown, 0);
    EXPECT_TRUE(s.run.playStopped);
}

TEST_F(Viewer, ARedrawAfterTheReplayKeepsTheFinalPosition) {
    GameText game;
    game.play = LegalPlay(kHands, West, Spades, 20);
    g.humanSeatPlusOne = South + 1;
    load(game);
    play();
    RedrawTable(s);
    // South's cards: the five played stay off the hand, the eight held show.
    int shown = 0;
    for (SuitIndex x = 0; x < 4; ++x)
        for (const MaybeRank& c : g.hands[South][x]) {
            if (!c.has()) continue;
            bool held = false;
            for (const MaybeRank& h : g.handsInPlay[South][x]) held |= h == c;
            const CardPicture& face = s.table.cards[ImageOf(x, c.value())];
            EXPECT_EQ(face.visible, held);
            shown += held;
        }
    EXPECT_EQ(shown, 8);

    // A whole play: after a change of size no face is left, the thirteen
    // tricks lie in their row.
    load(fullPlay());
    play();
    FormResize(s, WindowMetrics{});
    for (int i = 0; i < kFirstBack; ++i) EXPECT_FALSE(s.table.cards[i].visible) << i;
    for (int t = 1; t <= 13; ++t) {
        const CardPicture& back = s.table.cards[kFirstBack + 4 * t - 1];
        EXPECT_TRUE(back.visible) << t;
        EXPECT_EQ(back.rect.left, s.geometry.trickRowLeft + 200 * (t - 1)) << t;
    }
}

TEST_F(Viewer, AnUnheldCardEndsTheReplay) {
    load(fullPlay());
    // Another deal in the last-deal file, the old play still in the records:
    // every seat holds what its left-hand neighbour held.
    std::array<std::string, 4> turned;
    for (Seat seat = 0; seat < 4; ++seat) turned[seat] = kHands[(seat + 3) % 4];
    const Game loaded = g;
    SetHands(g, turned);
    ASSERT_TRUE(WriteLastDeal(s).ok());
    g.trickRecords = loaded.trickRecords;
    play();
    EXPECT_TRUE(cardTimes.empty());
    for (Seat seat = 0; seat < 4; ++seat) {
        std::string inPlay;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (x > 0) inPlay += '.';
            for (const MaybeRank& c : g.handsInPlay[seat][x])
                if (c.has()) inPlay += "AKQJT98765432"[c.value()];
        }
        EXPECT_EQ(inPlay, turned[seat]) << seat;
    }
    EXPECT_TRUE(result());
    EXPECT_EQ(view.gameListShown, 1);
}

TEST_F(Viewer, ViewFromTrickAsksNothingWithTheViewerOff) {
    load(fullPlay());
    s.run.pbnViewerOn = false;
    const std::string caption = s.table.caption;
    ViewPlayFromTrick(s);
    EXPECT_TRUE(view.prompts.empty());
    EXPECT_EQ(s.table.caption, caption);
    EXPECT_TRUE(s.run.playStopped);
    s.run.pbnViewerOn = true;
    view.textAnswers.push_back("");
    ViewPlayFromTrick(s);
    EXPECT_EQ(view.prompts.size(), 1u);
    EXPECT_TRUE(cardTimes.empty());
}

TEST_F(Viewer, ViewFromTrickInAStepWaitReplacesThePlayReplay) {
    load(fullPlay());
    s.settings.stepByStep = true;
    bool nested = false;
    view.onWait = [&] {
        if (view.waits == 6 && !nested) {
            nested = true;
            view.textAnswers.push_back("3");
            ViewPlayFromTrick(s);
        } else {
            PressStep(s);
        }
    };
    play();
    ASSERT_TRUE(nested);
    // Every card left its hand once: the replaced replay took none twice.
    EXPECT_EQ(cardsInPlay(), 0);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    EXPECT_EQ(view.gameListShown, 1);
    EXPECT_EQ(g.helpKey, "VIEWER");  // no closing step of the replaced PlayCard
}

// --- Loading for the viewer ----------------------------------------------------

TEST_F(Viewer, LoadingEnablesBidAndPlayAndClearsTheOldResult) {
    GameText first = fullPlay();
    first.extra = "{A fine game}\n";
    loadOnly(first);
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_TRUE(s.commands.button("Play"));
    EXPECT_EQ(g.tags.pbnResult, "10");
    EXPECT_EQ(s.pbn.annotationText, "{A fine game}\r\n");

    GameText second = fullPlay();
    second.result.clear();
    second.score = "NS 420";
    s.run.pbnViewerOn = false;
    loadOnly(second);
    EXPECT_EQ(g.tags.pbnResult, "");
    EXPECT_EQ(g.tags.pbnScore, "NS 420");
    EXPECT_FALSE(s.commands.button("Bid"));
    EXPECT_FALSE(s.commands.button("Play"));
}

}  // namespace
}  // namespace quorv
