/*
 * Chooses the lead in a trump contract. Two random draws first fix the trick target; partner's
 * signal and a defender's return to the opening lead at trick 2 come next. A plan is then built:
 * counted tricks, whether to draw trumps, whether drawing is pointless (noTrumpDraw, trumpsEven),
 * the surplus from CountTricksWithRuffs and the undertrick risk from the critical suit. Seventeen
 * rules then run in order, each ending the call through the LeadChoice `lead`, with rule 17 as the
 * fallback; partnerMustWin is cleared before the rules and set by several of them.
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

// A finesse position in a hand's three highest cards: A Q x(below J), or
// K, then J or lower, then below J.
bool FinessePattern(const Game& g, Seat seat, SuitIndex x) {
    if (Len(g, seat, x) < 3) return false;
    MaybeRank a = CardAt(g, seat, x, 0), b = CardAt(g, seat, x, 1), c = CardAt(g, seat, x, 2);
    return (a == Ace && b == Queen && c > Jack) || (a == King && b >= Jack && c > Jack);
}

void NumberTrace(EngineContext& s, const std::string& text) { SetCommentTrace(s.game, text); }

std::string Num(float v) { return NumberText(v); }

}  // namespace

bool HasFinessePattern(const Game& g, SuitIndex x) {
    return FinessePattern(g, g.currentSeat, x) || FinessePattern(g, g.partnerSeat, x);
}

void LeadInSuitContract(EngineContext& s, SuitIndex& suit, int& position) {
    Game& g = s.game;
    PlayState& a = g.play;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    const SuitIndex trump = TrumpSuit(g);
    const bool declares = Declares(g, me);
    const int levelCode = g.contract.level;
    auto len = [&](Seat seat, SuitIndex x) { return Len(g, seat, x); };
    auto opp = [&](SuitIndex x) { return a.opponentsSuitLength[x]; };
    auto master = [&](Seat seat, SuitIndex x) { return IsMaster(g, seat, x); };
    const LeadChoice lead{s, suit, position};

    // 1. The trick target.
    const float r1 = s.rng.next();
    // Both draws happen on every call. The target is TricksStillNeeded when r2 > 0.5, or in rubber
    // mode when r1 > 0.2, and otherwise every trick left; for example r2 0.3 and r1 0.5 with
    // rubberMode gives TricksStillNeeded.
    const float r2 = s.rng.next();
    const int trickTarget = (r2 > 0.5f || (r1 > 0.2f && s.options.rubberMode))
                                ? TricksStillNeeded(g)
                                : 14 - g.trickNumber;

    // 2. Partner's signal.
    const SuitIndex sig = g.signalledSuit[partner];
    // The signal is followed only for a valid, held suit that is not avoid-marked; a master leads
    // the top and keeps the signal, otherwise the signal is cleared and the lowest card is led.
    if (sig >= 0 && sig < 4 && len(me, sig) > 0 && a.avoidLeadSuit[sig] != 1) {
        if (master(me, sig)) {
            lead(sig, 0, "trump.2", "rispondo alla chiamata");
        } else {
            g.signalledSuit[partner] = -1;
            lead(sig, len(me, sig) - 1, "trump.2", "rispondo alla chiamata");
        }
        return;
    }

    // 3. A defender back on lead after winning trick 1.
    if ((g.declarerSeat == g.lhoSeat || g.declarerSeat == g.rhoSeat) && g.trickNumber == 2 &&
        g.trickRecords[0].winningSeat == me) {
        Trace(s, "ripeto l'attacco");
        ChooseOpeningLead(s, suit, position);
        return;
    }

    // 4. The plan.
    float countedTricks = 0;
    for (SuitIndex x = 0; x < 4; ++x)
        countedTricks += x == trump ? PossibleTricksInSuit(g, me, x) : SureTricksInSuit(g, me, x);
    bool drawTrumps = false;
    if (countedTricks >= trickTarget && declares) {
        drawTrumps = true;
        NumberTrace(s, "ho prese sufficienti, conviene battere");
    }
    // The declarer also draws trumps with at least 5 more trumps than the opponents while they
    // still hold any, for example 8 against 3.
    if (declares && a.partnershipSuitLength[trump] - opp(trump) >= 5 && opp(trump) > 0) {
        drawTrumps = true;
        NumberTrace(s, "ho molte più atout, conviene battere");
    }
    // Below this limit a side suit counts as short for the opponents in rules 2, 5, 7 and 13: the
    // limit is 3 when either hand has no entry outside trumps, and 4 otherwise.
    const int lengthLimit =
        EntriesOutsideSuit(g, me, trump) == 0 || EntriesOutsideSuit(g, partner, trump) == 0 ? 3 : 4;
    bool shortFinesse = false;
    // Exactly one trick short by count: a suit with more possible than sure tricks and a finesse
    // pattern sets shortFinesse, which blocks rules 3, 11 and 12 and enables rule 4.
    if (TricksStillNeeded(g) - countedTricks == 1) {
        for (SuitIndex x = 0; x < 4; ++x)
            if (PossibleTricksInSuit(g, me, x) > SureTricksInSuit(g, me, x) &&
                HasFinessePattern(g, x))
                shortFinesse = true;
    }
    a.partnerMustWin = false;
    bool noTrumpDraw = opp(trump) == 0;
    bool trumpsEven = false;
    int trickSurplus = -1;
    if (noTrumpDraw) {
        const int n = CountTricksWithRuffs(s);
        const int won = me == East || me == West ? g.tricksEW : g.tricksNS;
        // Surplus is tricks counted with ruffs plus tricks won minus (13 - levelCode), capped at
        // tricks left; for example n 6, won 5 and levelCode 3 give 1. A count equal to every trick
        // left forces 0, and the surplus stays -1 whenever the opponents held trumps on entry.
        trickSurplus = std::min(n + won - (7 - levelCode + 6), 14 - g.trickNumber);
        if (n == 14 - g.trickNumber) trickSurplus = 0;
        if (trickSurplus == 0)
            NumberTrace(s, "ho tutte le prese !!!");
        else if (trickSurplus > 0)
            NumberTrace(s, "ho " + std::to_string(trickSurplus) + " prese in più !!!");
        else
            NumberTrace(s, "mi mancano " + std::to_string(-trickSurplus) + " prese");
    }
    const int myTrumps = len(me, trump), partnerTrumps = len(partner, trump);
    const int longest = std::max(myTrumps, partnerTrumps);
    // When either opponent's maximum trump length is 0: opponents holding more than our longest
    // hand make noTrumpDraw true, while equal length sets trumpsEven and noTrumpDraw, undone when
    // a hand holding trumps is master there.
    if (g.maxSuitLengthInPlay[g.lhoSeat][trump] == 0 ||
        g.maxSuitLengthInPlay[g.rhoSeat][trump] == 0) {
        if (opp(trump) > longest) noTrumpDraw = true;
        if (opp(trump) == longest) {
            trumpsEven = true;
            noTrumpDraw = true;
            if ((myTrumps > 0 && master(me, trump)) ||
                (partnerTrumps > 0 && master(partner, trump)))
                noTrumpDraw = false;
        }
        if (opp(trump) >= longest && noTrumpDraw)
            NumberTrace(s, "non conviene battere - tengono in atout");
    }
    float undertrickRisk = 0;
    // Risk is the longer opponent's critical-suit length less their tricks still needed, capped at
    // tricks left; rule 11 reads it through trumplessEndgame.
    if (declares && a.hasCriticalSuit) {
        int L = std::max(len(g.lhoSeat, a.criticalSuit), len(g.rhoSeat, a.criticalSuit));
        undertrickRisk =
            static_cast<float>(std::min(L - OpponentsTricksStillNeeded(g), 14 - g.trickNumber));
        NumberTrace(s, "rischio " + Num(undertrickRisk) + " mani down");
    }

    // The lead rules.
    const bool defends = !declares;
    auto shortForThem = [&](SuitIndex x) { return opp(x) < lengthLimit && opp(trump) > 0; };

    // 1. A ruff for partner.
    if (defends && partnerTrumps >= 1) {
        // A defender leads the lowest card of a suit in which partner's maximum length is 0,
        // unless the opponents hold trumps and are also void there.
        for (SuitIndex k = 0; k < 4; ++k)
            if (g.maxSuitLengthInPlay[partner][k] == 0 && len(me, k) > 0 &&
                !(opp(trump) > 0 && opp(k) == 0))
                return lead(k, len(me, k) - 1, "trump.r1", "faccio tagliare");
    }
    // 2. Eliminate a loser.
    for (SuitIndex k = 0; k < 4; ++k)
        if (k != trump && !shortForThem(k) && len(me, k) > 0 && !master(me, k) &&
            len(partner, k) == 0)
            return lead(k, PickCashingCard(g, k), "trump.r2", "elimino una perdente");
    // 3. Low towards partner's tenace.
    if (declares && ((trickSurplus < 0 && noTrumpDraw) || (a.hasCriticalSuit && trumpsEven)) &&
        !shortFinesse) {
        // Uses the first finesse suit, else the second, for a declarer short of tricks with
        // nothing to draw, or with a critical suit and even trumps, and no short finesse.
        SuitIndex f = a.hasFinesse ? a.finesseSuit : a.hasSecondFinesse ? a.secondFinesseSuit : -1;
        if (f >= 0 && len(me, f) > 0)
            return lead(f, PickLeadCardFromSuit(g, f), "trump.r3",
                        "sto basso verso la forchetta del compagno");
    }
    // 4. A ruff in partner's hand.
    if (declares && partnerTrumps > 0 && (!drawTrumps || noTrumpDraw) &&
        (partnerTrumps <= myTrumps || trickSurplus >= 0 || shortFinesse)) {
        // Leads the lowest card of a suit partner is void in. This needs trumps not being drawn
        // (or nothing to draw), and one of: partner holds no more trumps than the seat, there is a
        // surplus, or there is a short finesse.
        for (SuitIndex k = 0; k < 4; ++k)
            if (len(partner, k) == 0 && len(me, k) > 0)
                return lead(k, len(me, k) - 1, "trump.r4", "provo a far tagliare il compagno");
    }
    // 5. Give partner the lead.
    if (myTrumps >= 1 && partnerTrumps >= myTrumps && !drawTrumps) {
        // needs is set by a side suit partner holds, not short for the opponents, where the seat
        // is void or holds a singleton under partner's master; the lead then goes low under
        // partner's master in a side suit the opponents hold more than 4 of.
        bool needs = false;
        for (SuitIndex k = 0; k < 4; ++k)
            if (k != trump && len(partner, k) > 0 && !shortForThem(k) &&
                (len(me, k) == 0 || (master(partner, k) && len(me, k) == 1)))
                needs = true;
        if (needs) {
            for (SuitIndex k = 0; k < 4; ++k)
                if (k != trump && len(me, k) > 0 && len(partner, k) > 0 && master(partner, k) &&
                    opp(k) > 4) {
                    a.partnerMustWin = true;
                    return lead(k, len(me, k) - 1, "trump.r5", "faccio prendere il compagno");
                }
        }
    }
    // 6. Cash against a high contract.
    if (defends && levelCode <= 3) {
        // The seat checked is partner when partner holds fewer trumps than LHO, else LHO; a master
        // suit is cashed unless that seat is void there and holds trumps.
        Seat fear = partnerTrumps < len(g.lhoSeat, trump) ? partner : g.lhoSeat;
        for (SuitIndex i = 0; i < 4; ++i) {
            if (len(me, i) == 0 || a.avoidLeadSuit[i] == 1) continue;
            bool risk = len(fear, i) == 0 && len(fear, trump) > 0;
            if (!risk && master(me, i)) {
                lead(i, PickCashingCard(g, i), "trump.r6", "incasso le vincenti");
                // When the seat's card in the previous trick was this suit's King, its maximum
                // length in the suit is set to 0.
                if (g.trickNumber > 1 && g.trickRecords[g.trickNumber - 2].suitBySeat[me] == i &&
                    g.trickRecords[g.trickNumber - 2].rankBySeat[me] == King)
                    g.maxSuitLengthInPlay[me][i] = 0;
                return;
            }
        }
    }
    // 7. Unblock.
    for (SuitIndex x = 0; x < 4; ++x) {
        if (x == trump || !(opp(x) >= lengthLimit || opp(trump) == 0)) continue;
        int k = static_cast<int>(RoundHalfEven(SureTricksInSuit(g, me, x)));
        int m = len(me, x), p = len(partner, x);
        // Same unblock test as in notrump, limited to side suits where the opponents aren't short
        // or have no trumps.
        if (m > 0 && k > m && p > m && RelAt(g, me, x, m - 1) == m - 1)
            return lead(x, PickLeadCardFromSuit(g, x), "trump.r7", "sblocco il compagno");
    }
    // 8. Cash the closed suit.
    SuitIndex rule8Suit = -1;
    // rule8Suit keeps the chosen closed suit even when nothing is led, for rule 11's entry count;
    // it stays -1 unless drawing is pointless.
    if (noTrumpDraw && a.hasClosedSuit) {
        SuitIndex c = a.closedSuit;
        if (len(me, c) == 0 && a.hasSecondClosedSuit) c = a.secondClosedSuit;
        rule8Suit = c;
        if (countedTricks > trickTarget && len(me, c) > 0 && c != trump)
            return lead(c, master(me, c) ? PickCashingCard(g, c) : PickLeadCardFromSuit(g, c),
                        "trump.r8", "incasso le vincenti");
    }
    // 9. A master where partner is void.
    if (declares && myTrumps == 0) {
        for (SuitIndex x = 0; x < 4; ++x)
            if (x != trump && master(me, x) && len(partner, x) == 0)
                return lead(x, 0, "trump.r9", "incasso le vincenti");
    }
    // 10. Run the winners.
    auto allAboveHeldBy = [&](Seat holder, Seat other, SuitIndex x) {
        // True when holder is master, or when other holds every card above holder's top. Here e is
        // holder's top relative rank minus 1, and other's card at position e must have relative
        // rank e; for example a top at 2 needs other's second card at 1.
        if (len(holder, x) == 0) return false;
        if (master(holder, x)) return true;
        int e = RelAt(g, holder, x, 0).valueOr(0) - 1;
        return len(other, x) > e && RelAt(g, other, x, e) == e;
    };
    // On target with nothing to draw: cash a side suit where allAboveHeldBy holds for the seat;
    // then lead low toward partner in trumps or in a suit the opponents hold more than 4 of,
    // skipping trumps when the partnership has 2 of them and a critical suit exists.
    if (declares && trickSurplus >= 0 && noTrumpDraw) {
        for (SuitIndex i = 0; i < 4; ++i)
            if (i != trump && allAboveHeldBy(me, partner, i))
                return lead(i, PickCashingCard(g, i), "trump.r10.1", "incasso le vincenti");
        for (SuitIndex i = 0; i < 4; ++i) {
            if (len(me, i) == 0 || !allAboveHeldBy(partner, me, i)) continue;
            if (!(i == trump || opp(i) > 4)) continue;
            if (i == trump && a.partnershipSuitLength[trump] == 2 && a.hasCriticalSuit) continue;
            a.partnerMustWin = true;
            return lead(i, len(me, i) - 1, "trump.r10.2", "faccio prendere il compagno");
        }
    }
    // 11. Develop a suit.
    const bool partnershipNoTrump = myTrumps + partnerTrumps == 0;
    // No trumps in either hand, a positive risk and trick 11 or later; this blocks rule 11 and the
    // restricted passes of rule 17.
    const bool trumplessEndgame = partnershipNoTrump && undertrickRisk > 0 && g.trickNumber >= 11;
    if (a.hasDevelopSuit && !trumplessEndgame && !shortFinesse &&
        (noTrumpDraw ||
         (!drawTrumps && (opp(a.developSuit) > 4 || (a.hasCriticalSuit && trumpsEven))))) {
        const SuitIndex d = a.developSuit;
        // The working length: the seat's length in the develop suit.
        if (len(me, d) > 0 || EntriesOutsideSuit(g, me, rule8Suit) > 0) {
            // Missing cards read as 13. Three in a row with the top at relative 3 or less, or two
            // with it at 1 or less, lead the top; otherwise a lead card goes unless the suit is
            // avoid-marked. A void seat falls through.
            if (len(me, d) > 0) {
                int q0 = RelAt(g, me, d, 0).valueOr(13), q1 = RelAt(g, me, d, 1).valueOr(13),
                    q2 = RelAt(g, me, d, 2).valueOr(13);
                if (q1 == q0 + 1 && q2 == q1 + 1 && q0 <= 3)
                    return lead(d, 0, "trump.r11a", "gioco la sequenza");
                if (q1 == q0 + 1 && q0 <= 1) return lead(d, 0, "trump.r11b", "gioco la sequenza");
                if (a.avoidLeadSuit[d] != 1)
                    return lead(d, PickLeadCardFromSuit(g, d), "trump.r11c",
                                "sviluppo il palo lungo");
            }
        }
    }
    // 12. Towards partner's tenace with a low card.
    if (noTrumpDraw && !shortFinesse) {
        if (a.hasFinesse) {
            if (len(me, a.finesseSuit) > 0)
                return lead(a.finesseSuit, ChooseLowCard(s, me, a.finesseSuit), "trump.r12",
                            "gioco verso la forchetta del compagno");
        } else if (a.hasSecondFinesse && len(me, a.secondFinesseSuit) > 0) {
            return lead(a.secondFinesseSuit, ChooseLowCard(s, me, a.secondFinesseSuit), "trump.r12",
                        "gioco verso la forchetta del compagno");
        }
    }
    // 13. A long suit when short of the target.
    if (countedTricks < trickTarget && a.hasClosedSuit && a.closedSuit != trump &&
        !shortForThem(a.closedSuit) && len(me, a.closedSuit) > 0)
        return lead(a.closedSuit, PickLeadCardFromSuit(g, a.closedSuit), "trump.r13",
                    "sviluppo il palo lungo");
    // 14. Draw trumps.
    if (declares && !noTrumpDraw) {
        // Lead trumps unless the opponents hold more than 2, trumps are avoid-marked and the count
        // is short. Otherwise lead low toward a side suit where partner's top has relative rank 0
        // or 1 and the opponents hold more than 4.
        if (myTrumps > 0 &&
            !(opp(trump) > 2 && a.avoidLeadSuit[trump] == 1 && countedTricks < trickTarget))
            return lead(trump, PickLeadCardFromSuit(g, trump), "trump.r14.1", "batto le atout");
        for (SuitIndex k = 0; k < 4; ++k)
            if (k != trump && len(me, k) > 0 && len(partner, k) > 0 &&
                RelAt(g, partner, k, 0) <= 1 && opp(k) > 4) {
                a.partnerMustWin = true;
                return lead(k, len(me, k) - 1, "trump.r14.2", "faccio prendere il compagno");
            }
    }
    // 15. Towards partner's high card.
    if (noTrumpDraw) {
        for (SuitIndex x = 0; x < 4; ++x)
            if (x != trump && x != a.finesseSuit && x != a.secondFinesseSuit && len(me, x) > 0 &&
                len(partner, x) > 0 && RelAt(g, partner, x, 0) <= 1)
                return lead(x, PickLeadCardFromSuit(g, x), "trump.r15",
                            "faccio prendere il compagno");
    }
    // 16. A ruff in partner's hand, second chance.
    if (declares && partnerTrumps > 0) {
        for (SuitIndex x = 0; x < 4; ++x)
            if (len(partner, x) == 0 && len(me, x) > 0)
                return lead(x, len(me, x) - 1, "trump.r16", "provo a far tagliare il compagno");
    }
    // 17. The best card.
    auto allowedAvoid = [&](SuitIndex x) {
        return a.avoidLeadSuit[x] != 1 || (len(partner, x) == 0 && partnerTrumps > 0);
    };
    // Picks the held, permitted suit with the lowest top relative rank; because of `<=`, a tie
    // goes to the higher index.
    auto best = [&](auto ok) {
        SuitIndex chosen = -1;
        int score = 99;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (len(me, x) == 0 || !ok(x)) continue;
            int v = RelAt(g, me, x, 0).valueOr(13);
            if (v <= score) {
                score = v;
                chosen = x;
            }
        }
        return chosen;
    };
    if (!trumplessEndgame) {
        // The opponents' length needed falls from above 4 to above 3 to above 2, and is waived
        // when there is nothing to draw; trumps and the critical suit stay excluded. An
        // avoid-marked suit still passes when partner is void in it and holds trumps.
        for (int limit : {4, 3, 2}) {
            SuitIndex c = best([&](SuitIndex x) {
                return x != trump && x != a.criticalSuit && (opp(x) > limit || noTrumpDraw) &&
                       allowedAvoid(x);
            });
            if (c >= 0)
                return lead(c, PickLeadCardFromSuit(g, c), "trump.r17.1",
                            "non ci sono alternative");
        }
        SuitIndex c = best([&](SuitIndex x) { return x != trump && allowedAvoid(x); });
        if (c >= 0)
            return lead(c, PickLeadCardFromSuit(g, c), "trump.r17.2", "non ci sono alternative");
    }
    SuitIndex c = best([](SuitIndex) { return true; });
    lead(c, master(me, c) ? PickCashingCard(g, c) : PickLeadCardFromSuit(g, c), "trump.r17.3",
         "non ci sono alternative");
}

}  // namespace quorv::play
