/*
 * Tests goto_play, which replays recorded tricks up to a given trick onto a table laid out for the
 * start of play. The Replay fixture deals four hands and makes the seat before the leader
 * declarer. It copies the hands into the in-play tables and replaces the hand-drawing hook with
 * one that records each (seat, suit) call; record then fills one trick's cards by seat. The tests
 * check the winner rules, the trick counts, where played cards and their backs end up, the bounds
 * on the trick number, and where the replay stops on a broken record.
 */
#include "flow/trick_replay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flow/session.h"
#include "flow/table_display.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

// "SA", "H4", "D10" is written "DT".
std::pair<SuitIndex, RankIndex> CardOf(const std::string& text) {
    // The suit letter's position in "SHDC" gives the suit index, so spades are 0 and clubs 3; the
    // rank is read from the second character alone, so every rank is one character.
    static const std::string kSuits = "SHDC";
    return {static_cast<SuitIndex>(kSuits.find(text[0])), RankOfChar(text[1])};
}

struct Replay : ::testing::Test {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    // One entry per call of the layoutHandInPlay hook, in call order.
    std::vector<std::pair<Seat, SuitIndex>> drawn;  // layoutHandInPlay calls

    // A table laid out for the start of play, the human in the South seat.
    void deal(const std::array<std::string, 4>& hands, StrainCode strain, Seat leader) {
        g.dealer = West;
        SetHands(g, hands);
        SetPositions(SceneOf(s), WindowMetrics{});
        g.contractStrain = strain;
        g.openingLeader = leader;
        // Seats run North 0 to West 3. An East lead (1) makes (1 + 3) % 4 = 0, so North is
        // declarer.
        g.declarerSeat = (leader + 3) % 4;
        g.dummySeat = PartnerOf(g.declarerSeat);
        g.humanSeatPlusOne = South + 1;
        s.run.playStopped = false;
        g.clearTrickCards();
        // The in-play hands and lengths start as full copies of the dealt ones, so cardsInPlay
        // begins at 52 and the replay has cards to take out.
        g.handsInPlay = g.hands;
        g.lengthInPlayBySlot = g.lengthBySlot;
        g.syncRanksInPlay();
        g.tricksNS = g.tricksEW = 0;
        // The trick panels start at "0" so that a replay which lays out nothing leaves them as
        // they were.
        s.table.status[PanelTricksNS] = s.table.status[PanelTricksEW] = "0";
        g.trickNumber = 0;
        // The hook replaces the real drawing and only records what would be drawn.
        s.layoutHandInPlay = [this](Session&, Seat seat, SuitIndex suit) {
            drawn.emplace_back(seat, suit);
        };
    }
    // The cards of trick t by seat, North first; "" leaves the seat's card out.
    void record(int t, const std::array<std::string, 4>& cards) {
        // Tricks are numbered from 1. Only the card fields are written, so the leader and winner
        // are left for the replay to work out.
        TrickRecord& r = g.trickRecords[t - 1];
        for (Seat seat = 0; seat < 4; ++seat) {
            if (cards[seat].empty()) continue;
            const auto [suit, rank] = CardOf(cards[seat]);
            r.suitBySeat[seat] = suit;
            r.rankBySeat[seat] = rank;
        }
    }
    // Sums every seat's length in every suit: 52 before play, and 4 fewer for each trick laid out.
    int cardsInPlay() const {
        int n = 0;
        for (Seat seat = 0; seat < 4; ++seat)
            for (SuitIndex x = 0; x < 4; ++x) n += g.lengthInPlay(seat, x);
        return n;
    }
    // Searches the slots of the seat's suit for the card's rank.
    static bool In(const HandTable& hands, const std::string& card, Seat seat) {
        const auto [suit, rank] = CardOf(card);
        for (const MaybeRank& c : hands[seat][suit])
            if (c == rank) return true;
        return false;
    }
    bool holds(const std::string& card, Seat seat) const { return In(g.handsInPlay, card, seat); }
};

// East is void in spades and diamonds, South in diamonds.
const std::array<std::string, 4> kVoids = {"5432.3.KQJT9852.", ".AKQJT9854..AKQJ",
                                           "AKQJT987.76..T98", "6.2.A7643.765432"};

// One trick of kVoids led by North, with the strain, the four cards by seat, the expected winner
// and its card, and whether the trick counts as ruffed.
struct WinnerCase {
    const char* name;
    StrainCode strain;
    std::array<std::string, 4> cards;  // North leads
    Seat winner;
    const char* winningCard;
    // Also true when trumps were led and a trump wins, as the spade-lead case expects.
    bool ruffed;
};

class ReplayedWinner : public Replay, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(ReplayedWinner, FollowsTheTrumpRules) {
    const WinnerCase& c = GetParam();
    deal(kVoids, c.strain, North);
    record(1, c.cards);
    // Replaying one trick moves trickNumber to 2 and credits one trick to the winner's side.
    goto_play(s, 1);
    const TrickRecord& t = g.trickRecords[0];
    EXPECT_EQ(t.leader, North);
    EXPECT_EQ(t.suitLed, CardOf(c.cards[North]).first);
    EXPECT_EQ(t.winningSeat, c.winner);
    EXPECT_EQ(t.winningRank, CardOf(c.winningCard).second);
    EXPECT_EQ(g.trickRuffed, c.ruffed);
    EXPECT_EQ(g.trickNumber, 2);
    EXPECT_EQ(IsNorthSouth(c.winner) ? g.tricksNS : g.tricksEW, 1);
}

// In notrump, East's HA is a discard and North's DK wins. In hearts, after the D5 lead, East (void
// in diamonds) ruffs with H4, South (also void) over-ruffs with H6, and West's DA loses to both
// trumps.
INSTANTIATE_TEST_SUITE_P(Cases, ReplayedWinner,
                         ::testing::Values(WinnerCase{"NotrumpAceOfAnotherSuitDoesNotWin",
                                                      StrainNotrump,
                                                      {"DK", "HA", "C9", "D3"},
                                                      North,
                                                      "DK",
                                                      false},
                                           WinnerCase{"NotrumpHighestOfSuitLed",
                                                      StrainNotrump,
                                                      {"D5", "HA", "C9", "DA"},
                                                      West,
                                                      "DA",
                                                      false},
                                           WinnerCase{"OverRuffBeatsRuffAndHigherSideCard",
                                                      StrainOfSuit(Hearts),
                                                      {"D5", "H4", "H6", "DA"},
                                                      South,
                                                      "H6",
                                                      true},
                                           WinnerCase{"TrumpLedBeatenOnlyByHigherTrump",
                                                      StrainOfSuit(Spades),
                                                      {"S5", "HA", "S7", "S6"},
                                                      South,
                                                      "S7",
                                                      true},
                                           WinnerCase{"SideSuitLedNoTrumpIn",
                                                      StrainOfSuit(Spades),
                                                      {"D5", "HA", "C9", "DA"},
                                                      West,
                                                      "DA",
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// North declares notrump; East leads.
const std::array<std::string, 4> kDeal = {"AKQ2.432.432.432", "543.AKQ.765.AKQJ",
                                          "876.765.AKQ8.T98", "JT9.JT98.JT9.765"};

// East wins the first two tricks with CA and CK and leads a spade to trick 3, which North's SA
// wins; North then leads and wins tricks 4 and 5. Trick 6 is legal, and North's S2 wins it,
// because the others are out of spades by then.
struct FiveTricks : Replay {
    void SetUp() override {
        deal(kDeal, StrainNotrump, East);
        record(1, {"C2", "CA", "C8", "C5"});  // East
        record(2, {"C3", "CK", "C9", "C6"});  // East
        record(3, {"SA", "S3", "S6", "S9"});  // North
        record(4, {"SK", "S4", "S7", "ST"});  // North
        record(5, {"SQ", "S5", "S8", "SJ"});  // North
        record(6, {"S2", "HA", "DQ", "H8"});  // North, in the record only
    }
};

// A target of zero only sets trickNumber to 1. Hands, trick records, card pictures, panels and the
// drawing hook are untouched.
TEST_F(FiveTricks, ZeroChangesNothing) {
    const Game before = g;
    const TableModel table = s.table;
    goto_play(s, 0);
    EXPECT_EQ(g.trickNumber, 1);
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex x = 0; x < 4; ++x)
            for (int p = 0; p < 13; ++p)
                EXPECT_TRUE(g.handsInPlay[seat][x][p].same(before.handsInPlay[seat][x][p]));
    EXPECT_EQ(g.lengthInPlayBySlot, before.lengthInPlayBySlot);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 0);
    EXPECT_EQ(g.trickRecords[0].winningSeat, -1);
    for (int i = 0; i < kCardPictures; ++i) {
        EXPECT_EQ(s.table.cards[i].visible, table.cards[i].visible) << i;
        EXPECT_EQ(s.table.cards[i].rect.left, table.cards[i].rect.left) << i;
        EXPECT_EQ(s.table.cards[i].rect.top, table.cards[i].rect.top) << i;
    }
    EXPECT_EQ(s.table.status, table.status);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(FiveTricks, LaysOutTheTricksAsAPlayWouldHaveLeftThem) {
    const auto cardsLeft = g.cardsLeftInSuit;
    const auto relative = g.relativeRank;
    const auto bounds = g.maxSuitLengthInPlay;
    // The back of trick 6's fourth card, saved to show that replaying five tricks does not move
    // it.
    const CardPicture sixthBack = s.table.cards[kFirstBack + 4 * 5 + 3];
    goto_play(s, 5);

    EXPECT_EQ(g.trickNumber, 6);
    EXPECT_EQ(g.tricksNS, 3);
    EXPECT_EQ(g.tricksEW, 2);
    EXPECT_EQ(s.table.status[PanelTricksNS], "3");
    EXPECT_EQ(s.table.status[PanelTricksEW], "2");
    const Seat leaders[] = {East, East, East, North, North};
    const Seat winners[] = {East, East, North, North, North};
    for (int t = 1; t <= 5; ++t) {
        const TrickRecord& r = g.trickRecords[t - 1];
        EXPECT_EQ(r.leader, leaders[t - 1]) << t;
        EXPECT_EQ(r.winningSeat, winners[t - 1]) << t;
        EXPECT_EQ(r.position, 3) << t;
        for (Seat seat = 0; seat < 4; ++seat) {
            // Each played face is hidden and parked at the pack's left, 2000 below packTop.
            const CardPicture& face =
                s.table.cards[ImageOf(r.suitBySeat[seat], r.rankBySeat[seat])];
            EXPECT_FALSE(face.visible) << t << " " << seat;
            EXPECT_EQ(face.rect.left, s.geometry.packLeft);
            EXPECT_EQ(face.rect.top, s.geometry.packTop + 2000);
        }
        // Each trick has four backs starting at kFirstBack + 4 * (t - 1), and only the fourth
        // shows. They sit in a row, 200 apart from trickRowLeft, raised 300 for a trick won by
        // North-South. Example: trick 3, won by North, is at trickRowLeft + 400 and trickRowTop -
        // 300.
        for (int k = 0; k < 4; ++k) {
            const CardPicture& back = s.table.cards[kFirstBack + 4 * (t - 1) + k];
            EXPECT_EQ(back.visible, k == 3) << t << " " << k;
            EXPECT_EQ(back.rect.left, s.geometry.trickRowLeft + 200 * (t - 1));
            EXPECT_EQ(back.rect.top,
                      s.geometry.trickRowTop - (IsNorthSouth(winners[t - 1]) ? 300 : 0))
                << t;
        }
    }
    // Trick 6 is untouched: its backs in the hands, its cards still held.
    EXPECT_EQ(g.trickRecords[5].winningSeat, -1);
    EXPECT_EQ(s.table.cards[kFirstBack + 4 * 5 + 3].rect.left, sixthBack.rect.left);
    EXPECT_EQ(s.table.cards[kFirstBack + 4 * 5 + 3].visible, sixthBack.visible);
    EXPECT_TRUE(holds("S2", North));
    EXPECT_EQ(cardsInPlay(), 52 - 20);
    EXPECT_FALSE(holds("SA", North));
    EXPECT_FALSE(holds("CA", East));
    // The order of play: East, South, West, North; from trick 4 North leads.
    ASSERT_EQ(drawn.size(), 20u);
    const Seat firstTrick[] = {East, South, West, North};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(drawn[j].first, firstTrick[j]);
    EXPECT_EQ(drawn[12].first, North);
    EXPECT_EQ(drawn[12].second, Spades);
    EXPECT_EQ(drawn[13].first, East);
    // A display of the record, not a play.
    EXPECT_EQ(g.cardsLeftInSuit, cardsLeft);
    EXPECT_EQ(g.relativeRank, relative);
    EXPECT_EQ(g.maxSuitLengthInPlay, bounds);
    EXPECT_FALSE(g.dummyVisible);
    EXPECT_EQ(ts.view.dispatches, 0);
    EXPECT_TRUE(ts.view.effects.empty());
    EXPECT_TRUE(ts.view.said.empty());
}

TEST_F(FiveTricks, BeyondThirteenCountsAsThirteenAndBelowZeroAsNothing) {
    // A negative target replays nothing, as zero does.
    goto_play(s, -3);
    EXPECT_EQ(g.trickNumber, 1);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 0);
    EXPECT_EQ(cardsInPlay(), 52);
    // Only six tricks are recorded: the replay stops at trick 7, within the tables.
    goto_play(s, 99);
    EXPECT_EQ(g.trickNumber, 7);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 6);
    // North, the winner of trick 6, is recorded as leader of trick 7, whose empty record stops the
    // replay.
    EXPECT_EQ(g.trickRecords[6].leader, North);
}

// A stored play that breaks off: the replay lays out the tricks before it and
// stops at the broken trick with its leader recorded.
struct StopCase {
    const char* name;
    int trick;                         // the trick changed
    std::array<std::string, 4> cards;  // its cards, North first ("" no card)
    int laidOut;                       // tricks replayed
    Seat leader;                       // leader of the stop trick
};

class ReplayStops : public FiveTricks, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ReplayStops, AtTheFirstIncompleteOrIllegalTrick) {
    const StopCase& c = GetParam();
    // The changed trick is cleared and refilled, and every later trick is cleared, so the replay
    // cannot pass it.
    TrickRecord& r = g.trickRecords[c.trick - 1];
    r.clearCards();
    record(c.trick, c.cards);
    for (int t = c.trick + 1; t <= 13; ++t) g.trickRecords[t - 1].clearCards();
    // A copy of the broken trick as written, to show that the replay keeps its cards and winner
    // and only sets its leader.
    const TrickRecord stopped = r;
    goto_play(s, 6);
    // Six tricks are asked for, but the counts, held cards and hook calls cover only the tricks
    // before the stop. The stop trick's cards are not taken from the hands.
    EXPECT_EQ(g.trickNumber, c.laidOut + 1);
    EXPECT_EQ(g.tricksNS + g.tricksEW, c.laidOut);
    EXPECT_EQ(cardsInPlay(), 52 - 4 * c.laidOut);
    EXPECT_EQ(drawn.size(), 4u * c.laidOut);
    const TrickRecord& after = g.trickRecords[c.laidOut];
    EXPECT_EQ(after.leader, c.leader);
    EXPECT_EQ(after.winningSeat, stopped.winningSeat);
    EXPECT_EQ(after.rankBySeat, stopped.rankBySeat);
    EXPECT_EQ(after.suitBySeat, stopped.suitBySeat);
    // The stop trick's cards that were held are still held.
    for (Seat seat = 0; seat < 4; ++seat) {
        if (c.cards[seat].empty()) continue;
        // A card the seat never held, such as South's CA, is skipped.
        if (In(g.hands, c.cards[seat], seat)) {
            EXPECT_TRUE(holds(c.cards[seat], seat)) << seat;
        }
    }
    EXPECT_EQ(s.table.status[PanelTricksNS], std::to_string(g.tricksNS));
}

// In trick 2, CA was East's and already played in trick 1, and D8 is a revoke because South still
// holds CT and C9. An empty seat in trick 3 or 4 stops the replay there, with the leader taken
// from the previous trick's winner.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayStops,
    ::testing::Values(StopCase{"EndsInsideTrickFour", 4, {"SK", "S4", "S7", ""}, 3, North},
                      StopCase{"TrickOneWithoutCards", 1, {"", "", "", ""}, 0, East},
                      StopCase{"CardNotHeldInTrickTwo", 2, {"C3", "CK", "CA", "C6"}, 1, East},
                      StopCase{"RevokeInTrickTwo", 2, {"C3", "CK", "D8", "C6"}, 1, East},
                      StopCase{"LeaderWithoutACard", 3, {"SA", "", "S6", "S9"}, 2, East}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
