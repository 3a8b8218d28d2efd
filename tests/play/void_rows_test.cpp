// A seat void in the suit led, spades trumps, on small end positions: it lets
// partner's winning card or partner's ruff stand and throws a card, or ruffs,
// or overruffs an opponent. South declares and North is the dummy.
#include <gtest/gtest.h>

#include "play/position_rows.h"

namespace quorv {
namespace {

using test::PositionRow;

class VoidRows : public test::PositionRows {};

TEST_P(VoidRows, PlaysTheRulesCard) {
    const PositionRow& r = GetParam();
    const std::string card = Choose(r);
    EXPECT_EQ(card, r.card) << g.play.rule;
    EXPECT_STREQ(g.play.rule, r.rule) << card;
}

const StrainCode kSpades = StrainOfSuit(Spades);

const PositionRow kRows[] = {
    // The dummy, third, void in hearts; East and West hold no trump. South's
    // king wins with the ace left alone in South's hand. With no heart left to
    // the opponents the king stands, and a club goes from the dummy's longer
    // suit (void.11c).
    {"NoHeartLeftWithThemDummyDiscards",
     {"32.-.-.972", "-.-.JT9.Q8", "AK.AK.-.5", "-.Q.K8.JT"},
     kSpades,
     South,
     {"HK", "HQ"},
     "C2",
     "void.11c"},
    // One heart left with East: the dummy ruffs low (void.8).
    {"OneHeartLeftWithThemDummyRuffs",
     {"32.-.-.972", "-.J.T9.Q8", "AK.AK.-.5", "-.Q.K8.JT"},
     kSpades,
     South,
     {"HK", "HQ"},
     "S2",
     "void.8"},
    // The same heart with East, but South keeps the ace and another heart: the
    // king is as good as the master, and the dummy discards (void.11c).
    {"PartnerKeepsTheMasterAndAnotherDummyDiscards",
     {"32.-.-.972", "-.J.T9.Q8", "AK.AK2.-.-", "-.Q.K8.JT"},
     kSpades,
     South,
     {"HK", "HQ"},
     "C2",
     "void.11c"},
    // East, fourth, void in hearts: West's king wins with the ace still out
    // and no heart left to West, yet the last seat lets it stand and throws
    // its low club (void.22).
    {"FourthHandLetsPartnersKingStand",
     {"-.3.QT.92", "96.-.KJ.7", "AK.A2.A", "543.K.4"},
     kSpades,
     South,
     {"H2", "HK", "H3"},
     "C7",
     "void.22"},
    // The same seat when the dummy's queen wins: East ruffs low (void.8).
    {"FourthHandRuffsTheDummysQueen",
     {"-.Q.QT.92", "96.-.KJ.7", "AK.A2.A", "543.4.4"},
     kSpades,
     South,
     {"H2", "H4", "HQ"},
     "S6",
     "void.8"},
    // East, fourth, void in hearts after West ruffed South's heart. West's
    // ruff wins: East does not overruff it and throws a club (void.14).
    {"PartnersRuffStands",
     {"-.3.QT.92", "96.-.KJ.7", "AK.2.A3", "543.-.4.6"},
     kSpades,
     South,
     {"H2", "S5", "H3"},
     "C7",
     "void.14"},
    // The dummy overruffed with the eight: East's nine overruffs (void.3).
    {"OverruffsTheDummysEight",
     {"8.-.QT.92", "96.-.KJ.7", "AK.2.A3", "543.-.4.6"},
     kSpades,
     South,
     {"H2", "S5", "S8"},
     "S9",
     "void.3"},
    // The dummy overruffed with the ten, above East's nine: East throws a
    // club (void.14).
    {"DummysTenAboveTheNineEastDiscards",
     {"T.-.Q8.92", "96.-.KJ.7", "AK.2.A3", "543.-.4.6"},
     kSpades,
     South,
     {"H2", "S5", "ST"},
     "C7",
     "void.14"},
};

INSTANTIATE_TEST_SUITE_P(Rows, VoidRows, ::testing::ValuesIn(kRows), test::RowName);

}  // namespace
}  // namespace quorv
