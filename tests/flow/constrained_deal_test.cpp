/*
 * Tests the constrained deal search under one set of dealer choices and under constraints no deal
 * can meet. Each test builds a fresh Constrained, sets constraints on its game, and then calls
 * GenerateDeck or RunConstrainedSearch. It checks what the search leaves in the game (deck,
 * numbers, tag, hand tables) and in the table (caption, busy flag), and what it shows through the
 * fake view.
 */
#include "flow/constrained_deal.h"

#include <gtest/gtest.h>

#include "flow/dealing_table.h"
#include "model/dealing.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/dealer_choices.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// North and South balanced, North-South holding 25 to 30 points.
DealConstraints ConditionA() {
    DealerChoices c;
    c.shapes[North] = c.shapes[South] = "balanced";
    c.bestLine = "N-S";
    c.points = "game";
    // The Rng is local and only the converted constraints are kept, so nothing else from the
    // conversion reaches the tests.
    Rng rng;
    return ConvertDealerChoices(c, rng).constraints;
}

// The session and game are shared by reference, so each test that builds one starts from the same
// filled random table and North as dealer.
struct Constrained {
    test::TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;
    Constrained() {
        // The pinned hands below depend on this table fill and on the dealer being North. Changing
        // either changes which deals the search finds.
        s.randomTable.fill();
        g.noConstraints = false;
        g.dealer = North;
    }
};

}  // namespace

// Two calls in a row must give the first and second conditioned deals. This shows the counter goes
// up once per deal and that the second search goes on from where the first ended.
TEST(ConstrainedDeal, DealsOneAndTwoUnderConditionAArePinned) {
    Constrained x;
    x.g.constraints = ConditionA();
    const std::array<std::array<std::string, 4>, 2> pinned = {{
        {"AKJ8.9863.T93.K6", "T53..A87652.J873", "Q92.AQJ4.K4.AQ52", "764.KT752.QJ.T94"},
        {"73.T82.QJT9.T762", "A9.J63.K87.J9543", "K5.AQ4.A632.AKQ8", "QJT8642.K975.54."},
    }};
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(GenerateDeck(x.s));
        EXPECT_EQ(x.g.conditionedDealNumber, n);
        EXPECT_EQ(x.g.dealKindTag, " C");
        // FillHandTables must run before lengthBySlot is read, because the length checks below use
        // the tables it fills.
        ASSERT_TRUE(FillHandTables(x.g));
        for (Seat seat = 0; seat < 4; ++seat)
            EXPECT_EQ(test::HandText(x.g, seat), pinned[n - 1][seat]) << n << " " << seat;
        for (Seat seat : {North, South}) {
            const auto& l = x.g.lengthBySlot[seat];
            EXPECT_TRUE(l[0] == 4 && l[3] >= 2) << n << " " << seat;
        }
        EXPECT_TRUE(x.t.view.messages.empty());
    }
}

TEST(ConstrainedDeal, TheSearchShowsItsLoopsAndDispatchesNothing) {
    Constrained x;
    x.g.constraints = ConditionA();
    // A nonzero starting index checks that the search still finishes and still leaves a full deck
    // when it does not start at the table's beginning.
    x.g.randomIndex = 99;
    const int dispatches = x.t.view.dispatches;
    ASSERT_TRUE(RunConstrainedSearch(x.s));
    EXPECT_EQ(x.t.view.dispatches, dispatches);
    EXPECT_FALSE(x.s.table.busy);
    // Only the prefix is compared, because the loop count after it depends on how many tries the
    // search took.
    EXPECT_EQ(x.s.table.caption.rfind(
                  "Quorvantile V5.0 - looking for hand with constraints - loop n.: ", 0),
              0u)
        << x.s.table.caption;
    EXPECT_TRUE(x.t.view.messages.empty());
    Deck deck = x.g.deck;
    EXPECT_TRUE(IsFullDeck(deck));
}

TEST(ConstrainedDeal, TheLoopLimitMessageByLanguage) {
    struct Case {
        Language lang;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {Language::English, "Quorvantile V5.0 - looking for hand with constraints - loop n.: 3",
         "\n\nMaximum number of loops exceeded:\nthe deal will not fulfil all the "
         "constraints\nyet it is the closest deal found."},
        {Language::French, "Quorvantile V5.0 - recherche de donne avec contraintes - boucle n.: 3",
         "\n\nNombre maximum d'it\u00e9rations d\u00e9pass\u00e9:\nla donne ne respecte pas "
         "toutes les contraintes\nmais c'est la donne la plus proche trouv\u00e9e."},
        {Language::Italian, "Quorvantile V5.0 - ricerca mano condizionata - loop n.: 3",
         "\n\nSuperato il numero massimo di tentativi:\nla mano generata non rispetta tutti i "
         "vincoli\nma \u00e8 comunque la pi\u00f9 vicina trovata."},
    };
    for (const Case& c : cases) {
        // A new Constrained for each language keeps one case's messages and caption out of the
        // next case.
        Constrained x;
        x.s.settings.language = c.lang;
        // Thirteen spades for North and for South: never met.
        x.g.constraints.shapeTargets[North] = {13, 0, 0, 0};
        x.g.constraints.shapeTargets[South] = {13, 0, 0, 0};
        // With only three loops and constraints that can never be met, the search ends on the
        // limit. So the caption shows loop 3, and exactly one message gives the localized text
        // under the program's title.
        x.g.constraints.maxLoops = 3;
        ASSERT_TRUE(RunConstrainedSearch(x.s));
        EXPECT_EQ(x.s.table.caption, c.caption);
        ASSERT_EQ(x.t.view.messages.size(), 1u);
        EXPECT_EQ(x.t.view.messages[0].first, c.text);
        EXPECT_EQ(x.t.view.messages[0].second, "Quorvantile V5.0");
        EXPECT_FALSE(x.s.table.busy);
    }
}
