// Bidding without a fit: rebidding a long suit, showing a second suit,
// notrump or a seven-card suit, the raise, and the search for a fit.
#include <cmath>

#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// Chooses a call for a seat that has no agreed fit, and records what each call shows in the seat's
// shown ranges so that later rounds can read it back. BidWithoutFit is the entry point. A known
// but unagreed fit goes straight to Raise. Otherwise it picks one of three branches: rebid the
// long suit, show a second suit, or bid notrump or a seven-card suit. When the second or third
// branch makes no call, it raises a known fit or passes. SeekFitOrPass acts only when the last bid
// came from this side; it looks for seven cards alone or eight combined before handing over to
// BidWithoutFit. Every routine works on the current seat of the shared Game.
struct Seat5 {
    SuitIndex s1, s2;
    int len1, len2;
};

// Reads the suits in slots 0 and 1 of the seat's suit order, with their lengths from the same
// slots; the branches below treat them as the long suit and the second suit.
Seat5 LongSuits(const Game& g) {
    const Seat seat = g.currentSeat;
    return {g.suitOrder[seat][0], g.suitOrder[seat][1], g.lengthBySlot[seat][0],
            g.lengthBySlot[seat][1]};
}

// A suit at the cheapest level, a call that shows nothing more: it never bids
// a grand slam, the seat passes instead.
void BidCheapestOrPass(Game& g, SuitIndex t, const char* rule) {
    if (CheapestLevel(g, t) == LevelCodeOf(7))
        MakePass(g);
    else
        BidSuit(g, t, CheapestLevel(g, t), rule);
}

// True when either opponent has shown four or more cards in suit t; the branches use it to avoid
// naming a suit the opponents hold.
bool OpponentsShowFour(const Game& g, SuitIndex t) {
    return g.shown[g.lhoSeat].shownMinLength[t] > 3 || g.shown[g.rhoSeat].shownMinLength[t] > 3;
}

// True in three cases. First, the hand is within 5 points of the minimum it has already shown
// (shown 12, holding 15.5: a difference of 3.5). Second, the combined minimum is below slam while
// the highest level code is under 6. Third, the combined minimum is below game.
bool QuietRebid(const Game& g) {
    const BiddingState& b = g.bid;
    const float hp = g.eval[g.currentSeat].handPoints;
    const int L = HighestLevel(g);
    return std::fabs(g.shown[g.currentSeat].shownMinPoints - hp) < 5 ||
           (b.combinedMinPoints < b.thresholds.combinedSlam && L < 6) ||
           b.combinedMinPoints < b.thresholds.combinedGame;
}

// Branch A: rebid the longest suit.
void RebidLongSuit(EngineContext& s, const Seat5& h) {
    Game& g = s.game;
    SeatInference& me = Me(g);
    const BiddingThresholds& t = g.bid.thresholds;
    const int L = HighestLevel(g);
    const float hp = g.eval[g.currentSeat].handPoints;
    // With a fit already agreed, RaiseShownMin is called with two below the slam threshold before
    // any length is recorded.
    if (g.bid.fitAgreed) RaiseShownMin(g, t.combinedSlam - 2);
    const Call previous = g.lastCallBySeat[g.currentSeat];
    // Sets the length this rebid shows. It is only four after the previous call Bid(2, 4), after a
    // Crodo opening, or when this seat is declarer. It is five the first time the suit is named,
    // and five again when L is 5. Otherwise it is one more than already shown, so 5 becomes 6.
    if (previous == Call::Bid(2, 4) || g.bid.openingType == opening::Crodo ||
        g.currentSeat == g.declarerSeat) {
        me.shownMinLength[h.s1] = 4;
        me.firstBidSuit = h.s1;
    } else if (me.firstBidSuit == -1) {
        me.shownMinLength[h.s1] = 5;
        me.firstBidSuit = h.s1;
    } else if (L == 5) {
        me.shownMinLength[h.s1] = 5;
    } else {
        me.shownMinLength[h.s1] += 1;
    }
    // Keeps the range consistent: a new minimum is clipped to any maximum set earlier.
    if (me.shownMinLength[h.s1] > me.shownMaxLength[h.s1])
        me.shownMinLength[h.s1] = me.shownMaxLength[h.s1];

    // A hand six or more points above what it has shown jumps: shown 12, holding 18.5 gives 6.5 >
    // 5. A nonzero shown minimum is required. The shown minimum then rises by 6.
    if (hp - me.shownMinPoints > 5 && me.shownMinPoints > 0) {
        BidSuit(g, h.s1, !Outranks(g, h.s1) && L > 4 ? L - 2 : L - 1, "BidWithoutFit: jump rebid");
        me.shownMinPoints += 6;
        return;
    }
    if (QuietRebid(g)) {
        // Over a double, the suit is repeated at L only when it outranks the last bid and L is at
        // least 5. Otherwise the seat passes and writes -1 as its shown minimum length in the
        // suit.
        if (g.doubled) {
            if (Outranks(g, h.s1) && L >= 5) {
                BidSuit(g, h.s1, L, "BidWithoutFit: rebid over a double");
            } else {
                me.shownMinLength[h.s1] = -1;
                MakePass(g);
            }
        } else {
            BidCheapestOrPass(g, h.s1, "BidWithoutFit: quiet rebid");
        }
        return;
    }
    // A strong hand that missed the jump test bids at L - 2 or L - 1. It claims whatever, added to
    // partner's shown minimum, reaches slam in the first case or game in the second. With a slam
    // threshold of 33 and partner at 13, it claims 20.
    const int partnerMin = Partner(g).shownMinPoints;
    if (!Outranks(g, h.s1) && L > 4) {
        BidSuit(g, h.s1, L - 2, "BidWithoutFit: strong rebid");
        me.shownMinPoints = t.combinedSlam - partnerMin;
    } else {
        BidSuit(g, h.s1, L - 1, "BidWithoutFit: strong rebid");
        me.shownMinPoints = t.combinedGame - partnerMin;
    }
}

// Branch B: two suits. False when it makes no call.
bool BidTwoSuiter(EngineContext& s, const Seat5& h, bool fit, int& suit) {
    Game& g = s.game;
    SeatInference& me = Me(g);
    const BiddingThresholds& t = g.bid.thresholds;
    const int L = HighestLevel(g);
    if (g.bid.fitAgreed) RaiseShownMin(g, t.combinedSlam - 2);
    // The long suit is usable when partner's shown maximum in it is at least 2. The second suit
    // needs at least 3. Neither may be a suit in which an opponent has shown four.
    const bool longOk = !(Partner(g).shownMaxLength[h.s1] < 2) && !OpponentsShowFour(g, h.s1);
    const bool secondOk = !(Partner(g).shownMaxLength[h.s2] < 3) && !OpponentsShowFour(g, h.s2);

    // With both suits already named, the order is as follows. Doubled, the seat passes. Next, it
    // repeats a six-card long suit, which must be a major unless the second suit has exactly four.
    // Next comes a five-card second suit, which also marks a minor long suit as six long. Next
    // comes notrump at L, when the last strain is not notrump, L is above 3 and the judgement at 3
    // reports protected. Otherwise it makes no call.
    if (me.firstBidSuit >= 0 && me.secondBidSuit >= 0) {
        if (g.doubled) {
            MakePass(g);
            return true;
        }
        if (h.len1 >= 6 && longOk && (h.len2 == 4 || IsMajorSuit(h.s1))) {
            me.shownMinLength[h.s1] = 6;
            BidCheapestOrPass(g, h.s1, "BidWithoutFit: six-card suit again");
            return true;
        }
        if (h.len2 >= 5 && secondOk) {
            me.shownMinLength[h.s2] = 5;
            if (IsMinorSuit(h.s1)) me.shownMinLength[h.s1] = 6;
            BidCheapestOrPass(g, h.s2, "BidWithoutFit: five-card second suit");
            return true;
        }
        if (HighestStrain(g) != StrainNotrump && L > 3 &&
            JudgeNoTrumpSafety(g, g.currentSeat, 3, fit, suit) == kProtected) {
            BidNotrump(g, L, "BidWithoutFit: notrump with both suits shown");
            return true;
        }
        return false;
    }
    if (longOk && me.firstBidSuit == -1) {
        me.firstBidSuit = h.s1;
        me.shownMinLength[h.s1] = 5;
        BidCheapestOrPass(g, h.s1, "BidWithoutFit: long suit");
        return true;
    }
    // Chooses what to bid. If no suit is named yet, the second suit goes first as four cards. If
    // the second suit was named first, the long suit follows with 9 - L cards (L = 4 gives 5). If
    // the long suit came first, the second suit shows four and the first shows five. Shown maxima
    // are lifted to at least 4, or 5 for the first suit.
    if (secondOk) {
        SuitIndex target;
        if (me.firstBidSuit == -1) {
            target = h.s2;
            me.firstBidSuit = h.s2;
            me.shownMinLength[h.s2] = 4;
        } else if (me.firstBidSuit == h.s2) {
            target = h.s1;
            me.secondBidSuit = h.s1;
            me.shownMinLength[h.s1] = 9 - L;
            me.shownMaxLength[h.s1] = std::max(me.shownMaxLength[h.s1], 4);
        } else {
            target = h.s2;
            me.secondBidSuit = h.s2;
            me.shownMinLength[me.firstBidSuit] = 5;
            me.shownMinLength[h.s2] = 4;
            me.shownMaxLength[h.s2] = std::max(me.shownMaxLength[h.s2], 4);
            me.shownMaxLength[me.firstBidSuit] = std::max(me.shownMaxLength[me.firstBidSuit], 5);
        }
        if (QuietRebid(g)) {
            BidCheapestOrPass(g, target, "BidWithoutFit: new suit");
        } else {
            me.shownMinPoints =
                (L == 6 ? t.combinedGame : t.combinedSlam) - Partner(g).shownMinPoints;
            BidSuit(g, target, L <= 4 || Outranks(g, target) ? L - 1 : L - 2,
                    "BidWithoutFit: jump in a new suit");
        }
        return true;
    }
    // Last fallback: a long suit of six or more repeats the suit first named and records it as six
    // long.
    if (me.firstBidSuit >= 0 && longOk && h.len1 >= 6) {
        me.shownMinLength[me.firstBidSuit] = 6;
        BidCheapestOrPass(g, me.firstBidSuit, "BidWithoutFit: first suit again");
        return true;
    }
    return false;
}

// Branch C: notrump or a seven-card suit. False when it makes no call.
bool BidNotrumpOrSevenCards(EngineContext& s, bool fit, int& suit) {
    Game& g = s.game;
    SeatInference& me = Me(g);
    const BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    const int L = HighestLevel(g);
    if (b.combinedMinPoints >= t.combinedSlam + 2) {
        BidNotrump(g, LevelCodeOf(6), "BidWithoutFit: 6NT");
        return true;
    }
    // The midpoint of the combined range decides game; a range of 24 to 30 gives 27. Above game
    // with L at least 4, this step needs a known fit suit and a contract other than 3NT. It then
    // bids 3NT when the judgement at 4 reports protected, and four of the fit suit otherwise.
    const float middle = (b.combinedMinPoints + b.combinedMaxPoints) / 2;
    if (middle > t.combinedGame && L >= 4) {
        if (!fit || g.contract == Call::Bid(3, StrainNotrump) || suit < 0) return false;
        if (JudgeNoTrumpSafety(g, g.currentSeat, 4, fit, suit) == kProtected) {
            BidNotrump(g, LevelCodeOf(3), "BidWithoutFit: 3NT");
            CapShownMax(g, t.combinedGame);
        } else {
            BidSuit(g, suit, LevelCodeOf(4), "BidWithoutFit: game in the fit");
            RaiseShownMin(g, t.combinedGame + 2);
        }
        return true;
    }
    // Without game values the seat limits itself. An opener caps at the extra-values count; a
    // responder caps at two less than the count that would make game with partner's shown maximum.
    me.shownMaxPoints = g.currentSeat == g.openerSeat
                            ? t.extraValuesPoints
                            : t.combinedGame - Partner(g).shownMaxPoints - 2;
    // Only the first suit with seven own or seven combined cards is considered. It is written back
    // through suit even when no call follows. The minimum shown makes seven with partner's
    // minimum, so partner at 2 gives 5. The suit is bid at L below the suit of the highest strain
    // and at L - 1 above it; when it is that same suit, no call is made.
    for (SuitIndex x = 0; x < 4; ++x) {
        if (OwnLength(g, x) < 7 && CombinedLength(g, x) < 7) continue;
        suit = x;
        if (g.contract == Call::Bid(3, StrainNotrump)) return false;
        me.shownMinLength[x] = 7 - PartnerMinLength(g, x);
        const SuitIndex highest = HighestStrain(g) - 1;
        if (x < highest) {
            BidSuit(g, x, L, "BidWithoutFit: seven-card suit");
            return true;
        }
        if (x > highest) {
            BidSuit(g, x, L - 1, "BidWithoutFit: seven-card suit");
            return true;
        }
        return false;
    }
    return false;
}

void Raise(EngineContext& s, int suit) {
    Game& g = s.game;
    // Passes for a suit index outside 0 to 3, or when the suit is the highest bid suit and the
    // contract is doubled.
    if (suit < 0 || suit > 3 || (suit == HighestSuit(g) && g.doubled)) {
        MakePass(g);
        return;
    }
    // The total is hand points plus distribution points plus partner's shown minimum. At L of 6
    // with a total of game or more, the seat jumps and raises its shown minimum to game.
    const HandEvaluation& e = g.eval[g.currentSeat];
    const float total = e.handPoints + static_cast<float>(e.distributionPoints) +
                        static_cast<float>(Partner(g).shownMinPoints);
    const int L = HighestLevel(g);
    const int game = g.bid.thresholds.combinedGame;
    if (L == 6 && total >= game) {
        BidSuit(g, suit, Outranks(g, suit) ? L - 1 : L - 2, "BidWithoutFit: jump raise");
        RaiseShownMin(g, game);
    } else {
        BidSuit(g, suit, CheapestLevel(g, suit), "BidWithoutFit: raise");
    }
    // The shown length makes eight with partner's minimum: partner at 3 gives 5. Marking the fit
    // agreed keeps later rounds out of the raise path.
    Me(g).shownMinLength[suit] = 8 - PartnerMinLength(g, suit);
    g.bid.fitAgreed = true;
}

}  // namespace

// suit is both an input (the fit suit) and an output, because the seven-card branch may change it.
void BidWithoutFit(EngineContext& s, bool fit, int& suit) {
    Game& g = s.game;
    if (!g.bid.fitAgreed && fit) {
        Raise(s, suit);
        return;
    }
    const Seat5 h = LongSuits(g);
    const SeatInference& me = Me(g);
    const SeatInference& p = Partner(g);
    // Rebidding the long suit needs a one-suited hand or no suit named yet. It also needs room
    // opposite partner: a suit of five or fewer needs partner's shown maximum at 3 or more, and a
    // six-card suit needs 2 or more. Any longer suit qualifies. No opponent may have shown four in
    // it.
    const bool rebiddable =
        (g.eval[g.currentSeat].shapeClass == ShapeClass::OneSuited || me.firstBidSuit == -1) &&
        !(p.shownMaxLength[h.s1] < 3 && h.len1 <= 5) &&
        !(p.shownMaxLength[h.s1] < 2 && h.len1 <= 6) && !OpponentsShowFour(g, h.s1);
    bool called = true;
    if (g.bid.openingType == opening::Crodo || rebiddable)
        RebidLongSuit(s, h);
    else if (h.len2 >= 4 && h.len1 >= 5)
        called = BidTwoSuiter(s, h, fit, suit);
    else
        called = BidNotrumpOrSevenCards(s, fit, suit);
    // The long-suit rebid makes a call on every path; the other two branches may not, and then a
    // known fit raises while any other hand passes.
    if (called) return;
    if (fit)
        Raise(s, suit);
    else
        MakePass(g);
}

void SeekFitOrPass(EngineContext& s) {
    Game& g = s.game;
    const int S = HighestStrain(g), L = HighestLevel(g);
    // Passes when no bid exists yet (strain or level not positive) or when the last bid came from
    // an opponent.
    if (S <= 0 || L <= 0 || (g.lastBidder != g.currentSeat && g.lastBidder != g.partnerSeat)) {
        MakePass(g);
        return;
    }
    int& workSuit = g.bid.workSuit;
    // The working suit starts as the suit index of the highest strain; tot0 adds partner's shown
    // minimum to this hand's length in it.
    workSuit = S - 1;
    const int len0 = OwnLength(g, workSuit);
    const int tot0 = len0 + PartnerMinLength(g, workSuit);
    SeatInference& me = Me(g);
    const Seat5 h = LongSuits(g);

    // Without a fit in the bid suit, the first suit with seven own cards or eight combined is bid
    // cheaply and shown as eight with partner.
    if (len0 <= 5 && tot0 <= 6) {
        for (SuitIndex t = 0; t < 4; ++t) {
            if (OwnLength(g, t) >= 7 || CombinedLength(g, t) >= 8) {
                workSuit = t;
                BidCheapestOrPass(g, t, "SeekFitOrPass: fit found");
                me.shownMinLength[t] = 8 - PartnerMinLength(g, t);
                return;
            }
        }
        // Doubled, the seat passes in three cases: two suits are already named, a one-suited hand
        // has named its suit, or L is 2 or less.
        if (g.doubled &&
            (me.secondBidSuit >= 0 ||
             (g.eval[g.currentSeat].shapeClass == ShapeClass::OneSuited && me.firstBidSuit >= 0) ||
             L <= 2)) {
            MakePass(g);
            return;
        }
        // A major with seven own or seven combined cards counts as a fit, spades tried first.
        bool fit = false;
        for (SuitIndex m : {Spades, Hearts}) {
            if (OwnLength(g, m) >= 7 || CombinedLength(g, m) >= 7) {
                fit = true;
                workSuit = m;
                break;
            }
        }
        // With a fit, or with L at 5 or more, the combined minimum is reset to the half-even
        // rounded sum before BidWithoutFit runs: 12.5 + 13 gives 26.
        if (L >= 5 || fit) {
            g.bid.combinedMinPoints = static_cast<float>(
                RoundHalfEven(g.eval[g.currentSeat].handPoints + Partner(g).shownMinPoints));
            BidWithoutFit(s, fit, workSuit);
        } else {
            MakePass(g);
        }
        return;
    }
    // With a fit in the bid suit, the seat passes at L below 5 or when that suit is a major.
    if (L < 5 || IsMajorSuit(workSuit)) {
        MakePass(g);
        return;
    }
    // A six-card major long suit, or any seven-card long suit with fewer than eight combined,
    // re-enters BidWithoutFit with no fit.
    if (IsMajorSuit(h.s1) && h.len1 >= 6) {
        BidWithoutFit(s, false, workSuit);
        return;
    }
    if (h.len1 >= 7 && tot0 < 8) {
        BidWithoutFit(s, false, workSuit);
        // Written after the call, so this seven-card minimum replaces whatever the call recorded.
        me.shownMinLength[h.s1] = 7;
        return;
    }
    // The first major with seven own or combined cards is bid cheaply, unless it is the bid suit
    // itself; in that case the loop stops and the seat passes. Points are capped at 24 less
    // partner's minimum.
    for (SuitIndex m : {Spades, Hearts}) {
        if (OwnLength(g, m) >= 7 || CombinedLength(g, m) >= 7) {
            if (m + 1 == S) break;
            BidCheapestOrPass(g, m, "SeekFitOrPass: major fit");
            me.shownMinLength[m] = 8 - PartnerMinLength(g, m);
            me.shownMaxPoints = 24 - Partner(g).shownMinPoints;
            return;
        }
    }
    MakePass(g);
}

}  // namespace quorv
