// The partner of a 1NT opener after an overcall: Lebensohl, or the cue-bid as
// Stayman without it, and the answers to the opponents' Landy and ASTRO.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/helpers.h"

namespace quorv {

namespace {

// Computed once in LebensohlResponse; weakLimit and gameLimit subtract the opener's 1NT maximum
// and minimum from combinedGame, e.g. 25 - 17 = 8 and 25 - 15 = 10.
struct LebensohlValues {
    float strength;
    SuitIndex overcall;  // -1 over notrump
    bool stopper, doubleStopper;
    int weakLimit, gameLimit;
};

// The minimum, phase and explanation are recorded only when DoubleOrPass returns true.
void PenaltyDouble(EngineContext& s, int minPoints) {
    Game& g = s.game;
    if (!DoubleOrPass(g, "LebensohlResponse: penalty double")) return;
    g.shown[g.currentSeat].shownMinPoints = minPoints;
    SetBiddingPhase(g, BiddingPhase::LaterRounds);
    GiveExplanation(s, Explain::PenaltyDouble);
}

// Four cards in the overcalled suit double it.
bool PenaltyDoubleWithLength(EngineContext& s, const LebensohlValues& v) {
    Game& g = s.game;
    // Returns true once the length test passes, even if the double did not go through, so the
    // caller stops; the four-card length is recorded only when g.callWasBid is set.
    if (g.length(g.currentSeat, v.overcall) < 4) return false;
    PenaltyDouble(s, v.weakLimit);
    if (g.callWasBid) g.shown[g.currentSeat].shownMinLength[v.overcall] = 4;
    return true;
}

// Stores the overcalled suit in lebensohlSuit and sets the opening type back to OneNT before the
// opener's rebid phase.
void Relay(EngineContext& s, SuitIndex overcall) {
    Game& g = s.game;
    if (!BidNotrump(g, 5, "LebensohlResponse: 2NT relay")) return;
    g.bid.openingType = opening::OneNT;
    g.bid.lebensohlSuit = overcall;
    SetBiddingPhase(g, BiddingPhase::OpenerRebid);
    GiveExplanation(s, Explain::Lebensohl);
}

// A bid at a level code that shows weak limit and moves to the later rounds.
void GameValuesBid(EngineContext& s, SuitIndex x, LevelCode level, int minLength, const char* rule,
                   const LebensohlValues& v) {
    Game& g = s.game;
    // A failed bid records nothing; length is set only for a real suit and a positive minLength,
    // and the minimum is weakLimit in every case.
    if (!Bid(g, x, level, rule)) return;
    SeatView h(g);
    if (x >= 0 && minLength > 0) h.me.shownMinLength[x] = minLength;
    h.me.shownMinPoints = v.weakLimit;
    SetBiddingPhase(g, BiddingPhase::LaterRounds);
}

// A weak unbalanced hand bids its longest suit at the overcall's level.
bool WeakSuitBid(EngineContext& s, const LebensohlValues& v) {
    Game& g = s.game;
    SeatView h(g);
    const SuitIndex longest = h.suitAt(0);
    // Declines for a balanced hand, a longest suit not ranking above the overcall, or a bid
    // BidStands rejects at the contract's level; otherwise shows five cards and less than
    // weakLimit.
    if (h.balanced() || !RanksAbove(longest, v.overcall) ||
        !BidStands(g, StrainOfSuit(longest), g.contract.level))
        return false;
    Bid(g, longest, g.contract.level, "LebensohlResponse: weak long suit");
    h.me.firstBidSuit = longest;
    h.me.shownMinLength[longest] = 5;
    h.me.shownMaxPoints = v.weakLimit - 1;
    SetBiddingPhase(g, BiddingPhase::LaterRounds);
    return true;
}

// Over notrump or an overcall at the four level or higher only the weak suit
// bid, the penalty double and the pass remain.
void OverHighOvercall(EngineContext& s, const LebensohlValues& v) {
    Game& g = s.game;
    SeatView h(g);
    // A weak hand tries its suit first, game values double, everything else passes, and only a
    // weak pass records the cap.
    if (v.strength < v.weakLimit && WeakSuitBid(s, v)) return;
    if (v.strength >= v.gameLimit) {
        PenaltyDouble(s, v.gameLimit);
        return;
    }
    MakePass(g);
    if (v.strength < v.weakLimit) h.me.shownMaxPoints = v.weakLimit - 1;
}

void WithLebensohl(EngineContext& s, const LebensohlValues& v) {
    Game& g = s.game;
    SeatView h(g);
    const SuitIndex T = v.overcall;
    // Four cards in the overcall take priority over every Lebensohl call; a stopper then goes
    // through the relay whatever the strength.
    if (PenaltyDoubleWithLength(s, v)) return;
    if (v.stopper) {
        Relay(s, T);
        return;
    }
    const bool fourCardMajor = h.len(Spades) >= 4 || h.len(Hearts) >= 4;
    // Without a stopper: a cue-bid with four of the other major when a major was overcalled, a
    // plain cue-bid with any four-card major, else 3NT showing four of each minor and, over a
    // major, at most three in the other.
    if (IsMajorSuit(T) && h.len(1 - T) >= 4) {
        GameValuesBid(s, T, 4, 0, "LebensohlResponse: cue-bid, other major", v);
        h.me.shownMinLength[1 - T] = 4;
    } else if (fourCardMajor) {
        GameValuesBid(s, T, 4, 0, "LebensohlResponse: cue-bid", v);
    } else {
        GameValuesBid(s, NoSuit, 4, 0, "LebensohlResponse: 3NT without a stopper", v);
        if (IsMajorSuit(T)) h.me.shownMaxLength[1 - T] = 3;
        h.me.shownMinLength[Diamonds] = h.me.shownMinLength[Clubs] = 4;
    }
    // Every path here lacks a stopper, so the overcalled suit is capped at two.
    h.me.shownMaxLength[T] = 2;
    GiveExplanation(s, Explain::Lebensohl);
}

void WithoutLebensohl(EngineContext& s, const LebensohlValues& v) {
    Game& g = s.game;
    SeatView h(g);
    const SuitIndex T = v.overcall;
    if (PenaltyDoubleWithLength(s, v)) return;
    // Without Lebensohl the cue-bid stands for Stayman: over a major it shows four of the other,
    // over a minor four of each major.
    if (h.len(Spades) >= 4 || h.len(Hearts) >= 4) {
        GameValuesBid(s, T, 4, 0, "LebensohlResponse: cue-bid as Stayman", v);
        if (IsMajorSuit(T)) {
            h.me.shownMinLength[1 - T] = 4;
        } else {
            h.me.shownMinLength[Spades] = h.me.shownMinLength[Hearts] = 4;
        }
        GiveExplanation(s, Explain::CueBidStayman);
        return;
    }
    // With a stopper, 3NT for game values or 2NT otherwise, both showing three cards in the
    // overcalled suit.
    if (v.stopper) {
        if (v.strength >= v.gameLimit) {
            GameValuesBid(s, NoSuit, 4, 0, "LebensohlResponse: 3NT", v);
            h.me.shownMinPoints = v.gameLimit;
        } else {
            GameValuesBid(s, NoSuit, 5, 0, "LebensohlResponse: 2NT", v);
        }
        h.me.shownMinLength[T] = 3;
        return;
    }
    // No four-card major and no stopper: the longest suit with four cards, at a level code chosen
    // by whether it ranks above the overcall.
    const SuitIndex longest = h.suitAt(0);
    GameValuesBid(s, longest, RanksAbove(longest, T) ? 5 : 4, 4,
                  "LebensohlResponse: longest suit without a stopper", v);
}

void ThreeLevelOvercall(EngineContext& s, const LebensohlValues& v) {
    Game& g = s.game;
    SeatView h(g);
    // 3NT needs a balanced hand, a double stopper and game values; game values without the rest
    // double, everything else passes.
    if (h.balanced() && v.doubleStopper && v.strength >= v.gameLimit) {
        BidNotrump(g, 4, "LebensohlResponse: 3NT over a three-level overcall");
        h.me.shownMinPoints = v.gameLimit;
        SetBiddingPhase(g, BiddingPhase::LaterRounds);
    } else if (v.strength >= v.gameLimit) {
        PenaltyDouble(s, v.gameLimit);
    } else {
        MakePass(g);
    }
}

}  // namespace

void LebensohlResponse(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const ConventionFlags& c = b.active;
    const BiddingThresholds& t = b.thresholds;
    SeatView h(g);
    LebensohlValues v{};
    v.strength = h.points();
    v.overcall = HighestSuit(g);
    b.interferenceSuit = v.overcall;
    // A notrump overcall counts as stopped and double-stopped.
    v.stopper = v.overcall < 0 || HasStopper(g, v.overcall);
    v.doubleStopper = v.stopper && (v.overcall < 0 || HasDoubleStopper(g, v.overcall));
    v.weakLimit = t.combinedGame - t.oneNTMax;
    v.gameLimit = t.combinedGame - t.oneNTMin;
    const LevelCode level = g.contract.level;

    // Notrump overcalls and any overcall whose level code is below LevelCodeOf(3) get the reduced
    // set of calls.
    if (v.overcall < 0 || level < LevelCodeOf(3)) {
        OverHighOvercall(s, v);
        return;
    }
    const SuitIndex T = v.overcall;
    // Below weakLimit: a weak suit bid if it stands, else an unbalanced hand relays at the two
    // level when Lebensohl is on, else a pass capped below weakLimit.
    if (v.strength < v.weakLimit) {
        if (WeakSuitBid(s, v)) return;
        if (!h.balanced() && level == LevelCodeOf(2) && c.lebensohl) {
            Relay(s, T);
            return;
        }
        MakePass(g);
        h.me.shownMaxPoints = v.weakLimit - 1;
        return;
    }
    const SuitIndex longest = h.suitAt(0);
    const int longLength = h.lenAt(0);
    const bool twoClubs = g.contract == Call::Bid(2, StrainOfSuit(Clubs));
    const bool twoDiamonds = g.contract == Call::Bid(2, StrainOfSuit(Diamonds));
    // Over Landy's 2C a five-card minor is bid, diamonds first; otherwise pass.
    if (twoClubs && c.opponentsOneNTDefenceLandy) {
        if (h.len(Diamonds) >= 5)
            GameValuesBid(s, Diamonds, 5, 5, "LebensohlResponse: over Landy, diamonds", v);
        else if (h.len(Clubs) >= 5)
            GameValuesBid(s, Clubs, 4, 5, "LebensohlResponse: over Landy, clubs", v);
        else
            MakePass(g);
        return;
    }
    // Over ASTRO a six-card minor or a five-card suit ranking above the overcall is bid; otherwise
    // pass.
    if ((twoClubs || twoDiamonds) && c.opponentsOneNTDefenceAstro) {
        if (longest == Clubs && longLength >= 6)
            GameValuesBid(s, Clubs, 4, 6, "LebensohlResponse: over ASTRO, clubs", v);
        else if (longest == Diamonds && longLength >= 6)
            GameValuesBid(s, Diamonds, twoDiamonds ? 4 : 5, 6,
                          "LebensohlResponse: over ASTRO, diamonds", v);
        else if (longLength >= 5 && RanksAbove(longest, T))
            GameValuesBid(s, longest, 5, 5, "LebensohlResponse: over ASTRO, long suit", v);
        else
            MakePass(g);
        return;
    }
    // Everything else splits by level: two-level overcalls by whether Lebensohl is on, the rest by
    // the three-level rules.
    if (level == LevelCodeOf(2)) {
        if (c.lebensohl)
            WithLebensohl(s, v);
        else
            WithoutLebensohl(s, v);
    } else {
        ThreeLevelOvercall(s, v);
    }
}

}  // namespace quorv
