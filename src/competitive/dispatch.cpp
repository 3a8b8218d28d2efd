// The auction after the opponents of the opening side have interfered: every
// seat in phase 2 comes here.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/evaluation.h"
#include "model/helpers.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// True when g.callWasBid is false. Each routine below checks it right after calling, to decide
// whether the phase and declarerSeat change.
bool Passed(const Game& g) { return !g.callWasBid; }

// Rounds half to even after adding, e.g. 10.5 + 12 = 22.5 gives 22, while 11.5 + 12 = 23.5 gives
// 24.
float RoundedSum(float a, int b) { return static_cast<float>(RoundHalfEven(a + b)); }

// Partner of the opener.
void Responder(EngineContext& s) {
    // The branches are tried in order: first the opening doubled, then the response doubled, then
    // any other double or own-side contract (pass), then an overcall of a one-suit opening, of
    // 1NT, and of other openings.
    Game& g = s.game;
    BiddingState& b = g.bid;
    g.helpKey = "RESPONSE AFTER OVERCALL";
    const bool oneLevel = g.contract.level == LevelCodeOf(1);
    // Here the doubled bid is the opening, so oneLevel tests the level of the opening. Above the
    // one level the responder passes. A doubled 1NT goes to RespondTo1NT, and a suit goes to
    // RespondAfterOpeningDoubled.
    if (g.doubled && g.lastBidder == g.openerSeat) {
        if (!oneLevel) {
            MakePass(g);
        } else if (b.openerSuit < 0) {
            RespondTo1NT(s);
            if (!Passed(g)) {
                SetBiddingPhase(g, BiddingPhase::OpenerRebid);
                g.helpKey = "REBID";
            }
        } else {
            RespondAfterOpeningDoubled(s);
            if (!Passed(g)) SetBiddingPhase(g, BiddingPhase::AdvanceAfterResponse);
        }
    } else if (g.doubled && OwnSideBid(g)) {
        // The response was doubled, not the opening.
        LaterRoundBid(s);
        if (!Passed(g)) SetBiddingPhase(g, BiddingPhase::LaterRounds);
    } else if (g.doubled || OwnSideBid(g)) {
        MakePass(g);
    } else if (b.openingType == opening::OneSuit) {
        RespondAfterOvercall(s);
        if (Passed(g)) return;
        const Call c = g.lastCallBySeat[g.currentSeat];
        // A double leaves the phase unchanged. A one-level suit bid (strains 1 to 4) gives the
        // opener a rebid, and anything else moves to LaterRounds.
        if (c.isDouble()) return;
        if (c.level == LevelCodeOf(1) && c.strain >= 1 && c.strain <= 4) {
            SetBiddingPhase(g, BiddingPhase::OpenerRebid);
            g.helpKey = "REBID";
        } else {
            SetBiddingPhase(g, BiddingPhase::LaterRounds);
        }
    } else if (b.openingType == opening::OneNT) {
        LebensohlResponse(s);
    } else {
        SeatView h(g);
        // After other openings, a hand with no losers bids seven (code 0): notrump when balanced,
        // otherwise its longest suit. Every other hand passes, capped at 12.
        if (h.eval.losers == 0) {
            if (h.balanced())
                BidNotrump(g, 0, "CompetitiveDispatch: seven notrump");
            else
                Bid(g, h.suitAt(0), 0, "CompetitiveDispatch: seven of a suit");
        } else {
            MakePass(g);
            h.me.shownMaxPoints = 12;
        }
    }
    // CompetitiveDispatch finds the advancer as the partner of declarerSeat, so each bid here
    // moves that role.
    if (!Passed(g)) g.declarerSeat = g.currentSeat;
}

void Opener(EngineContext& s) {
    Game& g = s.game;
    if (g.bid.openingType == opening::OneSuit)
        OpenerRebidInCompetition(s);
    else
        PlaceContract(s);
    if (!Passed(g)) {
        g.declarerSeat = g.currentSeat;
        SetBiddingPhase(g, BiddingPhase::LaterRounds);
    }
}

// Partner's 2NT for the two lowest unbid suits.
void AdvanceUnusualTwoNT(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    SeatView h(g);
    const int game = b.thresholds.combinedGame;
    // Own high-card points plus partner's shown minimum, rounded half to even.
    b.combinedMinPoints = RoundedSum(h.eval.handPoints, h.partner.shownMinPoints);
    bool fit = false;
    // Takes the first suit in index order with eight combined cards, or seven cards held. It
    // becomes workSuit and the rows are re-evaluated for a fit.
    for (SuitIndex x = 0; x < 4; ++x) {
        if (h.len(x) + h.partner.shownMinLength[x] >= 8 || h.len(x) >= 7) {
            b.workSuit = x;
            fit = true;
            EvaluateRows(s.game, true);
            break;
        }
    }
    if (b.combinedMinPoints >= game) {
        PlaceContract(s);
        return;
    }
    const bool safe = JudgeNoTrumpSafety(g, h.seat, 4, fit, b.workSuit) == kProtected;
    // Level code 4 is the three level: 3NT needs combined points within two of game plus
    // protection. Without that, three of the fit is bid, and with no fit BidWithoutFit runs and no
    // point cap is recorded.
    if (b.combinedMinPoints >= game - 2 && safe) {
        BidNotrump(g, 4, "CompetitiveDispatch: 3NT over Unusual 2NT");
    } else if (fit) {
        Bid(g, b.workSuit, 4, "CompetitiveDispatch: three of the fit over Unusual 2NT");
    } else {
        BidWithoutFit(s, false, b.workSuit);
        return;
    }
    // For example, combinedGame 25 and a partner minimum of 10 caps this hand at 12.
    h.me.shownMaxPoints = game - 3 - h.partner.shownMinPoints;
}

void AdvanceCappelletti(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    SeatView h(g);
    GiveExplanation(s, Explain::ConventionalAdvance);
    // The phase is set to AfterAdvance first; the relay and the BidWithoutFit branches overwrite
    // it afterwards.
    SetBiddingPhase(g, BiddingPhase::AfterAdvance);
    b.cappellettiOvercallUsed = true;
    const float hp = h.eval.handPoints;
    const auto bid = [&](SuitIndex x, int minLength, const char* rule) {
        // Spades, hearts and diamonds go at code 5, the two level, and clubs at code 4, the three
        // level.
        Bid(g, x, x == Spades || x == Hearts || x == Diamonds ? 5 : 4, rule);
        h.me.shownMinLength[x] = minLength;
    };
    switch (g.contract.strain) {
        case StrainOfSuit(Clubs):
            if (h.len(Clubs) >= 6 && hp <= 8) {
                MakePass(g);
            } else if (h.len(Spades) >= 5) {
                bid(Spades, 5, "CompetitiveDispatch: Cappelletti 2C, spades");
            } else if (h.len(Hearts) >= 5) {
                bid(Hearts, 5, "CompetitiveDispatch: Cappelletti 2C, hearts");
            } else if (h.balanced() && hp >= 11 && h.lenAt(3) >= 2) {
                BidNotrump(g, 5, "CompetitiveDispatch: Cappelletti 2C, 2NT");
                h.me.shownMinPoints = 11;
            } else {
                // This 2D relay is what ForcedContinuation answers, in its diamond branch.
                Bid(g, Diamonds, 5, "CompetitiveDispatch: Cappelletti 2C, relay");
                SetBiddingPhase(g, BiddingPhase::ForcedContinuation);
            }
            break;
        case StrainOfSuit(Diamonds):
            if (h.len(Diamonds) >= 6) {
                MakePass(g);
            } else if (h.len(Clubs) >= 6) {
                bid(Clubs, 6, "CompetitiveDispatch: Cappelletti 2D, clubs");
            } else if (h.len(Spades) >= 4) {
                // Code 4 makes these four-card major bids at the three level, above the three-card
                // two-level bids further down.
                Bid(g, Spades, 4, "CompetitiveDispatch: Cappelletti 2D, 3S");
                h.me.shownMinLength[Spades] = 4;
            } else if (h.len(Hearts) >= 4) {
                Bid(g, Hearts, 4, "CompetitiveDispatch: Cappelletti 2D, 3H");
                h.me.shownMinLength[Hearts] = 4;
            } else if (h.len(Hearts) >= 3) {
                bid(Hearts, 3, "CompetitiveDispatch: Cappelletti 2D, 2H");
            } else if (h.len(Spades) >= 3) {
                bid(Spades, 3, "CompetitiveDispatch: Cappelletti 2D, 2S");
            } else {
                BidNotrump(g, 5, "CompetitiveDispatch: Cappelletti 2D, 2NT");
            }
            break;
        case StrainOfSuit(Hearts):
        case StrainOfSuit(Spades): {
            SuitIndex major = SuitOfStrain(g.contract.strain);
            // With three-card support and 7 or more points, BidWithoutFit takes over, with the
            // major as its suit. Weaker supporting hands pass, and hands without support bid 2NT
            // to ask for the minor.
            if (h.len(major) >= 3 && hp >= 7) {
                h.me.shownMinPoints = 7;
                EvaluateRows(s.game, true);
                BidWithoutFit(s, true, major);
                SetBiddingPhase(g, BiddingPhase::LaterRounds);
            } else if (h.len(major) >= 3) {
                MakePass(g);
            } else {
                BidNotrump(g, 5, "CompetitiveDispatch: Cappelletti major, asks the minor");
            }
            break;
        }
        // Any other strain, such as 2NT, is answered with three of a three-card minor, clubs
        // first, otherwise BidWithoutFit.
        default:
            if (h.len(Clubs) >= 3) {
                Bid(g, Clubs, 4, "CompetitiveDispatch: Cappelletti 2NT, clubs");
                h.me.shownMinLength[Clubs] = 3;
            } else if (h.len(Diamonds) >= 3) {
                Bid(g, Diamonds, 4, "CompetitiveDispatch: Cappelletti 2NT, diamonds");
                h.me.shownMinLength[Diamonds] = 3;
            } else {
                BidWithoutFit(s, false, b.workSuit);
                SetBiddingPhase(g, BiddingPhase::LaterRounds);
            }
            break;
    }
}

void AdvanceAstro(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    SeatView h(g);
    GiveExplanation(s, Explain::ConventionalAdvance);
    SetBiddingPhase(g, BiddingPhase::AfterAdvance);
    // This flag makes ContinueInCompetition treat the next two-level bid below its own as the
    // ASTRO relay.
    b.astroOvercallUsed = true;
    const bool overDiamonds = g.contract.strain == StrainOfSuit(Diamonds);
    // The anchor major is spades over 2D and hearts over 2C.
    const SuitIndex anchor = overDiamonds ? Spades : Hearts;
    const float hp = h.eval.handPoints;
    if (h.len(anchor) >= 3) {
        EvaluateRows(s.game, true);
        h.me.shownMinLength[anchor] = 3;
        // Three of the anchor is bid when own points plus partner's shown maximum reach
        // combinedGame; otherwise two of the anchor.
        if (h.eval.handPoints + h.eval.distributionPoints + h.partner.shownMaxPoints >=
            b.thresholds.combinedGame) {
            h.me.shownMinPoints = 11;
            Bid(g, anchor, 4, "CompetitiveDispatch: ASTRO, invitation in the major");
        } else {
            Bid(g, anchor, 5, "CompetitiveDispatch: ASTRO, two of the major");
        }
    } else if (hp >= 11) {
        h.me.shownMinPoints = 11;
        h.me.shownMaxLength[anchor] = 2;
        h.me.shownMinLength[Diamonds] = h.me.shownMinLength[Clubs] = 3;
        BidNotrump(g, 5, "CompetitiveDispatch: ASTRO, 2NT");
    } else {
        h.me.shownMaxLength[anchor] = 2;
        h.me.shownMaxPoints = 10;
        if (h.len(Spades) >= 6) {
            Bid(g, Spades, 5, "CompetitiveDispatch: ASTRO, long spades");
            h.me.shownMinLength[Spades] = 6;
        } else if (overDiamonds && h.len(Clubs) >= 6) {
            Bid(g, Clubs, 4, "CompetitiveDispatch: ASTRO, long clubs");
            h.me.shownMinLength[Clubs] = 6;
        } else {
            // The relay is the next suit up at the two level: hearts over 2D, diamonds over 2C.
            Bid(g, overDiamonds ? Hearts : Diamonds, 5, "CompetitiveDispatch: ASTRO, relay");
        }
    }
}

void AdvanceLandy(EngineContext& s) {
    Game& g = s.game;
    SeatView h(g);
    GiveExplanation(s, Explain::ConventionalAdvance);
    // Unlike the other conventional advances, this one goes straight to LaterRounds.
    SetBiddingPhase(g, BiddingPhase::LaterRounds);
    const float hp = h.eval.handPoints;
    // Spades are tried before hearts. For example, 8 high-card points, 1 distribution point and
    // five cards give 8 + 1 + 1 = 10, so the major is bid at two.
    for (SuitIndex major : {Spades, Hearts}) {
        if (h.len(major) < 4) continue;
        EvaluateRows(s.game, true);
        h.me.shownMinLength[major] = 4;
        if (h.eval.handPoints + h.eval.distributionPoints + h.len(major) - 4 >= 11) {
            h.me.shownMinPoints = 11;
            Bid(g, major, 4, "CompetitiveDispatch: Landy, invitation");
        } else {
            h.me.shownMaxPoints = 10;
            Bid(g, major, 5, "CompetitiveDispatch: Landy, preference");
        }
        return;
    }
    if (hp >= 12) {
        h.me.shownMinPoints = 12;
        h.me.shownMaxLength[Spades] = h.me.shownMaxLength[Hearts] = 3;
        h.me.shownMinLength[Diamonds] = h.me.shownMinLength[Clubs] = 3;
        BidNotrump(g, 5, "CompetitiveDispatch: Landy, 2NT");
        return;
    }
    // A six-card minor caps the majors at three. Diamonds are bid at the three level, while clubs
    // pass the 2C overcall.
    for (SuitIndex minor : {Diamonds, Clubs}) {
        if (h.len(minor) < 6) continue;
        h.me.shownMaxLength[Spades] = h.me.shownMaxLength[Hearts] = 3;
        h.me.shownMinLength[minor] = 6;
        h.me.shownMaxPoints = 10;
        if (minor == Diamonds)
            Bid(g, Diamonds, 4, "CompetitiveDispatch: Landy, long diamonds");
        else
            MakePass(g);
        return;
    }
    PlaceContract(s);
}

// Partner of the last bidder: the advancer of an overcall or double.
void Advancer(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const ConventionFlags& c = b.active;
    // The rows are evaluated without a fit before any branch runs. When several convention flags
    // are set, the earliest matching test wins.
    EvaluateRows(s.game, false);
    const Call high = g.contract;
    // partnerBid requires partner to have made the last bid and that bid to be undoubled.
    const bool partnerBid = g.lastBidder == g.partnerSeat && !g.doubled;
    const bool overOneNT = b.openingType == opening::OneNT;
    const bool twoLevel = high.level == LevelCodeOf(2);
    const bool oneNTOpeningDoubled = g.doubled && overOneNT && g.lastBidder == g.openerSeat &&
                                     high == Call::Bid(1, StrainNotrump);

    if (partnerBid && high == Call::Bid(2, StrainNotrump) && c.unusual2NT) {
        AdvanceUnusualTwoNT(s);
    } else if (partnerBid && twoLevel && overOneNT && c.oneNTDefenceCappelletti) {
        AdvanceCappelletti(s);
    } else if (partnerBid && overOneNT && c.oneNTDefenceAstro &&
               (high == Call::Bid(2, StrainOfSuit(Diamonds)) ||
                high == Call::Bid(2, StrainOfSuit(Clubs)))) {
        AdvanceAstro(s);
    } else if (partnerBid && overOneNT && c.oneNTDefenceLandy &&
               high == Call::Bid(2, StrainOfSuit(Clubs))) {
        AdvanceLandy(s);
    } else if ((partnerBid && high == Call::Bid(1, StrainNotrump)) || oneNTOpeningDoubled) {
        // openingType is overwritten so that RespondTo1NT and later routines treat the auction as
        // a 1NT opening.
        b.openingType = opening::OneNT;
        RespondTo1NT(s);
        if (!Passed(g)) {
            SetBiddingPhase(g, BiddingPhase::OpenerRebid);
            g.helpKey = "REBID";
        }
    } else if (g.doubled) {
        AdvanceTakeoutDouble(s);
        if (!Passed(g)) SetBiddingPhase(g, BiddingPhase::AfterAdvance);
    } else {
        LaterRoundBid(s);
        if (!Passed(g)) SetBiddingPhase(g, BiddingPhase::LaterRounds);
    }
}

// A defender whose partner did not make the last bid: runs from a doubled
// suit bid of its side without support.
void OtherDefender(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    SeatView h(g);
    const SuitIndex x = HighestSuit(g);
    // Rescues only an undoubled-then-doubled suit contract of this side below seven (code above
    // 0), with fewer than seven combined cards and fewer than six held.
    if (g.doubled && !g.redoubled && OwnSideBid(g) && x >= 0 && g.contract.level > 0 &&
        h.len(x) + h.partner.shownMinLength[x] < 7 && h.len(x) < 6) {
        b.combinedMinPoints = RoundedSum(h.eval.handPoints, h.partner.shownMinPoints);
        BidWithoutFit(s, false, b.workSuit);
        return;
    }
    MakePass(g);
}

}  // namespace

void CompetitiveDispatch(EngineContext& s) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    // Roles are picked by seat in order: responder, opener, advancer (partner of declarerSeat),
    // and anyone else.
    if (seat == PartnerOf(g.openerSeat))
        Responder(s);
    else if (seat == g.openerSeat)
        Opener(s);
    else if (seat == PartnerOf(g.declarerSeat))
        Advancer(s);
    else
        OtherDefender(s);
}

}  // namespace quorv
