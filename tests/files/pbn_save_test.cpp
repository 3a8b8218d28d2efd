/*
 * Tests how a game is saved as PBN text, and how the saved text reads back. The PbnSaveTest
 * fixture builds one session whose game is dealt by North and is named " R17". SaveWith then
 * follows the dialog's own path: SaveDialogValues offers the fields, an optional edit changes
 * them, and StoreSaveTags checks them into the session. Only when no field fails does
 * AppendPbnGame add PbnSavedGameText to the file. The saved file is then checked three ways:
 * against golden fixtures, through its parsed tags, and by loading each game into a second
 * TestSession and comparing its hands, auction, tricks and vulnerability.
 */
#include "files/pbn_save.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "files/pbn_fixture.h"
#include "files/pbn_loader.h"
#include "files/pbn_log.h"
#include "files/pbn_reader.h"
#include "files/pbn_text.h"
#include "flow/load_game.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace quorv::test;

namespace {

// With n = 4 this gives the passed-out auction that several cases use.
std::vector<Call> Passes(int n) { return std::vector<Call>(n, Call::Pass()); }

// Four spades by South: 1S by South, 4S by South, three passes, dealt by East.
std::vector<Call> FourSpadesBySouth() {
    // Traced from East as dealer: E Pass, S 1S, W Pass, N 2S, E Pass, S 4S, then three passes.
    // South named spades first for the side, so South declares, and the tests expect strain 1 to
    // print as "S".
    return {Call::Pass(),    Call::Bid(1, 1), Call::Pass(), Call::Bid(2, 1), Call::Pass(),
            Call::Bid(4, 1), Call::Pass(),    Call::Pass(), Call::Pass()};
}

struct PbnSaveTest : ::testing::Test {
    TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;
    // The file lives in the session's test directory. Each save appends to it, so tests that want
    // one game per file remove it first.
    std::filesystem::path file = t.dir.path() / "saved.pbn";

    PbnSaveTest() {
        // A fixed date keeps the saved text the same on every run, so the golden files can match
        // it byte for byte.
        s.saveTags.saveTagDate = "2026.12.14";
        // The tests expect this name to give Round "R" and Board "17".
        g.dealShortName = " R17";
        MakeDeal(g, North);
        // Indexed N, E, S, W: East and West are not vulnerable, so the dialog and the saved file
        // show Vulnerable "NS".
        g.seatNotVulnerable = {false, true, false, true};
    }

    // The dialog opened on the game, `edit` applied to its fields, then OK.
    std::vector<std::string> SaveWith(const std::function<void(PbnSaveTags&)>& edit = {}) {
        // Starts from what the dialog would show for the current game and the stored tags, just as
        // opening it would.
        PbnSaveTags fields = SaveDialogValues(g, s.saveTags);
        if (edit) edit(fields);
        // Returns one message per failing field. The failing fields keep their stored values, and
        // the others are stored anyway.
        std::vector<std::string> failed = StoreSaveTags(fields, s.saveTags);
        // Nothing is written when any field fails. ChecksOfTheFourCheckedFields relies on this
        // when it tests whether the file exists.
        if (failed.empty()) {
            Status st = AppendPbnGame(file, PbnSavedGameText(g, s.saveTags).text);
            EXPECT_TRUE(st.ok()) << st.error;
        }
        return failed;
    }
    // Compares the whole saved file with fixtures/pbn_save/saved_<name>.pbn.
    void ExpectGolden(const std::string& name) {
        std::string got = ReadAll(file);
        std::filesystem::path golden =
            std::filesystem::path(QUORV_FIXTURES) / "pbn_save" / ("saved_" + name + ".pbn");
        // With QUORV_UPDATE_GOLDEN set, the fixture is first overwritten with the current output,
        // so that run passes and stores the new golden text.
        if (std::getenv("QUORV_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << got;
        EXPECT_EQ(got, ReadAll(golden)) << name;
    }
    // The tags of game `index` of the saved file, as the reader gives them.
    std::map<std::string, std::string> SavedTags(int index = 0) {
        PbnLineStore store;
        // Each game spans from its entry's startLine up to the next entry's startLine, or to the
        // end of the store for the last game.
        store.read(ReadAll(file), true);
        GameList list = ScanGames(store);
        std::map<std::string, std::string> tags;
        // An index past the last game gives an empty map, so a lookup such as
        // SavedTags(1)["Event"] yields "" rather than failing.
        if (index >= static_cast<int>(list.entries.size())) return tags;
        const int end = index + 1 < static_cast<int>(list.entries.size())
                            ? list.entries[index + 1].startLine
                            : store.lineCount();
        for (int i = list.entries[index].startLine; i < end; ++i)
            for (const PbnTag& tag : ParseTagLine(store.line(i))) tags[tag.name] = tag.value;
        return tags;
    }
    // Loads game `index` of the saved file into a second session.
    struct ReadBack {
        // A separate session, so that loading never touches the fixture's own game or stored save
        // tags.
        TestSession t;
        bool loaded = false;
    };
    std::unique_ptr<ReadBack> Load(int index = 0) {
        auto r = std::make_unique<ReadBack>();
        Session& b = r->t.s;
        // The second session reads, scans and selects the game the same way a user's file would
        // be, before LoadGame runs.
        b.pbn.store.read(ReadAll(file), true);
        b.pbn.list = ScanGames(b.pbn.store);
        b.pbn.selectedGameIndex = index;
        // LoadGame's result is kept rather than asserted, so each test reports the failure under
        // its own case name.
        r->loaded = LoadGame(b);
        return r;
    }
    // The first `tricks` tricks: an unfinished trick is written only up to the
    // first seat, from the opening leader, that has not played.
    void ExpectSameGame(const Game& back, int tricks = 13) {
        // Every one of the 52 card slots is compared with same(), seat by seat and suit by suit.
        for (Seat seat = 0; seat < 4; ++seat)
            for (SuitIndex suit = 0; suit < 4; ++suit)
                for (int k = 0; k < 13; ++k)
                    EXPECT_TRUE(back.hands[seat][suit][k].same(g.hands[seat][suit][k]))
                        << seat << suit << k;
        // The first 20 auction entries are compared, both seat and call, so empty slots must also
        // match.
        for (int n = 0; n < 20; ++n) {
            EXPECT_EQ(back.auction[n].seat, g.auction[n].seat) << n;
            EXPECT_EQ(back.auction[n].call(), g.auction[n].call()) << n;
        }
        // With 22 cards played, callers pass 5, so only the five whole tricks are compared.
        for (int tr = 0; tr < tricks; ++tr) {
            EXPECT_EQ(back.trickRecords[tr].suitBySeat, g.trickRecords[tr].suitBySeat) << tr;
            EXPECT_EQ(back.trickRecords[tr].rankBySeat, g.trickRecords[tr].rankBySeat) << tr;
        }
        EXPECT_EQ(back.seatNotVulnerable, g.seatNotVulnerable);
    }
};

}  // namespace

// These are the values a fresh PbnSaveTags holds before any save. The date follows LocalDate() and
// is not fixed.
TEST(PbnSaveTags, StartValues) {
    PbnSaveTags t;
    EXPECT_EQ(t.saveTagEvent, "Computer");
    EXPECT_EQ(t.saveTagSite, "Home");
    EXPECT_EQ(t.saveTagDate, LocalDate());
    for (const std::string* p : {&t.saveTagWest, &t.saveTagNorth, &t.saveTagEast, &t.saveTagSouth})
        EXPECT_EQ(*p, "Qvnt5.0");
    for (const std::string* p : {&t.saveTagCompetition, &t.saveTagRoom, &t.saveTagDealer,
                                 &t.saveTagContract, &t.saveTagResult, &t.saveTagScoreImp})
        EXPECT_EQ(*p, "");
}

// Each case rebuilds the fixture's deal and then runs its own setup. The dialog's Round, Board,
// Contract, Declarer and Result must follow that game.
TEST_F(PbnSaveTest, OpeningValuesFollowTheGame) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char *round, *board, *contract, *declarer, *result;
    } cases[] = {
        {"before any deal",
         [&] {
             // With no deal and an empty name, the expected Board is "0" while Round stays "R".
             g = Game{};
             g.dealShortName = "";
         },
         "R", "0", "", "", ""},
        {"passed out",
         [&] {
             MakeAuction(s, North, Passes(4));
             g.contractText = "Pass";
         },
         "R", "17", "Pass", "", ""},
        {"4S by South, ten tricks",
         [&] {
             MakeAuction(s, East, FourSpadesBySouth());
             SetContract(g, 4, 1, South);
             MakePlay(g, 52);
             // NS 10 with South declaring gives a Result of "NS 10": the declaring side and its
             // tricks.
             g.tricksNS = 10, g.tricksEW = 3;
         },
         "R", "17", "4S", "S", "NS 10"},
        {"4S by West, eight tricks",
         [&] {
             MakeAuction(s, West, {Call::Bid(4, 1), Call::Pass(), Call::Pass(), Call::Pass()});
             SetContract(g, 4, 1, West);
             MakePlay(g, 52);
             // West declares, so the Result names EW with their 8 tricks, not NS with 5.
             g.tricksNS = 5, g.tricksEW = 8;
         },
         "R", "17", "4S", "W", "EW 8"},
        {"in the middle of the play",
         [&] {
             MakeAuction(s, East, FourSpadesBySouth());
             SetContract(g, 4, 1, South);
             // Twenty-one cards in, the play is unfinished, so Result is left empty while the
             // contract and declarer are already given.
             MakePlay(g, 21);
         },
         "R", "17", "4S", "S", ""},
    };
    for (const Case& c : cases) {
        g = Game{};
        g.dealShortName = " R17";
        MakeDeal(g, North);
        c.setUp();
        // This copy lets the test show that SaveDialogValues leaves the game's contract text and
        // name unchanged.
        const Game before = g;
        PbnSaveTags v = SaveDialogValues(g, s.saveTags);
        EXPECT_EQ(v.saveTagRound, c.round) << c.name;
        EXPECT_EQ(v.saveTagBoard, c.board) << c.name;
        EXPECT_EQ(v.saveTagContract, c.contract) << c.name;
        // Working the values out changes nothing of the game: Play plays what it played.
        EXPECT_EQ(g.contractText, before.contractText) << c.name;
        EXPECT_EQ(g.dealShortName, before.dealShortName) << c.name;
        EXPECT_EQ(v.saveTagDeclarer, c.declarer) << c.name;
        EXPECT_EQ(v.saveTagResult, c.result) << c.name;
    }
    // After the loop, g is the last case's game, dealt by North through MakeDeal.
    EXPECT_EQ(SaveDialogValues(g, s.saveTags).saveTagDealer, "N");
}

// The contract and declarer a save gives the game in hand, by where they come
// from: a file's game as the file gives it, else the auction so far, else the
// contract it has without an auction, else none; never a text left from the
// deal before.
TEST_F(PbnSaveTest, TheContractOfTheGameInHandAndItsDeclarer) {
    // What a file gave the game, as the loader keeps it, with the calls and
    // cards in hand as those it was loaded with.
    auto fromFile = [&](const std::string& contract, Seat declarer) {
        // A fresh identity replaces any that an earlier case left. TakeLoadedPlay then records the
        // game's calls and cards as those it was loaded with.
        g.tags.fileGame = FileGameIdentity{};
        g.tags.fileGame->contract = contract;
        g.tags.fileGame->declarer = declarer;
        TakeLoadedPlay(*g.tags.fileGame, g);
    };
    // The same game played anew in the contract its tags give, without the auction.
    auto playedAnew = [&](const std::string& contract, int level, Seat declarer) {
        fromFile(contract, declarer);
        // Marks the file's game as being played again. The contract then comes from the game
        // itself rather than from the file's tags.
        g.tags.fileGame->anew = true;
        g.contractText = contract;
        SetContract(g, level, 1, declarer);
        g.contractWithoutAuction = true;
    };
    auto leftBefore = [&] {
        // A doubled 5D by East stands for a stale contract. It must never be offered, because
        // nothing in the current game produced it.
        g.contractText = "5DX";
        SetContract(g, 5, 3, East, 1);
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        ContractInHand want;
    } cases[] = {
        {"nothing yet", [] {}, {}},
        {"a contract left from the deal before", leftBefore, {}},
        {"an auction after its first bid",
         [&] {
             // North passes and East opens 1S. After the first bid the contract is already "1S" by
             // East.
             MakeAuction(s, North, {Call::Pass(), Call::Bid(1, 1)});
         },
         {"1S", East}},
        {"an auction over", [&] { MakeAuction(s, East, FourSpadesBySouth()); }, {"4S", South}},
        {"the partner names the strain first",
         [&] {
             // North bids 1NT and South raises to 3NT. North named no-trump first, so North
             // declares.
             MakeAuction(s, North, {Call::Bid(1, 0), Call::Pass(), Call::Bid(3, 0), Call::Pass()});
         },
         {"3NT", North}},
        {"redoubled",
         [&] {
             // West opens 1NT, North doubles and East redoubles, giving "1NTXX" by West.
             MakeAuction(s, West, {Call::Bid(1, 0), Call::Double(), Call::Redouble()});
         },
         {"1NTXX", West}},
        {"passed out", [&] { MakeAuction(s, North, Passes(4)); }, {"Pass", NoSeat}},
        {"Set contract",
         [&] {
             leftBefore();
             // The fifth argument doubles the contract. The expected "3NTX" shows the double being
             // added to the text "3NT".
             SetContract(g, 3, 0, West, 1);
             g.contractText = "3NT";
             g.contractWithoutAuction = true;
         },
         {"3NTX", West}},
        {"a file's game as loaded, without an auction",
         [&] {
             leftBefore();
             fromFile("7S", North);
         },
         {"7S", North}},
        {"a file's game whose tags and auction differ: the tags",
         [&] {
             MakeAuction(s, East, FourSpadesBySouth());
             // The auction gives 4S by South, but the file's tags say 4SX by North. The tags win.
             fromFile("4SX", North);
         },
         {"4SX", North}},
        {"a file's game that gives a contract and no declarer",
         [&] {
             leftBefore();
             fromFile("3NT", NoSeat);
         },
         {"3NT", NoSeat}},
        {"a file's game that gives neither",
         [&] {
             leftBefore();
             // A file's game that names no contract falls back to none. The stale 5DX is still not
             // shown.
             fromFile("", NoSeat);
         },
         {}},
        {"a file's game without an auction, played anew",
         [&] { playedAnew("7S", 7, North); },
         {"7S", North}},
        {"a file's game played anew in its tags' contract, above its auction's",
         [&] {
             MakeAuction(s, North,
                         {Call::Bid(1, 1), Call::Pass(), Call::Bid(2, 1), Call::Pass(),
                          Call::Pass(), Call::Pass()});
             // The auction stops at 2S, but the game is replayed in its tags' 4S. The tags'
             // contract is the one offered.
             playedAnew("4S", 4, North);
         },
         {"4S", North}},
        {"a file's game bid again",
         [&] {
             MakeAuction(s, East, FourSpadesBySouth());
             fromFile("4S", South);
             g.tags.fileGame->anew = true;
             // Once the game is played anew, a new auction replaces the file's. East passes and
             // South opens 1H, so "1H" by South.
             MakeAuction(s, East, {Call::Pass(), Call::Bid(1, 2)});
         },
         {"1H", South}},
        {"a file's game played anew, then laid out again",
         [&] {
             leftBefore();
             fromFile("7S", North);
             // Played anew but with neither an auction nor a contract without one, nothing is
             // offered, not even the file's 7S.
             g.tags.fileGame->anew = true;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g = Game{};
        MakeDeal(g, North);
        c.setUp();
        const ContractInHand got = ContractOfGameInHand(g);
        EXPECT_EQ(got.contract, c.want.contract);
        EXPECT_EQ(got.declarer, c.want.declarer);
        // The dialog offers them, a declarer only with a contract.
        const PbnSaveTags v = SaveDialogValues(g, s.saveTags);
        EXPECT_EQ(v.saveTagContract, c.want.contract);
        // A declarer letter is offered only when the seat is non-negative and the contract is not
        // "Pass".
        EXPECT_EQ(v.saveTagDeclarer, c.want.declarer >= 0 && c.want.contract != "Pass"
                                         ? SeatLetter(c.want.declarer)
                                         : "");
    }
}

TEST_F(PbnSaveTest, KeptValuesComeBackTheOthersAreRefilled) {
    // The fields that describe the event are kept between saves. Board, Dealer, Vulnerable, Score
    // and ScoreImp are worked out again from the game.
    MakeAuction(s, North, Passes(4));
    g.tags.pbnScore = "NS 0";
    g.tags.pbnScoreImp = "3";
    SaveWith([](PbnSaveTags& f) {
        f.saveTagEvent = "Club night";
        f.saveTagCompetition = "Cup";
        f.saveTagTable = "4";
        f.saveTagRoom = "Closed";
        f.saveTagNorth = "Nora";
        f.saveTagVisitTeam = "Visitors";
        f.saveTagBoard = "99";
        f.saveTagDealer = "W";
        f.saveTagVulnerable = "All";
        // The typed Score gives way to the game's own pbnScore "NS 0" when the dialog is opened
        // again.
        f.saveTagScore = "typed";
    });
    PbnSaveTags v = SaveDialogValues(g, s.saveTags);
    EXPECT_EQ(v.saveTagEvent, "Club night");
    EXPECT_EQ(v.saveTagCompetition, "Cup");
    EXPECT_EQ(v.saveTagTable, "4");
    EXPECT_EQ(v.saveTagRoom, "Closed");
    EXPECT_EQ(v.saveTagNorth, "Nora");
    EXPECT_EQ(v.saveTagVisitTeam, "Visitors");
    EXPECT_EQ(v.saveTagBoard, "17");
    EXPECT_EQ(v.saveTagDealer, "N");
    EXPECT_EQ(v.saveTagVulnerable, "NS");
    EXPECT_EQ(v.saveTagScore, "NS 0");
    EXPECT_EQ(v.saveTagScoreImp, "3");
    // A new run starts from the start values again.
    EXPECT_EQ(SaveDialogValues(g, PbnSaveTags{}).saveTagEvent, "Computer");
}

// Room, Dealer, Vulnerable and Declarer are checked. The cases show they match exactly: letter
// case and leading spaces both count, and Declarer also accepts "#".
TEST_F(PbnSaveTest, ChecksOfTheFourCheckedFields) {
    MakeAuction(s, North, Passes(4));
    struct Case {
        std::function<void(PbnSaveTags&)> edit;
        std::vector<std::string> messages;
    } cases[] = {
        {[](PbnSaveTags& f) { f.saveTagRoom = "open"; }, {"error in Room"}},
        {[](PbnSaveTags& f) { f.saveTagRoom = "Open"; }, {}},
        {[](PbnSaveTags& f) { f.saveTagDealer = ""; }, {"error in Dealer"}},
        {[](PbnSaveTags& f) { f.saveTagDealer = "n"; }, {"error in Dealer"}},
        {[](PbnSaveTags& f) { f.saveTagVulnerable = "Both"; }, {"error in Vulnerable"}},
        {[](PbnSaveTags& f) { f.saveTagDeclarer = "#"; }, {}},
        {[](PbnSaveTags& f) { f.saveTagDeclarer = "X"; }, {"error in Declarer"}},
        {[](PbnSaveTags& f) {
             f.saveTagDeclarer = "south";
             f.saveTagRoom = " Closed";
         },
         {"error in Room", "error in Declarer"}},
    };
    for (const Case& c : cases) {
        // Removing the file first lets the existence check show whether this case's save was
        // written.
        std::filesystem::remove(file);
        EXPECT_EQ(SaveWith(c.edit), c.messages);
        EXPECT_EQ(std::filesystem::exists(file), c.messages.empty());
    }
    SaveWith([](PbnSaveTags& f) { f.saveTagDeclarer = "#"; });
    // A "#" declarer is written to the file unchanged.
    EXPECT_EQ(SavedTags()["Declarer"], "#");

    // A failing field keeps its stored value; the others are still taken.
    PbnSaveTags kept = s.saveTags;
    PbnSaveTags in = SaveDialogValues(g, kept);
    in.saveTagRoom = "Lobby";
    in.saveTagEvent = "Taken";
    EXPECT_EQ(StoreSaveTags(in, kept).size(), 1u);
    // "Open" comes from the earlier passing case. The later failing " Closed" and "Lobby" did not
    // replace it, while Event was still taken.
    EXPECT_EQ(kept.saveTagRoom, "Open");
    EXPECT_EQ(kept.saveTagEvent, "Taken");
}

// One game carrying every tag the dialog has, with quotes and a non-ASCII name. It is saved,
// compared with the golden file, and its tags, loaded game and reopened dialog are checked.
TEST_F(PbnSaveTest, EveryTagAndTheGameReadBack) {
    MakeAuction(s, East, FourSpadesBySouth());
    SetContract(g, 4, 1, South);
    MakePlay(g, 52);
    g.tricksNS = 10, g.tricksEW = 3;
    g.tags.pbnScore = "NS 620";
    SaveWith([](PbnSaveTags& f) {
        f.saveTagEvent = "Club \"Spring\" pairs";
        f.saveTagCompetition = "IMPs";
        f.saveTagSection = "A";
        f.saveTagStage = "Final";
        f.saveTagTable = "3";
        f.saveTagRoom = "Open";
        f.saveTagWest = "O\"Hara";
        f.saveTagNorth = "Nora";
        f.saveTagEast = "Eve";
        f.saveTagSouth = "Søren";
        f.saveTagHomeTeam = "Home team";
        f.saveTagVisitTeam = "Visitors";
        f.saveTagScoreImp = "6";
    });
    ExpectGolden("every_tag");

    std::map<std::string, std::string> tags = SavedTags();
    // South declares, so the expected Play tag starts with West, the seat on declarer's left. The
    // Auction starts with East, the dealer of FourSpadesBySouth.
    const std::map<std::string, std::string> expected{
        {"Event", "Club \"Spring\" pairs"},
        {"Site", "Home"},
        {"Date", "2026.12.14"},
        {"Competition", "IMPs"},
        {"Section", "A"},
        {"Stage", "Final"},
        {"HomeTeam", "Home team"},
        {"VisitTeam", "Visitors"},
        {"Round", "R"},
        {"Table", "3"},
        {"Board", "17"},
        {"West", "O\"Hara"},
        {"North", "Nora"},
        {"East", "Eve"},
        {"South", "Søren"},
        {"Dealer", "N"},
        {"Vulnerable", "NS"},
        {"Deal", PbnDealString(g)},
        {"Declarer", "S"},
        {"Auction", "E"},
        {"Contract", "4S"},
        {"Result", "NS 10"},
        {"Play", "W"},
        {"Room", "Open"},
        {"Score", "NS 620"},
        {"ScoreIMP", "6"},
    };
    EXPECT_EQ(tags, expected);

    auto back = Load();
    ASSERT_TRUE(back->loaded);
    const Game& b = back->t.s.game;
    ExpectSameGame(b);
    EXPECT_EQ(b.tricksNS, 10);
    EXPECT_EQ(b.tricksEW, 3);
    EXPECT_EQ(b.contract, Call::Bid(4, 1));
    EXPECT_EQ(b.declarerSeat, South);
    // The quote in the name is escaped when written and comes back as a plain quote after loading.
    EXPECT_EQ(b.tags.playerNames[West], "O\"Hara");
    EXPECT_EQ(b.tags.playerNames[South], "Søren");
    // Offered back as it was written.
    PbnSaveTags again = SaveDialogValues(back->t.s.game, back->t.s.saveTags);
    EXPECT_EQ(again.saveTagResult, "NS 10");
}

// Covers three cases: a passed-out board writes no Play, an unfinished play ends with a "*" line,
// and a game with no deal writes no Deal tag and cannot be loaded back.
TEST_F(PbnSaveTest, PassedOutUnfinishedAndNoDeal) {
    struct Case {
        const char* golden;
        std::function<void()> setUp;
        bool play, star, deal;
    } cases[] = {
        {"passed_out",
         [&] {
             MakeAuction(s, North, Passes(4));
             g.contractText = "Pass";
         },
         false, false, true},
        {"unfinished_play",
         [&] {
             MakeAuction(s, East, FourSpadesBySouth());
             SetContract(g, 4, 1, South);
             MakePlay(g, 22);
         },
         true, true, true},
        {"no_deal",
         [&] {
             g.hands = HandTable{};
             g.dealShortName = "";
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        g = Game{};
        g.dealShortName = " R17";
        MakeDeal(g, North);
        c.setUp();
        ASSERT_TRUE(SaveWith().empty()) << c.golden;
        ExpectGolden(c.golden);
        const std::string text = ReadAll(file);
        EXPECT_EQ(text.find("[Play ") != std::string::npos, c.play) << c.golden;
        // A line holding only "*" marks a play that stopped part way. The tests expect it only for
        // the unfinished case.
        EXPECT_EQ(text.find("\r\n*\r\n") != std::string::npos, c.star) << c.golden;
        EXPECT_EQ(text.find("[Deal ") != std::string::npos, c.deal) << c.golden;
        // Empty optional tags are left out.
        for (const char* name : {"Competition", "ScoreIMP", "Room", "Score", "Table"})
            EXPECT_EQ(text.find(std::string("[") + name + " "), std::string::npos) << name;
        // The noDeal flag of the saved text must agree with whether a Deal tag was written.
        EXPECT_EQ(PbnSavedGameText(g, s.saveTags).noDeal, !c.deal);
        if (!c.deal) continue;
        auto back = Load();
        ASSERT_TRUE(back->loaded) << c.golden;
        // With 22 cards played, five whole tricks are compared; the partial sixth is written only
        // up to its first missing card.
        ExpectSameGame(back->t.s.game, c.star ? 5 : 13);
    }
}

TEST_F(PbnSaveTest, HeaderOnceAndGamesAppended) {
    MakeAuction(s, North, Passes(4));
    SaveWith();
    SaveWith([](PbnSaveTags& f) { f.saveTagEvent = "second"; });
    const std::string text = ReadAll(file);
    // The header goes only at the very start, and the first game follows it directly.
    EXPECT_EQ(text.find("% PBN 1.0\r\n% Quorvantile output\r\n%\r\n[Event \"Computer\"]"), 0u);
    EXPECT_EQ(text.find("% PBN", 1), std::string::npos);
    // Games after the first are separated from the one before by a blank line.
    EXPECT_NE(text.find("\r\n\r\n[Event \"second\"]"), std::string::npos);
    EXPECT_EQ(SavedTags(1)["Event"], "second");

    // A file of fewer than 10 bytes gets the header; a longer one does not.
    for (const char* start : {"% x\r\n", "% a longer remark\r\n"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << start;
        SaveWith();
        EXPECT_EQ(ReadAll(file).find("% PBN 1.0") != std::string::npos,
                  std::string(start).size() < 10)
            << start;
    }
}

// The file's dealer is East while its Deal starts from North. After a save and a reload the
// auction must still open with East.
TEST_F(PbnSaveTest, LoadedGameKeepsItsFirstCaller) {
    // Dealer East, the deal given from North: the auction starts with East.
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Dealer \"E\"]\r\n[Vulnerable \"NS\"]\r\n"
               "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 "
               "T43.Q65.AK87.932\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n"
               "[Result \"NS 10\"]\r\n[Auction \"E\"]\r\nPass 1S Pass 4S\r\nPass Pass Pass\r\n\r\n";
    }
    auto first = Load();
    ASSERT_TRUE(first->loaded);
    Game& loaded = first->t.s.game;
    EXPECT_EQ(loaded.tricksNS, 10);
    // The loaded game becomes the fixture's game, and the file is removed, so the save writes a
    // new file holding only this game.
    g = loaded;
    std::filesystem::remove(file);
    PbnSaveTags fields = SaveDialogValues(g, s.saveTags);
    EXPECT_EQ(fields.saveTagDealer, "E");
    ASSERT_TRUE(SaveWith().empty());
    auto second = Load();
    ASSERT_TRUE(second->loaded);
    const Game& b = second->t.s.game;
    // Both the first caller and the pending one must stay East, not turn into the seat the Deal
    // string starts from.
    EXPECT_EQ(b.firstCaller, East);
    EXPECT_EQ(b.pendingFirstCaller, East);
    EXPECT_EQ(b.auction[0].seat, East);
    EXPECT_EQ(b.auction[1].seat, South);
    EXPECT_EQ(b.auction[1].call(), Call::Bid(1, 1));
    ExpectSameGame(b);
}

// Names holding the format's marks ("{", "}", ";", "%", a quote, a backslash)
// are written so that they read back whole: saved and logged, listed by both
// readers and loaded.
TEST_F(PbnSaveTest, NamesHoldingTheFormatsMarksReadBackWhole) {
    // Each name holds a mark that means something in PBN text: quote, backslash, brace, semicolon
    // or percent.
    const std::array<std::string, 4> names = {"Bo\"b\" \\ c}", "Cy; 50% off", "{Dee}",
                                              "Ann {open"};  // N E S W
    SaveWith([&](PbnSaveTags& f) {
        f.saveTagNorth = names[North];
        f.saveTagEast = names[East];
        f.saveTagSouth = names[South];
        f.saveTagWest = names[West];
    });
    // The second game carries the same names in the game itself, written through PbnGameText with
    // a fixed date.
    g.tags.playerNames = names;
    ASSERT_TRUE(AppendPbnGame(file, PbnGameText(g, "2026.12.14")).ok());
    PbnLineStore whole, listed;
    ASSERT_TRUE(whole.readFile(file, false).ok());
    const GameList wl = ScanGames(whole);
    GameList ll;
    // The listing reader must give the same rows as scanning the whole file.
    ASSERT_TRUE(ReadGameList(file, false, listed, ll, nullptr, 16).ok());
    EXPECT_EQ(wl.rows, ll.rows);
    ASSERT_EQ(ll.rows.size(), 2u);
    const int columns[4] = {ColNorth, ColEast, ColSouth, ColWest};
    for (size_t k = 0; k < 2; ++k) {
        for (Seat seat = 0; seat < 4; ++seat)
            EXPECT_EQ(ll.rows[k][columns[seat]], names[seat] + " ") << k << seat;
        const ParsedGame p = ParseListedGame(listed, ll.entries[k], Language::English);
        for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(p.playerNames[seat], names[seat]) << k;
        EXPECT_TRUE(p.dealOk) << k;
        // No brace in a name may be taken as the start of a comment, so each game's annotation
        // stays empty.
        EXPECT_TRUE(p.annotation.empty()) << k;
    }
}

namespace {

// A closed-room board of a teams file: every tag the save dialog shows, a
// result without its side, tags the dialog has no field for (one with the
// game before's value, one with a table's lines), a comment holding a tag
// line, and a play of two tricks.
constexpr const char* kTeamsBoard =
    "[Event \"Bermuda Bowl\"]\r\n[Site \"Sanya\"]\r\n[Date \"2024.03.30\"]\r\n"
    "[Competition \"Teams\"]\r\n[Section \"A\"]\r\n[Stage \"Final\"]\r\n[Table \"2\"]\r\n"
    "[Room \"Closed\"]\r\n[HomeTeam \"Italy\"]\r\n[VisitTeam \"France\"]\r\n"
    "[Round \"3\"]\r\n[Board \"1\"]\r\n"
    "[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n[South \"Sam\"]\r\n"
    "[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Scoring \"IMP\"]\r\n[Annotator \"Ann\"]\r\n"
    "[Generator \"#\"]\r\n"
    "[Deal \"W:T43.Q65.AK87.932 982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54\"]\r\n"
    "{the closed room\r\n[Room \"Open\"]\r\nas reported}\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n"
    "[Play \"W\"]\r\nDA D5 D4 D2\r\nST S2 S6 S5\r\n*\r\n"
    "[Score \"NS 420\"]\r\n[ScorePercentage \"61\"]\r\n"
    "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\nN NT 9\r\n\r\n";

}  // namespace

// Loads a teams board written by another program and saves it again. The file's tags survive, its
// Result survives only while the play is still the file's, and the program's own save tags are
// restored afterwards.
TEST_F(PbnSaveTest, AFileGameKeepsTheFilesResultAndTags) {
    std::ofstream(file, std::ios::binary) << kTeamsBoard;
    auto loaded = Load();
    ASSERT_TRUE(loaded->loaded);
    // This copy is the base for each case, so one case's change never carries into the next.
    const Game fileGame = loaded->t.s.game;
    std::filesystem::remove(file);
    const std::map<std::string, std::string> fromFile = {
        {"Competition", "Teams"}, {"Section", "A"},   {"Stage", "Final"},
        {"Table", "2"},           {"Room", "Closed"}, {"HomeTeam", "Italy"},
        {"VisitTeam", "France"},  {"Scoring", "IMP"}, {"Annotator", "Ann"},
        {"Score", "NS 420"},      {"Contract", "4S"}, {"Declarer", "S"},
    };
    struct Case {
        const char* what;
        std::function<void(Game&)> change;
        const char* result;  // the Result written
        bool scoreTagsKept;  // the file's ScorePercentage written
    } cases[] = {
        {"as loaded", [](Game&) {}, "10", true},
        // A replay that stopped after two tricks counts only those.
        {"replayed part way",
         [](Game& x) {
             x.tricksNS = 1;
             x.tricksEW = 1;
         },
         "10", true},
        // The same deal played again at the table, to another end.
        {"played again",
         [](Game& x) {
             // Swapping North's and South's cards in the second trick makes the play differ from
             // the file's. The save then writes its own result, "NS 8".
             std::swap(x.trickRecords[1].rankBySeat[North], x.trickRecords[1].rankBySeat[South]);
             x.tricksNS = 8;
             x.tricksEW = 5;
         },
         "NS 8", false},
    };
    for (const Case& c : cases) {
        g = fileGame;
        c.change(g);
        // A snapshot of the stored tags, taken before this case's save.
        const PbnSaveTags before = s.saveTags;
        ASSERT_TRUE(SaveWith().empty()) << c.what;
        std::map<std::string, std::string> tags = SavedTags();
        for (const auto& [name, value] : fromFile) EXPECT_EQ(tags[name], value) << c.what << name;
        EXPECT_EQ(tags["Result"], c.result) << c.what;
        EXPECT_EQ(tags.count("ScorePercentage"), c.scoreTagsKept ? 1u : 0u) << c.what;
        // Generator and OptimumResultTable are left out in every case.
        EXPECT_EQ(tags.count("Generator"), 0u) << c.what;
        EXPECT_EQ(tags.count("OptimumResultTable"), 0u) << c.what;
        // Each tag once, the one in the comment not taken.
        const std::string text = ReadAll(file);
        // Room appears once: the [Room "Open"] line inside the brace comment is not taken as a
        // tag.
        EXPECT_EQ(text.find("[Room "), text.rfind("[Room ")) << text;
        EXPECT_EQ(text.find("[Scoring "), text.rfind("[Scoring ")) << text;
        auto back = Load();
        EXPECT_TRUE(back->loaded) << c.what;
        std::filesystem::remove(file);
        // The program's own deals keep the values they had.
        KeepProgramIdentity(s.saveTags, before);
        for (std::string PbnSaveTags::*kept :
             {&PbnSaveTags::saveTagEvent, &PbnSaveTags::saveTagSite, &PbnSaveTags::saveTagDate,
              &PbnSaveTags::saveTagCompetition, &PbnSaveTags::saveTagSection,
              &PbnSaveTags::saveTagStage, &PbnSaveTags::saveTagTable, &PbnSaveTags::saveTagRoom,
              &PbnSaveTags::saveTagHomeTeam, &PbnSaveTags::saveTagVisitTeam,
              &PbnSaveTags::saveTagNorth, &PbnSaveTags::saveTagWest})
            EXPECT_EQ(s.saveTags.*kept, before.*kept) << c.what;
    }
}
