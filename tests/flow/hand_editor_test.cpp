/*
 * Tests drive the hand editor through a TestSession whose fake view records each message as a text
 * and title pair. They call the editor's entry points (Edit, EditorChooseSeat, EditorGiveCard,
 * DropOnHandArea, EditorRandom, EditorReset, EditorExit, Modify and CommitEditedDeal) and then
 * inspect the game, the table model, the command states and the last-deal file. The Editor fixture
 * lays out the scene before each test. Its helpers give hands card by card through the editor, so
 * Edit must already have opened it. Modify tests start from dealOnTable, which writes the
 * last-deal file first so its bytes can be compared after a refused or abandoned change.
 */
#include "flow/hand_editor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "flow/card_input.h"
#include "flow/commit_deal.h"
#include "flow/last_deal_file.h"
#include "flow/session.h"
#include "flow/table_display.h"
#include "model/last_deal.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using test::HandText;

// Hands indexed by seat, with suits separated by dots in the order spades, hearts, diamonds,
// clubs. Each has 13 cards and together they make the whole deck; West has no spades and South no
// diamonds.
const std::array<std::string, 4> kDeal = {
    "AKQJT98.AKQ.2.32",  // North
    "7.J9.AKQJT9.AKQJ",  // East
    "65432.T8765..T98",  // South
    ".432.876543.7654",  // West
};

// The suit index starts at 0 and rises at each dot, so an empty group yields no card: "3.K..A"
// gives the spade 3, the heart king and the club ace.
std::vector<int> Cards(const std::string& hand) {
    std::vector<int> out;
    SuitIndex suit = 0;
    for (char c : hand) {
        if (c == '.')
            ++suit;
        else
            out.push_back(ImageOf(suit, test::RankOfChar(c)));
    }
    return out;
}

// Binary mode keeps the file's bytes as written, so the CRLF line ends checked in the
// vulnerability test are seen as they are.
std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// s, g and c are references into ts, which lives as long as the fixture, so tests can reach the
// session, game and commands by short names.
struct Editor : ::testing::Test {
    test::TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    CommandStates& c = ts.s.commands;

    // Positions come from default window metrics, which fill the geometry (trick spots, pack
    // origin) that the tests compare card rectangles against.
    void SetUp() override { SetPositions(SceneOf(s), WindowMetrics{}); }
    // Every message must carry the program title as its caption; only the texts are returned, in
    // the order they were shown.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& [text, title] : ts.view.messages) {
            EXPECT_EQ(title, "Quorvantile V5.0");
            out.push_back(text);
        }
        return out;
    }
    // The seat's cards given through the editor's card buttons.
    void give(Seat seat, const std::string& hand) {
        // The seat is chosen first because EditorGiveCard gives each card to the seat currently
        // selected.
        EditorChooseSeat(s, seat);
        for (int card : Cards(hand)) EditorGiveCard(s, card);
    }
    // Every card of kDeal but the last one of West.
    void giveAllButOne() {
        for (Seat seat : {North, East, South}) give(seat, kDeal[seat]);
        // West's last club is left out, so 51 cards are placed and no commit fires.
        give(West, ".432.876543.765");
    }
    // A deal on the table, every hand face up, for modify mode.
    void dealOnTable() {
        // Zero leaves no human seat; the exit test relies on this to see Modify stay off.
        g.humanSeatPlusOne = 0;
        g.dealer = West;
        test::SetHands(g, kDeal);
        // The written file is the baseline that refused commits must leave byte for byte
        // unchanged.
        ASSERT_TRUE(WriteLastDeal(s).ok());
        // Only the face pictures, indices below kFirstBack, are shown so that Modify has visible
        // cards to drag.
        for (int i = 0; i < kFirstBack; ++i) s.table.cards[i].visible = true;
    }
};

TEST_F(Editor, EditLaysTheFacesInFourSuitPiles) {
    // Leftovers from an earlier deal (a call in the last auction slot, a played trick, a deal from
    // a file, play running) that Edit must clear.
    g.auction[kMaxCalls].seat = South;
    g.trickRecords[12].rankBySeat[East] = 4;
    g.dealFromPbn = true;
    s.run.playStopped = false;
    // Edit must advance each run counter by exactly one, which is how running auction and play
    // loops are told to stop.
    const int auctionRun = s.run.auctionRun, playRun = s.run.playRun;
    Edit(s);
    const HandEditor& ed = s.editor;
    EXPECT_TRUE(ed.open);
    EXPECT_EQ(ed.editSeat, West);
    EXPECT_EQ(ed.editCardsPerSeat, (std::array<int, 4>{0, 0, 0, 0}));
    const TableModel& t = s.table;
    for (int i = 0; i < kFirstBack; ++i) {
        // Face i lies on the pile of suit i / 13; for example i = 14 sits at trickSpot[1].
        const TablePoint& spot = s.geometry.trickSpot[i / 13];
        EXPECT_TRUE(t.cards[i].visible && t.cards[i].enabled) << i;
        EXPECT_EQ(t.cards[i].rect.top, spot.top) << i;
        EXPECT_EQ(t.cards[i].rect.left, spot.left) << i;
        EXPECT_TRUE(ed.cardFree[i]);
    }
    // The backs, from kFirstBack up to kCardPictures, are neither shown nor clickable while
    // editing.
    for (int i = kFirstBack; i < kCardPictures; ++i)
        EXPECT_FALSE(t.cards[i].visible || t.cards[i].enabled) << i;
    for (Seat seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(t.handAreaShown[seat] && t.handAreaEnabled[seat]);
        EXPECT_TRUE(t.seatButtons[seat].enabled);
        EXPECT_TRUE(t.seatLabels[seat].visible);
    }
    EXPECT_FALSE(t.tableAreaEnabled);
    // While the editor is open only Human stays available among these commands.
    for (const char* off : {"Bid", "Edit", "Deal", "Conditioned", "ReDeal", "Play", "Modify",
                            "TopDown", "LargeSmall"})
        EXPECT_FALSE(c.button(off)) << off;
    EXPECT_TRUE(c.button("Human"));
    EXPECT_EQ(g.helpKey, "EDIT HAND");
    EXPECT_TRUE(s.run.playStopped);
    EXPECT_EQ(s.run.auctionRun, auctionRun + 1);
    EXPECT_EQ(s.run.playRun, playRun + 1);
    EXPECT_TRUE(g.auction[kMaxCalls].vacant());
    EXPECT_EQ(g.trickRecords[12].rankBySeat[East], -1);
    EXPECT_FALSE(g.dealFromPbn);
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(CardsHeld(g, seat), 0);
}

// While distributingCards is set Edit returns without opening the editor or showing any hand area.
TEST_F(Editor, EditWaitsWhileTheCardsAreDealtOut) {
    s.run.distributingCards = true;
    Edit(s);
    EXPECT_FALSE(s.editor.open);
    EXPECT_FALSE(s.table.handAreaShown[North]);
}

TEST_F(Editor, ChoosingASeatMarksItsLabel) {
    Edit(s);
    EditorChooseSeat(s, East);
    EXPECT_EQ(s.editor.editSeat, East);
    // Only the selected seat's label takes 0xFF0000; the others go back to the table colour, and
    // choosing North after East moves the mark.
    for (Seat seat = 0; seat < 4; ++seat)
        EXPECT_EQ(s.table.seatLabels[seat].backColor,
                  seat == East ? 0xFF0000u : s.table.tableColor);
    EditorChooseSeat(s, North);
    EXPECT_EQ(s.table.seatLabels[East].backColor, s.table.tableColor);
    EXPECT_EQ(s.table.seatLabels[North].backColor, 0xFF0000u);
}

TEST_F(Editor, CardsGoToTheSelectedSeatInRankOrder) {
    Edit(s);
    // South holds the spade 3, the heart king and the club ace; the spade ace given next is placed
    // ahead of the 3 by rank.
    give(South, "3.K..A");
    EditorGiveCard(s, ImageOf(Spades, Ace));
    EXPECT_EQ(HandText(g, South), "A3.K..A");
    EXPECT_EQ(s.editor.editCardsPerSeat[South], 4);
    EXPECT_FALSE(s.editor.cardFree[ImageOf(Spades, Ace)]);
    // The card lies in South's hand, no longer on the pile.
    const Rect& ace = s.table.cards[ImageOf(Spades, Ace)].rect;
    // The given card's rectangle has moved away from the spade pile.
    EXPECT_NE(ace.top, s.geometry.trickSpot[Spades].top);
}

TEST_F(Editor, AFourteenthCardIsRefused) {
    const char* english = " has already 13 cards !";
    struct Case {
        Language lang;
        const char* text;
        bool byDrop;
    };
    // Each language is checked, and English by both routes, since the button and the drop both
    // count the seat's cards.
    const Case cases[] = {{Language::English, english, false},
                          {Language::English, english, true},
                          {Language::French, " a déjà 13 cartes !", true},
                          {Language::Italian, " ha già 13 carte !", false}};
    for (const Case& k : cases) {
        // A fresh session per case keeps exactly one message in the view, the one from this case.
        test::TestSession fresh;
        Session& x = fresh.s;
        x.settings.language = k.lang;
        Edit(x);
        EditorChooseSeat(x, South);
        for (int card : Cards(kDeal[South])) EditorGiveCard(x, card);
        const int fourteenth = ImageOf(Hearts, Ace);
        if (k.byDrop)
            DropOnHandArea(x, fourteenth, South);
        else
            EditorGiveCard(x, fourteenth);
        ASSERT_EQ(fresh.view.messages.size(), 1u);
        EXPECT_EQ(fresh.view.messages[0].first, x.words().seatNames[South] + k.text);
        EXPECT_EQ(fresh.view.messages[0].second, "Quorvantile V5.0");
        // The refused card stays free on its pile and South keeps 13.
        EXPECT_TRUE(x.editor.cardFree[fourteenth]);
        EXPECT_EQ(x.editor.editCardsPerSeat[South], 13);
    }
}

TEST_F(Editor, ACardAlreadyGivenIsNotGivenAgainByADrop) {
    Edit(s);
    give(North, "A...");
    // The spade ace already belongs to North, so the drop on East moves nothing and shows no
    // message.
    DropOnHandArea(s, ImageOf(Spades, Ace), East);
    EXPECT_EQ(CardsHeld(g, East), 0);
    EXPECT_EQ(HandText(g, North), "A...");
    EXPECT_EQ(s.editor.editCardsPerSeat, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_TRUE(ts.view.messages.empty());
}

TEST_F(Editor, RandomFillsTheSeatAndClosesItsArea) {
    Edit(s);
    // East gets nine spades by hand; EditorRandom must complete the seat to 13 and keep those nine
    // at the front.
    give(East, "AKQJT9876....");
    EditorRandom(s);
    EXPECT_EQ(s.editor.editCardsPerSeat[East], 13);
    EXPECT_EQ(CardsHeld(g, East), 13);
    EXPECT_EQ(HandText(g, East).substr(0, 9), "AKQJT9876");
    // A full seat's area stays shown but stops taking cards, while the other seats' areas stay
    // open.
    EXPECT_FALSE(s.table.handAreaEnabled[East]);
    EXPECT_TRUE(s.table.handAreaShown[East]);
    EXPECT_TRUE(s.table.handAreaEnabled[North]);
    // The draw count is kept to prove that a second EditorRandom on a full seat draws nothing from
    // the generator.
    const auto draws = s.rng.draws();
    EditorRandom(s);  // a full seat gets nothing
    EXPECT_EQ(s.rng.draws(), draws);
    EXPECT_EQ(s.editor.cardsGiven(), 13);
    // Reset opens the area again and gives the cards back to the piles.
    EditorReset(s);
    EXPECT_TRUE(s.table.handAreaEnabled[East]);
    EXPECT_EQ(CardsHeld(g, East), 0);
    for (int i = 0; i < kFirstBack; ++i) {
        EXPECT_TRUE(s.editor.cardFree[i]);
        EXPECT_EQ(s.table.cards[i].rect.left, s.geometry.trickSpot[i / 13].left) << i;
    }
}

TEST_F(Editor, ResetGivesBackOnlyTheSelectedSeat) {
    Edit(s);
    give(North, kDeal[North]);
    give(West, kDeal[West]);
    // The last give left West selected, so only West's hand is cleared and its lengths by slot go
    // back to zero.
    EditorReset(s);  // West
    EXPECT_EQ(CardsHeld(g, West), 0);
    EXPECT_EQ(g.lengthBySlot[West], (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(HandText(g, North), kDeal[North]);
    for (int card : Cards(kDeal[West])) {
        EXPECT_TRUE(s.editor.cardFree[card]);
        EXPECT_EQ(s.table.cards[card].rect.top, s.geometry.trickSpot[card / 13].top);
    }
    for (int card : Cards(kDeal[North])) EXPECT_FALSE(s.editor.cardFree[card]);
    EXPECT_EQ(s.editor.editCardsPerSeat, (std::array<int, 4>{13, 0, 0, 0}));
}

// The 52nd card commits the deal whichever way it arrives. A fresh session per route starts with
// no last-deal file and edited deal number 6, so the commit must give "edit hand n.7", write the
// file, enable Bid and hide every hand area.
TEST_F(Editor, TheFiftySecondCardCommitsByEveryRoute) {
    enum Route { Button, Random, Drop };
    for (Route route : {Button, Random, Drop}) {
        test::TestSession fresh;
        Session& x = fresh.s;
        x.game.editedDealNumber = 6;
        x.game.dealer = West;
        Edit(x);
        for (Seat seat : {North, East, South}) {
            EditorChooseSeat(x, seat);
            for (int card : Cards(kDeal[seat])) EditorGiveCard(x, card);
        }
        EditorChooseSeat(x, West);
        const auto west = Cards(kDeal[West]);
        // The condition k + 1 < size gives West all but its last card, leaving the deal one short.
        for (size_t k = 0; k + 1 < west.size(); ++k) EditorGiveCard(x, west[k]);
        ASSERT_TRUE(x.editor.open);
        // With 51 cards placed nothing has been committed, so the last-deal file does not exist
        // yet.
        ASSERT_FALSE(std::filesystem::exists(x.paths.lastDealFile()));
        if (route == Button) EditorGiveCard(x, west.back());
        if (route == Random) EditorRandom(x);
        if (route == Drop) DropOnHandArea(x, west.back(), West);
        EXPECT_FALSE(x.editor.open) << route;
        EXPECT_EQ(x.game.dealName, "edit hand n.7") << route;
        EXPECT_EQ(x.game.editedDealNumber, 7);
        // The committed file begins with " E", the same prefix as the edited deal's short name.
        EXPECT_EQ(FileText(x.paths.lastDealFile()).substr(0, 2), " E") << route;
        EXPECT_TRUE(x.commands.button("Bid")) << route;
        EXPECT_EQ(HandText(x.game, West), kDeal[West]) << route;
        for (Seat seat = 0; seat < 4; ++seat)
            EXPECT_FALSE(x.table.handAreaShown[seat] || x.table.handAreaEnabled[seat]);
        EXPECT_EQ(x.table.buttonPicture["Modify"], 8);
    }
}

// In a rubber an edited deal starts at the rubber's vulnerability, whatever the
// deal before was played at; the seat buttons show it and change it for this deal.
TEST_F(Editor, AnEditedDealOfARubberStartsAtTheRubbersVulnerability) {
    // The rubber has given East-West a game while the loaded deal had everyone vulnerable; Edit
    // replaces that with the rubber's state, North-South not vulnerable and East-West vulnerable,
    // shown as "E-W".
    s.score.rubber.gameEW = true;
    g.seatNotVulnerable = {false, false, false, false};  // a game from a file, at All
    Edit(s);
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(s.table.status[PanelVulnerability], "E-W");
    // The North seat button makes North-South vulnerable too, so after the commit all four seats
    // are vulnerable.
    Command1_Click(s, North);
    // Giving all four hands places the 52nd card, which commits the deal and writes the file.
    for (Seat seat = 0; seat < 4; ++seat) give(seat, kDeal[seat]);
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_NE(FileText(s.paths.lastDealFile()).find("vulnerable\r\nvulnerable\r\n"),
              std::string::npos)
        << "the deal is committed at the vulnerability chosen";
    EXPECT_FALSE(s.score.rubber.gameNS) << "the buttons change no game of the rubber";

    // Outside the rubber the editor keeps the vulnerability in hand.
    s.settings.duplicateMode = true;
    g.seatNotVulnerable = {true, true, true, true};
    Edit(s);
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(Editor, TwoEditedDealsGetConsecutiveNumbers) {
    g.editedDealNumber = 11;
    // Starting from 11, each commit takes the next number, giving names n.12 then n.13 and short
    // names " E12" then " E13".
    for (int n : {12, 13}) {
        Edit(s);
        for (Seat seat = 0; seat < 4; ++seat) give(seat, kDeal[seat]);
        EXPECT_EQ(g.dealName, "edit hand n." + std::to_string(n));
        EXPECT_EQ(g.dealShortName, " E" + std::to_string(n));
    }
}

TEST_F(Editor, ExitWritesNothingAndLeavesModifyOff) {
    dealOnTable();
    const std::string before = FileText(s.paths.lastDealFile());
    // Exit must leave both deal counters untouched, since no deal is committed.
    const int edited = g.editedDealNumber, sum = g.dealNumberSum;
    Edit(s);
    giveAllButOne();
    EditorExit(s);
    EXPECT_FALSE(s.editor.open);
    EXPECT_EQ(FileText(s.paths.lastDealFile()), before);
    EXPECT_EQ(g.editedDealNumber, edited);
    EXPECT_EQ(g.dealNumberSum, sum);
    for (const char* on : {"Deal", "Conditioned", "ReDeal", "Edit", "Human", "TopDown",
                           "LargeSmall", "LoadPBN", "SavePBN"})
        EXPECT_TRUE(c.button(on)) << on;
    // Bid stays off because the deal was never completed.
    EXPECT_FALSE(c.button("Bid"));
    // No human seat: the partial hands could be neither shown nor completed.
    EXPECT_FALSE(c.button("Modify"));
    const TableModel& t = s.table;
    for (int i = 0; i < kFirstBack; ++i) EXPECT_FALSE(t.cards[i].visible) << i;
    // The 52 backs lie in a pack from packLeft, each one packStep further; for example back k = 3
    // sits at packLeft + 3 * packStep.
    for (int k = 0; k < 52; ++k) {
        const CardPicture& back = t.cards[kFirstBack + k];
        EXPECT_TRUE(back.visible);
        EXPECT_EQ(back.rect.left, s.geometry.packLeft + k * s.geometry.packStep);
    }
    for (Seat seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(t.handAreaShown[seat] || t.handAreaEnabled[seat]);
        EXPECT_FALSE(t.seatButtons[seat].enabled);
    }
    EXPECT_EQ(CardsHeld(g, North), 13);  // the partial hands stay
}

TEST_F(Editor, CommitSortsTheSlotsByLength) {
    // West is given as an empty string.
    test::SetHands(g, {"32.AKQJ.AKQJ.AKQ", "AKQ.T987.T987.JT", "JT9.6543.654.987", ""});
    // The hands as the editor leaves them: lengths by suit in the identity order.
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            // suitOrder and slotOfSuit both start as the identity, and the loop below counts each
            // suit's held cards, stopping at the first empty place or at 13.
            g.suitOrder[seat][suit] = g.slotOfSuit[seat][suit] = suit;
            int n = 0;
            while (n < 13 && g.hands[seat][suit][n].has()) ++n;
            g.lengthBySlot[seat][suit] = n;
        }
    ASSERT_TRUE(CommitEditedDeal(s));
    struct Expected {
        Seat seat;
        std::array<int, 4> order, lengths;
    };
    // Slots are ordered by falling length, and equal lengths keep the suit order: North's hearts 4
    // and diamonds 4 come before clubs 3 and spades 2, and South's spades, diamonds and clubs,
    // three each, follow hearts in that order.
    const Expected cases[] = {
        {North, {Hearts, Diamonds, Clubs, Spades}, {4, 4, 3, 2}},
        {East, {Hearts, Diamonds, Spades, Clubs}, {4, 4, 3, 2}},
        {South, {Hearts, Spades, Diamonds, Clubs}, {4, 3, 3, 3}},
    };
    for (const Expected& e : cases) {
        EXPECT_EQ(g.suitOrder[e.seat], e.order) << e.seat;
        EXPECT_EQ(g.lengthBySlot[e.seat], e.lengths) << e.seat;
        // slotOfSuit must be the inverse of suitOrder: the suit put in slot k maps back to k.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(g.slotOfSuit[e.seat][g.suitOrder[e.seat][k]], k);
    }
}

TEST_F(Editor, CommitRefusesHandsThatAreNotTheWholeDeck) {
    dealOnTable();
    const std::string before = FileText(s.paths.lastDealFile());
    const int edited = g.editedDealNumber;
    // Bid is switched off first so the test can see that a refused commit does not turn it back
    // on.
    DisableBidCommand(c);
    // The card at index 2 is copied over index 3, so one club appears twice and the one at index 3
    // is lost from the deck.
    g.hands[West][Clubs][3] = g.hands[West][Clubs][2];  // one club twice, another missing
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        s.settings.language = lang;
        EXPECT_FALSE(CommitEditedDeal(s));
    }
    // One message per language, in the order the languages were set.
    EXPECT_EQ(texts(), (std::vector<std::string>{"the deal does not hold 52 different cards",
                                                 "la donne ne contient pas 52 cartes différentes",
                                                 "la mano non contiene 52 carte diverse"}));
    EXPECT_EQ(g.editedDealNumber, edited);
    EXPECT_EQ(FileText(s.paths.lastDealFile()), before);
    EXPECT_FALSE(c.button("Bid"));
}

TEST_F(Editor, ModifyOnOpensTheFacesToDrags) {
    dealOnTable();
    // Modify switches the mode on in both the editor and the card input, sets its caption and help
    // key, and leaves Modify as the only command on apart from the LoadPBN menu entry.
    Modify(s);
    EXPECT_TRUE(s.editor.modifyMode);
    EXPECT_TRUE(s.cardInput.modifyMode);
    EXPECT_EQ(s.table.caption, " click Modify to continue");
    EXPECT_EQ(s.table.status[PanelAnnouncement], " click Modify to continue");
    EXPECT_EQ(g.helpKey, "MODIFY");
    EXPECT_EQ(s.table.buttonPicture["Modify"], 24);
    EXPECT_TRUE(c.button("Modify"));
    for (const char* off : {"Bid", "Edit", "Deal", "Conditioned", "ReDeal", "Play", "Human",
                            "TopDown", "LargeSmall", "LoadPBN", "SavePBN"})
        EXPECT_FALSE(c.button(off)) << off;
    EXPECT_TRUE(c.menu("mnuLoadPBN"));
    for (Seat seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(s.table.seatButtons[seat].enabled);
        // Seat buttons stay usable but no hand area takes drops until a card is picked up.
        EXPECT_FALSE(s.table.handAreaEnabled[seat]);
    }
    for (int i = 0; i < kFirstBack; ++i) EXPECT_TRUE(s.table.cards[i].enabled);
}

TEST_F(Editor, ADragInModifyModeShowsTheOtherThreeAreasAndTheDropMovesTheCard) {
    dealOnTable();
    Modify(s);
    const int ace = ImageOf(Spades, Ace);
    // In modify mode the press starts a drag: the holder North is found, its own area is hidden
    // and the other three are offered.
    EXPECT_TRUE(PressCardPicture(s, ace, true, s.cardInput.modifyMode));
    EXPECT_EQ(s.editor.modifySourceSeat, North);
    EXPECT_FALSE(s.table.handAreaShown[North]);
    for (Seat seat : {East, South, West})
        EXPECT_TRUE(s.table.handAreaShown[seat] && s.table.handAreaEnabled[seat]);
    // The drop moves the ace from North to East, updates both spade lengths and hides all four
    // areas again.
    DropOnHandArea(s, ace, East);
    EXPECT_EQ(HandText(g, North), "KQJT98.AKQ.2.32");
    EXPECT_EQ(HandText(g, East), "A7.J9.AKQJT9.AKQJ");
    EXPECT_EQ(g.length(North, Spades), 6);
    EXPECT_EQ(g.length(East, Spades), 2);
    for (Seat seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(s.table.handAreaShown[seat] || s.table.handAreaEnabled[seat]);
}

TEST_F(Editor, ModifyDropsThatChangeNothing) {
    dealOnTable();
    Modify(s);
    // On the holder's own area (still shown from an earlier drag).
    PressCardPicture(s, ImageOf(Hearts, Ten), false, true);
    // The source seat is South, so a drop on South's own area changes no hand and no length.
    ASSERT_EQ(s.editor.modifySourceSeat, South);
    DropOnHandArea(s, ImageOf(Hearts, Ten), South);
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(HandText(g, seat), kDeal[seat]);
    EXPECT_EQ(g.length(South, Hearts), 5);
    // With no holder: a card that no hand holds.
    TakeOutCard(g, North, Clubs, 12);
    PressCardPicture(s, ImageOf(Clubs, 12), false, true);
    EXPECT_EQ(s.editor.modifySourceSeat, NoSeat);
    DropOnHandArea(s, ImageOf(Clubs, 12), North);
    EXPECT_EQ(HandText(g, North), "AKQJT98.AKQ.2.3");
    for (Seat seat : {East, South, West}) EXPECT_EQ(HandText(g, seat), kDeal[seat]);
}

TEST_F(Editor, LeavingModifyModeNeedsThirteenCardsEverywhere) {
    dealOnTable();
    const std::string before = FileText(s.paths.lastDealFile());
    const int edited = g.editedDealNumber;
    Modify(s);
    // South's six of hearts and seven of hearts go to North: North 15, South 11.
    for (int card : {ImageOf(Hearts, 8), ImageOf(Hearts, 7)}) {
        PressCardPicture(s, card, true, true);
        DropOnHandArea(s, card, North);
    }
    // Modify checks every seat before leaving. Here it shows two messages for North and one for
    // South, stays in modify mode and writes nothing.
    Modify(s);
    const std::string n = s.words().seatNames[North], so = s.words().seatNames[South];
    EXPECT_EQ(texts(),
              (std::vector<std::string>{n + " has too many cards !", n + " has too many cards !",
                                        so + " has too few cards !"}));
    EXPECT_TRUE(s.editor.modifyMode);
    EXPECT_TRUE(s.cardInput.modifyMode);
    EXPECT_EQ(g.editedDealNumber, edited);
    EXPECT_EQ(FileText(s.paths.lastDealFile()), before);
    EXPECT_EQ(s.table.caption, " click Modify to continue");
    // One card back: North 14, South 12 gives one message for each.
    ts.view.messages.clear();
    PressCardPicture(s, ImageOf(Hearts, 8), true, true);
    DropOnHandArea(s, ImageOf(Hearts, 8), South);
    Modify(s);
    EXPECT_EQ(texts(),
              (std::vector<std::string>{n + " has too many cards !", so + " has too few cards !"}));
    EXPECT_TRUE(s.editor.modifyMode);
}

TEST_F(Editor, LeavingModifyModeMakesANewEditedDeal) {
    dealOnTable();
    g.editedDealNumber = 3;
    g.firstCaller = North;
    Modify(s);
    // The spade ace goes from North to South and a heart goes from South to North, so every seat
    // is back at 13 and leaving Modify commits.
    const int ace = ImageOf(Spades, Ace), five = ImageOf(Hearts, 9);
    PressCardPicture(s, ace, true, true);
    DropOnHandArea(s, ace, South);
    PressCardPicture(s, five, true, true);
    DropOnHandArea(s, five, North);
    Modify(s);
    EXPECT_TRUE(ts.view.messages.empty());
    EXPECT_FALSE(s.editor.modifyMode);
    EXPECT_FALSE(s.cardInput.modifyMode);
    // The new number follows the edited deal number 3.
    EXPECT_EQ(g.dealName, "edit hand n.4");
    EXPECT_EQ(FileText(s.paths.lastDealFile()).substr(0, 2), " E");
    const Words& w = s.words();
    // The panel names dealer West and the first caller North, and the caption is the program title
    // followed by the same text.
    const std::string panel =
        w.dealerWord + w.seatNames[West] + " - " + w.seatNames[North] + w.toCallWord;
    EXPECT_EQ(s.table.caption, "Quorvantile V5.0 - " + panel);
    EXPECT_EQ(s.table.status[PanelAnnouncement], panel);
    EXPECT_EQ(s.table.buttonPicture["Modify"], 8);
    EXPECT_EQ(HandText(g, North), "KQJT98.AKQ5.2.32");
    EXPECT_EQ(HandText(g, South), "A65432.T876..T98");
    for (int i = 0; i < kFirstBack; ++i) EXPECT_FALSE(s.table.cards[i].enabled);
    EXPECT_TRUE(c.button("Bid"));
    // The commit enables Bid but does not give back Deal.
    EXPECT_FALSE(c.button("Deal"));  // not given back by the commit
}

TEST_F(Editor, ACommitEndsModifyMode) {
    dealOnTable();
    Modify(s);
    ASSERT_TRUE(s.cardInput.modifyMode);
    // A game loaded meanwhile goes through the commit.
    ASSERT_TRUE(CommitEditedDeal(s));
    EXPECT_FALSE(s.editor.modifyMode);
    EXPECT_FALSE(s.cardInput.modifyMode);
    // The next Modify switches the mode on again.
    Modify(s);
    EXPECT_TRUE(s.editor.modifyMode);
    // And a left press picks a card again once it is off.
    ASSERT_TRUE(CommitEditedDeal(s));
    // With modify mode off, a left press no longer starts a drag and returns false.
    EXPECT_FALSE(PressCardPicture(s, ImageOf(Clubs, 4), true, s.cardInput.modifyMode));
}

TEST_F(Editor, InModifyModeALongSuitStaysInsideItsArea) {
    s.settings.cardsTopDown = true;
    // The layout is made again because SetUp placed the cards before cardsTopDown was set.
    SetPositions(SceneOf(s), WindowMetrics{});
    dealOnTable();
    Modify(s);
    // East takes six hearts from South and West: 8 hearts, spades a singleton.
    for (int card : Cards(".T87654..")) {
        PressCardPicture(s, card, true, true);
        DropOnHandArea(s, card, East);
    }
    ASSERT_EQ(g.length(East, Hearts), 8);
    const Rect& top = s.table.cards[ImageOf(Hearts, Jack)].rect;
    const Rect& bottom = s.table.cards[ImageOf(Hearts, 10)].rect;  // the four
    // The step between cards is rounded: a few twips more than the span at most.
    EXPECT_LE(bottom.top + bottom.height - top.top, s.geometry.suitColumnSpan + 7)
        << "the eighth heart runs out of East's area";
}

}  // namespace
}  // namespace quorv
