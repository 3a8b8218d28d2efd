/*
 * Chooses the card for the seat to play. ChooseCard refreshes the hand analysis and condenses it
 * with Assess into a Situation. It then passes the decision to a lead planner, to the void player,
 * or to the second-, third- or fourth-hand rules, depending on how many cards the trick holds.
 * Each path returns a suit and a position in the seat's hand and records its rule id through
 * Decide. A final check replaces an illegal choice with the lowest card of a legal suit.
 */
#include "play/choose_card.h"

#include <algorithm>

#include "model/engine_context.h"
#include "model/numbers.h"
#include "play/analysis.h"
#include "play/estimates.h"
#include "play/leads.h"
#include "play/suit_card.h"
#include "play/void_play.h"

namespace quorv {

namespace play {

namespace {

// The situation values of the seat to play.
struct Situation {
    SuitIndex led = -1;  // the suit led; -1 for a lead
    // W is the current winning rank index. A lower index is a higher card, so beating W means
    // having a smaller index.
    int W = -1;
    int ourTricks = 0, ourSurplus = 0, theirTricks = 0, theirSurplus = 0;
    int ourCountLed = 0, theirCountLed = 0, ourTrumps = 0, theirTrumps = 0;
    int topSpan = 0, ourTopCards = 0, myTopCards = 0;
    bool partnerNoEntries = false, meNoEntries = false, lhoEndPlayed = false;
    // These holding fields stay -1 unless Assess can see the actual cards: either the seat is
    // known void in the suit led, or it is the dummy.
    int lhoCountLed = -1, lhoTopLed = -1;
    int rhoCountLed = -1, rhoTopLed = -1, rhoTopRel = -1;
    int partnerTrumps = -1, partnerCountLed = -1, partnerTopLed = -1, partnerTopRel = -1;
    bool ruffRisk = false, canBeat = false;
};

int SumTricks(const Game& g, Seat seat, bool trumpContract) {
    int sum = 0;
    for (SuitIndex x = 0; x < 4; ++x) {
        // Trump contracts sum sure tricks and notrump sums possible tricks. The running total is
        // rounded half to even after each suit, so fractions do not carry over: 0.5 then 0.5 gives
        // 0 and then 0, while a single 1.5 gives 2.
        float v = trumpContract ? SureTricksInSuit(g, seat, x) : PossibleTricksInSuit(g, seat, x);
        sum = static_cast<int>(RoundHalfEven(sum + v));
    }
    return sum;
}

Situation Assess(const Game& g) {
    Situation v;
    const PlayState& a = g.play;
    const TrickRecord& t = CurrentTrick(g);
    const Seat me = g.currentSeat, partner = g.partnerSeat, lho = g.lhoSeat, rho = g.rhoSeat;
    const SuitIndex trump = TrumpSuit(g);
    const bool trumpContract = trump >= 0;
    v.led = CardsPlayed(g) > 0 ? t.suitLed : -1;
    v.W = t.winningRank;
    v.ourTricks = SumTricks(g, me, trumpContract);
    // The seat's own summed estimate is set against its side's remaining need. The left-hand
    // opponent's estimate is set against the other side's need. A negative surplus means the
    // estimate falls short.
    v.ourSurplus = v.ourTricks - TricksStillNeeded(g);
    v.theirTricks = SumTricks(g, lho, trumpContract);
    v.theirSurplus = v.theirTricks - OpponentsTricksStillNeeded(g);
    v.ourTrumps = trumpContract ? a.partnershipSuitLength[trump] : 0;
    v.theirTrumps = trumpContract ? a.opponentsSuitLength[trump] : 0;
    const SuitIndex led = v.led;
    if (led < 0) return v;
    v.ourCountLed = a.partnershipSuitLength[led];
    v.theirCountLed = a.opponentsSuitLength[led];
    // Only the top topSpan relative ranks are counted, as many as the longest opposing holding
    // expected from their count. Owner code 1 counts towards both myTopCards and ourTopCards.
    v.topSpan = ExpectedLongestOppHolding(v.theirCountLed);
    for (int k = 0; k < v.topSpan; ++k) {
        v.ourTopCards += Ours(Top(g, led, k));
        v.myTopCards += Top(g, led, k) == 1;
    }
    int pe = 0, me_ = 0;
    for (SuitIndex x = 0; x < 4; ++x) {
        if (x == led || x == trump) continue;
        pe += a.entries[partner][x];
        me_ += a.entries[me][x];
    }
    v.partnerNoEntries = pe == 0;
    v.meNoEntries = me_ == 0;
    // The left-hand opponent counts as end-played when it still holds the suit led, only our side
    // has trumps, and it holds no other suit. The same holds if it has just one other suit and our
    // side holds none of that suit.
    if (Len(g, lho, led) > 0 && v.ourTrumps > 0 && v.theirTrumps == 0) {
        int voids = 0;
        SuitIndex other = -1;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (Len(g, lho, x) == 0)
                ++voids;
            else if (x != led)
                other = x;
        }
        v.lhoEndPlayed =
            voids == 3 || (voids == 2 && other >= 0 && a.partnershipSuitLength[other] == 0);
    }
    // The left-hand opponent's cards are used only when it is known void or is the dummy after
    // trick one. The right-hand opponent's cards are used when it is known void or is the dummy in
    // any trick.
    if (g.maxSuitLengthInPlay[lho][led] == 0 || (g.trickNumber > 1 && lho == g.dummySeat)) {
        v.lhoCountLed = Len(g, lho, led);
        if (v.lhoCountLed > 0) v.lhoTopLed = CardAt(g, lho, led, 0).valueOr(-1);
    }
    if (g.maxSuitLengthInPlay[rho][led] == 0 || rho == g.dummySeat) {
        v.rhoCountLed = Len(g, rho, led);
        if (v.rhoCountLed > 0) {
            v.rhoTopLed = CardAt(g, rho, led, 0).valueOr(-1);
            v.rhoTopRel = RelAt(g, rho, led, 0).valueOr(-1);
        }
    }
    if (partner == g.dummySeat || me == g.dummySeat) {
        if (trumpContract) v.partnerTrumps = Len(g, partner, trump);
        v.partnerCountLed = Len(g, partner, led);
        if (v.partnerCountLed > 0) {
            v.partnerTopLed = CardAt(g, partner, led, 0).valueOr(-1);
            v.partnerTopRel = RelAt(g, partner, led, 0).valueOr(-1);
        }
    }
    v.ruffRisk =
        v.theirCountLed <= 4 && v.theirTrumps > 0 && (v.lhoCountLed == 0 || v.lhoCountLed == -1);
    v.canBeat = CardAt(g, me, led, 0) < v.W;
    return v;
}

// Going up from the seat's lowest card, the first card below W; -1 none.
int FirstBeating(const Game& g, SuitIndex suit, int W, int maxRel = 13) {
    // The scan runs from the lowest card upwards, so the first hit is the cheapest card that beats
    // W. maxRel limits the hit to cards of that relative rank or better.
    for (int p = Len(g, g.currentSeat, suit) - 1; p >= 0; --p)
        if (CardAt(g, g.currentSeat, suit, p) < W && RelAt(g, g.currentSeat, suit, p) <= maxRel)
            return p;
    return -1;
}

struct Choice {
    SuitIndex suit = -1;
    int position = -1;
};

// The seat's low card in the suit led, under the rule that chose it.
Choice PlayLow(EngineContext& s, SuitIndex x, const char* rule) {
    Decide(s, rule);
    return Choice{x, ChooseLowCard(s, s.game.currentSeat, x)};
}

// The cheapest card that wins, seen with the left-hand opponent's holding when
// the seat plays before it.
Choice PlayWin(EngineContext& s, SuitIndex x, const Situation& v, bool beforeLho,
               const char* rule) {
    Decide(s, rule);
    // Before the left-hand opponent plays, its known count and top card shape the cheapest win.
    // Fourth hand passes -1 for both because that seat has already played.
    return beforeLho ? Choice{x, PlayToWinCheaply(s, v.lhoCountLed, v.lhoTopLed, v.rhoTopLed)}
                     : Choice{x, PlayToWinCheaply(s, -1, -1, v.rhoTopLed)};
}

Choice SecondHand(EngineContext& s, const Situation& v) {
    Game& g = s.game;
    const Seat me = g.currentSeat;
    const SuitIndex x = v.led;
    const SuitIndex trump = TrumpSuit(g);
    const bool trumpContract = trump >= 0;
    auto T = [&](int k) { return Top(g, x, k); };
    // The cover flag is drawn from rng on every call, before any rule. It is then overridden in
    // order: no entries clears it, the long-suit pattern sets it, fewer than two outside entries
    // clear it for the declaring side, and a non-negative surplus sets it last.
    bool cover = s.rng.next() > 0.5f;
    if (v.meNoEntries) cover = false;
    if (g.minSuitLengthInPlay[g.rhoSeat][x] >= 3 && v.ourCountLed >= 6 && Ours(T(0)) &&
        Theirs(T(1)) && Theirs(T(2)) && (Theirs(T(3)) || Theirs(T(4))))
        cover = true;
    if (Declares(g, me)) {
        if (EntriesOutsideSuit(g, me, -1) < 2) cover = false;
        if (v.ourSurplus >= 0) cover = true;
    }
    auto low = [&](const char* rule) { return PlayLow(s, x, rule); };
    auto win = [&](const char* rule) { return PlayWin(s, x, v, true, rule); };
    // The rules are tried in order and the first one that applies decides.
    if (!v.canBeat) return low("second.2");
    if (v.ruffRisk && trumpContract && x != trump) return win("second.3");
    if (trumpContract && x != trump && v.partnerCountLed == 1 && v.partnerTopRel > 2)
        return win("second.4");
    if (v.lhoCountLed > 0 || (v.lhoCountLed == 0 && v.theirCountLed == 0)) return win("second.5");
    const MaybeRank myTopRel = RelAt(g, me, x, 0);
    // With a visible singleton in partner's hand, the seat plays low when partner's card is
    // higher. It also plays low when partner's card is exactly one place lower and cover is off;
    // otherwise it wins. Example: the seat's top relative rank is 1, partner's is 2 and cover is
    // off, which gives low.
    if (v.partnerCountLed == 1) {
        if (v.partnerTopRel < myTopRel ||
            (myTopRel.has() && v.partnerTopRel == myTopRel.value() + 1 && !cover))
            return low("second.6");
        return win("second.6");
    }
    if (myTopRel == 0 && v.theirSurplus >= 0 && cover) return win("second.7");
    if (myTopRel == 1) {
        if (Len(g, me, x) <= 2 || v.rhoTopRel == 0) return win("second.8.1");
        if (RelAt(g, me, x, 1) == 2 && cover) return win("second.8.2");
        if (CardAt(g, me, x, 0) == v.W - 1) return win("second.8.3");
        return low("second.8.4");
    }
    // When W is among the top three relative ranks still out, the seat wins with its cheapest
    // beating card other than its top card. If only the top card beats W, it is played only with
    // cover, or when partner shows two or more headed by relative rank 2.
    if (g.relativeRank[x][v.W] < 3) {
        int p = FirstBeating(g, x, v.W);
        if (p > 0) {
            Decide(s, "second.9");
            return {x, p};
        }
        if (p == 0 && ((v.partnerCountLed >= 2 && v.partnerTopRel == 2) || cover)) {
            Decide(s, "second.9");
            return {x, 0};
        }
        return low("second.9");
    }
    // t, u and w are the relative ranks of the seat's top three cards, 13 for a missing card. The
    // seat wins with three in sequence headed by rank 3 or better, or two headed by rank 1 or
    // better. Example: 2, 3, 4 wins, while 2, 3, 6 plays low.
    const int t = RelAt(g, me, x, 0).valueOr(13), u = RelAt(g, me, x, 1).valueOr(13),
              w = RelAt(g, me, x, 2).valueOr(13);
    if ((u == t + 1 && w == u + 1 && t <= 3) || (u == t + 1 && t <= 1)) return win("second.10");
    if (t == 0 && cover) return win("second.10");
    return low("second.10");
}

Choice ThirdHand(EngineContext& s, Situation v) {
    Game& g = s.game;
    const PlayState& a = g.play;
    const Seat me = g.currentSeat, partner = g.partnerSeat, lho = g.lhoSeat;
    const SuitIndex x = v.led;
    const SuitIndex trump = TrumpSuit(g);
    const bool trumpContract = trump >= 0;
    const TrickRecord& tr = CurrentTrick(g);
    const bool partnerWinning = tr.winningSeat == partner;
    auto T = [&](int k) { return Top(g, x, k); };
    // The Situation is taken by value because this step may overwrite it. When the right-hand
    // opponent did not follow and the seat declares or partner is dummy, the left-hand opponent's
    // actual holding replaces the unseen values.
    if (tr.suitBySeat[g.rhoSeat] != x && (Declares(g, me) || partner == g.dummySeat)) {
        v.lhoCountLed = Len(g, lho, x);
        if (v.lhoCountLed > 0) v.lhoTopLed = CardAt(g, lho, x, 0).valueOr(-1);
    }
    const int lhoTopRel = Len(g, lho, x) > 0 ? RelAt(g, lho, x, 0).valueOr(12) : 12;
    const int relW = g.relativeRank[x][v.W];
    const MaybeRank myTopRel = RelAt(g, me, x, 0);
    const int partnerActual = Len(g, partner, x);
    auto low = [&](const char* rule) { return PlayLow(s, x, rule); };
    auto win = [&](const char* rule) { return PlayWin(s, x, v, true, rule); };
    auto signal = [&](const char* rule) {
        Decide(s, rule);
        return Choice{x, ChooseDefenderSignalCard(s, x)};
    };
    if (x != trump && g.trickRuffed) return signal("third.2");
    if (v.canBeat && a.partnerMustWin) return win("third.3");
    if (a.duckPlanned) {
        Decide(s, "third.4");
        return {x, ThirdHandPlay(s)};
    }
    if (!v.canBeat) {
        if (x != trump && Len(g, me, x) == 2 && v.partnerCountLed > 2 && v.theirCountLed == 0)
            return win("third.5");
        return signal("third.5");
    }
    if (v.myTopCards > v.theirCountLed) return win("third.6");
    if (x != trump && v.ruffRisk && !(partnerWinning && v.W <= 4)) return win("third.7");
    if (!partnerWinning && !trumpContract && a.hasCriticalSuit) return win("third.8");
    if (partnerWinning && v.W < 4 && v.partnerCountLed > 0 && x != a.closedSuit)
        return low("third.9");
    if (v.theirCountLed == 1 &&
        ((lhoTopRel < relW && v.rhoCountLed == 0) || v.ourTopCards == v.topSpan - 1))
        return win("third.10");
    if (x != trump && relW > 2 && v.partnerCountLed == 0 && v.partnerTrumps > 0 &&
        v.partnerTrumps <= v.ourTrumps - v.partnerTrumps)
        return win("third.11");
    if (x == trump && partnerWinning && relW < 3) return low("third.12");
    if (trumpContract && x == a.closedSuit && partnerActual == 0) return win("third.13");
    if (Len(g, me, x) > 2 && v.ourSurplus < 0 && v.lhoEndPlayed) return signal("third.14");
    // Rules 15 to 18 test exact owner patterns of the top five or six relative ranks. They apply
    // to a long holding of ours against three or four opposing cards; -1 is an opposing owner code
    // under Theirs.
    if (myTopRel == 0 && v.ourCountLed >= 8 && v.theirCountLed == 3 && T(1) == -1 && Ours(T(2)) &&
        T(3) == -1)
        return win("third.15");
    if (Ours(T(0)) && v.ourCountLed >= 8 && v.theirCountLed == 3 && Ours(T(1)) && Theirs(T(2)) &&
        Theirs(T(3)) && Theirs(T(4)))
        return partnerWinning ? low("third.16") : win("third.16");
    if (myTopRel == 0 && v.ourCountLed >= 7 && v.theirCountLed == 4 && T(1) == -1 && Ours(T(2)) &&
        T(3) == -1 && T(4) == -1 && T(5) == -1)
        return win("third.17");
    if (T(0) == 1 && v.ourCountLed >= 7 && v.theirCountLed == 4 && Theirs(T(1)) && Ours(T(2)) &&
        Ours(T(3)) && Theirs(T(4)))
        return win("third.18");
    // With tricks short and the left-hand opponent's holding unseen, the seat wins with its
    // cheapest card of relative rank 0 to 4 that beats W. If it has none, it makes the cheapest
    // win instead.
    if (x != a.closedSuit && v.ourSurplus < 0 &&
        (v.topSpan - v.ourTopCards >= 2 || v.theirCountLed > 1) &&
        g.maxSuitLengthInPlay[lho][x] > 0 && v.ourTopCards < v.topSpan && v.lhoCountLed == -1 &&
        v.ourCountLed < 8 && v.W > 4) {
        int p = FirstBeating(g, x, v.W, 4);
        if (p >= 0) {
            Decide(s, "third.19");
            return {x, p};
        }
        return win("third.19");
    }
    if (!partnerWinning) return win("third.20");
    const int o = Len(g, me, x) >= 2 ? RelAt(g, me, x, 1).valueOr(12) : 12;
    // Even with partner winning, in notrump the seat plays its top card in the closed suit when it
    // has no outside entry and partner is void there.
    if (x == a.closedSuit && EntriesOutsideSuit(g, me, -1) == 0 && !trumpContract &&
        partnerActual == 0 && o < 3) {
        Decide(s, "third.21");
        return {x, 0};
    }
    if ((x != trump && partnerActual == 0 && o < 3) || relW >= 4) return win("third.22");
    if (CardAt(g, me, x, 0) < v.lhoTopLed && v.theirCountLed == 1 && v.lhoCountLed == 1)
        return win("third.23");
    return signal("third.24");
}

Choice FourthHand(EngineContext& s, const Situation& v) {
    Game& g = s.game;
    const PlayState& a = g.play;
    const Seat me = g.currentSeat, partner = g.partnerSeat, lho = g.lhoSeat, rho = g.rhoSeat;
    const SuitIndex x = v.led;
    const SuitIndex trump = TrumpSuit(g);
    const TrickRecord& tr = CurrentTrick(g);
    auto low = [&](const char* rule) { return PlayLow(s, x, rule); };
    auto win = [&](const char* rule) { return PlayWin(s, x, v, false, rule); };
    int pos = 0;
    if (v.partnerNoEntries && FourthHandUnblockCheck(s, x, pos)) {
        Decide(s, "fourth.2");
        return {x, pos};
    }
    if (x != trump && g.trickRuffed) return low("fourth.3");
    if (!v.canBeat) return low("fourth.4");
    // With partner winning, the seat plays low. The exception is the closed suit in notrump with
    // no outside entry and partner void, where it plays its top card.
    if (tr.winningSeat == partner) {
        if (x == a.closedSuit && EntriesOutsideSuit(g, me, -1) == 0 && trump < 0 &&
            Len(g, partner, x) == 0) {
            Decide(s, "fourth.5");
            return {x, 0};
        }
        return low("fourth.5");
    }
    if (g.trickNumber == 1 && tr.rankBySeat[lho] == King && tr.suitBySeat[lho] == x &&
        CardAt(g, me, x, 1) == Jack && v.ourSurplus < 0)
        return low("fourth.6");
    if (v.W == King && CardAt(g, me, x, 1) == Queen) return win("fourth.7");
    const bool dummyOpp = g.dummySeat == lho || g.dummySeat == rho;
    const MaybeRank myTopRel = RelAt(g, me, x, 0);
    // When the dummy sits on the opposing side and the seat holds the top relative rank, it wins
    // outright if either opponent is void. Otherwise ThirdHandPlay decides. The second-rank case
    // below also wins outright in several other cases.
    if (myTopRel == 0 && dummyOpp) {
        if (Len(g, lho, x) == 0 || Len(g, rho, x) == 0) return win("fourth.8");
        Decide(s, "fourth.8");
        return {x, ThirdHandPlay(s)};
    }
    if (myTopRel == 1 && dummyOpp) {
        int rr = v.rhoCountLed > 0 ? v.rhoTopRel : -1;
        if (Len(g, lho, x) == 0 || Len(g, me, x) < 3 || v.rhoCountLed <= 1 || rr != 0)
            return win("fourth.9");
        Decide(s, "fourth.9");
        return {x, ThirdHandPlay(s)};
    }
    Decide(s, "fourth.10");
    // FirstBeating returns -1 when no card beats W, and position 0 is played instead.
    return {x, std::max(0, FirstBeating(g, x, v.W))};
}

}  // namespace

// Each pattern that matches plays the seat's top card, position 0, and returns true. m is the
// left-hand opponent's known minimum length, and led is the card it played to this suit.
bool FourthHandUnblockCheck(EngineContext& s, SuitIndex suit, int& position) {
    const Game& g = s.game;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    const TrickRecord& t = CurrentTrick(g);
    const int m = g.minSuitLengthInPlay[g.lhoSeat][suit];
    auto played = [&](Seat q) { return t.suitBySeat[q] == suit ? t.rankBySeat[q] : -1; };
    const int led = played(g.lhoSeat), rhoCard = played(g.rhoSeat);
    // Once this first condition holds, no later pattern is tried. The seat plays its doubleton
    // queen only when partner holds the ace with three or more.
    if ((led == Jack && rhoCard == King) || (m >= 4 && rhoCard == King)) {
        if (Len(g, me, suit) == 2 && CardAt(g, me, suit, 0) == Queen &&
            Len(g, partner, suit) >= 3 && CardAt(g, partner, suit, 0) == Ace) {
            position = 0;
            return true;
        }
        return false;
    }
    if (m >= 4 && Top(g, suit, 0) == 1 && Theirs(Top(g, suit, 1)) && Len(g, me, suit) == 3 &&
        CardAt(g, me, suit, 0) == Ace && CardAt(g, me, suit, 1) == Jack &&
        Len(g, partner, suit) >= 2 && CardAt(g, partner, suit, 0) == Queen) {
        position = 0;
        return true;
    }
    if (rhoCard == Ace && m >= 4 && Top(g, suit, 1) == 1 && Top(g, suit, 2) == 1 &&
        Theirs(Top(g, suit, 3)) && Top(g, suit, 4) == 2 && Len(g, partner, suit) >= 2 &&
        Len(g, me, suit) >= 3) {
        position = 0;
        return true;
    }
    return false;
}

}  // namespace play

Card ChooseCard(EngineContext& s) {
    using namespace play;
    Game& g = s.game;
    const Seat me = g.currentSeat;
    g.play.rule = "";
    // AnalyseHand must run before Assess, which reads the tables it fills in g.play.
    AnalyseHand(s);
    const Situation v = Assess(g);
    const int played = CardsPlayed(g);
    Choice c;
    if (played == 0) {
        if (g.trickNumber == 1)
            ChooseOpeningLead(s, c.suit, c.position);
        else if (TrumpSuit(g) >= 0)
            LeadInSuitContract(s, c.suit, c.position);
        else
            LeadInNotrump(s, c.suit, c.position);
    } else {
        // Second hand draws its cover flag before it looks at its cards.
        if (played == 1 && Len(g, me, v.led) == 0) s.rng.next();
        if (Len(g, me, v.led) == 0) {
            // A seat that fails to follow gets a maximum length of zero in the suit led. Later
            // Assess calls use this to treat it as known void.
            g.maxSuitLengthInPlay[me][v.led] = 0;
            c.suit = v.led;
            PlayWhenVoid(s, c.suit, c.position);
        } else if (played == 1) {
            c = SecondHand(s, v);
        } else if (played == 2) {
            c = ThirdHand(s, v);
        } else {
            c = FourthHand(s, v);
        }
    }
    // A card the seat cannot play is a defect of the rules; keep the game legal.
    const TrickRecord& t = CurrentTrick(g);
    const bool mustFollow = played > 0 && Len(g, me, t.suitLed) > 0;
    // A choice is legal when it names a card the seat holds and follows the suit led whenever the
    // seat can.
    bool ok = c.suit >= 0 && c.suit < 4 && CardAt(g, me, c.suit, c.position).has() &&
              (!mustFollow || c.suit == t.suitLed);
    if (!ok) {
        c.suit = mustFollow ? t.suitLed : -1;
        // The fallback uses the suit led when the seat must follow, otherwise the lowest-numbered
        // suit it holds, and plays the lowest card there.
        for (SuitIndex x = 0; x < 4 && c.suit < 0; ++x)
            if (Len(g, me, x) > 0) c.suit = x;
        c.position = Len(g, me, c.suit) - 1;
        Decide(s, "fallback");
    }
    return Card{c.suit, CardAt(g, me, c.suit, c.position).value()};
}

void ReadSignal(EngineContext& s) { play::ReadSignal(s); }

}  // namespace quorv
