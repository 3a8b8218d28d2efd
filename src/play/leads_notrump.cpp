/*
 * Chooses the lead in a notrump contract by trying numbered rules in order and stopping at the
 * first that fires. Each rule calls the LeadChoice `lead` with a suit, a position in the seat's
 * holding, a rule tag and a trace text. Steps 2 and 4 compute what later rules read: the
 * declarer's possible and sure tricks and their margins over TricksStillNeeded, a defender's quick
 * tricks, and a margin from the opponents' critical suit. Rules may set PlayState.partnerMustWin
 * or duckPlanned, both cleared on entry, and may clear partner's recorded signal.
 */
#include <algorithm>
#include <string>

#include "model/engine_context.h"
#include "model/helpers.h"
#include "model/numbers.h"
#include "play/analysis.h"
#include "play/estimates.h"
#include "play/leads.h"
#include "play/suit_card.h"

namespace quorv::play {

namespace {

void TextTrace(EngineContext& s, const std::string& text) { SetCommentTrace(s.game, text); }

}  // namespace

void LeadInNotrump(EngineContext& s, SuitIndex& suit, int& position) {
    Game& g = s.game;
    PlayState& a = g.play;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    const bool declares = Declares(g, me);
    auto len = [&](Seat seat, SuitIndex x) { return Len(g, seat, x); };
    auto opp = [&](SuitIndex x) { return a.opponentsSuitLength[x]; };
    auto master = [&](Seat seat, SuitIndex x) { return IsMaster(g, seat, x); };
    const LeadChoice lead{s, suit, position};
    // Cleared on each call so a flag from an earlier lead doesn't carry over; rules 5, 7, 8 and 13
    // set partnerMustWin, and rule 15 sets duckPlanned.
    a.partnerMustWin = false;
    a.duckPlanned = false;

    // 1. A defender back on lead after winning trick 1.
    if (!declares && g.trickNumber == 2 && g.trickRecords[0].winningSeat == me) {
        Trace(s, "attacco");
        ChooseOpeningLead(s, suit, position);
        return;
    }

    // 2. Counts.
    const int needed = TricksStillNeeded(g);
    const float left = static_cast<float>(14 - g.trickNumber);
    float possibleMargin = 0, sureMargin = 0, quickTricks = 0;
    SuitIndex finesseCandidate = -1;
    if (declares) {
        float possible = 0, sure = 0;
        for (SuitIndex x = 0; x < 4; ++x) {
            possible += PossibleTricksInSuit(g, me, x);
            sure += SureTricksInSuit(g, me, x);
        }
        // Suit estimates can sum past the tricks left, so both totals are capped before the
        // margins are taken; 8 sure tricks against 7 needed gives a sureMargin of 1.
        possible = std::min(possible, left);
        sure = std::min(sure, left);
        TextTrace(s, "ho " + NumberText(possible) + " prese possibili");
        possibleMargin = possible - needed;
        TextTrace(s, "ho " + NumberText(sure) + " prese sicure");
        sureMargin = sure - needed;
        if (sureMargin > 0)
            TextTrace(s, "ho " + NumberText(sureMargin) + " prese in più !!!");
        else if (sureMargin < 0)
            TextTrace(s, "mi mancano " + NumberText(-sureMargin) + " prese");
        else
            TextTrace(s, "ho tutte le prese !!!");
        // One trick short: the candidate is the highest-index suit with more possible than sure
        // tricks and a finesse pattern, since later matches overwrite earlier ones; rules 11 and
        // 16 read it.
        if (sureMargin == -1) {
            for (SuitIndex x = 0; x < 4; ++x)
                if (PossibleTricksInSuit(g, me, x) > SureTricksInSuit(g, me, x) &&
                    HasFinessePattern(g, x))
                    finesseCandidate = x;
        }
    } else {
        for (SuitIndex x = 0; x < 4; ++x)
            quickTricks += SideSuitSureTricks(g, x, Len(g, me, x), g.handsInPlay[me][x]);
        TextTrace(s, "ho " + NumberText(quickTricks) + " prese veloci");
        // With more quick tricks than needed, partner's signal is dropped, so step 3 is skipped
        // and step 5 cashes.
        if (quickTricks > needed) g.signalledSuit[partner] = -1;
    }

    // 3. Partner's signal.
    const SuitIndex sig = g.signalledSuit[partner];
    if (sig >= 0 && sig < 4 && len(me, sig) > 0) {
        // A master card leads the top and keeps the signal recorded; otherwise the signal is
        // cleared and the lowest card, at the last position, is led.
        if (master(me, sig))
            return lead(sig, 0, "nt.3", "rispondo alla chiamata - prima gioco la migliore");
        g.signalledSuit[partner] = -1;
        return lead(sig, len(me, sig) - 1, "nt.3", "rispondo alla chiamata");
    }

    // 4. Margins on the opponents' critical suit.
    float riskMargin = 0, opponentsMargin = -1;
    // X is the longer opponent's length in the critical suit, less the opponents' tricks still
    // needed, plus LHO's possible tricks in every other suit; for example 5 - 3 + 1.5 = 3.5.
    // Without a critical suit opponentsMargin stays -1, so step 5 depends only on quick tricks.
    if (a.hasCriticalSuit) {
        const SuitIndex c = a.criticalSuit;
        float X = static_cast<float>(std::max(len(g.lhoSeat, c), len(g.rhoSeat, c)) -
                                     OpponentsTricksStillNeeded(g));
        for (SuitIndex x = 0; x < 4; ++x)
            if (x != c) X += PossibleTricksInSuit(g, g.lhoSeat, x);
        if (declares) {
            riskMargin = X;
            TextTrace(s, "rischio " + NumberText(X) + " mani down");
        } else {
            opponentsMargin = X;
            TextTrace(s, "gli avversari hanno " + NumberText(X) + " prese in più");
        }
    }

    // 5. Cash out.
    if (quickTricks > needed || (opponentsMargin >= 0 && !a.hasDevelopSuit)) {
        // Cash a suit the seat is master of; failing that, lead low under partner's master with
        // partnerMustWin set.
        for (SuitIndex x = 0; x < 4; ++x)
            if (master(me, x))
                return lead(x, PickCashingCard(g, x), "nt.5.1", "incasso le vincenti");
        for (SuitIndex x = 0; x < 4; ++x)
            if (len(me, x) > 0 && len(partner, x) > 0 && master(partner, x)) {
                a.partnerMustWin = true;
                return lead(x, len(me, x) - 1, "nt.5.2", "esco sul forte del compagno");
            }
    }

    // 6. Unblock.
    for (SuitIndex x = 0; x < 4; ++x) {
        // Unblock when the seat's m cards are fewer than its rounded sure tricks k and fewer than
        // partner's length, and its last card has relative rank m-1; for example m 2, k 4 and
        // partner 4.
        int k = static_cast<int>(RoundHalfEven(SureTricksInSuit(g, me, x)));
        int m = len(me, x);
        if (m > 0 && m < k && m < len(partner, x) && RelAt(g, me, x, m - 1) == m - 1)
            return lead(x, PickLeadCardFromSuit(g, x), "nt.6", "sblocco il compagno");
    }

    // 7. The closed suit.
    if (a.hasClosedSuit && (EntriesOutsideSuit(g, me, -1) == 0 || sureMargin >= 0)) {
        // Step 7 needs the seat to have no entries outside (EntriesOutsideSuit with -1) or to be
        // on target; being void in the closed suit switches to the second one.
        SuitIndex c = a.closedSuit;
        if (len(me, c) == 0 && a.hasSecondClosedSuit) c = a.secondClosedSuit;
        const int L = std::max(len(me, c), len(partner, c));
        // Skipped when short of possible tricks and still early: with L 5, that is any trick
        // before the sixth.
        if (!(possibleMargin < 0 && g.trickNumber < 11 - L)) {
            if (len(me, c) > 0) {
                if (master(me, c))
                    return lead(c, PickCashingCard(g, c), "nt.7.4", "incasso il palo chiuso");
                if (EntriesOutsideSuit(g, me, -1) > 0)
                    return lead(c, PickLeadCardFromSuit(g, c), "nt.7.4", "incasso il palo chiuso");
            }
            for (SuitIndex x = 0; x < 4; ++x)
                if (len(partner, x) == 0 && master(me, x))
                    return lead(x, 0, "nt.7.5", "incasso le meglio");
            for (SuitIndex x = 0; x < 4; ++x)
                if (len(me, x) > 0 && len(partner, x) > 0 && master(partner, x)) {
                    // When the top card has relative rank 1, the top is led and partnerMustWin is
                    // set only if that card is a singleton; otherwise the lowest card goes and
                    // partner must win.
                    if (RelAt(g, me, x, 0) == 1) {
                        if (len(me, x) == 1) a.partnerMustWin = true;
                        return lead(x, 0, "nt.7.6", "faccio prendere il compagno");
                    }
                    a.partnerMustWin = true;
                    return lead(x, len(me, x) - 1, "nt.7.6", "faccio prendere il compagno");
                }
        }
    }

    // 8. Cash when the defenders threaten to run their suit.
    if ((riskMargin > 0 && g.trickNumber > 8) || riskMargin > 3) {
        // Fires from trick 9 with any risk, or at any trick with a risk above 3; the scan starts
        // at the closed suit and wraps.
        const SuitIndex start = a.closedSuit >= 0 ? a.closedSuit : 0;
        for (int i = 0; i < 4; ++i) {
            SuitIndex x = (start + i) % 4;
            if (len(me, x) == 0 || x == a.finesseSuit || a.avoidLeadSuit[x] == 1) continue;
            if (master(me, x))
                return lead(x, PickCashingCard(g, x), "nt.8.1", "incasso le vincenti");
            if (x == a.closedSuit)
                return lead(x, PickLeadCardFromSuit(g, x), "nt.8.1", "incasso il palo chiuso");
        }
        // Next comes a master of two or more cards when the opponents hold under 3, or under 5
        // when the seat's second card has relative rank 1.
        for (SuitIndex x = 0; x < 4; ++x)
            if (len(me, x) >= 2 && master(me, x) &&
                (opp(x) < 3 || (RelAt(g, me, x, 1) == 1 && opp(x) < 5)))
                return lead(x, PickCashingCard(g, x), "nt.8.2", "incasso le vincenti");
        for (SuitIndex x = 0; x < 4; ++x)
            if (x != a.finesseSuit && a.avoidLeadSuit[x] != 1 && len(me, x) > 0 &&
                len(partner, x) > 0 && master(partner, x)) {
                if (RelAt(g, me, x, 0) == 1)
                    return lead(x, 0, "nt.8.3", "faccio prendere il compagno");
                a.partnerMustWin = true;
                return lead(x, len(me, x) - 1, "nt.8.3", "faccio prendere il compagno");
            }
    }

    // 9. Develop a suit.
    auto usable = [&](SuitIndex x) {
        // A suit is usable when the seat holds it and either the opponents have at most 2 cards,
        // partner has two or more, or the seat has an entry outside it.
        return x >= 0 && len(me, x) > 0 &&
               (opp(x) <= 2 || len(partner, x) > 1 || EntriesOutsideSuit(g, me, x) > 0);
    };
    // The sequence rule; line e only when allowed. True when it led.
    auto sequence = [&](SuitIndex x, bool lineE) {
        // Missing cards read as 13, so a short holding can't form a sequence; relative ranks 1, 2,
        // 3 give gaps of 1 and 1 and lead the top by line a.
        int r1 = RelAt(g, me, x, 0).valueOr(13), r2 = RelAt(g, me, x, 1).valueOr(13),
            r3 = RelAt(g, me, x, 2).valueOr(13);
        int gap1 = r2 - r1, gap2 = r3 - r2;
        if (gap1 == 1 && gap2 == 1 && r1 <= 3)
            return lead(x, 0, "nt.9a", "gioco la sequenza"), true;
        if (gap1 == 1 && r1 <= 2) return lead(x, 0, "nt.9b", "gioco la sequenza"), true;
        if (gap2 == 1 && r2 == 2) return lead(x, 1, "nt.9c", "gioco la sequenza"), true;
        if (opp(x) <= 2) return lead(x, 0, "nt.9d", "gioco la sequenza"), true;
        if (!lineE) return false;
        lead(x, ChooseLowCard(s, me, x), "nt.9e", "gioco nel palo lungo");
        return true;
    };
    if (a.hasDevelopSuit) {
        SuitIndex x = a.developSuit;
        if (a.hasSecondDevelopSuit) {
            // The second develop suit wins if it still has a possible trick and a lower score, the
            // score being opponents' length plus 3 when Top(g, y, 0) is negative; for example 4
            // beats 3 + 3.
            auto score = [&](SuitIndex y) { return opp(y) + (Top(g, y, 0) < 0 ? 3 : 0); };
            if (RoundHalfEven(PossibleTricksInSuit(g, me, a.secondDevelopSuit)) > 0 &&
                score(a.secondDevelopSuit) < score(a.developSuit))
                x = a.secondDevelopSuit;
        }
        if (usable(x) && sequence(x, a.avoidLeadSuit[a.developSuit] == 0)) return;
    }
    if (a.hasSecondDevelopSuit && usable(a.secondDevelopSuit) &&
        sequence(a.secondDevelopSuit, a.avoidLeadSuit[a.secondDevelopSuit] == 0))
        return;
    // The last pass forces line e on, so it always leads; the second develop suit comes here only
    // when the first is absent or unusable.
    if (a.hasDevelopSuit && usable(a.developSuit)) {
        if (sequence(a.developSuit, true)) return;
    } else if (a.hasSecondDevelopSuit && usable(a.secondDevelopSuit)) {
        if (sequence(a.secondDevelopSuit, true)) return;
    }

    // 10. Duck in a strong suit.
    for (SuitIndex x = 0; x < 4; ++x) {
        // A suit is strong when at least 3 of the five Top entries are Ours and the partnership
        // outnumbers the opponents; the lowest card is led.
        if (x == a.closedSuit || len(me, x) == 0) continue;
        int ours = 0;
        for (int k = 0; k < 5; ++k) ours += Ours(Top(g, x, k));
        if (ours >= 3 && a.partnershipSuitLength[x] > opp(x))
            return lead(x, len(me, x) - 1, "nt.10", "cedo la presa agli avversari");
    }

    // 11. Towards partner's finesse.
    if (OpponentsTricksStillNeeded(g) > 1 && finesseCandidate == -1) {
        // Applies only when the opponents need more than one trick and there is no candidate; the
        // second finesse is tried only when the first is absent or not of kind -1.
        if (a.hasFinesse && a.finesseKind == -1) {
            if (len(me, a.finesseSuit) > 0)
                return lead(a.finesseSuit, PickLeadCardFromSuit(g, a.finesseSuit), "nt.11",
                            "sto basso verso la forchetta del compagno");
        } else if (a.hasSecondFinesse && a.secondFinesseKind == -1 &&
                   len(me, a.secondFinesseSuit) > 0) {
            return lead(a.secondFinesseSuit, PickLeadCardFromSuit(g, a.secondFinesseSuit), "nt.11",
                        "sto basso verso la forchetta del compagno");
        }
    }

    // 12. The closed suit again.
    if (a.hasClosedSuit && len(me, a.closedSuit) > 0)
        return lead(a.closedSuit, PickLeadCardFromSuit(g, a.closedSuit), "nt.12",
                    "incasso il palo chiuso");

    // 13. Give partner the lead.
    for (SuitIndex x = 0; x < 4; ++x)
        if ((a.partnershipSuitLength[x] > opp(x) || a.hasFinesse) && len(me, x) > 0 &&
            len(partner, x) > 0 && master(partner, x)) {
            a.partnerMustWin = true;
            return lead(x, len(me, x) - 1, "nt.13", "faccio prendere il compagno");
        }

    // 14. Cash when on target.
    if (sureMargin >= 0) {
        SuitIndex x = a.closedSuit;
        if (x >= 0 && len(me, x) == 0 && a.hasSecondClosedSuit) x = a.secondClosedSuit;
        if (x < 0) x = 0;
        for (int i = 0; i < 4; ++i) {
            // x accumulates the step, so from 1 the order is 1, 2, 0, 3; every start visits all
            // four suits.
            x = (x + i) % 4;
            if (len(me, x) > 0)
                return lead(x, master(me, x) ? PickCashingCard(g, x) : PickLeadCardFromSuit(g, x),
                            "nt.14", "incasso le vincenti");
        }
    }

    // 15. Duck.
    for (SuitIndex x = 0; x < 4; ++x) {
        // The first held suit where the partnership is longer than the opponents ends the scan: it
        // is ducked, or the loop breaks if that suit is avoid-marked or critical.
        if (len(me, x) == 0 || a.partnershipSuitLength[x] <= opp(x)) continue;
        if (a.avoidLeadSuit[x] == 1 || x == a.criticalSuit) break;
        a.duckPlanned = true;
        return lead(x, len(me, x) - 1, "nt.15", "cedo la presa agli avversari");
    }

    // 16. Duck in the finesse candidate; only from a suit the seat holds.
    if (finesseCandidate >= 0 && len(g.lhoSeat, finesseCandidate) > 0) {
        int j = 0;
        SuitIndex O = -1;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (len(g.lhoSeat, x) == 0)
                ++j;
            else if (x != finesseCandidate)
                O = x;
        }
        if (j == 3 && len(me, finesseCandidate) > 0)
            return lead(finesseCandidate, len(me, finesseCandidate) - 1, "nt.16",
                        "cedo la presa agli avversari");
        // With two voids, duck in O when LHO's last card there has a relative rank equal to LHO's
        // length in O.
        if (O >= 0 && j == 2 && len(me, O) > 0 &&
            RelAt(g, g.lhoSeat, O, len(g.lhoSeat, O) - 1) == len(g.lhoSeat, O))
            return lead(O, len(me, O) - 1, "nt.16", "cedo la presa agli avversari");
    }

    // 17. The best card.
    SuitIndex x = -1;
    // Preference goes to a suit that is neither avoid-marked nor critical, then to one that is not
    // avoid-marked, then to any held suit, lowest index first within each; the top card is led.
    for (SuitIndex y = 0; y < 4 && x < 0; ++y)
        if (a.avoidLeadSuit[y] != 1 && y != a.criticalSuit && len(me, y) > 0) x = y;
    for (SuitIndex y = 0; y < 4 && x < 0; ++y)
        if (a.avoidLeadSuit[y] != 1 && len(me, y) > 0) x = y;
    for (SuitIndex y = 0; y < 4 && x < 0; ++y)
        if (len(me, y) > 0) x = y;
    lead(x, 0, "nt.17", "gioco la carta migliore");
}

}  // namespace quorv::play
