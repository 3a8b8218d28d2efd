// The request files GIB reads, byte for byte.
#include "gib/request.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "support/bounded_child.h"
#include "support/deals.h"
#include "support/temp_dir.h"

using namespace quorv;

namespace {

// Fills g.auction from firstCaller onward, passing the seat on with NextSeat after each call.
// levelCode keeps the raw level, level keeps the bid level or 0, and callText gets a word that the
// request must not depend on.
void Record(Game& g, std::initializer_list<Call> calls, const char* word = nullptr) {
    int i = 0;
    Seat seat = g.firstCaller;
    for (Call c : calls) {
        AuctionEntry& e = g.auction[i++];
        e.seat = seat;
        e.strain = c.strain;
        e.levelCode = c.level;
        e.level = c.isBid() ? c.bidLevel() : 0;
        e.callText = word ? word : "x";
        seat = NextSeat(seat);
    }
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Joins the lines, ending each one with CR LF, the line end of every request file.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

struct BidRequest : ::testing::Test {
    Game g;
    // North deals and calls first, and only North's hand is set; the other hands are empty.
    void SetUp() override {
        g.dealer = North;
        g.firstCaller = North;
        test::SetHands(g, {"AKQ2.JT9.876.543", "", "", ""});
    }
};

TEST_F(BidRequest, NoCallYetGivesFourLines) {
    // The four lines are the seat letter, the hand in lower case after a blank with the suits
    // split by dots, the first caller's letter, and "b".
    EXPECT_EQ(GibBidRequest(g, North), Lines({"n", " akq2.jt9.876.543", "n", "b"}));
}

// A void keeps its empty place between dots, so the suit order stays fixed even with a 13-card
// suit.
TEST_F(BidRequest, VoidAndLongSuitHands) {
    struct Case {
        std::string hand, line;
    } cases[] = {
        {"AKQJ2..T98765.43", " akqj2..t98765.43"},
        {"...AKQJT98765432", " ...akqjt98765432"},
        {"AKQJT98765432...", " akqjt98765432..."},
    };
    for (const Case& c : cases) {
        test::SetHands(g, {"", "", c.hand, ""});
        EXPECT_EQ(GibBidRequest(g, South), Lines({"s", c.line, "n", "b"})) << c.hand;
    }
}

// Bids are written as the level and a lower-case strain letter; doubles are X and XX. Every kind
// of pass, the repeated pass included, is written P.
TEST_F(BidRequest, CallsComeFromTheirCodesWhateverTheWords) {
    g.firstCaller = East;
    // A repeated pass is "P" like any pass; the words of another language
    // recorded with the calls change nothing.
    Record(g,
           {Call::Bid(1, StrainOfSuit(Clubs)), Call::Double(), Call::Redouble(), Call::Pass(),
            Call::Bid(3, StrainNotrump), Call::Pass(), Call::Pass(), Call::RepeatedPass()},
           "Passe");
    EXPECT_EQ(GibBidRequest(g, North), Lines({"n", " akq2.jt9.876.543", "e", "b", "1c", "X", "XX",
                                              "P", "3n", "P", "P", "P"}));
}

TEST_F(BidRequest, AnAuctionOfMoreThanFortyCallsIsWrittenWhole) {
    // Every bid from 1C to 7N, each followed by a pass: 70 calls.
    std::vector<Call> calls;
    for (int level = 1; level <= 7; ++level)
        for (StrainCode strain : {4, 3, 2, 1, 0}) {
            calls.push_back(Call::Bid(level, strain));
            calls.push_back(Call::Pass());
        }
    Seat seat = g.firstCaller;
    for (size_t i = 0; i < calls.size(); ++i) {
        AuctionEntry& e = g.auction[i];
        e.seat = seat;
        e.strain = calls[i].strain;
        e.levelCode = calls[i].level;
        seat = NextSeat(seat);
    }
    const std::string f = GibBidRequest(g, North);
    size_t lines = 0;
    // Counts the line ends, stepping past each CR LF found: 4 header lines plus 70 calls.
    for (size_t p = f.find("\r\n"); p != std::string::npos; p = f.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 4u + 70u);
    // The first 22 bytes are "n" and its CR LF (3 bytes) plus the blank, the 16-character hand and
    // its CR LF (19 bytes).
    EXPECT_EQ(f.substr(0, 22), Lines({"n", " akq2.jt9.876.543"}));
    EXPECT_TRUE(EndsWith(f, Lines({"7s", "P", "7n", "P"})));
}

// North declares 4S; East leads.
struct CardRequest : ::testing::Test {
    Game g;
    void SetUp() override {
        g.dealer = North;
        // The hands are given in the order North, East, South, West; the setup leaves North as
        // declarer in 4S with South as dummy.
        test::SetHands(g, {
                              "AKQJT98.AKQ.2.32",  // North
                              "7.J9.AKQJT9.AKQJ",  // East
                              "65432.T8765..T98",  // South
                              ".432.876543.7654",  // West
                          });
        g.contract = Call::Bid(4, StrainOfSuit(Spades));
        g.declarerSeat = North;
        g.dummySeat = South;
        g.openingLeader = East;
        // Only these ranges are set, so North's line in kHead reads "12 21 P; 5 9 s". The maximum
        // spade length 9 and the other seats' "0 40 P; 0 9 ..." are the defaults.
        g.shown[North].shownMinPoints = 12;
        g.shown[North].shownMaxPoints = 21;
        g.shown[North].shownMinLength[Spades] = 5;
    }
    // Cards played, trick by trick from each trick's leader: "da" etc.
    void play(std::vector<std::pair<Seat, std::vector<std::string>>> tricks) {
        // Fills one TrickRecord per trick. The k-th card belongs to seat (leader + k) % 4, its
        // suit comes from its place in "shdc", and its rank comes from its upper-cased letter.
        // position holds the number of cards played.
        g.trickNumber = static_cast<int>(tricks.size());
        for (size_t t = 0; t < tricks.size(); ++t) {
            TrickRecord& r = g.trickRecords[t];
            r.leader = tricks[t].first;
            for (size_t k = 0; k < tricks[t].second.size(); ++k) {
                const std::string& c = tricks[t].second[k];
                const Seat seat = (r.leader + static_cast<int>(k)) % 4;
                r.suitBySeat[seat] = static_cast<int>(std::string("shdc").find(c[0]));
                r.rankBySeat[seat] = test::RankOfChar(static_cast<char>(std::toupper(c[1])));
            }
            r.position = static_cast<int>(tricks[t].second.size());
        }
        // The seat to play is the last leader plus the cards in that trick, mod 4. East leading
        // one card makes South the current seat, as the first test asserts.
        g.currentSeat = (tricks.back().first + static_cast<int>(tricks.back().second.size())) % 4;
    }
    // The request's opening part: seat, hand, dealer, "b", then the contract with the declarer's
    // ranges and three passes, each with the ranges that seat has shown.
    const std::string kHead =
        Lines({"n", " akqjt98.akq.2.32", "n", "b", "4s (12 21 P; 5 9 s; 0 9 h; 0 9 d; 0 9 c )",
               "p (0 40 P; 0 9 s; 0 9 h; 0 9 d; 0 9 c )", "p (0 40 P; 0 9 s; 0 9 h; 0 9 d; 0 9 c )",
               "p (0 40 P; 0 9 s; 0 9 h; 0 9 d; 0 9 c )"});
};

TEST_F(CardRequest, DummysFirstCardIsAskedForWithTheDeclarersHand) {
    play({{East, {"da"}}});
    ASSERT_EQ(g.currentSeat, South);
    // South is dummy, so the request is made for the declarer North and carries North's hand.
    EXPECT_EQ(GibCardRequestSeat(g), North);
    // After the head come the opening lead, the dummy's hand after a blank, and a line for the
    // rest of trick one, which is a lone blank while nothing more is played.
    EXPECT_EQ(GibCardRequest(g), kHead + Lines({"da", " 65432.t8765..t98", " "}));
}

TEST_F(CardRequest, ThirdHandOfTrickOneSeesTheDummysCard) {
    play({{East, {"da", "s2"}}});
    ASSERT_EQ(g.currentSeat, West);
    const std::string f = GibCardRequest(g);
    EXPECT_EQ(f.substr(0, 3), "w\r\n");
    // The dummy's card goes on the line after the dummy's hand, and each card is followed by a
    // blank.
    EXPECT_TRUE(EndsWith(f, Lines({"da", " 65432.t8765..t98", " s2 "})));
}

TEST_F(CardRequest, SecondCardOfTrickFive) {
    play({{East, {"da", "s2", "d3", "d2"}},
          {East, {"dk", "s3", "d4", "h2"}},
          {South, {"h5", "h3", "ha", "h9"}},
          {North, {"sa", "s7", "s4", "c4"}},
          {North, {"hk"}}});
    ASSERT_EQ(g.currentSeat, East);
    const std::string f = GibCardRequest(g);
    EXPECT_EQ(f.substr(0, 3), "e\r\n");
    // Tricks after the first take one line each, cards from the leader, and the current trick
    // comes last. The slice starts just after the last range line.
    EXPECT_EQ(f.substr(f.rfind("c )\r\n") + 5),
              Lines({"da", " 65432.t8765..t98", " s2 d3 d2 ", "dk s3 d4 h2 ", "h5 h3 ha h9 ",
                     "sa s7 s4 c4 ", "hk "}));
}

TEST_F(CardRequest, EmptyCurrentTrickEndsWithAnEmptyLine) {
    // A current trick with no cards yet still ends the file with an empty line.
    play({{East, {"da", "s2", "d3", "d2"}}, {East, {}}});
    const std::string f = GibCardRequest(g);
    EXPECT_TRUE(EndsWith(f, " s2 d3 d2 \r\n\r\n"));
}

TEST_F(CardRequest, NotrumpContractAndShownRanges) {
    g.contract = Call::Bid(3, StrainNotrump);
    g.shown[East].shownMinPoints = 8;
    g.shown[East].shownMaxPoints = 40;
    // These arrays are indexed spades, hearts, diamonds, clubs, the same order the range line
    // prints them.
    g.shown[East].shownMinLength = {0, 0, 6, 0};
    g.shown[East].shownMaxLength = {2, 9, 9, 9};
    play({{East, {"da"}}});
    const std::string f = GibCardRequest(g);
    // The notrump contract is written "3n", and East's ranges go on the pass line that follows the
    // contract.
    EXPECT_NE(f.find("\r\n3n (12 21 P; 5 9 s; 0 9 h; 0 9 d; 0 9 c )\r\n"
                     "p (8 40 P; 0 2 s; 0 9 h; 6 9 d; 0 9 c )\r\n"
                     "p (0 40 P; 0 9 s; 0 9 h; 0 9 d; 0 9 c )\r\n"),
              std::string::npos);
}

TEST(GibRequestArgument, TheAbsolutePathOrTheNameInTheWorkingFolder) {
    test::TempDir dir;
    const auto plain = dir.path() / "input.dat";
    // A path without a blank is given whole, even inside the working folder; the argument line is
    // split at blanks, as RequestPath in the fake engine does.
    EXPECT_EQ(GibRequestArgument(plain, dir.path()), plain.string());
    const auto spaced = dir.path() / "my games";
    std::filesystem::create_directories(spaced);
    // A path with a blank in its folder name works only as the bare name, relative to the working
    // folder.
    EXPECT_EQ(GibRequestArgument(spaced / "input.dat", spaced), std::string("input.dat"));
    // Elsewhere than the working folder, a path with a blank cannot be told.
    EXPECT_EQ(GibRequestArgument(spaced / "input.dat", dir.path()), std::nullopt);
}

TEST(GibRequestFile, WrittenWholeAndAnewOrRefused) {
    test::TempDir dir;
    const auto file = dir.path() / "input.dat";
    ASSERT_TRUE(WriteGibRequest(file, "old old old\r\n"));
    // The second, shorter write leaves nothing of the old text behind.
    ASSERT_TRUE(WriteGibRequest(file, "n\r\n"));
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "n\r\n");
    // A missing folder makes the write fail rather than create the folder.
    EXPECT_FALSE(WriteGibRequest(dir.path() / "no such folder" / "input.dat", "n\r\n"));
}

// What is not the program's own file at the request's name is refused and
// left as it stands: the engine's turn goes to the program's own engine.
TEST(GibRequestFile, ALinkAFifoOrAFolderAtItsNameIsLeftAlone) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        // plant puts the object at the request's name; kept checks that the object is still there,
        // unchanged in kind.
        std::function<void(const fs::path& file, const fs::path& letter)> plant;
        std::function<bool(const fs::path& file)> kept;
    } cases[] = {
        {"a link to a user's file",
         [](const fs::path& file, const fs::path& letter) { fs::create_symlink(letter, file); },
         [](const fs::path& file) { return fs::is_symlink(file); }},
        {"a link to nothing",
         [](const fs::path& file, const fs::path& letter) {
             fs::create_symlink(letter.parent_path() / "gone", file);
         },
         [](const fs::path& file) {
             // The dangling link must stay dangling: following it must not create its target.
             return fs::is_symlink(file) && !fs::exists(file.parent_path() / "gone");
         }},
        {"a FIFO",
         [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& file) { return fs::is_fifo(file); }},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
         [](const fs::path& file) { return fs::is_directory(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto file = dir.path() / "input.dat";
        const auto letter = dir.path() / "letter.txt";
        // The letter exists before plant runs, so the first link has a real target whose bytes are
        // checked afterwards.
        std::ofstream(letter, std::ios::binary) << "Dear partner";
        c.plant(file, letter);
        EXPECT_FALSE(WriteGibRequest(file, "n\r\n"));
        EXPECT_TRUE(c.kept(file));
        std::ifstream in(letter, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Even the case that links to the letter must leave its bytes untouched.
        EXPECT_EQ(text.str(), "Dear partner");
    }
}

// A file at the request's name is replaced by a new one, never written in
// place: one left read-only by a killed run does not stop the requests, and
// a user's file that shares its bytes with the name keeps them.
TEST(GibRequestFile, AFileAtItsNameIsReplacedNeverWrittenInPlace) {
    namespace fs = std::filesystem;
    auto read = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const struct {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& letter)> plant;
    } cases[] = {
        {"a read-only request of a killed run",
         [](const fs::path& file, const fs::path&) {
             std::ofstream(file, std::ios::binary) << "s a.k.q.j\r\n";
             // The mode is read-only for everyone, so writing this file in place would fail for
             // anyone but root.
             fs::permissions(
                 file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
        {"a second name of a user's file",
         [](const fs::path& file, const fs::path& letter) { fs::create_hard_link(letter, file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // Met by a user other than root, who may write any file.
        fs::permissions(dir.path(), fs::perms::all);
        const auto file = dir.path() / "input.dat";
        const auto letter = dir.path() / "letter.txt";
        std::ofstream(letter, std::ios::binary) << "Dear partner";
        fs::permissions(letter, fs::perms::all);
        c.plant(file, letter);
        const test::ChildEnd end = test::RunBounded([&] {
            // Running as root, the child drops to id 65534 first, because root could write the
            // read-only file in place and hide the difference. It returns 2 if that drop fails.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
            return WriteGibRequest(file, "n\r\n") ? 0 : 1;
        });
        // Only a normal exit with code 0 passes; describe() explains any other end.
        EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
        EXPECT_EQ(read(file), "n\r\n");
        EXPECT_EQ(read(letter), "Dear partner");
        // A link count of 1 shows that the name now points to a new file, not to the letter's.
        EXPECT_EQ(fs::hard_link_count(file), 1u);
    }
}

}  // namespace
