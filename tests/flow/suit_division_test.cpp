/*
 * Checks the suit-division odds text in three ways. First, SuitDivisionOdds alone is run against a
 * table of worked lines. Second, SuitDivisionReport and SuitDivisionCaption are run on a trick-10
 * position that the Report fixture builds by hand, in three languages. Third, whole deals are
 * played through PlayOutHand with the human at South. Each report test calls FillSideSuitLengths
 * after the fixture has written the Game fields it reads, and only then builds the report.
 * HumanRun drives the play through a script step that re-queues itself at each turn: it records
 * the turn, may press the suit-division button and then plays the engine's hint, so a run with
 * presses can be compared card for card with one without.
 */
#include "table/suit_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "flow/play_loop.h"
#include "flow/session.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

// One call of SuitDivisionOdds and the lines it must append; name also becomes the gtest case name
// through the lambda closing the instantiation.
struct OddsCase {
    const char* name;
    // lho and rho are the left- and right-hand opponents; trick sets how many places each hand has
    // left, and the Fixed, Min and Max values go to SuitDivisionOdds unchanged.
    int trick, lhoFixed, rhoFixed, missing, lhoMin, lhoMax, rhoMin, rhoMax;
    std::vector<std::string> lines;  // each ends with CR LF and the next line's blank
};

class SuitDivisionOddsTable : public ::testing::TestWithParam<OddsCase> {};

TEST_P(SuitDivisionOddsTable, Lines) {
    const OddsCase& c = GetParam();
    // The report is seeded with a prefix, so the check also proves SuitDivisionOdds appends to the
    // string instead of replacing it.
    std::string report = "head";
    SuitDivisionOdds(c.trick, report, c.lhoFixed, c.rhoFixed, c.missing, c.lhoMin, c.lhoMax,
                     c.rhoMin, c.rhoMax);
    std::string expected = "head";
    // Each expected line gets CR LF and one space; NothingMissing adds no line, so its report must
    // stay exactly at the prefix.
    for (const std::string& line : c.lines) expected += line + "\r\n ";
    EXPECT_EQ(report, expected);
}

// Each line is LHO-RHO, then its mirror, then their sum. At trick 1 the figures match vacant
// places over 13 a hand: 5-0 is C(13,5)/C(26,5) = 1287/65780 = 2.0%. Four missing split 2-2 show
// 40.7% as two halves so the mirror column still adds up. With lhoMin 4 only 5-0 and 4-1 survive
// and are scaled to 100%: 2.0 / (2.0 + 14.1) = 12.2%. At trick 9, with five places each, 5-0 is
// 1/C(10,5) = 1/252 = 0.4% and 3-2 is 100/252 = 39.7%.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuitDivisionOddsTable,
    ::testing::Values(
        OddsCase{"FiveMissingNothingKnown",
                 1,
                 0,
                 0,
                 5,
                 0,
                 13,
                 0,
                 13,
                 {"0-5: 02.0%\t5-0: 02.0%\t03.9%", "1-4: 14.1%\t4-1: 14.1%\t28.3%",
                  "2-3: 33.9%\t3-2: 33.9%\t67.8%"}},
        OddsCase{"FourMissingEvenSplitHalved",
                 1,
                 0,
                 0,
                 4,
                 0,
                 13,
                 0,
                 13,
                 {"0-4: 04.8%\t4-0: 04.8%\t09.6%", "1-3: 24.9%\t3-1: 24.9%\t49.7%",
                  "2-2: 20.3%\t2-2: 20.3%\t40.7%"}},
        OddsCase{"LhoAtLeastFourScaledBack",
                 1,
                 0,
                 0,
                 5,
                 4,
                 13,
                 0,
                 13,
                 {"0-5: 00.0%\t5-0: 12.2%\t12.2%", "1-4: 00.0%\t4-1: 87.8%\t87.8%",
                  "2-3: 00.0%\t3-2: 00.0%\t00.0%"}},
        OddsCase{"EveryDivisionStruckOut",
                 1,
                 0,
                 0,
                 5,
                 6,
                 13,
                 0,
                 13,
                 {"0-5: 00.0%\t5-0: 00.0%\t00.0%", "1-4: 00.0%\t4-1: 00.0%\t00.0%",
                  "2-3: 00.0%\t3-2: 00.0%\t00.0%"}},
        // LHO's 13 cards are known elsewhere: no place left for this suit.
        OddsCase{"LhoWithoutAFreePlace",
                 1,
                 13,
                 0,
                 5,
                 0,
                 13,
                 0,
                 13,
                 {"0-5: 100.0%\t5-0: 00.0%\t100.0%", "1-4: 00.0%\t4-1: 00.0%\t00.0%",
                  "2-3: 00.0%\t3-2: 00.0%\t00.0%"}},
        // Trick 9: five cards a hand.
        OddsCase{"LaterTrickFewerPlaces",
                 9,
                 0,
                 0,
                 5,
                 0,
                 13,
                 0,
                 13,
                 {"0-5: 00.4%\t5-0: 00.4%\t00.8%", "1-4: 09.9%\t4-1: 09.9%\t19.8%",
                  "2-3: 39.7%\t3-2: 39.7%\t79.4%"}},
        OddsCase{"OneMissing", 1, 0, 0, 1, 0, 13, 0, 13, {"0-1: 50.0%\t1-0: 50.0%\t100.0%"}},
        OddsCase{"NothingMissing", 1, 0, 0, 0, 0, 13, 0, 13, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Trick 10, South (declarer) to lead: North-South hold two spades and six
// clubs; East-West the other four spades and four diamonds, East at most one
// diamond. Hearts are played out.
struct Report : ::testing::Test {
    // s and g are references into ts, so every fixture member works on the one session.
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;

    void SetUp() override {
        // Trick 10 leaves four cards a hand, so East and West hold eight between them: the four
        // spades and four diamonds the report counts.
        g.trickNumber = 10;
        g.declarerSeat = South;
        g.dummySeat = North;
        g.setSeatRing(South);
        // cardsLeftInSuit holds the cards of each suit still out among all four hands, with hearts
        // at zero.
        g.cardsLeftInSuit = {6, 0, 4, 6};
        // Identity slots and open length bounds for every seat, so that only the lines after the
        // loop constrain the position.
        for (Seat seat = 0; seat < 4; ++seat) {
            g.slotOfSuit[seat] = {0, 1, 2, 3};
            g.lengthInPlayBySlot[seat] = {0, 0, 0, 0};
            for (SuitIndex x = 0; x < 4; ++x) {
                g.minSuitLengthInPlay[seat][x] = 0;
                g.maxSuitLengthInPlay[seat][x] = 13;
            }
        }
        // North and South each keep one spade and three clubs, which gives the partnership lengths
        // {2, 0, 0, 6} checked below.
        g.lengthInPlayBySlot[North] = {1, 0, 0, 3};
        g.lengthInPlayBySlot[South] = {1, 0, 0, 3};
        // East's cap of one diamond forces West, South's left-hand opponent, to hold three or four
        // of them.
        g.maxSuitLengthInPlay[East][Diamonds] = 1;
    }
};

// A suit's header carries the opponents' length in brackets, and a suit they do not hold gets only
// its header and a blank line. Spades: West's three sure diamonds leave one free place against
// East's four, so 0-4 is 1/C(5,4) = 20% and 1-3 is 4/5. Diamonds: 4-0 against 3-1 is C(4,4)·C(4,0)
// to C(4,3)·C(4,1), 1 to 16, so 1/17 = 5.9%.
const char* const kEnglishReport =
    " spades (4)\r\n"
    " 0-4: 20.0%\t4-0: 00.0%\t20.0%\r\n"
    " 1-3: 80.0%\t3-1: 00.0%\t80.0%\r\n"
    " 2-2: 00.0%\t2-2: 00.0%\t00.0%\r\n"
    " \r\n"
    " hearts (0)\r\n"
    " \r\n"
    " diamonds (4)\r\n"
    " 0-4: 00.0%\t4-0: 05.9%\t05.9%\r\n"
    " 1-3: 00.0%\t3-1: 94.1%\t94.1%\r\n"
    " 2-2: 00.0%\t2-2: 00.0%\t00.0%\r\n"
    " \r\n"
    " clubs (0)\r\n"
    " \r\n"
    " ";

TEST_F(Report, WholeTextWithCardsHeldForSureElsewhere) {
    // Subtracting the partnership's in-play lengths from cardsLeftInSuit gives the opponents {6-2,
    // 0, 4-0, 6-6} = {4, 0, 4, 0}.
    FillSideSuitLengths(g);
    EXPECT_EQ(g.play.partnershipSuitLength, (std::array<int, 4>{2, 0, 0, 6}));
    EXPECT_EQ(g.play.opponentsSuitLength, (std::array<int, 4>{4, 0, 4, 0}));
    // West holds at least three diamonds, so one free place for spades.
    EXPECT_EQ(SuitDivisionReport(g, Language::English), kEnglishReport);
}

TEST_F(Report, VoidOpponentGetsTheWholeSuit) {
    struct Case {
        Seat voidSeat;
        const char* diamonds;
    } cases[] = {
        {East,
         " diamonds (4)\r\n 0-4: 00.0%\t4-0: 100.0%\t100.0%\r\n 1-3: 00.0%\t3-1: 00.0%\t00.0%\r\n"
         " 2-2: 00.0%\t2-2: 00.0%\t00.0%\r\n \r\n"},
        {West,
         " diamonds (4)\r\n 0-4: 100.0%\t4-0: 00.0%\t100.0%\r\n 1-3: 00.0%\t3-1: 00.0%\t00.0%\r\n"
         " 2-2: 00.0%\t2-2: 00.0%\t00.0%\r\n \r\n"},
    };
    for (const Case& c : cases) {
        // The fixture capped East at one diamond, and the previous case may have voided East;
        // lifting it back to 13 each time leaves only c.voidSeat void.
        g.maxSuitLengthInPlay[East][Diamonds] = 13;
        // A void East leaves West, the left-hand opponent, all four diamonds, so 4-0 is certain; a
        // void West gives 0-4.
        g.maxSuitLengthInPlay[c.voidSeat][Diamonds] = 0;
        FillSideSuitLengths(g);
        const std::string report = SuitDivisionReport(g, Language::English);
        EXPECT_NE(report.find(c.diamonds), std::string::npos) << c.voidSeat << "\n" << report;
    }
}

TEST_F(Report, HeadersAndCaptionInEachLanguage) {
    struct Case {
        Language lang;
        std::vector<std::string> headers;
        const char* caption;
    } cases[] = {
        {Language::English,
         {" spades (4)", " hearts (0)", " diamonds (4)", " clubs (0)"},
         "Probabilities:  LHO-RHO (South)"},
        {Language::French,
         {" pique (4)", " coeur (0)", " carreau (4)", " trèfle (0)"},
         "Probabilités:  LHO-RHO (Sud)"},
        {Language::Italian,
         {" picche (4)", " cuori (0)", " quadri (4)", " fiori (0)"},
         "Probabilità:  LHO-RHO (Sud)"},
    };
    FillSideSuitLengths(g);
    for (const Case& c : cases) {
        const std::string report = SuitDivisionReport(g, c.lang);
        size_t from = 0;
        for (const std::string& h : c.headers) {
            // Searching from just past the previous header requires the headers in suit order, not
            // merely present somewhere.
            const size_t at = report.find(h + "\r\n", from);
            ASSERT_NE(at, std::string::npos) << h;
            from = at + h.size();
        }
        // The caption names the seat in the report's language: South, Sud.
        EXPECT_EQ(SuitDivisionCaption(c.lang, South), c.caption);
    }
}

// A whole deal at normal pace: the computer seats with the real play engine,
// the human in the South seat playing the engine's hint at every turn.
struct HumanRun {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    // When true, the button is pressed at every turn; when false, only at turns where it is not
    // offered, to show that a disabled press opens nothing.
    bool pressAtLeads = false;
    struct Turn {
        Seat seat;
        int position;
        bool offered;  // Suit division enabled
    };
    std::vector<Turn> turns;
    // Counts only the presses that added a modal window, not every call of PressSuitDivision.
    int presses = 0;

    void play(Seat declarer) {
        // Speech, messages, stepping, takebacks and recommendations are off and the delay is zero,
        // so a plain run and a pressing run differ only in the presses.
        s.settings.speechOn = false;
        s.settings.hideMessages = true;
        s.settings.stepByStep = false;
        s.settings.allowTakeback = false;
        s.settings.recommendPlay = false;
        s.settings.delaySeconds = 0;
        g.dealer = West;
        SetHands(g,
                 {"AKQ2.432.432.432", "543.AKQ.765.AKQJ", "876.765.AKQ8.T98", "JT9.JT98.JT9.765"});
        g.contract = Call::Bid(1, StrainNotrump);
        g.contractStrain = StrainNotrump;
        g.declarerSeat = declarer;
        g.dummySeat = PartnerOf(declarer);
        // The contract, declarer and dummy are set before resetForPlayCard and FillHandTables run.
        g.resetForPlayCard();
        FillHandTables(g);
        // The field stores the seat plus one; elsewhere 0 is used for no human seat.
        g.humanSeatPlusOne = South + 1;
        s.run.playPaced = true;
        ts.view.script.clear();
        // The std::function is captured by reference so the lambda can push itself back onto the
        // script; it re-queues before any early return, so it stays scheduled for every later
        // turn.
        std::function<void()> pump;
        pump = [&, this] {
            ts.view.script.push_back(pump);
            const CardInput& in = s.cardInput;
            // Nothing to record while no seat awaits a card or a card is already chosen.
            if (in.awaitedSeat < 0 || in.cardChosen) return;
            const ButtonModel& prob = s.table.playButtons[BtnProb];
            // Position 0 within the current trick marks a lead; offered is true only if the
            // probability button is both visible and enabled.
            turns.push_back({in.awaitedSeat, g.trickRecords[g.trickNumber - 1].position,
                             prob.visible && prob.enabled});
            if (pressAtLeads || !turns.back().offered) {
                const size_t before = ts.view.modals.size();
                PressSuitDivision(s);
                if (ts.view.modals.size() > before) ++presses;
            }
            // The engine's hint is played at every turn, so runs with and without presses make the
            // same choices.
            PressCardHint(s);
        };
        ts.view.script.push_back(pump);
        PlayOutHand(s);
    }
};

TEST(HumanPlay, SuitDivisionOnlyWhenLeadingForTheDeclaringSide) {
    // With East declaring, South defends, so no turn may offer the button; with South or North
    // declaring, every lead does and nothing else.
    for (Seat declarer : {South, North, East}) {
        HumanRun run;
        run.play(declarer);
        // Trick number 14 means all 13 tricks were completed.
        ASSERT_EQ(run.g.trickNumber, 14) << declarer;
        const bool declaring = IsNorthSouth(declarer);
        int offered = 0;
        for (const HumanRun::Turn& t : run.turns) {
            EXPECT_EQ(t.offered, declaring && t.position == 0) << declarer;
            offered += t.offered;
        }
        EXPECT_EQ(offered > 0, declaring);
        EXPECT_EQ(run.presses, 0) << "a press while the button is disabled opened the window";
    }
}

TEST(HumanPlay, PressAtALeadShowsTheReportAndChangesNoComputerCard) {
    HumanRun plain;
    // The same deal played without presses is the reference for every comparison below.
    plain.play(South);
    HumanRun run;
    run.pressAtLeads = true;
    run.play(South);
    const Game& g = run.g;
    const Session& s = run.s;
    const int presses = run.presses;
    const auto& turns = run.turns;

    ASSERT_GT(presses, 0);
    // Every extra modal must come from a counted press, so the presses add nothing else to the
    // view.
    ASSERT_EQ(run.ts.view.modals.size(),
              static_cast<size_t>(presses) + plain.ts.view.modals.size());
    const auto& shown = run.ts.view.modals;
    const auto first = std::find_if(shown.begin(), shown.end(), [](const auto& m) {
        return m.first == ModalWindow::SuitDivision;
    });
    ASSERT_NE(first, shown.end());
    // rfind from position 0 is a starts-with test: the first suit-division window begins with the
    // spades header.
    EXPECT_EQ(first->second.rfind(" spades (", 0), 0u);
    EXPECT_NE(first->second.find("\r\n hearts ("), std::string::npos);
    EXPECT_EQ(s.suitDivision.caption.rfind("Probabilities:  LHO-RHO (", 0), 0u);

    // The same cards, tricks and score as without the presses.
    for (int t = 0; t < 13; ++t) {
        const TrickRecord &a = g.trickRecords[t], &b = plain.g.trickRecords[t];
        EXPECT_EQ(a.rankBySeat, b.rankBySeat) << t;
        EXPECT_EQ(a.suitBySeat, b.suitBySeat) << t;
        EXPECT_EQ(a.winningSeat, b.winningSeat) << t;
    }
    EXPECT_EQ(g.tricksNS, plain.g.tricksNS);
    EXPECT_EQ(s.score.runningScore, plain.s.score.runningScore);
    EXPECT_EQ(s.score.sheet, plain.s.score.sheet);
    // Beyond the cards, the length bounds, ranks, signals, top-card owners, entries and commentary
    // must match, so a press leaves no trace in the state the play engine keeps.
    EXPECT_EQ(g.minSuitLengthInPlay, plain.g.minSuitLengthInPlay);
    EXPECT_EQ(g.maxSuitLengthInPlay, plain.g.maxSuitLengthInPlay);
    EXPECT_EQ(g.relativeRank, plain.g.relativeRank);
    EXPECT_EQ(g.signalledSuit, plain.g.signalledSuit);
    EXPECT_EQ(g.play.topCardOwner, plain.g.play.topCardOwner);
    EXPECT_EQ(g.play.entries, plain.g.play.entries);
    EXPECT_EQ(g.commentText, plain.g.commentText);
    EXPECT_EQ(turns.size(), plain.turns.size());
}

}  // namespace
}  // namespace quorv
