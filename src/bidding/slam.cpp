// Slam with a fit: the placement in the slam zones (key cards, the trump-queen
// relay, the Grand Slam Force, the king ask) and the slam investigation
// (cue-bids and the ace asks).
#include <algorithm>

#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/slam_terms.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// One call of the slam placement: the trump suit found by PlaceContract and
// the values shared by the two zones.
struct SlamPlacement {
    EngineContext& s;
    Game& g;
    SuitIndex w = g.bid.workSuit;
    int kingAllowance = g.bid.active.aggressiveBidding ? 3 : 4;

    int S() const { return HighestStrain(g); }
    int L() const { return HighestLevel(g); }
    SeatInference& partner() { return g.shown[g.partnerSeat]; }

    // A suit the seat has bid itself is shown long enough for the fit.
    void close() {
        SeatInference& me = Me(g);
        if (w != me.firstBidSuit && w != me.secondBidSuit) return;
        int& n = me.shownMinLength[w];
        n = std::max(n, 8 - PartnerMinLength(g, w));
    }
    void seekOrPassAndClose() {
        SeekFitOrPass(s);
        close();
    }

    // A slow forcing raise over a two-level bid when both have shown near-slam values.
    bool slowRaise() {
        if (L() != LevelCodeOf(2)) return false;
        if (partner().shownMinPoints + Me(g).shownMinPoints < g.bid.thresholds.combinedSlam - 5)
            return false;
        BidSuit(g, w, LevelCodeOf(3), "PlaceSlamWithFit: slow raise");
        g.bid.fitAgreed = true;
        return true;
    }

    // Key cards under Roman Key Card: the trump king counts as a fifth ace.
    // Adjusts aceTotal as the key-card reading needs.
    int keyCards(int& aceTotal) {
        if (aceTotal == 5 && SuitCards(g, w)[0] >= Queen) {
            int& n = partner().shownMinLength[w];
            n = std::max(n, 2);
        }
        int keyCardTotal = aceTotal;
        if (g.bid.active.romanKeyCard) {
            if (HoldsKing(g, w))
                keyCardTotal = aceTotal + 1;
            else
                aceTotal -= 1;
            if (keyCardTotal > 5) keyCardTotal -= 3;
        }
        return keyCardTotal;
    }

    // All key cards present and the trump queen missing: ask for it with the
    // next step above partner's answer, or bid the small slam once it is
    // denied. False when there is no relay to make.
    bool queenRelay(int keyCardTotal, Explain text) {
        BiddingState& b = g.bid;
        if (!b.active.romanKeyCard || keyCardTotal != 5 || b.trumpQueenState >= 1 ||
            HoldsQueen(g, w))
            return false;
        if (b.trumpQueenState == 0) {
            BidSmallSlam(s, w);
            return true;
        }
        const int answer = g.lastCallBySeat[g.partnerSeat].strain;
        Call relay = Call::None();
        if (answer == StrainOfSuit(Clubs))
            relay = Call::Bid(5, StrainOfSuit(w == Diamonds ? Hearts : Diamonds));
        else if (answer == StrainOfSuit(Diamonds))
            relay = Call::Bid(5, StrainOfSuit(w == Hearts ? Spades : Hearts));
        // No step to relay with (an answer in another strain, or the
        // opponents have bid past it): the relay is left out.
        if (relay.isNone() || !relay.higherThan(g.contract)) return false;
        WriteCall(g, relay, "PlaceSlamWithFit: queen relay");
        GiveExplanation(s, text);
        b.queenRelayPending = true;
        return true;
    }

    struct Counts {
        int aceCount = 0;
        int controlCount = 0;
        int kingCount = 0;
        int kingRoom = 0;
    };
    Counts count(int aceTotal) const {
        // A step-0 answer of none means four; a count that only fell to none
        // through the key-card reading means none.
        if (aceTotal == 0 && g.shown[g.partnerSeat].acesShown == 0) aceTotal = 4;
        if (aceTotal > 4) aceTotal -= 3;
        const auto& slots = g.lengthBySlot[g.currentSeat];
        Counts c;
        c.aceCount = aceTotal;
        c.controlCount = aceTotal + (slots[3] == 0) + (slots[2] == 0);
        c.kingCount = KingsHeld(g) + (slots[3] == 1) + (slots[2] == 1);
        c.kingRoom = g.bid.gerberAsked ? 0 : c.kingCount - w + (4 - kingAllowance);
        return c;
    }

    // The king ask, or partner's answer to it, once the controls allow.
    bool kingAsk(const Counts& c) {
        return (c.controlCount >= 4 || partner().kingsShown >= 0) && c.kingRoom >= 0;
    }
    // Asks for kings (true), or adds partner's answer of kings, used once.
    bool askOrCountKings(Counts& c) {
        if (partner().kingsShown < 0) {
            AskForKings(s);
            close();
            return true;
        }
        c.kingCount += partner().kingsShown;
        partner().kingsShown = -1;
        if (c.kingCount == 0) c.kingCount = 4;  // none read as four
        return false;
    }

    void startInvestigation() {
        g.bid.slamTrumpSuit = w;
        g.bid.slamPhase = SlamPhase::Started;
        InvestigateSlam(s, 2);
        close();
    }

    void grandZone();
    void grandStart();
    void six();
    void smallZone();
    void smallStart();
};

void SlamPlacement::grandZone() {
    BiddingState& b = g.bid;
    if (slowRaise()) return;
    int aceTotal = AcesHeld(g);
    const auto& trumps = SuitCards(g, w);
    if (b.active.grandSlamForce && aceTotal >= 3 && trumps[1] >= Jack && S() >= 1 && S() <= 4 &&
        L() >= LevelCodeOf(5)) {
        BidNotrump(g, LevelCodeOf(5), "PlaceSlamWithFit: Grand Slam Force");
        GiveExplanation(s, Explain::GrandSlamForce);
        b.grandSlamForceSuit = w;
        return close();
    }
    if (partner().acesShown < 0 && partner().kingsShown < 0) return grandStart();
    if ((b.openingType == opening::Crodo || b.openingType == opening::StrongTwo) &&
        g.eval[g.currentSeat].losers - static_cast<float>(aceTotal) <= 0 && !IsGrandSlam(g))
        return BidGrandSlam(s, w);
    aceTotal += partner().acesShown;
    const int keyCardTotal = keyCards(aceTotal);
    if (queenRelay(keyCardTotal, Explain::QueenRelay)) return;
    Counts c = count(aceTotal);
    if (c.aceCount >= 4 && c.kingCount >= kingAllowance - 2) {
        BidGrandSlam(s, w);
        return close();
    }
    if (kingAsk(c)) {
        if (askOrCountKings(c)) return;
        if (c.aceCount >= 4 && c.kingCount >= kingAllowance - 1) {
            BidGrandSlam(s, w);
            return close();
        }
    } else {
        partner().acesShown = -1;
    }
    six();
}

void SlamPlacement::six() {
    if (g.contract == Call{StrainOfSuit(w), LevelCodeOf(6)}) return seekOrPassAndClose();
    if (L() <= LevelCodeOf(6) && S() <= StrainOfSuit(w))
        BidGrandSlam(s, w);
    else
        BidSmallSlam(s, w);
    close();
}

void SlamPlacement::grandStart() {
    if (IsGrandSlam(g) || g.doubled) return seekOrPassAndClose();
    if (L() <= LevelCodeOf(5) || g.contract == Call::Bid(4, StrainNotrump))
        return seekOrPassAndClose();
    startInvestigation();
}

void SlamPlacement::smallZone() {
    BiddingState& b = g.bid;
    if (slowRaise()) return;
    if (partner().acesShown < 0 && partner().kingsShown < 0) return smallStart();
    const int myAces = AcesHeld(g);
    int aceTotal = partner().acesShown;
    // A step that means 0 or 3 (1 or 4): the lower count when the higher one
    // cannot be, or the opponents hold the values for it.
    if (b.active.romanKeyCard && (aceTotal == 3 || aceTotal == 4)) {
        const int opponents = g.shown[g.lhoSeat].shownMinPoints + g.shown[g.rhoSeat].shownMinPoints;
        if (aceTotal + myAces > 5 || opponents > 10) aceTotal -= 3;
    }
    if ((b.openingType == opening::Crodo || b.openingType == opening::StrongTwo ||
         b.openingType == opening::StrongTwoClubs) &&
        g.eval[g.currentSeat].losers - static_cast<float>(aceTotal) <= 0 && !IsGrandSlam(g))
        return BidGrandSlam(s, w);
    aceTotal += myAces;
    const int keyCardTotal = keyCards(aceTotal);
    if (queenRelay(keyCardTotal, Explain::QueenRelaySmallSlam)) return;
    Counts c = count(aceTotal);
    if (c.aceCount >= 4 && c.kingCount >= kingAllowance - 2) {
        BidGrandSlam(s, w);
        return close();
    }
    if (c.controlCount >= 3 && c.kingCount >= kingAllowance - 1 &&
        (partner().acesShown >= 0 || !b.gerberAsked)) {
        BidSuit(g, w, LevelCodeOf(6), "PlaceSlamWithFit: small slam");
        partner().acesShown = -1;
        return close();
    }
    if (kingAsk(c)) {
        partner().acesShown = -1;
        if (askOrCountKings(c)) return;
        if (c.kingCount >= kingAllowance - 1) {
            BidGrandSlam(s, w);
            return close();
        }
        if (S() <= StrainOfSuit(w) && !b.gerberAsked) return seekOrPassAndClose();
        BidSmallSlam(s, w);
        return close();
    }
    const Call ask4NT = Call::Bid(4, StrainNotrump);
    if (g.lastCallBySeat[g.currentSeat] == Call::Bid(4, StrainOfSuit(Clubs)) &&
        ask4NT.higherThan(g.contract)) {
        WriteCall(g, ask4NT, "PlaceSlamWithFit: 4NT after own 4C");
        b.slamPhase = SlamPhase::ShowingControls;
        return close();
    }
    if (L() != LevelCodeOf(5) || S() == StrainOfSuit(w)) return seekOrPassAndClose();
    if (S() < StrainOfSuit(w)) {
        BidSmallSlam(s, w);
    } else {
        BidSuit(g, w, LevelCodeOf(5), "PlaceSlamWithFit: five of the fit");
        partner().acesShown = -1;
    }
    close();
}

void SlamPlacement::smallStart() {
    if (L() <= LevelCodeOf(6) || g.doubled) return seekOrPassAndClose();
    if (L() == LevelCodeOf(5)) {
        BidSuit(g, w, LevelCodeOf(6), "PlaceSlamWithFit: six over five");
        return close();
    }
    if (g.contract == Call::Bid(4, StrainNotrump)) return seekOrPassAndClose();
    startInvestigation();
}

// The slam investigation of one call.
struct Investigation {
    EngineContext& s;
    Game& g;
    BiddingState& b = g.bid;
    SuitIndex T = b.slamTrumpSuit;
    Seat me = g.currentSeat;
    Seat partner = g.partnerSeat;
    int S = HighestStrain(g);
    int L = HighestLevel(g);

    int length(SuitIndex t) const { return g.length(me, t); }
    bool aggressive() const { return b.active.aggressiveBidding; }
    int& ownFirst(SuitIndex t) { return b.firstRoundControls[me][t]; }
    int& ownSecond(SuitIndex t) { return b.secondRoundControls[me][t]; }
    int partnerFirst(SuitIndex t) const { return b.firstRoundControls[partner][t]; }
    int partnerSecond(SuitIndex t) const { return b.secondRoundControls[partner][t]; }

    // Suits with first-round control: an ace, a void, or partner's cue-bid.
    int firstRoundCount() const {
        int c = 0;
        for (SuitIndex t = 0; t < 4; ++t)
            if (HoldsAce(g, t) || IsVoid(g, t) || partnerFirst(t) == 1) ++c;
        return c;
    }
    int secondRoundCount() const {
        int d = 0;
        for (SuitIndex t = 0; t < 4; ++t)
            if (IsVoid(g, t) || HoldsKing(g, t) || partnerSecond(t) == 1) ++d;
        return d;
    }
    // Suits passed over, from the one just above the trumps, before the first
    // one the seat controls.
    int gapBelowTrumps() const {
        for (int k = 1; k <= 4; ++k) {
            const SuitIndex t = (T - k + 4) % 4;
            if (HoldsAce(g, t) || IsVoid(g, t)) return k - 1;
        }
        return 4;
    }

    void ask();
    int controlGap();
    void stop(int a, int c, int d);
    bool cueBid(int a);
    void cue(SuitIndex t, Explain text, const char* rule) {
        BidSuit(g, t, CheapestLevel(g, t), rule);
        GiveExplanation(s, text);
    }
};

void Investigation::ask() {
    b.slamPhase = SlamPhase::Off;
    if (L < LevelCodeOf(4)) return MakePass(g);
    const Call p = g.lastCallBySeat[partner];
    const bool gerber = b.active.gerber && p.strain == StrainNotrump &&
                        (p.level == LevelCodeOf(1) || p.level == LevelCodeOf(2));
    const Call askCall = gerber ? Call::Bid(4, StrainOfSuit(Clubs)) : Call::Bid(4, StrainNotrump);
    // A four-level ask that does not outrank the highest bid is not made.
    if (!askCall.higherThan(g.contract)) return MakePass(g);
    const bool kings = me == g.openerSeat && b.openingType == opening::Crodo;
    WriteCall(g, askCall, gerber ? "InvestigateSlam: Gerber" : "InvestigateSlam: Blackwood");
    GiveExplanation(s, gerber ? (kings ? Explain::GerberAskKings : Explain::GerberAskAces)
                              : (kings ? Explain::BlackwoodAskKings : Explain::BlackwoodAskAces));
}

// 0 every side suit controlled, 1 a second-round control missing, 2 a side
// suit without any control.
int Investigation::controlGap() {
    int a = 0;
    const SeatInference& p = g.shown[partner];
    for (int k = 1; k <= 3; ++k) {
        const SuitIndex t = (T + k) % 4;
        const auto& cards = SuitCards(g, t);
        if (HoldsAce(g, t) || IsVoid(g, t)) {
            if (HoldsAce(g, t) && length(t) >= 2 && cards[1] > King && partnerFirst(t) < 1 &&
                partnerSecond(t) < 1 && p.shownMaxLength[t] > 1 && p.shownMinPoints <= 6)
                a = 1;
            continue;
        }
        if (partnerFirst(t) == 1) continue;
        if (length(t) == 1 || cards[0] == King) {
            a = 1;
            continue;
        }
        const bool deniedOne = partnerFirst(t) == 0 || partnerSecond(t) == 0;
        const bool deniedBoth = partnerFirst(t) == 0 && partnerSecond(t) == 0;
        if (deniedOne && !aggressive()) return 2;
        if (deniedBoth && aggressive()) {
            a = 1;
            continue;
        }
        if (a == 1 && !aggressive()) return 2;
        a = 1;
    }
    return a;
}

void Investigation::stop(int a, int c, int d) {
    if (a > 0) {
        b.firstRoundControls[me] = {0, 0, 0, 0};
        b.secondRoundControls[me] = {0, 0, 0, 0};
    }
    const bool inTrumps = S == StrainOfSuit(T);
    if (inTrumps && (L == LevelCodeOf(7) || (L == LevelCodeOf(6) && g.doubled)))
        return SeekFitOrPass(s);
    if (c == 4) {
        if (d >= (aggressive() ? 1 : 2) && a == 0) return BidGrandSlam(s, T);
    } else {
        const float together =
            g.eval[me].handPoints + static_cast<float>(g.shown[partner].shownMinPoints);
        if (JudgeNoTrumpSafety(g, me, 3, true, T) == kProtected &&
            (length(T) > 6 || together > static_cast<float>(b.thresholds.combinedSlam + 2))) {
            BidNotrump(g, L, "InvestigateSlam: notrump slam");
            return;
        }
    }
    if (S <= StrainOfSuit(T)) return SeekFitOrPass(s);
    BidSuit(g, T, L, "InvestigateSlam: sign off");
    GiveExplanation(s, Explain::SignOff);
}

// A cue-bid, first-round controls first, or the hand-over once the trump suit
// comes round without one; false when the seat is to bid the trump suit.
bool Investigation::cueBid(int a) {
    SuitIndex o = S - 1;
    bool restart = true;
    SuitIndex w = o;
    for (int k = 0; k <= 3; ++k) {
        w = o - 1;
        if (w < 0) w += 4;
        o = w;
        int m = 0, sum = 0;
        for (SuitIndex t = 0; t < 4; ++t) {
            if (t == T) continue;
            if (ownFirst(t) == 0 || ownFirst(t) == 1) {
                ++m;
                sum += ownFirst(t);
            }
        }
        // Past the highest bid's level this suit would overtake the trumps.
        const bool passesTrumps = L == a + 1 && w >= S - 1 && w < T;
        if (m < 3) {
            const bool skip = partnerFirst(w) == 1 || w == T || passesTrumps;
            const bool partnersDoubledSuit = w == g.shown[partner].firstBidSuit && g.doubled;
            if (!skip && !partnersDoubledSuit && ownFirst(w) == -1 &&
                (IsVoid(g, w) || HoldsAce(g, w))) {
                cue(w, Explain::ReadFirstRoundCue, "InvestigateSlam: first round cue-bid");
                ownFirst(w) = 1;
                return true;
            }
            if (ownFirst(w) != 1 && w != T) ownFirst(w) = 0;
            continue;
        }
        if (sum == 0) break;
        if (restart) {
            restart = false;
            k = 0;
        }
        if (w == T || ownSecond(w) == 0 || ownSecond(w) == 1) continue;
        if (length(w) >= 1 && !passesTrumps && partnerSecond(w) != 1 && ownSecond(w) == -1 &&
            (length(w) == 1 || HoldsKing(g, w))) {
            cue(w, Explain::ReadSecondRoundCue, "InvestigateSlam: second round cue-bid");
            ownSecond(w) = 1;
            return true;
        }
        ownSecond(w) = 0;
    }
    // Back to the trump suit.
    if (w == T) {
        if (IsVoid(g, T) || (!HoldsAce(g, T) && IsGameReached(g, s.options.rubberMode))) {
            SeekFitOrPass(s);
            b.slamPhase = SlamPhase::Off;
            return true;
        }
        if (IsGameReached(g, s.options.rubberMode)) ownFirst(T) = 1;
    }
    return false;
}

}  // namespace

void PlaceSlamWithFit(EngineContext& s) {
    SlamPlacement p{s, s.game};
    if (p.g.bid.combinedMinPoints >= static_cast<float>(p.g.bid.thresholds.combinedGrand))
        p.grandZone();
    else
        p.smallZone();
}

void InvestigateSlam(EngineContext& s, int mode) {
    Investigation v{s, s.game};
    Game& g = v.g;
    BiddingState& b = v.b;
    // Control-showing needs a trump suit; without one the seat looks for a fit.
    if (mode != 1 && v.T < 0) {
        b.slamPhase = SlamPhase::Off;
        return SeekFitOrPass(s);
    }
    const int c = v.firstRoundCount();
    const int d = v.secondRoundCount();
    const int n = mode == 1 ? 0 : v.gapBelowTrumps();

    bool ok = true;
    if (b.slamPhase == SlamPhase::Started && v.T >= 0 && !v.aggressive() && b.active.cuebids &&
        SuitCards(g, v.T)[0] > Ace)
        ok = false;
    if (c < v.T - 1) ok = true;

    const SuitIndex w = b.workSuit;
    if ((StrainOfSuit(w) < v.S && v.L == LevelCodeOf(3)) || (v.L == LevelCodeOf(2) && !ok)) {
        BidSuit(g, w, LevelCodeOf(3), "InvestigateSlam: early sign-off");
        b.fitAgreed = true;
        b.slamPhase = SlamPhase::Off;
        return;
    }

    const Seat me = g.currentSeat;
    const bool clubsOverNotrump =
        g.suitOrder[me][0] == Clubs && g.lastCallBySeat[g.partnerSeat].strain == StrainNotrump;
    if (!b.active.cuebids || mode == 1 || !ok ||
        (v.L <= LevelCodeOf(4) && b.slamPhase == SlamPhase::Started && n >= 2) || clubsOverNotrump)
        return v.ask();

    b.slamPhase = SlamPhase::ShowingControls;
    int a = v.controlGap();
    const HandEvaluation& e = g.eval[me];
    b.combinedMinPoints = static_cast<float>(
        RoundHalfEven(e.handPoints + static_cast<float>(g.shown[g.partnerSeat].shownMinPoints)));
    if (b.combinedMinPoints > 32) a = 1;

    if (!(v.L > a && v.L > 1)) return v.stop(a, c, d);

    if (!b.fitAgreed) {
        const int cheapest = CheapestLevel(g, v.T);
        BidSuit(g, v.T, v.L >= LevelCodeOf(2) ? cheapest - 1 : cheapest,
                "InvestigateSlam: trump suit agreed");
        b.fitAgreed = true;
        Me(g).shownMinPoints = b.thresholds.combinedSlam - g.shown[g.partnerSeat].shownMinPoints;
        return;
    }
    if (v.cueBid(a)) return;
    BidSuit(g, v.T, CheapestLevel(g, v.T), "InvestigateSlam: back to the trump suit");
}

void AskForKings(EngineContext& s) {
    Game& g = s.game;
    const int previous = g.lastCallBySeat[g.currentSeat].strain;
    Call ask = Call::None();
    Explain text = Explain::BlackwoodKingAsk;
    if (previous == StrainNotrump) {
        ask = Call::Bid(5, StrainNotrump);
    } else if (previous == StrainOfSuit(Clubs)) {
        ask = Call::Bid(5, StrainOfSuit(Clubs));
        text = Explain::GerberKingAsk;
    }
    if (ask.isNone() || !ask.higherThan(g.contract)) return MakePass(g);
    WriteCall(g, ask, "AskForKings");
    GiveExplanation(s, text);
}

}  // namespace quorv
