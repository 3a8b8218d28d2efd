// The entry of the call readers: slam answers, the Lebensohl continuation, the
// answer to the trump-queen relay, the dispatch by phase and the rules of the
// later rounds.
#include "bidding/inference.h"
#include "competitive/interpret.h"
#include "competitive/interpret_support.h"

namespace quorv {

namespace reading {

// Scans the stored auction from the newest entry back, capped at kMaxCalls, and returns the latest
// call made by seat, or Call::None() when that seat has not called. If the call being read is not
// yet stored, this gives the seat's call before it.
Call PreviousCallOf(const Game& g, Seat seat) {
    for (int i = std::min(g.callCount, kMaxCalls) - 1; i >= 0; --i)
        if (g.auction[i].seat == seat) return g.auction[i].call();
    return Call::None();
}

namespace {

// Ordinal of a bid in the bidding ladder (1C is 0, 7NT is 34).
int LadderStep(Call c) { return (6 - c.level) * 5 + (4 - c.strain); }

// Partners sit an even distance apart: seats 0 and 2 match, 1 and 2 do not. A negative seat never
// matches, so an unset declarerSeat counts as the other side.
bool SameSide(Seat a, Seat b) { return a >= 0 && b >= 0 && (a - b) % 2 == 0; }

// Read when the 1NT opener has answered the responder's 2NT relay with 3C. game is the responder's
// share of game opposite a maximum 1NT: with combinedGame 25 and oneNTMax 17 it is 8.
void ReadLebensohlContinuation(CallRead& r) {
    BiddingState& b = r.g.bid;
    // Restores the overcalled suit saved at the 2NT relay, so the readers that follow see it
    // again.
    b.interferenceSuit = b.lebensohlSuit;
    const SuitIndex i = b.interferenceSuit;
    const int game = r.t.combinedGame - r.t.oneNTMax;
    const bool major = i == Spades || i == Hearts;
    if (r.is(3, StrainNotrump)) {
        r.minLen(i, 3);
        // With a major overcalled, 3NT through the relay shows at most three cards in the other
        // major; the code takes 1 - i as that major.
        if (major) r.maxLen(1 - i, 3);
        r.minLen(Diamonds, 4);
        r.minLen(Clubs, 4);
        r.minPts(game);
    } else if (r.level == 3 && r.suit == i) {
        r.minLen(i, 3);
        r.minPts(game);
        if (major) r.minLen(1 - i, 4);
    } else if (r.level == 3 && r.isSuit()) {
        r.minLen(r.suit, 5);
        if (r.suit > i)
            r.maxPts(game - 1);
        else
            r.minPts(game);
    }
}

// The pending flag is cleared before any test, so only one call is ever taken as the relay answer,
// even when it is ignored.
void ReadQueenRelayAnswer(CallRead& r, Call relay) {
    BiddingState& b = r.g.bid;
    b.queenRelayPending = false;
    if (relay.strain < 1 || relay.strain > 3 || !r.isBid()) return;
    // Counts the ladder steps above the relay. The next bid up (1 step) sets trumpQueenState to 0.
    // Steps 2 to 5 set kingsShown to 0 to 3: three steps above the relay gives 1. Six or more
    // steps record nothing.
    const int steps = LadderStep(r.call) - LadderStep(relay);
    if (steps == 1)
        b.trumpQueenState = 0;
    else if (steps >= 2 && steps <= 5)
        r.me.kingsShown = steps - 2;
}

// The cue-bid rounds of a side that bids on during a slam investigation.
void ReadCueBidRound(CallRead& r) {
    // Moves the slam phase according to whether the bid is the agreed trump suit or another suit.
    BiddingState& b = r.g.bid;
    const Seat seat = r.g.currentSeat;
    const bool trump = r.suit == b.slamTrumpSuit;
    // A trump bid in Started moves to ShowingControls once the fit is agreed; until then it is
    // read as showing the fit. A trump bid during ShowingControls moves to BackToTrumps.
    if (trump) {
        if (b.slamPhase == SlamPhase::Started) {
            if (b.fitAgreed)
                b.slamPhase = SlamPhase::ShowingControls;
            else
                r.fitLen(r.suit);
        } else if (b.slamPhase == SlamPhase::ShowingControls) {
            b.slamPhase = SlamPhase::BackToTrumps;
        }
        return;
    }
    // A side suit bid before controls are being shown marks first-round control of it. A later one
    // marks second-round control, and a cue after a return to trumps reopens ShowingControls.
    if (b.slamPhase == SlamPhase::Started) {
        b.firstRoundControls[seat][r.suit] = 1;
        r.explain(Explain::ReadFirstRoundCue);
        return;
    }
    b.secondRoundControls[seat][r.suit] = 1;
    if (b.slamPhase == SlamPhase::BackToTrumps) b.slamPhase = SlamPhase::ShowingControls;
    r.explain(Explain::ReadSecondRoundCue);
}

// sideBidLast is taken before declarerSeat is moved to this seat, so it tells whether this seat's
// side made the last bid.
void ReadLaterRound(CallRead& r) {
    Game& g = r.g;
    BiddingState& b = g.bid;
    const bool sideBidLast = SameSide(g.currentSeat, g.declarerSeat);
    if (!r.isBid()) {
        // A pass by the side that is investigating ends the slam phase.
        if (sideBidLast && b.slamPhase != SlamPhase::Off) b.slamPhase = SlamPhase::Off;
        return;
    }
    g.declarerSeat = g.currentSeat;
    r.phase(BiddingPhase::LaterRounds);
    if (sideBidLast && b.slamPhase != SlamPhase::Off && r.isSuit()) {
        ReadCueBidRound(r);
        return;
    }
    if (r.isNotrump()) {
        // 4NT leaves the slam phase as it is and records nothing here. The partner's answer is
        // read through the Blackwood branch of InterpretCall.
        if (r.level == 4) return;
        b.slamPhase = SlamPhase::Off;
        r.balanced();
        return;
    }
    b.slamPhase = SlamPhase::Off;
    ReadSuitBidInLaterRounds(r, NewSuitRules{});
}

}  // namespace

// A new suit shows four cards at the one level and five at levels two and three. At four or higher
// it shows six only when lengthSixAtFourLevel is set, otherwise five.
void ReadSuitBidInLaterRounds(CallRead& r, const NewSuitRules& rules) {
    Game& g = r.g;
    SeatInference& me = r.me;
    const SuitIndex x = r.suit;
    const int shown = r.level == 1 ? 4 : (r.level <= 3 || !rules.lengthSixAtFourLevel) ? 5 : 6;
    // The seat's first suit: a suit the partner has not bid becomes its own suit, and a suit the
    // partner has bid is read as a fit.
    if (me.firstBidSuit < 0) {
        if (x != r.partner.firstBidSuit && x != r.partner.secondBidSuit) {
            r.minLen(x, shown);
            me.firstBidSuit = x;
        } else {
            r.fitLen(x);
        }
        return;
    }
    // Rebidding a suit adds one card to the length already shown. Returning to the second suit
    // adds one card to each of the two suits.
    if (x == me.firstBidSuit) {
        r.minLen(x, me.shownMinLength[x] + 1);
        return;
    }
    if (x == me.secondBidSuit) {
        r.minLen(me.firstBidSuit, me.shownMinLength[me.firstBidSuit] + 1);
        r.minLen(x, me.shownMinLength[x] + 1);
        return;
    }
    if (rules.cueBidTest) {
        SuitIndex supported = NoSuit;
        // The slam investigation starts only when the partner has shown exactly four cards in one
        // of the seat's suits, cue bids are on and game is already reached. The bid then records
        // no length.
        if (r.partnerMin(me.firstBidSuit) == 4)
            supported = me.firstBidSuit;
        else if (ValidSuit(me.secondBidSuit) && r.partnerMin(me.secondBidSuit) == 4)
            supported = me.secondBidSuit;
        if (supported >= 0 && r.on.cuebids && IsGameReached(g, r.s.options.rubberMode)) {
            g.bid.slamPhase = SlamPhase::Started;
            g.bid.slamTrumpSuit = supported;
            return;
        }
    }
    // A second suit shows five cards in the first and four in the new one. For the opener, a jump
    // shows more than extraValuesPoints and a non-jump shows at most that.
    if (me.secondBidSuit < 0) {
        r.minLen(me.firstBidSuit, 5);
        r.minLen(x, 4);
        me.secondBidSuit = x;
        if (rules.openerPoints && g.currentSeat == g.openerSeat) {
            if (IsJumpBid(g))
                r.minPts(r.t.extraValuesPoints + 1);
            else
                r.maxPts(r.t.extraValuesPoints);
            // If a lower maximum falls below the minimum already shown, the maximum is raised to
            // the minimum so the range never becomes empty.
            if (me.shownMaxPoints < me.shownMinPoints) me.shownMaxPoints = me.shownMinPoints;
        }
        return;
    }
    r.minLen(x, 4);
}

}  // namespace reading

// Here level and strain are raw codes in which, as LadderStep shows, a smaller code ranks higher.
// A bid in a higher strain must be at least one level higher to count as a jump, and a lower
// strain at least two. Over 1H (level code 6, strain 2), 2S (5, 1) is a jump, 2C (5, 4) is not,
// and 3C (4, 4) is.
bool IsJumpBid(const Game& g) {
    const Call c = g.lastCallBySeat[g.currentSeat];
    const Call k = g.contract;
    if (!c.isBid() || !k.isBid()) return false;
    return (c.level < k.level && c.strain < k.strain) ||
           (c.level < k.level - 1 && c.strain > k.strain);
}

// The answers to asks and relays depend on the partner's last call, not on the phase, so they are
// tested before the phase dispatch.
void InterpretCall(EngineContext& s) {
    using reading::CallRead;
    Game& g = s.game;
    BiddingState& b = g.bid;
    CallRead r(s);
    const Seat partner = g.partnerSeat;
    const Call partnerCall = g.lastCallBySeat[partner];
    // After the partner's Crodo opening, the four-level asks count kings. When the partner also
    // made the last bid, the five-level asks count queens.
    const bool partnerOpenedCrodo = partner == g.openerSeat && b.openingType == opening::Crodo;
    const bool crodoAsker = partner == g.declarerSeat && b.openingType == opening::Crodo;

    // 4NT is read as the ace ask only while the partner has no ace count recorded.
    if (partnerCall == Call::Bid(4, StrainNotrump) && g.shown[partner].acesShown == -1) {
        InterpretBlackwoodAnswer(s, partnerOpenedCrodo ? AskedHonour::Kings : AskedHonour::Aces);
        return;
    }
    if (partnerCall == Call::Bid(5, StrainNotrump)) {
        InterpretBlackwoodAnswer(s, crodoAsker ? AskedHonour::Queens : AskedHonour::Kings);
        return;
    }
    // 4C is Gerber only directly over this seat's own 1NT or 2NT. gerberAsked lets a later 5C be
    // read as the king ask.
    if (partnerCall == Call::Bid(4, StrainOfSuit(Clubs)) && b.active.gerber) {
        const Call before = reading::PreviousCallOf(g, g.currentSeat);
        if (before == Call::Bid(1, StrainNotrump) || before == Call::Bid(2, StrainNotrump)) {
            b.gerberAsked = true;
            InterpretGerberAnswer(s, partnerOpenedCrodo ? AskedHonour::Kings : AskedHonour::Aces);
            return;
        }
    }
    if (partnerCall == Call::Bid(5, StrainOfSuit(Clubs)) && b.gerberAsked) {
        InterpretGerberAnswer(s, crodoAsker ? AskedHonour::Queens : AskedHonour::Kings);
        return;
    }
    if (partnerCall == Call::Bid(3, StrainOfSuit(Clubs)) && b.lebensohlSuit >= 0 &&
        partner == g.openerSeat) {
        reading::ReadLebensohlContinuation(r);
        return;
    }
    // bidLevel() gives the natural level, so this matches any five-level bid while a queen relay
    // is pending.
    if (partnerCall.isBid() && partnerCall.bidLevel() == 5 && b.queenRelayPending) {
        reading::ReadQueenRelayAnswer(r, partnerCall);
        return;
    }

    // Each branch sets the phase to LaterRounds before calling its reader, so the reader can move
    // the phase to another value.
    switch (b.phase) {
        case BiddingPhase::NotOpened:
            InterpretOpening(s);
            return;
        case BiddingPhase::Opened:
            r.phase(BiddingPhase::LaterRounds);
            // The opener's partner responds. Any other seat is reading an overcall.
            if (g.currentSeat == PartnerOf(g.declarerSeat))
                InterpretResponse(s);
            else
                InterpretOvercall(s);
            return;
        case BiddingPhase::Interference:
            r.phase(BiddingPhase::LaterRounds);
            // Only a 1-suit or 1NT opener gets the rebid reader here. The seat after the last
            // bidder (the overcaller) responds, and everyone else is advancing.
            if (g.currentSeat == g.openerSeat &&
                (b.openingType == opening::OneSuit || b.openingType == opening::OneNT))
                InterpretOpenerRebid(s);
            else if (g.currentSeat == NextSeat(g.declarerSeat))
                InterpretResponseAfterInterference(s);
            else
                InterpretAdvance(s);
            return;
        case BiddingPhase::OpenerRebid:
            r.phase(BiddingPhase::LaterRounds);
            if (g.currentSeat == g.openerSeat)
                InterpretOpenerRebid(s);
            else
                InterpretOvercall(s);
            return;
        default:
            reading::ReadLaterRound(r);
    }
}

}  // namespace quorv
