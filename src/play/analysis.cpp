/*
 * Reads the position of the seat to play and records in the game's PlayState what the lead
 * planners use: who holds each relative rank, suit lengths, entry counts, closed, critical and
 * developing suits, suits not to lead, and finesse chances. AnalyseHand runs its passes in a fixed
 * order, because the critical suit it finds is skipped by the lead-flag and develop passes, and
 * the closed suit by the develop pass. Helpers such as LongestOppHolding and the tricks-needed
 * counts read the same Game and can be called on their own. Traces are collected, and only the
 * last one is written to the game's comment.
 */
#include "play/analysis.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/engine_context.h"
#include "model/helpers.h"
#include "model/words.h"

namespace quorv::play {

// A seat that has played to the current trick has a suit index of 0 or more there; a seat that has
// not holds a negative value.
int CardsPlayed(const Game& g) {
    int n = 0;
    for (SuitIndex x : CurrentTrick(g).suitBySeat) n += x >= 0;
    return n;
}

// Returns the first position in the seat's suit whose relative rank equals rel, or -1 when none
// does.
int PositionOfRel(const Game& g, Seat seat, SuitIndex x, int rel) {
    for (int p = 0; p < Len(g, seat, x); ++p)
        if (RelAt(g, seat, x, p) == rel) return p;
    return -1;
}

void Trace(EngineContext& s, const char* italian) { SetCommentTrace(s.game, italian); }

void Decide(EngineContext& s, const char* rule) { s.game.play.rule = rule; }

// Stores the chosen suit and position through the referenced members and records the rule; the
// trace is written only when one is given.
void LeadChoice::operator()(SuitIndex x, int pos, const char* rule, const char* trace) const {
    suit = x;
    position = pos;
    Decide(s, rule);
    if (trace) Trace(s, trace);
}

// Estimates one opponent's longest holding when n cards are out between the two: 3 or 4 cards give
// 3, 5 give 4, and from 6 on n / 2 + 1, so 8 gives 5.
int ExpectedLongestOppHolding(int n) {
    if (n <= 0) return 0;
    if (n <= 2) return n;
    if (n <= 4) return 3;
    if (n == 5) return 4;
    return n / 2 + 1;
}

// A void opponent, or the dummy once trick 1 is over, has a known length, and the other opponent
// holds the rest: with 5 out and LHO showing 2 the answer is 3. LHO is looked at first, so at most
// one of L and R is set.
int LongestOppHolding(const Game& g, SuitIndex x, int* L, int* R) {
    if (L) *L = -1;
    if (R) *R = -1;
    int opp = g.play.opponentsSuitLength[x];
    auto known = [&](Seat seat) {
        return g.maxSuitLengthInPlay[seat][x] == 0 || (g.trickNumber > 1 && seat == g.dummySeat);
    };
    if (known(g.lhoSeat)) {
        int c = Len(g, g.lhoSeat, x);
        if (L) *L = c;
        return std::max(c, opp - c);
    }
    if (known(g.rhoSeat)) {
        int c = Len(g, g.rhoSeat, x);
        if (R) *R = c;
        return std::max(c, opp - c);
    }
    return ExpectedLongestOppHolding(opp);
}

int EntriesOutsideSuit(const Game& g, Seat seat, SuitIndex suit) {
    int n = 0;
    for (SuitIndex x = 0; x < 4; ++x)
        if (x != suit) n += g.play.entries[seat][x];
    return n;
}

namespace {

int Level(const Game& g) { return 7 - g.contract.level; }
int WonBySideOf(const Game& g, Seat seat) {
    return seat == East || seat == West ? g.tricksEW : g.tricksNS;
}

}  // namespace

// The declaring side aims at level + 6 tricks and the other side at 7 - level, less what the
// seat's side has won, capped by the tricks left; in 4S with 5 won at trick 8, the target of 10
// leaves 5, under the 6 tricks left.
int TricksStillNeeded(const Game& g) {
    int level = Level(g);
    int target = Declares(g, g.currentSeat) ? level + 6 : 7 - level;
    return std::min(target - WonBySideOf(g, g.currentSeat), 14 - g.trickNumber);
}

// Uses the same targets from the opponents' side, counting LHO's side's tricks, with no cap by the
// tricks left.
int OpponentsTricksStillNeeded(const Game& g) {
    int level = Level(g);
    int target = Declares(g, g.currentSeat) ? 7 - level : level + 6;
    return target - WonBySideOf(g, g.lhoSeat);
}

namespace {

// w counts the unbroken run of top relative ranks held by the seat's side. A card of h is an entry
// only when it lies within that run and compares below partner's card at the current position; a
// match moves on in both hands, otherwise only partner's position moves.
int CountEntries(const Game& g, Seat h, SuitIndex x) {
    int w = 0;
    while (w < 13 && Ours(Top(g, x, w))) ++w;
    Seat p = PartnerOf(h);
    int i = 0, j = 0, n = 0;
    while (i < Len(g, h, x) && j < Len(g, p, x)) {
        MaybeRank hc = CardAt(g, h, x, i), pc = CardAt(g, p, x, j);
        if (hc < pc && Rel(g, x, hc) < w) {
            ++n;
            ++i;
            ++j;
        } else {
            ++j;
        }
    }
    return n;
}

// The analysis writes its traces one over the other: only the last one is
// left in the comment, so it is kept here and written once at the end.
struct LastTrace {
    const char* prefix = nullptr;
    SuitIndex suit = -1;
    void operator()(const char* p, SuitIndex x) {
        prefix = p;
        suit = x;
    }
};

// The first finesse found fills the first slot. A later one takes that slot only when its suit is
// longer in the partnership, pushing the earlier one to second, so on a tie the earlier suit stays
// first.
void RecordFinesse(PlayState& a, SuitIndex x, int kind) {
    if (!a.hasFinesse) {
        a.hasFinesse = true;
        a.finesseSuit = x;
        a.finesseKind = kind;
        return;
    }
    a.hasSecondFinesse = true;
    if (a.partnershipSuitLength[a.finesseSuit] < a.partnershipSuitLength[x]) {
        a.secondFinesseSuit = a.finesseSuit;
        a.secondFinesseKind = a.finesseKind;
        a.finesseSuit = x;
        a.finesseKind = kind;
    } else {
        a.secondFinesseSuit = x;
        a.secondFinesseKind = kind;
    }
}

}  // namespace

// Marks are written in the order LHO, RHO, partner, seat to play, so a later seat overwrites a
// relative rank held twice.
CardOwners OwnersForCurrentSeat(const Game& g) {
    CardOwners o;
    // Each seat's mark; a later seat in this order wins a relative rank held twice.
    const int rhoMark = g.rhoSeat == g.dummySeat && g.trickNumber > 1 ? -2 : -1;
    const std::pair<Seat, int> marks[] = {
        {g.lhoSeat, -1}, {g.rhoSeat, rhoMark}, {g.partnerSeat, 2}, {g.currentSeat, 1}};
    for (SuitIndex x = 0; x < 4; ++x) {
        // The opponents' total is the cards still out in the suit minus those held by the seat and
        // its partner.
        o.opponentsSuitLength[x] =
            g.cardsLeftInSuit[x] - Len(g, g.currentSeat, x) - Len(g, g.partnerSeat, x);
        // Relative ranks at or past the number of cards still out, or past 13, are left unmarked.
        const int out = std::min(g.cardsLeftInSuit[x], 13);
        const auto& rel = g.relativeRank[x];
        for (const auto& [seat, mark] : marks) {
            const auto& cards = g.handsInPlay[seat][x];
            const int n = std::min(Len(g, seat, x), 13);
            for (int p = 0; p < n; ++p) {
                if (!cards[p].has()) continue;
                const int r = rel[cards[p].value()];
                if (r >= 0 && r < out) o.topCardOwner[x][r] = mark;
            }
        }
    }
    return o;
}

// Rebuilds every analysis field on each call. Entries are counted only for the seat and its
// partner, so the opponents' rows stay zero.
void AnalyseHand(EngineContext& s) {
    Game& g = s.game;
    PlayState& a = g.play;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    const int trump = TrumpSuit(g);
    LastTrace traced;

    a.avoidLeadSuit.fill(0);
    for (auto& row : a.entries) row.fill(0);

    const CardOwners owners = OwnersForCurrentSeat(g);
    a.topCardOwner = owners.topCardOwner;
    a.opponentsSuitLength = owners.opponentsSuitLength;
    for (SuitIndex x = 0; x < 4; ++x)
        a.partnershipSuitLength[x] = Len(g, me, x) + Len(g, partner, x);

    for (Seat h : {me, partner})
        for (SuitIndex x = 0; x < 4; ++x) a.entries[h][x] = CountEntries(g, h, x);

    // Closed suits.
    a.hasClosedSuit = a.hasSecondClosedSuit = false;
    a.closedSuit = a.secondClosedSuit = -1;
    // A suit is closed when it is not trumps, the partnership holds it, and either the opponents
    // are void or none of the top ranks is theirs, counting as many ranks as the longest opponent
    // holding.
    for (SuitIndex x = 0; x < 4; ++x) {
        if (x == trump || a.partnershipSuitLength[x] <= 0) continue;
        bool closed = a.opponentsSuitLength[x] == 0;
        if (!closed) {
            int n = LongestOppHolding(g, x);
            closed = true;
            for (int k = 0; k < n; ++k)
                if (Theirs(Top(g, x, k))) closed = false;
        }
        if (!closed) continue;
        if (!a.hasClosedSuit) {
            a.hasClosedSuit = true;
            a.closedSuit = x;
            traced("palo chiuso: ", x);
        } else {
            a.hasSecondClosedSuit = true;
            // With two closed suits, the one with fewer opponents' cards comes first; on a tie the
            // earlier suit stays first.
            if (a.opponentsSuitLength[x] < a.opponentsSuitLength[a.closedSuit]) {
                a.secondClosedSuit = a.closedSuit;
                a.closedSuit = x;
            } else {
                a.secondClosedSuit = x;
            }
            traced("secondo palo chiuso: ", x);
        }
    }

    // Critical suit.
    a.hasCriticalSuit = false;
    a.criticalSuit = -1;
    const bool declares = Declares(g, me);
    for (SuitIndex x = 0; x < 4; ++x) {
        if (x == trump || a.opponentsSuitLength[x] <= 0) continue;
        // Declarer's side looks at as many top ranks as its longer hand holds, defenders at as
        // many as the expected longest opponent holding. A suit where none of those ranks is ours
        // is critical, and among several the one with the most opponents' cards is kept.
        int count = declares ? std::max(Len(g, me, x), Len(g, partner, x))
                             : ExpectedLongestOppHolding(a.opponentsSuitLength[x]);
        bool critical = true;
        for (int k = 0; k < count; ++k)
            if (Ours(Top(g, x, k))) critical = false;
        if (!critical) continue;
        if (!a.hasCriticalSuit ||
            a.opponentsSuitLength[x] > a.opponentsSuitLength[a.criticalSuit]) {
            a.hasCriticalSuit = true;
            a.criticalSuit = x;
        }
    }
    // The fallback takes the first suit where the partnership is void, or where even the better of
    // the two hands' top relative ranks is at least the longer hand's length, such as tops of
    // relative ranks 3 and 5 with a longest holding of 2.
    if (!a.hasCriticalSuit) {
        for (SuitIndex x = 0; x < 4; ++x) {
            if (x == trump || a.opponentsSuitLength[x] <= 0) continue;
            bool critical = a.partnershipSuitLength[x] == 0;
            if (!critical) {
                int m = std::max(Len(g, me, x), Len(g, partner, x));
                int tm = RelAt(g, me, x, 0).valueOr(0), tp = RelAt(g, partner, x, 0).valueOr(0);
                critical = std::min(tm, tp) >= m;
            }
            if (critical) {
                a.hasCriticalSuit = true;
                a.criticalSuit = x;
                break;
            }
        }
    }
    if (a.hasCriticalSuit) traced("palo critico: ", a.criticalSuit);

    // Lead flags and finesses.
    a.finesseSuit = a.secondFinesseSuit = -1;
    a.hasFinesse = a.hasSecondFinesse = false;
    a.finesseKind = a.secondFinesseKind = 0;
    const bool defends = g.declarerSeat == g.lhoSeat || g.declarerSeat == g.rhoSeat;
    for (SuitIndex x = 0; x < 4; ++x) {
        const int opp = a.opponentsSuitLength[x];
        // When defending a trump contract, a suit the opponents have run out of is flagged while
        // they still hold trumps.
        if (trump >= 0 && defends && opp == 0 && a.opponentsSuitLength[trump] > 0)
            a.avoidLeadSuit[x] = 1;
        // Suits with fewer than two opponents' cards, and the critical suit, get none of the
        // pattern checks below.
        if (opp < 2 || x == a.criticalSuit) continue;
        int L = -1, R = -1;
        const int b = LongestOppHolding(g, x, &L, &R);
        const int pl = a.partnershipSuitLength[x];
        auto T = [&](int k) { return Top(g, x, k); };
        const int mine = Len(g, me, x);
        // The patterns read the owner marks from the top: 1 the seat, 2 partner, -1 an opponent,
        // -2 the dummy on the right. The third pattern, for example, is the seat holding the top
        // rank, an opponent the next, and the seat at least two cards.
        if ((L == 0 && Ours(T(0)) && Theirs(T(1)) && b >= 2) ||
            (L == 0 && T(0) == 1 && T(1) == 1 && Theirs(T(2)) && b >= 3) ||
            (T(0) == 1 && Theirs(T(1)) && b >= 2 && mine >= 2) ||
            (Theirs(T(0)) && T(1) == 1 && Theirs(T(2)) && b >= 2)) {
            a.avoidLeadSuit[x] = 1;
            traced("non giocare: ", x);
        }
        // The safety patterns need at least three partnership cards and read down to the fifth
        // relative rank.
        if (pl >= 3) {
            bool split = Ours(T(0)) && Ours(T(1)) && T(0) + T(1) == 3;
            bool e = (opp == 4 || opp == 5) && split && T(2) == -1 && Theirs(T(3)) && Ours(T(4)) &&
                     mine == 2;
            bool f = (opp == 4 || opp == 5) && split && T(2) == -1 && Ours(T(3)) && Theirs(T(4)) &&
                     mine == 2;
            bool gg =
                opp == 4 && T(0) == 2 && Theirs(T(1)) && T(2) == 1 && T(3) == 1 && Theirs(T(4));
            bool h = opp == 3 && T(0) == 1 && Theirs(T(1)) && Theirs(T(2));
            bool i =
                opp == 4 && T(0) == 1 && T(1) == 1 && Theirs(T(2)) && Theirs(T(3)) && Theirs(T(4));
            if (e || f || gg || h || i) {
                a.avoidLeadSuit[x] = 1;
                traced("sicurezza - non giocare: ", x);
            }
        }
        // Scans the top b ranks and stops at the first fork or finesse; oursSoFar counts our cards
        // from the top down to the rank being looked at.
        int oursSoFar = 0;
        for (int h = 0; h < b; ++h) {
            if (Ours(T(h))) ++oursSoFar;
            if (T(h + 1) == 1 && Theirs(T(h)) && R > 0) {
                a.avoidLeadSuit[x] = 1;
                traced("forchetta - non giocare: ", x);
                break;
            }
            // Our card, then an opponent's just below it (not the dummy's), then the seat's own
            // forms a tenace, recorded with kind 0.
            if (T(h + 1) == -1 && Ours(T(h)) && T(h + 2) == 1 && opp > h + 2) {
                a.avoidLeadSuit[x] = 1;
                traced("forchetta - non giocare: ", x);
                RecordFinesse(a, x, 0);
                break;
            }
            // An opponent's card followed by partner's, or by the seat's and then partner's, with
            // LHO not void and RHO's minimum length under 4, is a finesse, recorded with kind -1.
            if (T(h) == -1 && (T(h + 1) == 2 || (T(h + 1) == 1 && T(h + 2) == 2)) &&
                g.maxSuitLengthInPlay[g.lhoSeat][x] > 0 &&
                g.minSuitLengthInPlay[g.rhoSeat][x] < 4 && mine > 0 &&
                Len(g, partner, x) > h + 1 - oursSoFar && h < b - 1) {
                traced("possibile expasse a: ", x);
                RecordFinesse(a, x, -1);
                break;
            }
        }
    }

    // Suits to develop.
    a.developSuit = a.secondDevelopSuit = -1;
    a.hasDevelopSuit = a.hasSecondDevelopSuit = false;
    // A suit is worth developing when either hand of the partnership is longer than the longest
    // opponent holding; trumps, the critical suit and the closed suit are left out.
    for (SuitIndex x = 0; x < 4; ++x) {
        if (x == trump || x == a.criticalSuit || x == a.closedSuit) continue;
        int b = LongestOppHolding(g, x);
        if (Len(g, me, x) <= b && Len(g, partner, x) <= b) continue;
        if (!a.hasDevelopSuit) {
            a.hasDevelopSuit = true;
            a.developSuit = x;
            traced("palo da sviluppare: ", x);
        } else {
            a.hasSecondDevelopSuit = true;
            // The longer partnership holding takes the first slot; a tie keeps the earlier suit
            // there.
            if (a.partnershipSuitLength[a.developSuit] < a.partnershipSuitLength[x]) {
                a.secondDevelopSuit = a.developSuit;
                a.developSuit = x;
                traced("palo più lungo da sviluppare: ", x);
            } else {
                a.secondDevelopSuit = x;
            }
        }
    }

    // The "***" line and the seat's heading come first; a suit traced after
    // them is what the comment shows.
    const Words& words = WordsFor(s.language());
    // callWords starts with notrump, so the word for suit x sits at x + 1; when nothing was
    // traced, the seat's name is written instead.
    if (traced.prefix)
        SetCommentTrace(g, traced.prefix, words.callWords[traced.suit + 1]);
    else
        SetCommentTrace(g, "analisi della mano di: ", words.seatNames[me]);
}

}  // namespace quorv::play
