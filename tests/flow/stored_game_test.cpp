/*
 * Checks the restoring of a game stored in the selected PBN file onto the table, and the showing
 * of its result, on the ComparisonTest fixture. WithAuction builds one board's text: fixed Board,
 * Dealer N, Vulnerable and Deal tags, then the declarer, contract, extra tags, the Auction tag
 * with its calls and optional play lines. The last test sets different hands and expects the
 * restore to be refused, with the game unchanged.
 */
#include "flow/stored_game.h"

#include "comparison_fixture.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

using StoredGameTest = ComparisonTest;

std::string WithAuction(const std::string& declarer, const std::string& contract,
                        const std::string& tags, const std::string& auction,
                        const std::string& play = "") {
    return "[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"{DEAL}\"]\n"
           "[Declarer \"" +
           declarer + "\"]\n[Contract \"" + contract + "\"]\n" + tags + "[Auction \"N\"]\n" +
           auction + "\n" + play;
}

TEST_F(StoredGameTest, AuctionIntoTheLastCallsByItsCodes) {
    // The six calls run North 1S, East pass, South 2S, West pass, North pass, East pass. So
    // North's last call is a pass, East's second pass is stored as RepeatedPass, and South's is
    // 2S.
    UseFile({WithAuction("N", "2S", "[Result \"8\"]\n", "1S Pass 2S Pass\nPass Pass")}, 0);
    s.settings.language = Language::French;
    ASSERT_TRUE(RestoreGame(s));
    EXPECT_EQ(g.callCount, 6);
    EXPECT_EQ(g.lastCallBySeat[North], P);
    EXPECT_EQ(g.lastCallBySeat[East], Call::RepeatedPass());
    EXPECT_EQ(g.lastCallBySeat[South], B(2, S));
    EXPECT_EQ(g.auction[2].call(), B(2, S));
    EXPECT_EQ(g.contractText, "2S");
    EXPECT_EQ(s.table.caption, "Contrat: 2S declarant: Nord");
    EXPECT_EQ(s.table.status[PanelAnnouncement], s.table.caption);
    EXPECT_TRUE(t.view.messages.empty());
}

TEST_F(StoredGameTest, EmptyAuctionAndNoPlaySayNoGameInMemory) {
    UseFile({WithAuction("E", "4S", "[Result \"9\"]\n", "*")}, 0);
    s.settings.language = Language::Italian;
    ASSERT_TRUE(RestoreGame(s));
    ASSERT_EQ(t.view.messages.size(), 1u);
    // A "*" auction with no play gives the Italian "no game in memory" message, opened by two
    // newlines.
    EXPECT_EQ(t.view.messages[0].first, "\n\nnessuna partita in memoria");
    EXPECT_EQ(t.view.messages[0].second, "Quorvantile V5.0");
    ShowGameResult(s);
    ASSERT_EQ(t.view.messages.size(), 2u);
    // No play: the panel keeps the caption.
    EXPECT_EQ(s.table.status[PanelAnnouncement], "Contratto: 4S dichiarante: Est");
}

TEST_F(StoredGameTest, PassedOutGameReplaysNothing) {
    UseFile({WithAuction("N", "Pass", "", "Pass Pass Pass Pass")}, 0);
    s.settings.showPlaySummary = true;
    ASSERT_TRUE(RestoreGame(s));
    // The caption of a passed-out game names no declarer, but the panel text after ShowGameResult
    // does. With showPlaySummary on, ShowGameResult asks for the played-cards window with 13
    // tricks.
    EXPECT_EQ(s.table.caption, "Contract: Pass");
    ShowGameResult(s);
    EXPECT_EQ(s.table.status[PanelAnnouncement], "Contract: Pass declarer: North");
    ASSERT_FALSE(t.view.sideWindows.empty());
    EXPECT_EQ(t.view.sideWindows.back(), std::make_pair(SideWindow::PlayedCards, 13));
}

TEST_F(StoredGameTest, StoredPlayReplayedUpToWhereItStops) {
    // East leads hearts, North ruffs each trick; the fourth trick stops after
    // two cards and is not counted.
    const std::string play = "[Play \"E\"]\nHA D2 C2 S2\nHK D3 C3 SA\nHQ D4 C4 SK\nHJ D5 - -\n";
    // North ruffs each of the first three tricks, so NS gets 3 tricks and North's spades drop to
    // 10. The contract 4SXX with a Result of 13 shows as 4SXX+3, since 13 - 10 = 3.
    UseFile({WithAuction("N", "4SXX", "[Result \"13\"]\n[Score \"NS 1520\"]\n",
                         "4S X XX Pass\nPass Pass", play)},
            0);
    ASSERT_TRUE(RestoreGame(s));
    ShowGameResult(s);
    EXPECT_TRUE(g.doubled);
    EXPECT_TRUE(g.redoubled);
    EXPECT_EQ(g.tricksNS, 3);
    EXPECT_EQ(g.tricksEW, 0);
    EXPECT_EQ(g.trickRecords[0].winningSeat, North);
    EXPECT_EQ(g.trickRecords[0].suitLed, Hearts);
    EXPECT_EQ(g.lengthInPlay(North, Spades), 10);
    // Result wins over Score.
    EXPECT_EQ(s.table.status[PanelAnnouncement], " result: 4SXX+3  score: NS 1520 ");
}

TEST_F(StoredGameTest, ContractTextsReadForTheReplay) {
    // The lowercase "3nt" is read as 3NT undoubled; with no trumps, East's heart ace beats the
    // others' two of diamonds, clubs and spades.
    UseFile({WithAuction("N", "3nt", "[Result \"9\"]\n", "3NT Pass Pass Pass",
                         "[Play \"E\"]\nHA D2 C2 S2\n")},
            0);
    ASSERT_TRUE(RestoreGame(s));
    ShowGameResult(s);
    EXPECT_EQ(g.contract, B(3, NT));
    EXPECT_FALSE(g.doubled);
    // Notrump: the heart ace holds the trick.
    EXPECT_EQ(g.trickRecords[0].winningSeat, East);
    EXPECT_EQ(g.tricksEW, 1);
}

TEST_F(StoredGameTest, AnotherDealIsNoStoredGame) {
    UseFile({WithAuction("N", "2S", "", "Pass Pass Pass Pass")}, 0);
    // SetHands puts a different deal on the table than the stored one. Both calls must refuse it,
    // and the unchanged Fingerprint shows nothing on the table was altered.
    SetHands(g, {"..AKQJT98765432.", ".AKQJT98765432..", "AKQJT98765432...", "...AKQJT98765432"});
    const std::string before = Fingerprint(g);
    EXPECT_FALSE(SelectedGameOnTable(s));
    EXPECT_FALSE(RestoreGame(s));
    EXPECT_EQ(Fingerprint(g), before);
}

}  // namespace
}  // namespace quorv
