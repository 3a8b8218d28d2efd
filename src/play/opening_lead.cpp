/*
 * Picks the card for a lead at trick 1 or trick 2 by walking a numbered ladder of rules in a fixed
 * order. The first rule that matches writes the suit and position through the LeadChoice callable
 * and returns, so an earlier rule always beats a later one. Unless rule 1 fires, two random draws
 * are taken before the partner-suit rule, so the random stream advances the same way whichever
 * later rule is chosen. Some rules also write inferences into the game as a side effect of the
 * lead, such as suit length bounds or a shown first-bid suit.
 */
#include "model/engine_context.h"
#include "play/analysis.h"
#include "play/leads.h"
#include "play/suit_card.h"

namespace quorv::play {

namespace {

bool TrumpContract(const Game& g) { return TrumpSuit(g) >= 0; }

}  // namespace

void ChooseOpeningLead(EngineContext& s, SuitIndex& suit, int& position) {
    Game& g = s.game;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    const int trump = TrumpSuit(g);
    const int levelCode = g.contract.level;
    const bool trick2 = g.trickNumber == 2;
    // Each lead(x, p, tag) call sets the suit and position outputs. Position p counts down the
    // current holding, with 0 for the top card and len - 1 for the lowest.
    const LeadChoice lead{s, suit, position};
    auto card = [&](SuitIndex x, int p) { return CardAt(g, me, x, p); };
    auto len = [&](SuitIndex x) { return Len(g, me, x); };

    // 1. Back on lead at trick 2 after winning trick 1 with the lead.
    if (trick2 && g.trickRecords[0].winningSeat == me) {
        SuitIndex x = g.trickRecords[0].suitLed;
        if (x >= 0 && (g.maxSuitLengthInPlay[g.lhoSeat][x] == 0 || g.lhoSeat == g.dummySeat)) {
            if (Len(g, g.lhoSeat, x) == 1 && CardAt(g, g.lhoSeat, x, 0) == Queen &&
                card(x, 0) == King) {
                lead(x, 0, "lead.1");
                return;
            }
        }
    }

    // 2, 3. The two draws.
    const SuitIndex longest = g.suitOrder[me][0];
    const float r1 = s.rng.next();
    // The long lead needs the draw above one half and four or more cards in my longest slot. In a
    // trump contract it survives only while both opponents may still hold more than one card of
    // that suit.
    bool longLead = r1 > 0.5f && g.lengthInPlayBySlot[me][0] >= 4;
    if (TrumpContract(g) && !(g.maxSuitLengthInPlay[g.lhoSeat][longest] > 1 &&
                              g.maxSuitLengthInPlay[g.rhoSeat][longest] > 1))
        longLead = false;
    const float r2 = s.rng.next();
    // When mark is set, rule 4's high lead also writes zero into my own maximum-length entry for
    // partner's suit.
    const bool mark = r2 > 0.5f;

    // 4. Partner's suit.
    const SuitIndex pbs = g.shown[partner].firstBidSuit;
    // Needs at least one card of partner's first bid suit in my hand, and partner known to hold at
    // least four (three at trick 2). The contract must also be in a trump suit, or doubled, or we
    // must be at trick 2.
    if (pbs >= 0 && len(pbs) > 0 && g.minSuitLengthInPlay[partner][pbs] >= (trick2 ? 3 : 4) &&
        (TrumpContract(g) || g.doubled || trick2)) {
        auto highWithMark = [&]() {
            if (mark) g.maxSuitLengthInPlay[me][pbs] = 0;
            lead(pbs, 0, "lead.4");
        };
        // With one or two cards the top card is led, except that from ace-king the king (position
        // 1) goes first. With three or more: at trick 2 a top card of relative rank 0 is led; a
        // top card whose rank index is below Ten's leads the bottom card; otherwise the top card
        // is led.
        if (len(pbs) <= 2) {
            if (card(pbs, 0) == Ace && card(pbs, 1) == King)
                lead(pbs, 1, "lead.4.1");
            else
                highWithMark();
        } else if (trick2 && RelAt(g, me, pbs, 0) == 0) {
            lead(pbs, 0, "lead.4.2");
        } else if (card(pbs, 0) < Ten) {
            lead(pbs, len(pbs) - 1, "lead.4.2");
        } else {
            highWithMark();
        }
        return;
    }

    // 5. A ruff for partner.
    const bool defends = g.declarerSeat == g.lhoSeat || g.declarerSeat == g.rhoSeat;
    // Defending a trump contract while partner still holds a trump, the first suit in which
    // partner's maximum length is zero is led from my lowest card.
    if (TrumpContract(g) && defends && Len(g, partner, trump) >= 1) {
        for (SuitIndex x = 0; x < 4; ++x)
            if (g.maxSuitLengthInPlay[partner][x] == 0 && len(x) > 0) {
                lead(x, len(x) - 1, "lead.5");
                return;
            }
    }

    // 6. Cashing against slams.
    if ((TrumpContract(g) && levelCode <= 1) || (!TrumpContract(g) && levelCode == 0)) {
        // Applies at level codes 0 or 1 in a trump contract, or level code 0 in notrump. The first
        // suit whose top card has relative rank 0 is led from the top.
        for (SuitIndex x = 0; x < 4; ++x)
            if (RelAt(g, me, x, 0) == 0) {
                lead(x, 0, "lead.6");
                return;
            }
    }

    auto aceKing = [&](SuitIndex x) { return card(x, 0) == Ace && card(x, 1) == King; };
    // 7. Ace-king against six and seven notrump.
    if (!TrumpContract(g) && levelCode <= 1) {
        for (SuitIndex x = 0; x < 4; ++x)
            if (aceKing(x)) {
                // From ace-king with three or more cards the ace (position 0) is led; from a
                // doubleton ace-king the king is led.
                lead(x, len(x) >= 3 ? 0 : 1, "lead.7");
                return;
            }
    }

    // 8. Ace-king against high contracts.
    if ((TrumpContract(g) && levelCode <= 3) || (!TrumpContract(g) && levelCode == 1)) {
        for (SuitIndex x = 0; x < 4; ++x) {
            if (aceKing(x)) {
                lead(x, len(x) >= 3 ? 0 : 1, "lead.8");
                return;
            }
            // At trick 2 a king that has relative rank 0 is also led at this level.
            if (trick2 && card(x, 0) == King && RelAt(g, me, x, 0) == 0) {
                lead(x, 0, "lead.8");
                return;
            }
        }
    }

    // 9. Sequences.
    for (SuitIndex x = 0; x < 4; ++x) {
        MaybeRank a = card(x, 0), b = card(x, 1), c = card(x, 2);
        // Three touching rank indices are required, with the third below 6. For example, indices
        // 3, 4, 5 qualify but 4, 5, 6 do not.
        if (a.has() && b == a.value() + 1 && c == b.value() + 1 && c < 6) {
            lead(x, 0, "lead.9");
            return;
        }
    }

    // 10. Trick 2: continuing a sequence in the suit of trick 1.
    if (trick2) {
        for (SuitIndex x = 0; x < 4; ++x) {
            MaybeRank a = card(x, 0), b = card(x, 1);
            // Nine cards left means four cards have gone in that suit. At trick 2 that is the suit
            // of trick 1 when everyone followed.
            if (g.cardsLeftInSuit[x] == 9 && a.has() && b == a.value() + 1 && b < 6) {
                lead(x, 0, "lead.10");
                return;
            }
        }
    }

    // 11. Unbid side suits.
    const SeatInference& decl = g.shown[g.declarerSeat];
    for (SuitIndex x = 0; x < 4; ++x) {
        // Skips declarer's bid suits and trump. Two touching top cards qualify when the third
        // card's index is below Ten + 1. In a trump contract a singleton is also led, and my
        // maximum length there is set to one.
        if (x == decl.firstBidSuit || x == decl.secondBidSuit || x == trump) continue;
        MaybeRank a = card(x, 0), b = card(x, 1), c = card(x, 2);
        if (a.has() && b == a.value() + 1 && c < Ten + 1) {
            lead(x, 0, "lead.11");
            return;
        }
        if (TrumpContract(g) && len(x) == 1) {
            g.maxSuitLengthInPlay[me][x] = 1;
            lead(x, 0, "lead.11");
            return;
        }
    }

    // 12. The random long-suit lead.
    if (longLead && (g.trickNumber == 1 || g.play.avoidLeadSuit[longest] != 1) &&
        len(longest) >= 4) {
        // Before the lead, records the suit as my shown first-bid suit if none is set, and a
        // minimum length of four if none is known. The card led is position 3, the fourth from the
        // top.
        if (g.shown[me].firstBidSuit < 0) g.shown[me].firstBidSuit = longest;
        if (g.minSuitLengthInPlay[me][longest] == 0) g.minSuitLengthInPlay[me][longest] = 4;
        lead(longest, 3, "lead.12");
        return;
    }

    // Finds the first non-trump suit holding 1 to maxLen cards whose top card's relative rank
    // exceeds `above`. It leads the middle card from three cards, and the top card otherwise.
    auto shortSuitLead = [&](int maxLen, int above, const char* rule) {
        for (SuitIndex x = 0; x < 4; ++x) {
            if (x == trump || len(x) == 0 || len(x) > maxLen) continue;
            if (RelAt(g, me, x, 0) > above) {
                lead(x, len(x) == 3 ? 1 : 0, rule);
                return true;
            }
        }
        return false;
    };
    // 13. Short suits headed by a low card.
    if (shortSuitLead(3, 4, "lead.13")) return;

    // 14. A trump.
    if (TrumpContract(g) && len(trump) > 0 && g.play.avoidLeadSuit[trump] != 1) {
        // The trump card comes from ChooseLowCard, which also consumes a random draw.
        lead(trump, ChooseLowCard(s, me, trump), "lead.14");
        return;
    }

    // 15. Short suits headed by a middle card.
    if (shortSuitLead(4, 2, "lead.15")) return;

    // 16. Long suits.
    for (SuitIndex x = 0; x < 4; ++x)
        if (len(x) >= 4 && g.play.avoidLeadSuit[x] != 1) {
            lead(x, 3, "lead.16");
            return;
        }

    // 17. The longest suit as dealt, or failing that the longest suit held.
    SuitIndex x = longest;
    // If my longest suit as dealt is now empty, x moves to the first suit with the greatest
    // current length. If every suit is empty, x stays as it was.
    if (len(x) == 0) {
        for (SuitIndex y = 0; y < 4; ++y)
            if (len(y) > len(x)) x = y;
    }
    lead(x, ChooseLowCard(s, me, x), "lead.17");
}

}  // namespace quorv::play
