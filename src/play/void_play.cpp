/*
 * Chooses the card for the seat to play when it cannot follow the led suit. In a trump contract it
 * first decides whether and how high to ruff, then works down a ladder of discard rules tried in
 * order, each returning as soon as it picks a card. The Find*Discard helpers and the local
 * MostExpendable and GuardTest supply candidates; a Discard with found false means a rule has
 * nothing to offer and the next rule is tried. PlayWhenVoid writes the chosen suit and position
 * into its out-parameters and records the rule tag through Decide, with an optional Trace message.
 */
#include "play/void_play.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/engine_context.h"
#include "model/numbers.h"
#include "play/analysis.h"
#include "play/estimates.h"

namespace quorv::play {

namespace {

using SuitFilter = std::function<bool(SuitIndex)>;

// The most expendable card of the suits the filter lets through, from a floor:
// the first card whose relative rank beats the best so far.
Discard MostExpendable(const Game& g, const SuitFilter& ok, int floor) {
    Discard d;
    // The comparison is strictly greater, so among equal relative ranks the first card met stays
    // (lowest suit index, then earliest position). With floor 0, a card of relative rank 0 is
    // never chosen.
    int best = floor;
    const Seat me = g.currentSeat;
    for (SuitIndex x = 0; x < 4; ++x) {
        if (!ok(x)) continue;
        for (int p = 0; p < Len(g, me, x); ++p) {
            MaybeRank r = RelAt(g, me, x, p);
            if (r > best) {
                best = r.value();
                d = {true, x, p};
            }
        }
    }
    return d;
}

// Outcome of GuardTest. Throw lets the suit's lowest card go. Exactly marks a holding whose length
// equals its top card's relative rank plus one. Nothing keeps the suit.
enum class Guard { Throw, Nothing, Exactly };

Guard GuardTest(const Game& g, SuitIndex x) {
    const Seat me = g.currentSeat;
    // A missing top card reads as relative rank 0. Worked: a top of relative rank 2 with 3 cards
    // gives Exactly, and with 2 cards gives Throw. With 5 cards whose lowest has relative rank 6
    // the result is Throw; with that lowest at rank 3 it is Nothing.
    const int r = RelAt(g, me, x, 0).valueOr(0);
    const int n = Len(g, me, x);
    if (r >= 4) return Guard::Throw;
    if (n > r + 1) return RelAt(g, me, x, n - 1) > 4 ? Guard::Throw : Guard::Nothing;
    if (n == r + 1) return Guard::Exactly;
    return Guard::Throw;
}

}  // namespace

Discard FindLoserDiscard(EngineContext& s, SuitIndex suitLed, float reduction) {
    const Game& g = s.game;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    // When the opponents are out of the led suit, partner's cards in it count as slack, letting me
    // shorten a suit below partner's length by that many. A negative suitLed gives no slack and is
    // never used as an index.
    const int slack =
        suitLed >= 0 && g.play.opponentsSuitLength[suitLed] == 0 ? Len(g, partner, suitLed) : 0;
    for (SuitIndex x = 0; x < 4; ++x) {
        if (x == TrumpSuit(g)) continue;
        const int n = Len(g, me, x);
        if (n <= 0 || n - slack > Len(g, partner, x)) continue;
        const PartnershipSuit merged = PartnershipSuitView(g, me, x);
        // Losers are counted for the partnership holding with my length n and with one card fewer.
        // The lowest card goes when the drop reaches the reduction: 1 by default, 0.5 for the
        // half-loser variant.
        float before = HoldingLosersInPlay(g, x, n, merged.cards);
        float after = HoldingLosersInPlay(g, x, n - 1, merged.cards);
        if (before - after >= reduction) return {true, x, n - 1};
    }
    return {};
}

Discard FindHalfLoserDiscard(EngineContext& s, SuitIndex suitLed) {
    return FindLoserDiscard(s, suitLed, 0.5f);
}

Discard FindLongSuitDiscard(EngineContext& s) {
    const Game& g = s.game;
    const PlayState& a = g.play;
    return MostExpendable(
        g,
        [&](SuitIndex x) {
            // Skips trumps, both closed suits and suits where partner is longer. Floor 0 keeps any
            // card of relative rank 0 out.
            return x != TrumpSuit(g) && x != a.closedSuit && x != a.secondClosedSuit &&
                   Len(g, g.currentSeat, x) > 0 &&
                   Len(g, g.currentSeat, x) >= Len(g, g.partnerSeat, x);
        },
        0);
}

Discard FindSignalDiscard(EngineContext& s) {
    const Game& g = s.game;
    const Seat me = g.currentSeat;
    // Seats differing by an even number are treated as partners, so the declaring side never gets
    // a signal card here.
    if ((g.declarerSeat - me) % 2 == 0) return {};
    const SuitIndex tenace = TenaceSuit(s, -1);
    // True only for level codes 0 and 1.
    const bool slam = g.contract.level == 0 || g.contract.level == 1;
    for (SuitIndex x = 0; x < 4; ++x) {
        int e = -1;
        // e is the first position whose card value lies in 5..8; suits without such a card are
        // skipped.
        for (int p = 0; p < Len(g, me, x) && e < 0; ++p) {
            MaybeRank c = CardAt(g, me, x, p);
            if (c >= 5 && c <= 8) e = p;
        }
        if (e < 0) continue;
        // The signal goes in the tenace suit, or in any suit headed by the ace when slam holds;
        // suits are tried in index order.
        if (x == tenace || (CardAt(g, me, x, 0) == Ace && slam)) return {true, x, e};
    }
    return {};
}

void PlayWhenVoid(EngineContext& s, SuitIndex& suit, int& position) {
    Game& g = s.game;
    const PlayState& a = g.play;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    const SuitIndex led = suit;
    const TrickRecord& t = CurrentTrick(g);
    // W is the trick's current winning rank, used both as a card value in comparisons and as an
    // index into relativeRank.
    const int W = t.winningRank;
    const bool partnerWinning = t.winningSeat == partner;
    const int played = CardsPlayed(g);
    const bool second = played == 1, third = played == 2, fourth = played == 3;
    const SuitIndex trump = TrumpSuit(g);
    const bool trumpContract = trump >= 0;
    const int levelCode = g.contract.level;
    const bool declaring = g.dummySeat == me || g.dummySeat == partner;
    auto len = [&](Seat seat, SuitIndex x) { return Len(g, seat, x); };

    bool decided = false;
    // Every decision goes through play, which sets decided so that the trump step's early returns
    // can be told apart from a pass to the discard rules.
    auto play = [&](SuitIndex x, int pos, const char* rule, const char* trace = nullptr) {
        decided = true;
        suit = x;
        position = pos;
        Decide(s, rule);
        if (trace) Trace(s, trace);
    };
    auto throwCard = [&](const Discard& d, const char* rule, const char* trace = nullptr) {
        play(d.suit, d.position, rule, trace);
    };

    // Cards of the led suit still held by the opponents.
    const int oppLedCards = g.cardsLeftInSuit[led] - len(partner, led) - len(me, led);
    const int ourTrumps = trumpContract ? len(me, trump) + len(partner, trump) : 0;
    const int oppTrumps = trumpContract ? g.cardsLeftInSuit[trump] - ourTrumps : 0;
    // Trump control means the opponents have no trumps left, or our side is positive at both top
    // trump positions and holds at least nine trumps.
    const bool trumpControl =
        trumpContract &&
        (oppTrumps <= 0 || (Top(g, trump, 0) > 0 && Top(g, trump, 1) > 0 && ourTrumps >= 9));
    bool overruffRisk =
        (g.maxSuitLengthInPlay[g.lhoSeat][led] == 0 || oppLedCards <= 1) && oppTrumps > 0;
    if (trumpContract && (g.maxSuitLengthInPlay[g.lhoSeat][trump] == 0 || fourth))
        overruffRisk = false;
    if (g.maxSuitLengthInPlay[g.rhoSeat][led] == 0 && third && oppLedCards >= 1)
        overruffRisk = false;
    int trickEstimate = 0;
    // The running total is rounded half-to-even after each suit, so halves can vanish: values 0.5,
    // 0.5, 1.5, 0 give totals 0, 0, 2, 2.
    for (SuitIndex x = 0; x < 4; ++x) {
        float v = x == trump ? PossibleTricksInSuit(g, me, x) : SureTricksInSuit(g, me, x);
        trickEstimate = static_cast<int>(RoundHalfEven(trickEstimate + v));
    }
    // With trump control, the estimate that counts ruffs replaces the per-suit sum.
    if (trumpContract && trumpControl)
        trickEstimate = static_cast<int>(RoundHalfEven(CountTricksWithRuffs(s)));
    bool ledSuitSafe = false;
    SuitIndex guardedSuit = -1;

    if (trumpContract) {
        // Invoked at once so that a return ends only the trump step; decided tells afterwards
        // whether a card was chosen.
        [&] {
            if (len(me, trump) == 0) {
                // With no trumps left, my seat is marked in the game state as holding none, and
                // the discard rules take over.
                g.maxSuitLengthInPlay[me][trump] = 0;
                return;
            }
            const int needed = TricksStillNeeded(g);
            const int myTrumps = len(me, trump);
            const int lowest = myTrumps - 1;
            if ((overruffRisk && Top(g, trump, 0) > 0 && Top(g, trump, 1) < 0) ||
                trickEstimate < needed - 1) {
                Discard d = FindLoserDiscard(s, led);
                if (d.found && myTrumps > len(partner, trump)) {
                    throwCard(d, "void.2", "invece di tagliare, scarto una perdente");
                    return;
                }
            }
            if (g.trickRuffed) {
                // Nothing is chosen when W compares below my top trump's value (13 if unknown) or
                // partner is winning. Otherwise the first trump, scanning up from my lowest, whose
                // value compares below W is played; if none is found, the discard rules decide.
                if (W < CardAt(g, me, trump, 0).valueOr(13) || partnerWinning) return;
                for (int p = lowest; p >= 0; --p)
                    if (CardAt(g, me, trump, p) < W) {
                        play(trump, p, "void.3");
                        return;
                    }
                return;
            }
            // w is the relative rank of the winning card in the led suit, or -1 when nothing wins
            // yet. The suit counts as safe when that card is the top outstanding one, or partner
            // holds every outstanding card above it: w 1 needs partner's top at rank 0, and w 2
            // needs partner's top two at ranks 0 and 1.
            const int w = W >= 0 ? g.relativeRank[led][W] : -1;
            if (w == 0) {
                ledSuitSafe = true;
            } else if (w == 1) {
                ledSuitSafe = len(partner, led) >= 2 && RelAt(g, partner, led, 0) == 0;
            } else if (w == 2) {
                ledSuitSafe = len(partner, led) >= 3 && RelAt(g, partner, led, 0) == 0 &&
                              RelAt(g, partner, led, 1) == 1;
            }
            // With over-ruff risk and more trumps than the opponents, ruff with my top trump.
            if (overruffRisk && ourTrumps > oppTrumps) {
                play(trump, 0, "void.5", "c'è rischio di taglio");
                return;
            }
            // Returning without a card lets partner's winning trick stand.
            if (partnerWinning && (fourth || oppLedCards == 0 || ledSuitSafe)) return;
            // Also declines to ruff in second hand when short of tricks, partner can follow and
            // the opponents hold no trumps.
            if (trickEstimate < needed && len(partner, led) >= 1 && second && oppTrumps == 0)
                return;
            // With partner void in the led suit, or when playing third or fourth, ruff with the
            // lowest trump.
            if (len(partner, led) == 0 || third || fourth) {
                play(trump, lowest, "void.8");
                return;
            }
            const Seat d = g.dummySeat;
            // When dummy sits on my left and still follows, and partner's top ranks above dummy's
            // and compares below W, the trick is left to partner.
            if (g.lhoSeat == d && len(d, led) > 0 &&
                RelAt(g, partner, led, 0) < RelAt(g, d, led, 0) && CardAt(g, partner, led, 0) < W)
                return;
            play(trump, lowest, "void.9");
        }();
        if (decided) return;
    }

    // 10. Unblock.
    for (SuitIndex x = 0; x < 4; ++x) {
        // count is the run of leading positions where Top is positive in this suit, capped at 13.
        // A holding of n with 0 < n < count - n, whose lowest card ranks above partner's top,
        // plays its top card: count 5 with n 2 qualifies, n 3 does not.
        int count = 0;
        while (count < 13 && Top(g, x, count) > 0) ++count;
        const int n = len(me, x);
        const int p = RelAt(g, partner, x, 0).valueOr(0);
        if (n > 0 && n < count - n && RelAt(g, me, x, n - 1) < p) {
            play(x, 0, "void.10", "sblocco il compagno");
            return;
        }
    }

    // 11. Declaring side in a trump contract.
    if (trumpContract && declaring) {
        Discard d = FindLoserDiscard(s, led);
        if (d.found) return throwCard(d, "void.11a", "scarto una perdente");
        // A half loser goes only when the estimate equals 12 minus the trick number minus the
        // level code.
        if (trickEstimate == 12 - g.trickNumber - levelCode) {
            d = FindHalfLoserDiscard(s, led);
            if (d.found) return throwCard(d, "void.11b", "scarto una mezza perdente");
        }
        d = FindLongSuitDiscard(s);
        if (d.found) return throwCard(d, "void.11c", "scarto da un palo lungo");
    }

    // 12. An encouraging discard.
    if (a.side.attitudeSignals) {
        Discard d = FindSignalDiscard(s);
        if (d.found) return throwCard(d, "void.12", "scarto dando un segnale");
    }

    // 13.
    if (ledSuitSafe && trickEstimate > 13 - g.trickNumber - levelCode) {
        // ledSuitSafe can be true only after the trump step. A side suit with no sure tricks gives
        // up its lowest card when the estimate exceeds 13 minus the trick number minus the level
        // code.
        for (SuitIndex x = 0; x < 4; ++x)
            if (len(me, x) > 0 && x != trump && x != a.closedSuit &&
                SureTricksInSuit(g, me, x) == 0)
                return play(x, len(me, x) - 1, "void.13");
    }

    // 14. The opponents' suits.
    for (SuitIndex x = 0; x < 4; ++x) {
        if (len(me, x) == 0 || x == trump || x == a.closedSuit || x == a.secondClosedSuit ||
            x == a.finesseSuit || a.avoidLeadSuit[x] == 1)
            continue;
        int ours = len(me, x) + len(partner, x);
        // Suits where our side holds more cards than the opponents are kept.
        if (ours > g.cardsLeftInSuit[x] - ours) continue;
        if (GuardTest(g, x) == Guard::Throw) return play(x, len(me, x) - 1, "void.14");
    }

    // 15.
    for (SuitIndex x = 0; x < 4; ++x)
        if (len(me, x) > 0 && x != trump && RelAt(g, me, x, 0) >= 4)
            return play(x, len(me, x) - 1, "void.15");

    // 16.
    if (trumpContract && declaring) {
        Discard d = FindHalfLoserDiscard(s, led);
        if (d.found) return throwCard(d, "void.16", "scarto una mezza perdente");
    }

    // 17. Guards.
    for (SuitIndex x = 0; x < 4; ++x) {
        if (len(me, x) == 0 || x == trump || x == a.closedSuit || x == a.secondClosedSuit ||
            a.avoidLeadSuit[x] == 1)
            continue;
        Guard gt = GuardTest(g, x);
        // guardedSuit keeps the last suit found exactly guarded, and later rules avoid it.
        if (gt == Guard::Exactly) guardedSuit = x;
        if (gt == Guard::Throw) return play(x, len(me, x) - 1, "void.17");
    }

    // 18.
    const bool exception = partnerWinning && third && g.trickNumber > 8 && a.hasClosedSuit;
    {
        // Floor 2 admits only cards of relative rank above 2, from suits longer than their top's
        // guard length. The length test is dropped late in the hand when partner wins in third
        // seat and a suit is closed.
        Discard d = MostExpendable(
            g,
            [&](SuitIndex x) {
                if (len(me, x) == 0 || x == trump || x == a.closedSuit || x == a.secondClosedSuit ||
                    x == a.finesseSuit || a.avoidLeadSuit[x] == 1)
                    return false;
                return exception || len(me, x) > RelAt(g, me, x, 0).valueOr(0) + 1;
            },
            2);
        if (d.found) return throwCard(d, "void.18");
    }

    // 19. Last trick but one: keep what the next leader cannot lead.
    if (g.trickNumber == 12) {
        Seat next = NoSeat;
        if (fourth)
            next = t.winningSeat;
        else if ((second || third) && t.winningRank >= 0 && t.winningSeat >= 0 &&
                 g.relativeRank[t.suitBySeat[t.winningSeat]][t.winningRank] == 0)
            next = t.winningSeat;  // the winning card, a trump when the trick was ruffed
        if (next >= 0) {
            // Floor -1 lets any card qualify, from a suit the next leader holds none of.
            Discard d = MostExpendable(
                g, [&](SuitIndex x) { return x != trump && len(next, x) == 0; }, -1);
            if (d.found) return throwCard(d, "void.19");
        }
    }

    if (declaring) {
        Discard d = MostExpendable(
            g,
            [&](SuitIndex x) {
                return x != trump && x != guardedSuit && x != a.closedSuit &&
                       x != a.secondClosedSuit && x != a.finesseSuit;
            },
            0);
        // void.20 is taken only for a card of relative rank above 2; otherwise the search widens
        // to the guarded and finesse suits.
        if (d.found && RelAt(g, me, d.suit, d.position) > 2) return throwCard(d, "void.20");
        d = MostExpendable(
            g,
            [&](SuitIndex x) { return x != trump && x != a.closedSuit && x != a.secondClosedSuit; },
            0);
        if (d.found) return throwCard(d, "void.21");
    } else {
        // 22.
        Discard running;
        int best = 0;
        // Repeats GuardTest for tops of relative rank up to 3, throwing unguardable holdings or
        // long ones with a low card. Other suits fall through to a running search for the highest
        // relative rank above 0, skipping the exactly guarded suit.
        for (SuitIndex x = 0; x < 4; ++x) {
            const int n = len(me, x);
            if (n == 0 || x == trump || x == guardedSuit) continue;
            const int r = RelAt(g, me, x, 0).valueOr(0);
            if (r <= 3) {
                if ((n > r + 1 && RelAt(g, me, x, n - 1) > 4) || n < r + 1)
                    return play(x, n - 1, "void.22");
                if (n == r + 1) guardedSuit = x;
            }
            if (x == guardedSuit) continue;
            for (int p = 0; p < n; ++p) {
                MaybeRank v = RelAt(g, me, x, p);
                if (v > best) {
                    best = v.value();
                    running = {true, x, p};
                }
            }
        }
        if (running.found) return throwCard(running, "void.22");

        // 23. A suit only I hold.
        auto onlyMine = [&](SuitIndex x) {
            return len(me, x) > 0 && len(partner, x) == 0 && len(g.lhoSeat, x) == 0 &&
                   len(g.rhoSeat, x) == 0;
        };
        // m is the lowest top relative rank over the suits met before the first void or only-mine
        // suit. If that stop comes at suit 0, m stays 13 and the test below passes.
        int m = 13;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (len(me, x) == 0 || onlyMine(x)) break;
            m = std::min(m, RelAt(g, me, x, 0).valueOr(13));
        }
        for (SuitIndex x = 0; x < 4; ++x)
            if (onlyMine(x)) {
                // Only the first only-mine suit is tried, and its top card is played when m is
                // positive.
                if (m > 0) return play(x, 0, "void.23");
                break;
            }
    }

    // 24. Last resort.
    int best = 0;
    Discard choice;
    bool found = false;
    // Ties go to the later card because the test is >=, and the visiting order 0,1,2,3,2,1,0 makes
    // lower suit indices win ties between suits. found turns false when the latest pick has
    // relative rank 0 in a suit the opponents still hold.
    auto consider = [&](SuitIndex x) {
        for (int p = 0; p < len(me, x); ++p) {
            MaybeRank v = RelAt(g, me, x, p);
            if (v >= best) {
                best = v.value();
                choice = {true, x, p};
                found = !(best == 0 && a.opponentsSuitLength[x] > 0);
            }
        }
    };
    for (SuitIndex x : {0, 1, 2, 3, 2, 1, 0})
        if (x != trump && x != guardedSuit) consider(x);
    if (found) return throwCard(choice, "void.24a");
    // The second pass includes trumps and the guarded suit, with best carried over from the first
    // pass.
    for (SuitIndex x = 0; x < 4; ++x) consider(x);
    if (!choice.found) {
        for (SuitIndex x = 0; x < 4 && !choice.found; ++x)
            if (len(me, x) > 0) choice = {true, x, len(me, x) - 1};
    }
    throwCard(choice, "void.24b");
}

}  // namespace quorv::play
