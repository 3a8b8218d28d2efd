/*
 * Produces the deck of the next deal and deals its card backs onto the table. GenerateDeck
 * advances, names and announces the deal number and pauses. It then draws the deck from the random
 * table, or asks the constrained-deal engine. DealToHands fills the hand tables and animates the
 * backs in thirteen rounds.
 */
#include "flow/dealing_table.h"

#include "flow/pacing.h"
#include "flow/session.h"
#include "model/dealing.h"
#include "model/deck_draw.h"
#include "model/version.h"
#include "table/table_cards.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

void AnnounceDealName(Session& s) {
    Announce(s.table, ProductTitle() + " - " + s.game.dealName, s.game.dealName);
    s.ui().tableChanged();
}

}  // namespace

bool GenerateDeck(Session& s) {
    Game& g = s.game;
    g.deck.fill(-1);
    if (g.noConstraints) {
        // The number advances and wraps into 1..max, using 10000 when max is not positive. With
        // max 10000: 5 becomes 6, 10000 becomes 1, and -3 becomes 9998.
        int max = g.maxRandomDealNumber > 0 ? g.maxRandomDealNumber : 10000;
        g.randomDealNumber = (g.randomDealNumber % max + max) % max + 1;
        g.recomputeDealNumberSum();
        g.dealName = RandomDealName(s.language(), g.randomDealNumber);
        g.dealKindTag = " R";
        g.dealShortName = " R" + std::to_string(g.randomDealNumber);
        AnnounceDealName(s);
        // The deal named is the deal drawn, whatever runs during the pause.
        const int number = g.randomDealNumber;
        Delay(s, 1);
        g.randomIndex = DrawDeck(s.randomTable, number, g.deck);
        return true;
    }
    // Constrained numbers advance by one and go back to 1 when they fall outside
    // 1..maxConditionedDealNumber.
    ++g.conditionedDealNumber;
    if (g.conditionedDealNumber > g.maxConditionedDealNumber || g.conditionedDealNumber < 1)
        g.conditionedDealNumber = 1;
    g.dealName = ConstrainedDealName(s.language(), g.conditionedDealNumber);
    g.dealKindTag = " C";
    g.dealShortName = " C" + std::to_string(g.conditionedDealNumber);
    g.recomputeDealNumberSum();
    AnnounceDealName(s);
    Delay(s, 1);
    // The random-table start comes from the number: deal 3 starts at 297 modulo kRandomTableSize.
    // The 64-bit product keeps large numbers from overflowing int.
    g.randomIndex =
        static_cast<int>((static_cast<int64_t>(g.conditionedDealNumber) * 99) % kRandomTableSize);
    // Without a search engine no deck is produced. A deck that came back with any -1 left also
    // counts as a failure.
    if (!s.engines.searchConstrainedDeal) return false;
    return s.engines.searchConstrainedDeal(s) && IsFullDeck(g.deck);
}

bool DealToHands(Session& s, bool animate) {
    Game& g = s.game;
    // A FillHandTables failure returns before any animation.
    if (!FillHandTables(g)) return false;
    const TableGeometry& geo = s.geometry;
    // Saved and restored so that a caller which had already set distributingCards keeps it.
    const bool wasDistributing = s.run.distributingCards;
    s.run.distributingCards = true;
    for (int k = 0; k < 13; ++k) {
        DealBackRound(s.table, geo, g, k);
        s.ui().tableChanged();
        if (animate && s.settings.allowTakeback) Delay(s, 0.005);
        if (s.ui().hasWaveOut() && s.settings.speechOn && !s.run.dealInProgress) {
            s.ui().effect("suono3");
            Delay(s, 0.005);
        }
    }
    s.run.distributingCards = wasDistributing;
    // Dealing always leaves currentSeat at 0.
    g.currentSeat = 0;
    return true;
}

}  // namespace quorv
