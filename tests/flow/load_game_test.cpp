#include "flow/load_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/pbn_fixture.h"
#include "files/pbn_save.h"
#include "flow/pbn_log_writer.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace quorv::test;

namespace {

constexpr const char* kDeal =
    "N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932";

struct LoaderTest : ::testing::Test {
    TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;

    void Open(std::string text) {
        s.pbn.store.read(std::move(text), true);
        s.pbn.list = ScanGames(s.pbn.store);
    }
    void OpenFixture(const char* name) {
        Open(ReadAll(std::filesystem::path(QUORV_FIXTURES) / "pbn" / name));
    }
    bool Load(int index) {
        s.pbn.selectedGameIndex = index;
        return LoadGame(s);
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> m;
        for (auto& [text, title] : t.view.messages) m.push_back(text);
        t.view.messages.clear();
        return m;
    }
};

}  // namespace

TEST_F(LoaderTest, DealerTagAndDealSeat) {
    Open(std::string("[Dealer \"E\"]\n[Vulnerable \"All\"]\n[Deal \"") + kDeal +
         "\"]\n[Declarer \"S\"]\n[Contract \"4S\"]\n[Result \"10\"]\n[Auction \"E\"]\n"
         "Pass 1S Pass 4S\nPass Pass Pass\n");
    ASSERT_TRUE(Load(0));
    // The Deal's first seat places the hands; the Dealer tag's seat deals and calls first.
    EXPECT_EQ(g.dealer, East);
    EXPECT_EQ(g.pendingDealer, East);
    EXPECT_EQ(g.pendingFirstCaller, East);
    EXPECT_EQ(g.firstCaller, East);
    EXPECT_TRUE(g.dealFromPbn);
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(g.dealShortName.substr(0, 2), " E");
    EXPECT_EQ(g.hands[North][Spades][0], 5);  // the 9
    EXPECT_EQ(g.auction[1].seat, South);
    EXPECT_EQ(g.auction[1].call(), Call::Bid(1, 1));
    EXPECT_TRUE(g.auction[7].vacant());
    EXPECT_FALSE(s.commands.button("Bid"));
    EXPECT_TRUE(s.commands.button("ReDeal"));

    PbnLog log{[] { return std::string("2026.12.14"); }};
    log.appendDeal(s);
    EXPECT_NE(ReadAll(s.paths.pbnLog()).find("[Dealer \"E\"]"), std::string::npos);
}

TEST_F(LoaderTest, WrittenLogReadsBackTheSameGame) {
    MakeDeal(g, West);
    g.seatNotVulnerable = {true, false, true, false};
    MakeAuction(s, West,
                {Call::Pass(), Call::Bid(1, 0), Call::Pass(), Call::Bid(3, 0), Call::Double(),
                 Call::Redouble(), Call::Pass(), Call::Pass(), Call::Pass()});
    SetContract(g, 3, 0, North, 2);
    MakePlay(g, 37);
    g.tags.playerNames = {"N \"q\"", "E", "S", "W\\"};
    Game written = g;
    PbnLog log{[] { return std::string("2026.12.14"); }};
    log.appendDeal(s);

    g = Game{};
    g.resetForStartup();
    Open(ReadAll(s.paths.pbnLog()));
    ASSERT_EQ(s.pbn.list.rows.size(), 1u);
    ASSERT_TRUE(Load(0));
    EXPECT_TRUE(Messages().empty());
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (int k = 0; k < 13; ++k)
                EXPECT_TRUE(g.hands[seat][suit][k].same(written.hands[seat][suit][k]));
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(g.auction[n].seat, written.auction[n].seat) << n;
        EXPECT_EQ(g.auction[n].call(), written.auction[n].call()) << n;
    }
    for (int tr = 0; tr < 13; ++tr) {
        EXPECT_EQ(g.trickRecords[tr].suitBySeat, written.trickRecords[tr].suitBySeat) << tr;
        EXPECT_EQ(g.trickRecords[tr].rankBySeat, written.trickRecords[tr].rankBySeat) << tr;
    }
    EXPECT_EQ(g.tags.playerNames, written.tags.playerNames);
    EXPECT_EQ(g.contract, written.contract);
    EXPECT_TRUE(g.redoubled);
    EXPECT_EQ(g.declarerSeat, North);
    EXPECT_EQ(g.seatNotVulnerable, written.seatNotVulnerable);
}

TEST_F(LoaderTest, RefusedDealsChangeNothing) {
    MakeDeal(g, South);
    g.tags.playerNames[West] = "before";
    g.seatNotVulnerable = {true, true, true, true};
    Game before = g;
    OpenFixture("bad_inputs.pbn");
    struct Row {
        int game;
        std::vector<std::string> messages;
    };
    for (const Row& r :
         {Row{0, {"not enough cards !", "no deal!"}}, Row{1, {"not enough cards !", "no deal!"}},
          Row{2, {"not enough cards !", "no deal!"}},
          Row{3, {"not enough cards !", "not enough cards !", "no deal!"}}}) {
        EXPECT_FALSE(Load(r.game));
        EXPECT_EQ(Messages(), r.messages) << r.game;
        EXPECT_EQ(g.deck, before.deck);
        EXPECT_EQ(g.tags.playerNames, before.tags.playerNames);
        EXPECT_EQ(g.pendingDealer, before.pendingDealer);
        EXPECT_EQ(g.pendingFirstCaller, before.pendingFirstCaller);
        EXPECT_EQ(g.seatNotVulnerable, before.seatNotVulnerable);
        EXPECT_TRUE(s.run.playStopped);
        EXPECT_TRUE(s.run.auctionStopped);
    }
}

TEST_F(LoaderTest, SectionsPassOverNotesCommentsAndTables) {
    OpenFixture("bad_inputs.pbn");
    ASSERT_TRUE(Load(4));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(g.tags.playerNames[West], "O\"Hara \\ W");
    EXPECT_EQ(g.pendingFirstCaller, East);
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{true, false, true, false}));
    // 1S 2H 2S, a seat without a call, 4S, and AP's three passes.
    std::vector<std::pair<Seat, Call>> expect{{East, Call::Bid(1, 1)}, {South, Call::Bid(2, 2)},
                                              {West, Call::Bid(2, 1)}, {East, Call::Bid(4, 1)},
                                              {South, Call::Pass()},   {West, Call::Pass()},
                                              {North, Call::Pass()}};
    for (size_t n = 0; n < expect.size(); ++n) {
        EXPECT_EQ(g.auction[n].seat, expect[n].first) << n;
        EXPECT_EQ(g.auction[n].call(), expect[n].second) << n;
    }
    EXPECT_TRUE(g.auction[expect.size()].vacant());
    EXPECT_EQ(g.trickRecords[0].suitBySeat, (std::array<int, 4>{Clubs, Clubs, Clubs, Clubs}));
    EXPECT_EQ(g.trickRecords[1].suitBySeat[West], -1);
    EXPECT_EQ(g.tags.pbnScore, "NS 420");
    EXPECT_NE(s.pbn.annotationText.find("{standalone}"), std::string::npos);
}

TEST_F(LoaderTest, BadCallsAndCardsEndTheirSection) {
    OpenFixture("bad_inputs.pbn");
    ASSERT_TRUE(Load(5));
    auto m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("X"), std::string::npos);
    EXPECT_EQ(g.auction[0].call(), Call::Bid(1, 1));
    EXPECT_EQ(g.auction[1].call(), Call::Double());
    EXPECT_TRUE(g.auction[2].vacant());

    ASSERT_TRUE(Load(6));
    m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("2S"), std::string::npos);
    EXPECT_TRUE(g.auction[2].vacant());

    ASSERT_TRUE(Load(7));
    m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("SA"), std::string::npos);
    EXPECT_EQ(g.trickRecords[0].suitBySeat[East], Clubs);
    EXPECT_EQ(g.trickRecords[1].suitBySeat[East], -1);
}

// Each fault of an [Auction] or [Play] section is reported in the user's
// language, followed by what was read. A play "to be continued" in a later
// game is no fault: its "+" stands in the column of the seat to play next, as
// a "-" stands for a seat without a card.
TEST_F(LoaderTest, SectionFaultsSpeakTheUsersLanguage) {
    const std::string deal = std::string("[Deal \"") + kDeal + "\"]\n";
    const std::string play = deal + "[Declarer \"N\"]\n[Contract \"3NT\"]\n[Play \"E\"]\n";
    // The format's own sample of a game to be continued: 6S by North, East
    // leading, North winning the third trick and leading the fourth.
    const std::string continued =
        "[Deal \"N:AKJT986.QJ3.4.Q6 32.K7654.T93.AJ5 ..AKQJ87652.K943 Q754.AT982..T872\"]\n"
        "[Declarer \"N\"]\n[Contract \"6S\"]\n[Play \"E\"]\n"
        "D3 DA S5 D4\nHK D2 H2 HQ\nH7 D5 H8 HJ\n";
    Open(deal + "[Auction \"N\"]\n1S Q\n\n" + deal + "[Auction \"N\"]\n1S X X Pass\n\n" + deal +
         "[Auction \"N\"]\n1S Pass + 2S\n\n" + play + "C6 C4 C2 C7 C9\n\n" + play + "CZ\n\n" +
         play + "C6 C4 C2 C7\nSA C5 C3 C8\n\n" + play + "CK C4 C2 C7\nD4 D2 DA +\n\n" + play +
         "+\n\n" + continued + "S3 C3 +  SA\n\n" + continued + "+  -  -  SA\n\n" + continued +
         "S3 C3 S7 SA +\n\n" + continued + "+SA\n\n" + continued + "SA+\n\n" + continued +
         "S3 C3 +  SQ\n\n" + continued + "+\nS3 C3 S7 SA\n");
    constexpr int kGames = 15;
    struct Row {
        Language lang;
        std::array<const char*, kGames> messages;  // nullptr: none
    };
    const Row rows[] = {
        {Language::English,
         {"invalid call in the auction: Q", "call not legal in the auction: X",
          "a call after the end of the auction: 2S",
          "more than four cards in a trick: C6 C4 C2 C7 C9", "invalid card in the play: CZ",
          "card not legal in the play: SA", nullptr, nullptr, nullptr, nullptr, nullptr,
          "invalid card in the play: +SA", "invalid card in the play: SA+",
          "card not legal in the play: SQ", nullptr}},
        {Language::French,
         {"enchère non valable dans la séquence : Q", "enchère irrégulière dans la séquence : X",
          "une enchère après la fin de la séquence : 2S",
          "plus de quatre cartes dans une levée : C6 C4 C2 C7 C9",
          "carte non valable dans le jeu de la carte : CZ",
          "carte irrégulière dans le jeu de la carte : SA", nullptr, nullptr, nullptr, nullptr,
          nullptr, "carte non valable dans le jeu de la carte : +SA",
          "carte non valable dans le jeu de la carte : SA+",
          "carte irrégulière dans le jeu de la carte : SQ", nullptr}},
        {Language::Italian,
         {"dichiarazione non valida nella licita: Q", "dichiarazione non regolare nella licita: X",
          "una dichiarazione dopo la fine della licita: 2S",
          "più di quattro carte in una presa: C6 C4 C2 C7 C9", "carta non valida nel gioco: CZ",
          "carta non regolare nel gioco: SA", nullptr, nullptr, nullptr, nullptr, nullptr,
          "carta non valida nel gioco: +SA", "carta non valida nel gioco: SA+",
          "carta non regolare nel gioco: SQ", nullptr}},
    };
    for (const Row& r : rows) {
        s.settings.language = r.lang;
        for (int game = 0; game < kGames; ++game) {
            ASSERT_TRUE(Load(game));
            const char* m = r.messages[game];
            EXPECT_EQ(Messages(), m ? std::vector<std::string>{m} : std::vector<std::string>{})
                << game;
        }
    }
    // The cards before and after the "+" are read as any others, each on its seat.
    ASSERT_TRUE(Load(6));
    EXPECT_EQ(g.trickRecords[0].suitBySeat, (std::array<int, 4>{Clubs, Clubs, Clubs, Clubs}));
    EXPECT_EQ(g.trickRecords[1].suitBySeat, (std::array<int, 4>{-1, Diamonds, Diamonds, Diamonds}));
    EXPECT_EQ(g.trickRecords[1].rankBySeat[West], Ace);
    ASSERT_TRUE(Load(7));
    EXPECT_EQ(g.trickRecords[0].suitBySeat[East], -1);
    constexpr RankIndex Three = 11, Seven = 7;
    const struct {
        int game;
        std::array<int, 4> suits, ranks;  // of the fourth trick, North to West
    } fourth[] = {
        {8, {Spades, Spades, Clubs, -1}, {Ace, Three, Three, -1}},          // S3 C3 +  SA
        {9, {Spades, -1, -1, -1}, {Ace, -1, -1, -1}},                       // +  -  -  SA
        {10, {Spades, Spades, Clubs, Spades}, {Ace, Three, Three, Seven}},  // S3 C3 S7 SA +
        {13, {-1, Spades, Clubs, -1}, {-1, Three, Three, -1}},              // S3 C3 +  SQ
        {14,
         {Spades, Spades, Clubs, Spades},
         {Ace, Three, Three, Seven}},  // "+" alone, then a trick
    };
    for (const auto& f : fourth) {
        ASSERT_TRUE(Load(f.game));
        EXPECT_EQ(g.trickRecords[2].suitBySeat,
                  (std::array<int, 4>{Hearts, Hearts, Diamonds, Hearts}))
            << f.game;
        EXPECT_EQ(g.trickRecords[3].suitBySeat, f.suits) << f.game;
        EXPECT_EQ(g.trickRecords[3].rankBySeat, f.ranks) << f.game;
        EXPECT_EQ(g.trickRecords[4].suitBySeat, (std::array<int, 4>{-1, -1, -1, -1})) << f.game;
    }
}

// A [Deal] value without its first seat takes the dealer still pending; with
// none pending the game is an error and nothing is loaded.
TEST_F(LoaderTest, DealWithoutItsSeatTakesThePendingDealer) {
    Open(std::string("[Deal \"") + "?" + (kDeal + 1) + "\"]\n");
    MakeDeal(g, South);
    const Deck before = g.deck;
    g.pendingDealer = NoSeat;
    EXPECT_FALSE(Load(0));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error in pbn game"});
    EXPECT_EQ(g.deck, before);

    g.pendingDealer = East;
    ASSERT_TRUE(Load(0));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(g.dealer, East);
    EXPECT_EQ(g.pendingDealer, East);
    // The first hand of the value is East's.
    EXPECT_EQ(g.hands[East][Spades][0], 5);  // the nine
}

TEST_F(LoaderTest, RepeatedDealTakesTheNearestEarlierOne) {
    OpenFixture("bad_inputs.pbn");
    ASSERT_TRUE(Load(8));
    EXPECT_EQ(g.pendingDealer, South);  // its Dealer tag
    EXPECT_EQ(g.pendingFirstCaller, South);
    EXPECT_EQ(g.hands[East][Spades][0], Ace);
}

TEST_F(LoaderTest, NeverAFourteenthTrick) {
    std::string text = std::string("[Deal \"") + kDeal +
                       "\"]\n[Declarer \"N\"]\n[Contract \"3NT\"]\n[Play \"E\"]\n";
    for (int i = 0; i < 15; ++i) text += "- - - -\n";
    Open(text);
    ASSERT_TRUE(Load(0));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LoaderTest, LeftOutTagsTakeTheValuesTheRowShows) {
    // The second game repeats nothing: its deal, dealer and vulnerability are
    // the first game's, as its list row shows.
    Open(std::string("[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n[Deal \"") + kDeal +
         "\"]\n[Contract \"4S\"]\n[Declarer \"S\"]\n[Result \"10\"]\n\n"
         "[Contract \"3NT\"]\n[Declarer \"N\"]\n[Result \"8\"]\n\n"
         "[Board \"3\"]\n[Contract \"2H\"]\n");
    ASSERT_EQ(s.pbn.list.rows.size(), 3u);
    EXPECT_EQ(s.pbn.list.rows[1][ColDeal], kDeal);
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(g.contractText, "3NT");
    EXPECT_EQ(g.hands[North][Spades][0], 5);  // the 9
    EXPECT_EQ(g.pendingFirstCaller, East);
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{false, true, false, true}));
    // A row that shows no deal still has none to load.
    Open("[Board \"1\"]\n[Contract \"4S\"]\n\n[Board \"2\"]\n");
    Messages();
    EXPECT_FALSE(Load(1));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"no deal!"}));
}

TEST_F(LoaderTest, NotesAndTornGamesNeverLoadAnotherGamesDeal) {
    const std::string other =
        "N:AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932 982.JT43.Q65.A87";
    Open(std::string("% PBN 1.0\r\n% Quorvantile output\r\n%\r\n") +
         "[Event \"Computer\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Deal \"" + kDeal +
         "\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n\r\n"
         "{ No game }\r\n\r\n"
         "a note of the user's\r\n\r\n"
         "[Event \"Computer\"]\r\n[Site \"Home\"]\r\n[Board \"2\"]\r\n[West \"W1\"]\r\n\r\n"
         "[Event \"Computer\"]\r\n[Board \"3\"]\r\n[Dealer \"E\"]\r\n[Deal \"" +
         other + "\"]\r\n[Declarer \"E\"]\r\n[Contract \"3NT\"]\r\n[Result \"9\"]\r\n\r\n");
    // A block without a tag is no game.
    ASSERT_EQ(s.pbn.list.rows.size(), 3u);
    EXPECT_EQ(std::string(TrimBlanks(s.pbn.list.rows[1][ColBoard])), "2");
    EXPECT_EQ(std::string(TrimBlanks(s.pbn.list.rows[2][ColBoard])), "3");
    // The torn game has no deal of its own, nor a result of the board before.
    ASSERT_TRUE(Load(0));
    Messages();
    EXPECT_FALSE(Load(1));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"no deal!"}));
    ASSERT_TRUE(Load(2));
    EXPECT_EQ(g.contractText, "3NT");
    EXPECT_EQ(g.hands[North][Spades][0], Ace);
}

// Each game has the contract and declarer its file gives it: its Contract
// tag (unless empty or "#"), else its auction's; its Declarer tag, else its
// auction's, else the seat at the right of its play's opening leader; else
// none. Never those of the game loaded before it, whichever seat declared
// that one: no tricks are read from a Result by a borrowed seat. In teams a
// game with no contract cannot stand as the other room.
TEST_F(LoaderTest, AGameHasTheContractAndDeclarerItsFileGivesIt) {
    s.settings.rubberMode = s.settings.mitchellMode = false;
    s.settings.duplicateMode = true;
    const std::string deal = std::string("[Deal \"") + kDeal + "\"]\n";
    const std::string toFourSpades = "[Auction \"N\"]\n1S Pass 4S Pass\nPass Pass\n\n";
    Open("[Board \"1\"]\n[Dealer \"N\"]\n" + deal +
         "[Declarer \"E\"]\n[Contract \"5DX\"]\n[Result \"9\"]\n\n"
         "[Board \"2\"]\n[Dealer \"N\"]\n" +
         deal + "\n" + "[Board \"3\"]\n[Dealer \"N\"]\n" + deal + toFourSpades +
         "[Board \"4\"]\n[Dealer \"W\"]\n" + deal + "[Contract \"3NT\"]\n[Result \"9\"]\n\n" +
         "[Board \"5\"]\n[Dealer \"E\"]\n" + deal + "[Auction \"E\"]\nPass Pass Pass Pass\n\n" +
         "[Board \"6\"]\n[Dealer \"N\"]\n" + deal + "[Declarer \"W\"]\n[Contract \"2H\"]\n" +
         toFourSpades + "[Board \"7\"]\n[Dealer \"N\"]\n" + deal +
         "[Declarer \"N\"]\n[Contract \"4S\"]\n[Result \"10\"]\n\n" +
         "[Board \"8\"]\n[Dealer \"N\"]\n" + deal +
         "[Contract \"4S\"]\n[Result \"8\"]\n[Play \"E\"]\nSA S5 S3 S2\n\n" +
         "[Board \"9\"]\n[Dealer \"N\"]\n" + deal + "[Contract \"\"]\n" + toFourSpades +
         "[Board \"10\"]\n[Dealer \"N\"]\n" + deal + "[Contract \"#\"]\n" + toFourSpades +
         "[Board \"11\"]\n[Dealer \"N\"]\n" + deal +
         "[Declarer \"N\"]\n[Contract \"4S\"]\n[Result \"10\"]\n"
         "[Auction \"N\"]\n1S Pass 2S Pass\nPass Pass\n\n");
    const struct {
        int game;
        std::string contract;
        Seat declarer;           // NoSeat: the file gives none
        int tricksNS, tricksEW;  // read from its Result by its own declarer
        bool usable;             // the duplicate message is not shown
    } rows[] = {
        {0, "5DX", East, 4, 9, true},    {1, "", NoSeat, 0, 0, false},
        {2, "4S", North, 0, 0, true},    {3, "3NT", NoSeat, 0, 0, true},
        {4, "Pass", NoSeat, 0, 0, true}, {5, "2H", West, 0, 0, true},
        {6, "4S", North, 10, 3, true},   {7, "4S", North, 8, 5, true},
        {8, "4S", North, 0, 0, true},    {9, "4S", North, 0, 0, true},
        {10, "4S", North, 10, 3, true},
    };
    for (const auto& r : rows)
        for (int before : {0, 6}) {  // declared by East, by North
            SCOPED_TRACE(testing::Message() << "game " << r.game << " after " << before);
            ASSERT_TRUE(Load(before));
            Messages();
            ASSERT_TRUE(Load(r.game));
            EXPECT_EQ(g.contractText, r.contract);
            ASSERT_TRUE(g.tags.fileGame);
            EXPECT_EQ(g.tags.fileGame->contract, r.contract);
            EXPECT_EQ(g.tags.fileGame->declarer, r.declarer);
            if (r.declarer != NoSeat) {
                EXPECT_EQ(g.declarerSeat, r.declarer);
                EXPECT_EQ(g.dummySeat, PartnerOf(r.declarer));
            }
            // Nobody declares a game whose file names no declarer.
            EXPECT_EQ(FileGameWithoutDeclarer(g), r.declarer == NoSeat && r.contract != "Pass");
            EXPECT_EQ(g.tricksNS, r.tricksNS);
            EXPECT_EQ(g.tricksEW, r.tricksEW);
            EXPECT_EQ(Messages().empty(), r.usable);
        }
}
