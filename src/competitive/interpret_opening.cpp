// Reading the opening (or a pass before it) and the answers to ace and king asks.
#include "competitive/interpret.h"
#include "competitive/interpret_support.h"

namespace quorv {

using reading::CallRead;

namespace {

// The suit is recorded both as the opening suit and as this seat's first suit, so the later-round
// rules treat a rebid of it as the same suit.
void ShowOpenerSuit(CallRead& r, SuitIndex x) {
    r.g.bid.openerSuit = x;
    r.me.firstBidSuit = x;
}

void ReadSuitOpening(CallRead& r) {
    BiddingState& b = r.g.bid;
    const ConventionFlags& on = r.on;
    const SuitIndex x = r.suit;
    if (r.level == 1) {
        b.openingType = opening::OneSuit;
        r.minPts(r.t.minOpenPoints);
        // With five-card majors, a major shows five cards, and 1C shows three clubs with at most
        // three diamonds. Every other one-level opening shows four cards.
        if (on.fiveCardMajors && (x == Hearts || x == Spades)) {
            r.minLen(x, 5);
        } else if (on.fiveCardMajors && x == Clubs) {
            r.minLen(Clubs, 3);
            r.maxLen(Diamonds, 3);
        } else {
            r.minLen(x, 4);
        }
        ShowOpenerSuit(r, x);
        return;
    }
    if (r.level == 2 && x == Clubs) {
        r.minPts(21);
        if (on.twoClubsCrodo) {
            b.openingType = opening::Crodo;
            r.explain(Explain::CrodoTwoClubs);
        } else {
            b.openingType = opening::StrongTwoClubs;
            r.explain(Explain::StrongTwoClubs);
        }
        return;
    }
    const bool weakTwos = on.twoClubsStrong || on.twoDiamondsFlannery || on.twoDiamondsRoman;
    // Roman 2D is tested before Flannery, so it wins when both are on.
    if (r.level == 2 && x == Diamonds && on.twoDiamondsRoman) {
        b.openingType = opening::RomanThreeSuiter;
        r.minPts(r.t.extraValuesPoints + 1);
        r.explain(Explain::RomanTwoDiamonds);
        return;
    }
    if (r.level == 2 && x == Diamonds && on.twoDiamondsFlannery) {
        b.openingType = opening::Flannery;
        r.points(r.t.minOpenPoints, r.t.extraValuesPoints);
        r.minLen(Spades, 4);
        r.minLen(Hearts, 5);
        r.explain(Explain::FlanneryTwoDiamonds);
        return;
    }
    if (r.level == 2) {
        // A weak two in diamonds only with the strong 2C.
        const bool weak = x == Diamonds ? on.twoClubsStrong : weakTwos;
        r.minLen(x, 5);
        ShowOpenerSuit(r, x);
        if (weak) {
            b.openingType = opening::WeakTwo;
            r.minPts(8);
            r.explain(Explain::WeakTwo);
        } else {
            b.openingType = opening::StrongTwo;
            r.minPts(x == Diamonds ? 19 : 18);
            r.explain(Explain::ReadStrongTwo);
        }
        return;
    }
    // Three- and four-level suit openings are preempts with six cards. Five-level openings record
    // nothing.
    if (r.level <= 4) {
        b.openingType = opening::Preempt;
        r.minPts(r.t.minOpenPoints);
        r.minLen(x, 6);
        ShowOpenerSuit(r, x);
        r.explain(Explain::ReadPreempt);
        return;
    }
    r.phase(BiddingPhase::LaterRounds);
}

void ReadNotrumpOpening(CallRead& r) {
    BiddingState& b = r.g.bid;
    switch (r.level) {
        case 1:
            b.openingType = opening::OneNT;
            r.points(r.t.oneNTMin, r.t.oneNTMax);
            r.balanced();
            return;
        case 2:
            b.openingType = opening::TwoNT;
            r.points(r.t.strongBalancedMax + 1, r.t.twoNTMax);
            r.balanced();
            return;
        case 3:
            // The gambling 3NT is stored as a preempt; otherwise 3NT is balanced, from twoNTMax +
            // 3 points.
            if (r.on.gambling3NT) {
                b.openingType = opening::Preempt;
                r.minPts(10);
                r.explain(Explain::GamblingThreeNT);
            } else {
                b.openingType = opening::ThreeNT;
                r.minPts(r.t.twoNTMax + 3);
                r.balanced();
            }
            return;
        default:
            r.phase(BiddingPhase::LaterRounds);
    }
}

}  // namespace

void InterpretOpening(EngineContext& s) {
    CallRead r(s);
    Game& g = r.g;
    if (!r.isBid()) {
        // A pass before any opening caps the points just below an opening. The phase stays
        // NotOpened.
        r.maxPts(r.t.minOpenPoints - 1);
        return;
    }
    g.openerSeat = g.declarerSeat = g.currentSeat;
    // Opened is set before the reader runs, so a high opening can still move the phase on to
    // LaterRounds.
    r.phase(BiddingPhase::Opened);
    if (r.isNotrump())
        ReadNotrumpOpening(r);
    else
        ReadSuitOpening(r);
}

void InterpretBlackwoodAnswer(EngineContext& s, AskedHonour asked) {
    CallRead r(s);
    const int strain = r.call.strain;
    // Key-card answers by strain code: 4 (5C) records 3, 3 (5D) records 4, and 2 and 1 (5H, 5S)
    // record 2. Each of the last two also sets trumpQueenState, 0 and 1 respectively. Other codes
    // record nothing.
    if (r.on.romanKeyCard && r.g.bid.slamTrumpSuit >= 0) {
        if (asked == AskedHonour::Aces) {
            switch (strain) {
                case 1:
                    r.me.acesShown = 2;
                    r.g.bid.trumpQueenState = 1;
                    break;
                case 2:
                    r.me.acesShown = 2;
                    r.g.bid.trumpQueenState = 0;
                    break;
                case 3:
                    r.me.acesShown = 4;
                    break;
                case 4:
                    r.me.acesShown = 3;
                    break;
                default:
                    break;
            }
        } else if (asked == AskedHonour::Kings) {
            r.me.kingsShown = 4 - strain;
        }
        r.explain(Explain::ReadRomanKeyCard);
        return;
    }
    // Plain Blackwood counts down from 5C: 5C gives 0 and 5S gives 3. A queen ask records only the
    // explanation.
    if (asked == AskedHonour::Aces)
        r.me.acesShown = 4 - strain;
    else if (asked == AskedHonour::Kings)
        r.me.kingsShown = 4 - strain;
    r.explain(Explain::ReadBlackwood);
}

void InterpretGerberAnswer(EngineContext& s, AskedHonour asked) {
    CallRead r(s);
    // C++ keeps the remainder's sign with the dividend: a pass (strain 5) gives -2.
    const int count = (3 - r.call.strain) % 4;
    if (asked == AskedHonour::Aces)
        r.me.acesShown = count;
    else if (asked == AskedHonour::Kings)
        r.me.kingsShown = count;
    r.explain(Explain::ReadGerber);
}

}  // namespace quorv
