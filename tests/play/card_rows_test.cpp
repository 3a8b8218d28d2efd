// The card within a suit on small end positions: the cheap winner when a
// neighbour's cards are known, the card led from a chosen suit, and the count
// of tricks with ruffs. South declares, so North is the dummy.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "play/analysis.h"
#include "play/estimates.h"
#include "play/play_session.h"
#include "play/suit_card.h"

namespace quorv {
namespace {

using namespace play;

class EndPosition : public test::PlayEngineTest {
  protected:
    // North, East, South, West; suits left out are void and the cards no hand
    // holds are gone. `leader` leads at trick 6 and `played` goes to the trick.
    void Lay(const std::array<const char*, 4>& hands, StrainCode strain, Seat leader,
             const std::vector<std::string>& played = {}) {
        g = test::MakeEndPosition(hands, strain, South, 6, leader);
        ASSERT_TRUE(test::PlayCards(g, played));
    }
    std::string SpadeAt(Seat seat, int position) const {
        const MaybeRank c = CardAt(g, seat, Spades, position);
        return c.has() ? std::string(1, "AKQJT98765432"[c.value()]) : "none";
    }
};

// --- The cheap winner when the next or the previous seat's cards are known ----

struct CheapRow {
    const char* name;
    std::array<const char*, 4> hands;  // spades only
    Seat leader;
    const char* led;
    bool knowNext;  // the next seat's cards are known (else the previous seat's)
    const char* card;
};

class CheapWinner : public EndPosition, public ::testing::WithParamInterface<CheapRow> {};

TEST_P(CheapWinner, Card) {
    const CheapRow& r = GetParam();
    Lay(r.hands, StrainNotrump, r.leader, {r.led});
    auto top = [&](Seat q) { return CardAt(g, q, Spades, 0).valueOr(-1); };
    AnalyseHand(s);
    const int pos = r.knowNext ? PlayToWinCheaply(s, Len(g, g.lhoSeat, Spades), top(g.lhoSeat), -1)
                               : PlayToWinCheaply(s, -1, -1, top(g.rhoSeat));
    EXPECT_EQ(SpadeAt(g.currentSeat, pos), r.card);
}

// West plays second after South's lead, with the dummy to play after it; East
// plays second after the dummy's lead.
const CheapRow kCheapRows[] = {
    {"CheapestCardOverTheLeadAndTheDummysTop", {"Q3", "4", "5", "KT2"}, South, "S5", true, "K"},
    {"AboveTheDummysSecondCardKeepingTheTop", {"A8", "3", "7", "QT2"}, South, "S7", true, "T"},
    {"JustAboveTheCardLed", {"AJ", "3", "7", "Q82"}, South, "S7", true, "8"},
    {"NothingFitsALowCard", {"AJ", "3", "7", "QT2"}, South, "S7", true, "2"},
    {"DummysKingAsideQueenEqualsAce", {"K3", "AQ2", "J", "4"}, North, "S3", false, "Q"},
    {"DummysKingAsideTheRunGoesOn", {"K3", "AQJ2", "T", "4"}, North, "S3", false, "J"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CheapWinner, ::testing::ValuesIn(kCheapRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndPosition, NothingKnownTheTopOfTheSeatsOwnSequence) {
    Lay({"K3", "AQ2", "J", "4"}, StrainNotrump, North, {"S3"});
    AnalyseHand(s);
    EXPECT_EQ(SpadeAt(East, PlayToWinCheaply(s, -1, -1, -1)), "A");
}

// --- The card led from a suit with several cards ----------------------------

struct LeadCardRow {
    const char* name;
    std::array<const char*, 4> hands;  // spades only; South leads
    const char* card;
    bool partnerMustWin = false;
};

class LeadCard : public EndPosition, public ::testing::WithParamInterface<LeadCardRow> {};

TEST_P(LeadCard, FromTheSuit) {
    const LeadCardRow& r = GetParam();
    Lay(r.hands, StrainNotrump, South);
    AnalyseHand(s);
    g.play.partnerMustWin = false;
    EXPECT_EQ(SpadeAt(South, PickLeadCardFromSuit(g, Spades)), r.card);
    EXPECT_EQ(g.play.partnerMustWin, r.partnerMustWin);
}

const LeadCardRow kLeadCardRows[] = {
    // The table of holdings.
    {"AceQueenAgainstKingAndJack", {"3", "K5", "AQ2", "J4"}, "A"},
    {"FiveOutAceQueenJack", {"3", "KT9", "AQJ2", "87"}, "A"},
    {"FiveOutPartnersAceLowTowardsIt", {"A3", "KT9", "QJ2", "87"}, "2", true},
    {"FiveOutPartnersAceLowCardNotFarBelow", {"A3", "KT9", "QJ", "87"}, "J"},
    {"FourOutTopThreeAllMine", {"3", "JT", "AKQ2", "98"}, "A"},
    {"FourOutPartnerHoldsOneOfTheTopThree", {"K3", "JT", "AQ2", "98"}, "2"},
    {"FourOutPartnerHoldsTwoOfTheTopThree", {"KQ3", "JT", "A2", "98"}, "A"},
    {"FourOutAceKingMineThenTheirs", {"3", "QJ", "AK2", "T9"}, "A"},
    {"FourOutAceKingSplit", {"K3", "QJ", "A2", "T9"}, "2"},
    {"AceKingOverPartnersJackDoubleton", {"J3", "QT", "AK2", "98"}, "2"},
    {"AceKingOverPartnersJackThird", {"J43", "QT", "AK2", "98"}, "A"},
    {"KingUnderPartnersAceWithTheJack", {"AJ3", "QT", "K2", "98"}, "2", true},
    {"ThreeOutAceJackUnderPartnersKing", {"K", "Q", "AJ", "T9"}, "J", true},
    // No holding matches: the default steps.
    {"TowardsPartnersMasterInTheShorterHand", {"A5", "KQ", "432", "J6"}, "2"},
    {"TowardsPartnersKingInTheShorterHand", {"K5", "AQ", "432", "J6"}, "2"},
    {"PartnersSingleCardJustAboveMine", {"Q", "A", "K32", "JT"}, "2"},
    {"PartnersSingleCardWellBelowMine", {"T", "AK", "Q32", "J"}, "Q"},
    {"QueenDoubletonThirdFromTheTop", {"A3", "K4", "Q2", "J5"}, "Q"},
    {"SuitNotToLeadWithThreeOut", {"-", "AQ", "K32", "5"}, "2"},
    {"SuitNotToLeadWithTwoOut", {"-", "AQ", "K32", "-"}, "K"},
};

INSTANTIATE_TEST_SUITE_P(Rows, LeadCard, ::testing::ValuesIn(kLeadCardRows),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Tricks with ruffs in a spade contract ----------------------------------

struct RuffRow {
    const char* name;
    std::array<const char*, 4> hands;  // South counts with North
    int tricks;
};

class TricksWithRuffs : public EndPosition, public ::testing::WithParamInterface<RuffRow> {};

TEST_P(TricksWithRuffs, Count) {
    const RuffRow& r = GetParam();
    Lay(r.hands, StrainOfSuit(Spades), South);
    AnalyseHand(s);
    EXPECT_EQ(CountTricksWithRuffs(s), r.tricks);
}

const RuffRow kRuffRows[] = {
    // Three trumps, the club ace, and the dummy's two trumps ruff South's
    // three hearts as far as they reach.
    {"DummysTrumpsRuffAsFarAsTheyReach", {"J5.-.-.A", "T9.AKQ", "AKQ.432", "87.J"}, 6},
    // Two diamond winners; South ruffs the dummy's two small diamonds, the
    // dummy its single trump on South's spade loser.
    {"RuffsInBothHands", {"3.-.AK32", "QJ.-.QJ", "AK2", "T9.-.T9"}, 6},
    // The dummy's four trumps and two diamond winners; South ruffs the two
    // diamonds left, keeping a trump.
    {"RuffsInTheShortTrumpHand", {"AKQJ.-.AK32", "T9.-.QJ", "432", "87.-.T9"}, 8},
};

INSTANTIATE_TEST_SUITE_P(Rows, TricksWithRuffs, ::testing::ValuesIn(kRuffRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
