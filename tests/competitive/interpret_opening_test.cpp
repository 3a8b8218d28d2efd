/*
 * Checks that reading opening calls, and the answers to slam asks, records the opener, opening
 * type, bidding phase and each seat's shown point and suit-length ranges in the Game. Each test
 * builds a ReadingTable seated at North with a list of named switches and feeds it a
 * space-separated auction with readAll. It then inspects table.g, and table.t() supplies the
 * thresholds that some expected values are computed from. The table-driven tests give each row a
 * fresh table, so no state leaks between rows. A table keeps its state across several readAll
 * calls within one test.
 */
#include "interpret_fixture.h"

namespace quorv::test {
namespace {

// With the table at North, North, East and South pass and West opens, so West becomes both opener
// and declarer. The 1S opening with fiveCardMajors on shows at least 12 points and five spades.
// Each earlier pass caps that seat at 11, one below that opening minimum.
TEST(InterpretOpening, FourthSeatOpeningAfterThreePasses) {
    ReadingTable table(North, {{"fiveCardMajors", true}});
    table.readAll("P P P 1S");
    const Game& g = table.g;
    EXPECT_EQ(g.openerSeat, West);
    EXPECT_EQ(g.declarerSeat, West);
    EXPECT_EQ(g.bid.phase, BiddingPhase::Opened);
    EXPECT_EQ(g.bid.openingType, opening::OneSuit);
    EXPECT_EQ(g.bid.openerSuit, Spades);
    EXPECT_EQ(g.shown[West].shownMinPoints, 12);
    EXPECT_EQ(g.shown[West].shownMinLength[Spades], 5);
    EXPECT_EQ(g.shown[West].firstBidSuit, Spades);
    for (Seat passer : {North, East, South}) EXPECT_EQ(g.shown[passer].shownMaxPoints, 11);
}

// Expected reading of one opening call by North. minLengths and maxLengths list only the suits to
// check, as (suit, length) pairs, and every other suit goes untested.
struct OpeningRow {
    const char* name;
    Switches switches;
    const char* call;
    int openingType;
    BiddingPhase phase;
    int minPoints;  // -1: left at 0
    // The loop decodes coded values before comparing: maxPoints -2, and minPoints -2 and -3, are
    // resolved against the thresholds. Any other value is compared as written.
    int maxPoints;
    std::vector<std::pair<SuitIndex, int>> minLengths;
    std::vector<std::pair<SuitIndex, int>> maxLengths;
    // -1 marks an opening that names no suit. It is compared with both the game's openerSuit and
    // the opener's firstBidSuit.
    SuitIndex openerSuit;
    // Compared exactly with commentText, so the leading space in " strong 2-bid" matters, and an
    // empty string expects an empty commentText.
    const char* englishText;
    const char* helpKey;
};

TEST(InterpretOpening, EveryKindOfOpening) {
    // Turns off the four two-level conventions, so a row built from this alone reads 2C as strong
    // and 2D or 2H as natural strong twos.
    const Switches natural = {{"twoClubsStrong", false},
                              {"twoDiamondsFlannery", false},
                              {"twoDiamondsRoman", false},
                              {"twoClubsCrodo", false}};
    // Returns a copy of natural with the extra switches appended after its entries. natural itself
    // is not modified, so every row starts from the same base.
    auto with = [&](std::vector<std::pair<const char*, bool>> extra) {
        Switches s = natural;
        s.insert(s.end(), extra.begin(), extra.end());
        return s;
    };
    // The same call changes meaning with the switches: 2C is CRODO or strong, 2D is Roman,
    // Flannery, weak or strong, and 3NT is Gambling (typed as Preempt) or to play. 5D and 4NT get
    // no opening type, so the phase is LaterRounds and the minimum stays 0.
    const std::vector<OpeningRow> rows = {
        {"1C five-card majors",
         with({{"fiveCardMajors", true}}),
         "1C",
         opening::OneSuit,
         BiddingPhase::Opened,
         12,
         40,
         {{Clubs, 3}},
         {{Diamonds, 3}},
         Clubs,
         "",
         "Main window"},
        {"1D four-card suit",
         with({{"fiveCardMajors", true}}),
         "1D",
         opening::OneSuit,
         BiddingPhase::Opened,
         12,
         40,
         {{Diamonds, 4}},
         {},
         Diamonds,
         "",
         "Main window"},
        {"1H four-card majors",
         with({{"fiveCardMajors", false}}),
         "1H",
         opening::OneSuit,
         BiddingPhase::Opened,
         12,
         40,
         {{Hearts, 4}},
         {},
         Hearts,
         "",
         "Main window"},
        {"2C CRODO",
         with({{"twoClubsCrodo", true}}),
         "2C",
         opening::Crodo,
         BiddingPhase::Opened,
         21,
         40,
         {},
         {},
         -1,
         "CRODO 2 clubs",
         "CRODO"},
        {"2C natural twos is strong",
         natural,
         "2C",
         opening::StrongTwoClubs,
         BiddingPhase::Opened,
         21,
         40,
         {},
         {},
         -1,
         "strong 2 clubs",
         "strong 2 clubs"},
        {"2D Roman",
         with({{"twoDiamondsRoman", true}}),
         "2D",
         opening::RomanThreeSuiter,
         BiddingPhase::Opened,
         16,
         40,
         {},
         {},
         -1,
         "strong 3-suited",
         "roman 2 diamonds"},
        {"2D Flannery",
         with({{"twoDiamondsFlannery", true}}),
         "2D",
         opening::Flannery,
         BiddingPhase::Opened,
         12,
         15,
         {{Spades, 4}, {Hearts, 5}},
         {},
         -1,
         "Flannery 2 diamonds",
         "FLANNERY"},
        {"2D weak with strong 2C",
         with({{"twoClubsStrong", true}}),
         "2D",
         opening::WeakTwo,
         BiddingPhase::Opened,
         8,
         40,
         {{Diamonds, 5}},
         {},
         Diamonds,
         "weak 2-bid",
         "Weak 2-bids"},
        {"2D natural strong",
         natural,
         "2D",
         opening::StrongTwo,
         BiddingPhase::Opened,
         19,
         40,
         {{Diamonds, 5}},
         {},
         Diamonds,
         " strong 2-bid",
         "strong 2 clubs"},
        {"2H weak with Flannery",
         with({{"twoDiamondsFlannery", true}}),
         "2H",
         opening::WeakTwo,
         BiddingPhase::Opened,
         8,
         40,
         {{Hearts, 5}},
         {},
         Hearts,
         "weak 2-bid",
         "Weak 2-bids"},
        {"2H natural strong",
         natural,
         "2H",
         opening::StrongTwo,
         BiddingPhase::Opened,
         18,
         40,
         {{Hearts, 5}},
         {},
         Hearts,
         " strong 2-bid",
         "strong 2 clubs"},
        {"3S preempt",
         natural,
         "3S",
         opening::Preempt,
         BiddingPhase::Opened,
         12,
         40,
         {{Spades, 6}},
         {},
         Spades,
         "pre-empt bid",
         "PREEMPT"},
        {"4C preempt",
         natural,
         "4C",
         opening::Preempt,
         BiddingPhase::Opened,
         12,
         40,
         {{Clubs, 6}},
         {},
         Clubs,
         "pre-empt bid",
         "PREEMPT"},
        {"5D no opening type",
         natural,
         "5D",
         opening::None,
         BiddingPhase::LaterRounds,
         0,
         40,
         {},
         {},
         -1,
         "",
         "Main window"},
        {"2NT",
         natural,
         "2NT",
         opening::TwoNT,
         BiddingPhase::Opened,
         -2,
         -2,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}},
         {{0, 4}, {1, 4}, {2, 4}, {3, 4}},
         -1,
         "",
         "Main window"},
        {"3NT Gambling",
         with({{"gambling3NT", true}}),
         "3NT",
         opening::Preempt,
         BiddingPhase::Opened,
         10,
         40,
         {},
         {},
         -1,
         "Gambling 3NT",
         "GAMBLING3NT"},
        {"3NT to play",
         with({{"gambling3NT", false}}),
         "3NT",
         opening::ThreeNT,
         BiddingPhase::Opened,
         -3,
         40,
         {{0, 2}},
         {{0, 4}},
         -1,
         "",
         "Main window"},
        {"4NT",
         natural,
         "4NT",
         opening::None,
         BiddingPhase::LaterRounds,
         0,
         40,
         {},
         {},
         -1,
         "",
         "Main window"},
    };
    // Each row gets its own table, so nothing read for one opening affects the next.
    for (const OpeningRow& row : rows) {
        SCOPED_TRACE(row.name);
        ReadingTable table(North, row.switches);
        // English is forced because englishText holds literal English strings that commentText
        // must equal.
        table.s.options.language = Language::English;
        table.readAll(row.call);
        const Game& g = table.g;
        const SeatInference& me = g.shown[North];
        // The thresholds come from the table built with this row's switches, so coded rows follow
        // whatever ranges that system yields.
        const BiddingThresholds& t = table.t();
        EXPECT_EQ(g.openerSeat, North);
        EXPECT_EQ(g.bid.openingType, row.openingType);
        EXPECT_EQ(g.bid.phase, row.phase);
        // Example: for 2NT, min -2 gives strongBalancedMax + 1 and max -2 gives twoNTMax. For 3NT
        // to play, min -3 gives twoNTMax + 3 and the max stays 40.
        const int minPoints = row.minPoints == -2   ? t.strongBalancedMax + 1
                              : row.minPoints == -3 ? t.twoNTMax + 3
                                                    : row.minPoints;
        const int maxPoints = row.maxPoints == -2 ? t.twoNTMax : row.maxPoints;
        EXPECT_EQ(me.shownMinPoints, minPoints);
        EXPECT_EQ(me.shownMaxPoints, maxPoints);
        // Streaming the suit into the failure message names which suit failed inside the loop.
        for (auto [suit, n] : row.minLengths) EXPECT_EQ(me.shownMinLength[suit], n) << suit;
        for (auto [suit, n] : row.maxLengths) EXPECT_EQ(me.shownMaxLength[suit], n) << suit;
        EXPECT_EQ(g.bid.openerSuit, row.openerSuit);
        EXPECT_EQ(me.firstBidSuit, row.openerSuit);
        EXPECT_EQ(g.commentText, row.englishText);
        EXPECT_EQ(g.helpKey, row.helpKey);
    }
}

// Only the 15 to 17 range switch is on, and the expected range is read back from the thresholds
// rather than written as numbers. The test therefore checks that 1NT takes the system's range and
// a balanced 2-to-4 shape in every suit.
TEST(InterpretOpening, OneNTShowsTheRangeOfTheSystem) {
    ReadingTable table(North, {{"oneNT12to14", false},
                               {"oneNT13to15", false},
                               {"oneNT15to17", true},
                               {"oneNT16to18", false},
                               {"variableOneNT", false}});
    table.readAll("1NT");
    const SeatInference& me = table.g.shown[North];
    EXPECT_EQ(table.g.bid.openingType, opening::OneNT);
    EXPECT_EQ(me.shownMinPoints, table.t().oneNTMin);
    EXPECT_EQ(me.shownMaxPoints, table.t().oneNTMax);
    EXPECT_EQ(me.shownMaxLength, (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(me.shownMinLength, (std::array<int, 4>{2, 2, 2, 2}));
}

// Answers to 4NT, 5NT, 4C and 5C: (auction, switches, what the last seat shows).
struct AnswerRow {
    const char* name;
    Switches switches;
    const char* auction;
    // Expected acesShown of the last caller. Besides real counts, the rows expect -1 (as for
    // Gerber's 5C) and -2 (for a pass over Gerber).
    int aces;
    int kings;
    // Expected g.bid.trumpQueenState. It is -1 in every row except the two RKC two-key-card
    // answers, which expect 0 without the queen and 1 with it.
    int trumpQueen;
    const char* helpKey;
};

// Step answers count up from the first step. Blackwood 5C is 0 aces and 5S is 3. RKC 5C is 3 and
// 5D is 4, while 5H and 5S are 2 without and with the queen. Gerber 4H is 1 and 4NT is 3. King
// asks step the same way, so 6H over 5NT, 5H over CRODO's 4NT and 5S over Gerber's 5C each show 2
// kings.
TEST(InterpretSlamAnswers, StepsDecodeIntoAcesAndKings) {
    // plain turns RKC off and Gerber and CRODO on, while rkc only turns RKC on.
    const Switches plain = {{"romanKeyCard", false}, {"gerber", true}, {"twoClubsCrodo", true}};
    const Switches rkc = {{"romanKeyCard", true}};
    const std::vector<AnswerRow> rows = {
        {"Blackwood 5C none", plain, "1S P 3S P 4NT P 5C", 0, -1, -1, "BLACKWOOD"},
        {"Blackwood 5S three", plain, "1S P 3S P 4NT P 5S", 3, -1, -1, "BLACKWOOD"},
        {"Blackwood pass shows nothing", plain, "1S P 3S P 4NT P P", -1, -1, -1, "BLACKWOOD"},
        {"5NT asks kings", plain, "1S P 3S P 4NT P 5D P 5NT P 6H", 1, 2, -1, "BLACKWOOD"},
        {"CRODO opener's 4NT asks kings", plain, "2C P 2D P 4NT P 5H", -1, 2, -1, "BLACKWOOD"},
        {"RKC 5C three", rkc, "1S P 3S P 4NT P 5C", 3, -1, -1, "RKC"},
        {"RKC 5D four", rkc, "1S P 3S P 4NT P 5D", 4, -1, -1, "RKC"},
        {"RKC 5S two with queen", rkc, "1S P 3S P 4NT P 5S", 2, -1, 1, "RKC"},
        {"RKC 5H two without queen", rkc, "1S P 3S P 4NT P 5H", 2, -1, 0, "RKC"},
        {"Gerber 4H one", plain, "1NT P 4C P 4H", 1, -1, -1, "GERBER"},
        {"Gerber 4NT three", plain, "1NT P 4C P 4NT", 3, -1, -1, "GERBER"},
        {"Gerber 5C none by -1", plain, "1NT P 4C P 5C", -1, -1, -1, "GERBER"},
        {"Gerber pass -2", plain, "1NT P 4C P P", -2, -1, -1, "GERBER"},
        {"Gerber kings after 5C", plain, "1NT P 4C P 4D P 5C P 5S", 0, 2, -1, "GERBER"},
    };
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        ReadingTable table(North, row.switches);
        // The asker's side has agreed a trump suit for the key-card rows.
        if (std::string_view(row.name).starts_with("RKC")) {
            table.readAll("1S P 3S P");
            table.g.bid.slamTrumpSuit = Spades;
            table.readAll(std::string_view(row.auction).substr(9));
        } else {
            table.readAll(row.auction);
        }
        // The last caller is found from the index of the final call modulo 4. For example, seven
        // calls give (7 - 1) % 4 = 2, which the cast maps to a Seat value.
        const Seat last = static_cast<Seat>((ParseAuction(row.auction).size() - 1) % 4);
        const SeatInference& me = table.g.shown[last];
        EXPECT_EQ(me.acesShown, row.aces);
        EXPECT_EQ(me.kingsShown, row.kings);
        // The trump-queen result is kept on the shared bid state, not on the answering seat.
        EXPECT_EQ(table.g.bid.trumpQueenState, row.trumpQueen);
        EXPECT_EQ(table.g.helpKey, row.helpKey);
    }
}

// After North's 4H answer (one ace) the ask stays recorded in the table. South's later 5C is
// therefore read as a king ask, and North's 5D shows zero kings.
TEST(InterpretSlamAnswers, GerberAnswerMarksTheAskAndMakesTheNext5CAKingAsk) {
    ReadingTable table(North, {{"gerber", true}});
    table.readAll("1NT P 4C P 4H");
    EXPECT_TRUE(table.g.bid.gerberAsked);
    EXPECT_EQ(table.g.shown[North].acesShown, 1);
    table.readAll("P 5C P 5D");
    EXPECT_EQ(table.g.shown[North].kingsShown, 0);
}

// With gerber off, the same 4C is not an ask, so nothing is recorded and acesShown stays -1.
TEST(InterpretSlamAnswers, FourClubsWithoutGerberIsNotAnAsk) {
    ReadingTable table(North, {{"gerber", false}});
    table.readAll("1NT P 4C P 4H");
    EXPECT_FALSE(table.g.bid.gerberAsked);
    EXPECT_EQ(table.g.shown[North].acesShown, -1);
}

}  // namespace
}  // namespace quorv::test
