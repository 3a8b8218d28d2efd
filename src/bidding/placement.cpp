// Contract placement: the fit search, the partnership's points, the sacrifice,
// and the placement with and without a fit below the slam zone.
#include <algorithm>

#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"
#include "model/evaluation.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// Holds one placement decision. cmin and cmax are references into g.bid, so every change made here
// stays in the bidding state. A sevenCardMajor of -1 means there is none.
struct Placement {
    EngineContext& s;
    Game& g;
    bool ourSideBid = false;
    bool fitFound = false;
    SuitIndex sevenCardMajor = -1;

    float& cmin() { return g.bid.combinedMinPoints; }
    float& cmax() { return g.bid.combinedMaxPoints; }
    const BiddingThresholds& t() const { return g.bid.thresholds; }
    int S() const { return HighestStrain(g); }
    int L() const { return HighestLevel(g); }
    // A level counts as safe only when JudgeNoTrumpSafety returns kProtected, given the current
    // fit flag and work suit.
    bool safe(int level) {
        return JudgeNoTrumpSafety(g, g.currentSeat, level, fitFound, g.bid.workSuit) == kProtected;
    }
    bool gameReached() const { return IsGameReached(g, s.options.rubberMode); }
    void seekOrPass() { SeekFitOrPass(s); }
    void withoutFit() { BidWithoutFit(s, fitFound, g.bid.workSuit); }
    // Raises the seat's shown length so that, with partner's shown minimum, it reaches eight, and
    // never lowers it. For example, partner showing 5 makes it at least 3.
    void recordFitLength(SuitIndex x) {
        int& n = Me(g).shownMinLength[x];
        n = std::max(n, 8 - PartnerMinLength(g, x));
    }
    // Bids the work suit, records the eight-card fit, raises the shown minimum and marks the fit
    // as agreed.
    void gameInFit(int levelCode, int raiseTo, const char* rule) {
        const SuitIndex w = g.bid.workSuit;
        BidSuit(g, w, levelCode, rule);
        recordFitLength(w);
        RaiseShownMin(g, raiseTo);
        g.bid.fitAgreed = true;
    }
    void notrump(int level, const char* rule) {
        BidNotrump(g, LevelCodeOf(level), rule);
        MarkNoVoid(g);
    }
};

bool Vulnerable(const Game& g, Seat seat) { return !g.seatNotVulnerable[seat]; }

// Sacrifice at the five level; true when it made the call.
bool Sacrifice(Placement& p) {
    Game& g = p.g;
    if (p.ourSideBid || !g.bid.active.interference || !p.fitFound || p.cmax() > 10) return false;
    int required = p.cmax() <= 6 ? 5 : 7;
    const bool meVul = Vulnerable(g, g.currentSeat), lhoVul = Vulnerable(g, g.lhoSeat);
    required += !meVul ? (lhoVul ? 0 : 2) : (lhoVul ? 1 : 3);
    const SuitIndex w = g.bid.workSuit;
    if (OwnLength(g, w) < required) return false;
    // When the highest bid is at level code 1, or at 2 in a strain no higher than the work suit's
    // strain, the seat passes but still reports that the call was made.
    if (p.L() <= 1 || (p.L() == 2 && p.S() <= w + 1))
        MakePass(g);
    else
        BidSuit(g, w, LevelCodeOf(5), "PlaceContract: sacrifice");
    return true;
}

void Invitation(Placement& p) {
    Game& g = p.g;
    const int S = p.S(), L = p.L();
    const SuitIndex w = g.bid.workSuit;
    // Once game is reached, the seat seeks a fit or passes, except when the highest bid is a suit
    // at 4 and 3NT is not safe.
    if (p.gameReached() && !(!p.safe(3) && S != StrainNotrump && L == 4)) return p.seekOrPass();
    if (p.safe(3) && L >= 4) {
        MarkNoVoid(g);
        if (L == 5 && S != StrainNotrump) {
            BidNotrump(g, LevelCodeOf(2), "PlaceContract: 2NT invitation");
            RaiseShownMin(g, p.t().combinedGame);
        } else {
            BidNotrump(g, LevelCodeOf(3), "PlaceContract: 3NT");
        }
        return;
    }
    if (p.safe(2) && S != StrainNotrump && L >= 4 && OwnLength(g, w) >= 6)
        return p.notrump(3, "PlaceContract: 3NT with a long suit");
    // At 5 or above the seat bids without a fit, unless the highest strain is the work suit and
    // cmax is within game values.
    if (L >= 5 && !(S - 1 == w && p.cmax() <= p.t().combinedGame)) return p.withoutFit();
    if (L == 4 && Outranks(g, w) && p.cmin() > p.t().combinedPartscore) return p.withoutFit();
    if (IsMinorSuit(w)) return p.seekOrPass();
    if (p.safe(3) && S != StrainNotrump && L >= 4)
        p.notrump(3, "PlaceContract: 3NT");
    else
        p.withoutFit();
    // Runs after either the 3NT call or the no-fit bid above it.
    RaiseShownMin(g, p.t().combinedGame);
}

void GameWithFit(Placement& p) {
    Game& g = p.g;
    const int S = p.S(), L = p.L();
    const SuitIndex w = g.bid.workSuit;
    const BiddingThresholds& t = p.t();
    // Two points above game: a safe 3NT comes first, then 3NT over partner's 2NT. After that, a
    // major bids game unless the contract is doubled. A minor bids without a fit when slam is
    // possible, passes a 3NT contract that is safe at 2, and otherwise bids five.
    if (p.cmin() >= t.combinedGame + 2) {
        if (!(p.gameReached() && !(L == 3 && S != w + 1))) {
            if (p.safe(4) && L >= 4) return p.notrump(3, "PlaceContract: 3NT");
            if (g.lastCallBySeat[g.partnerSeat] == Call::Bid(2, StrainNotrump))
                return p.notrump(3, "PlaceContract: 3NT after 2NT");
            if (IsMajorSuit(w)) {
                if (g.doubled) return MakePass(g);
                return p.gameInFit(LevelCodeOf(4), t.combinedGame,
                                   "PlaceContract: game in a major");
            }
            if (p.cmax() >= t.combinedSlam) {
                p.withoutFit();
                RaiseShownMin(g, t.combinedGame);
                return;
            }
            if (g.contract == Call::Bid(3, StrainNotrump) && p.safe(2)) return MakePass(g);
            return p.gameInFit(LevelCodeOf(5), t.combinedGame + 2,
                               "PlaceContract: game in a minor");
        }
        if (S == StrainNotrump && IsMajorSuit(w) && !p.safe(3)) {
            RaiseShownMin(g, t.combinedGame + 2);
            return p.withoutFit();
        }
        return p.seekOrPass();
    }
    // Below game plus two, the work suit is bid at the four level when game is not yet reached or
    // the highest bid is notrump at 4 or above.
    if (!p.gameReached() || (S == StrainNotrump && L >= 4))
        return p.gameInFit(LevelCodeOf(4), t.combinedGame, "PlaceContract: game in a major");
    p.seekOrPass();
}

void PlaceWithFit(Placement& p) {
    Game& g = p.g;
    const BiddingThresholds& t = p.t();
    const SuitIndex w = g.bid.workSuit;
    const Seat partner = g.partnerSeat;
    const int gamePoints = t.combinedGame + (IsMinorSuit(w) ? 2 : 0);

    // After a CRODO or strong-two opening with partner declaring and no aces shown yet, d is
    // partner's losers minus our playing tricks. Without aggressive bidding the margin is -1: 3
    // losers and 4 tricks gives -1, so a grand slam; 3 tricks gives 0, so a small slam.
    if (Partner(g).acesShown == -1 && p.L() >= 3 && p.ourSideBid) {
        const int margin = g.bid.active.aggressiveBidding ? 0 : -1;
        if ((g.bid.openingType == opening::Crodo || g.bid.openingType == opening::StrongTwo) &&
            partner == g.declarerSeat) {
            const float d = g.eval[partner].losers - CountPlayingTricks(g);
            if (d <= margin && !IsGrandSlam(g)) {
                Me(g).shownMinLength[w] = 8 - PartnerMinLength(g, w);
                return BidGrandSlam(p.s, w);
            }
            if (d == margin + 1 && !IsSmallSlam(g) && !IsGrandSlam(g)) {
                Me(g).shownMinLength[w] = 8 - PartnerMinLength(g, w);
                return BidSmallSlam(p.s, w);
            }
        }
    }
    const HandEvaluation& e = g.eval[g.currentSeat];
    // Distribution points widen both bounds. With 4 or fewer losers, cmin is reset to cmin plus 6
    // minus the losers, so 24 with 3 losers becomes 27.
    p.cmin() += static_cast<float>(e.distributionPoints);
    p.cmax() += static_cast<float>(e.distributionPoints);
    if (e.losers <= 4) p.cmin() = static_cast<float>(RoundHalfEven(p.cmin() + 6 - e.losers));
    // Any aces or kings shown by partner lift cmin to at least the slam threshold.
    if ((Partner(g).acesShown >= 0 || Partner(g).kingsShown >= 0) && p.cmin() < t.combinedSlam)
        p.cmin() = static_cast<float>(t.combinedSlam);

    const int L = p.L();
    if ((L <= 4 && p.cmin() < t.combinedPartscore) || p.cmax() < t.combinedGame ||
        (L == 5 && p.cmin() < t.combinedPartscore && !Outranks(g, w)))
        return p.seekOrPass();
    // A minor needs two points more for game, so with combinedGame 25 a minor fit below 27 only
    // invites.
    if (p.cmin() < gamePoints) return Invitation(p);
    if (p.cmin() >= t.combinedSlam) return PlaceSlamWithFit(p.s);
    GameWithFit(p);
}

void PlaceWithoutFit(Placement& p) {
    Game& g = p.g;
    const BiddingThresholds& t = p.t();
    const int S = p.S(), L = p.L();
    const SuitIndex M = p.sevenCardMajor;
    const int len1 = g.lengthBySlot[g.currentSeat][0];
    const SuitIndex s1 = g.suitOrder[g.currentSeat][0];
    const bool haveSevenCardMajor = M >= 0;
    // A seven-card major adds the seat's distribution points minus one to both bounds.
    if (haveSevenCardMajor) {
        const float extra = static_cast<float>(g.eval[g.currentSeat].distributionPoints - 1);
        p.cmin() += extra;
        p.cmax() += extra;
    }
    const float cmin = p.cmin();

    // The bands below are tested from weakest to strongest, apart from the slam bands, which come
    // before the game-plus-two band. Each one returns, and what is left falls into the game-values
    // band at the end.
    if (cmin < t.combinedPartscore && p.cmax() < t.combinedGame) {
        if (L <= 5 || Vulnerable(g, g.currentSeat)) {
            CapShownMax(g, t.combinedPartscore);
            return p.seekOrPass();
        }
        return p.withoutFit();
    }
    if (cmin < t.combinedGame) {
        if (p.gameReached() && !(!p.safe(3) && L == 4)) {
            SeekFitOrPass(p.s);
            CapShownMax(g, t.combinedGame);
            return;
        }
        const bool longSuitBidOk = L >= 5 || (L == 4 && len1 >= 5 && Outranks(g, s1));
        const bool suitBidOk = g.eval[g.currentSeat].shapeClass == ShapeClass::TwoSuited ||
                               Me(g).firstBidSuit == -1 || len1 >= 5;
        if (p.safe(3) && S != StrainNotrump && L >= 4) {
            BidNotrump(g, L == 6 && p.cmax() >= t.combinedGame ? L - 1 : L,
                       "PlaceContract: notrump invitation");
            MarkNoVoid(g);
            return;
        }
        if (p.safe(3) && S == StrainNotrump && L >= 4) {
            if (L == 6 && p.cmax() >= t.combinedGame)
                return p.notrump(2, "PlaceContract: 2NT over 1NT");
            return MakePass(g);
        }
        if (longSuitBidOk && suitBidOk) return p.withoutFit();
        if (haveSevenCardMajor) {
            int major = M;
            BidWithoutFit(p.s, true, major);
            RaiseShownMin(g, t.combinedGame);
            return;
        }
        SeekFitOrPass(p.s);
        CapShownMax(g, t.combinedGame);
        return;
    }
    if (cmin >= t.combinedGrand) {
        if (IsGrandSlam(g)) return p.seekOrPass();
        if (p.gameReached() && p.ourSideBid && S != StrainNotrump) {
            if (IsSmallSlam(g)) return TryGrandSlamInSuit(p.s);
            g.bid.fitAgreed = true;
            g.bid.slamTrumpSuit = S - 1;
            g.bid.slamPhase = SlamPhase::Started;
            return InvestigateSlam(p.s, 2);
        }
        if (p.safe(4) && cmin >= t.combinedGrand + 2) return p.notrump(7, "PlaceContract: 7NT");
        if (p.safe(4) && cmin >= t.combinedSlam + 2) {
            if (IsSmallSlam(g)) return p.seekOrPass();
            return p.notrump(6, "PlaceContract: 6NT");
        }
        if (p.gameReached() && p.ourSideBid && p.safe(2)) return p.seekOrPass();
        return p.withoutFit();
    }
    if (cmin >= t.combinedSlam) {
        if (IsSmallSlam(g) || IsGrandSlam(g)) return p.seekOrPass();
        if (p.safe(2) && cmin >= t.combinedSlam + 2) return p.notrump(6, "PlaceContract: 6NT");
        if (p.gameReached() && p.ourSideBid && p.safe(2)) return p.seekOrPass();
        if (p.safe(3) && !g.bid.staymanFollowUp && S != StrainNotrump && L >= 4)
            return p.notrump(3, "PlaceContract: 3NT");
        if (haveSevenCardMajor) {
            // Shows enough length that, with partner's shown minimum, the major reaches seven
            // cards.
            Me(g).shownMinLength[M] = 7 - PartnerMinLength(g, M);
            CapShownMax(g, t.combinedGame);
            if (S - 1 < M || L >= 4) return BidSuit(g, M, L - 1, "PlaceContract: seven-card major");
            if (Outranks(g, M)) return BidSuit(g, M, L, "PlaceContract: seven-card major");
            return MakePass(g);
        }
        return p.withoutFit();
    }
    if (cmin >= t.combinedGame + 2) {
        if (!p.gameReached()) {
            if (p.safe(4) && L >= 4) {
                BidNotrump(g, LevelCodeOf(3), "PlaceContract: 3NT");
                RaiseShownMin(g, t.combinedGame);
                MarkNoVoid(g);
                return;
            }
            RaiseShownMin(g, t.combinedGame + 2);
            return p.withoutFit();
        }
        if (g.contract == Call::Bid(3, StrainNotrump) && !p.safe(2)) {
            RaiseShownMin(g, t.combinedGame + 2);
            return p.withoutFit();
        }
        return p.seekOrPass();
    }
    // Game values, 25 or 26.
    if (p.gameReached()) return p.seekOrPass();
    // With the highest bid at 4 or above, 3NT is bid when four is safe, or when the shortest suit
    // is not void and the longest has at most five cards.
    if (L >= 4 && (p.safe(4) || (g.lengthBySlot[g.currentSeat][3] >= 1 && len1 <= 5))) {
        p.notrump(3, "PlaceContract: 3NT");
        RaiseShownMin(g, t.combinedGame);
        return;
    }
    if (haveSevenCardMajor && (L >= 4 || (L == 3 && M < S - 1)))
        return BidSuit(g, M, LevelCodeOf(4), "PlaceContract: game in a seven-card major");
    if (len1 <= 4) return p.seekOrPass();
    p.withoutFit();
    RaiseShownMin(g, t.combinedGame);
}

}  // namespace

void PlaceContract(EngineContext& s) {
    Game& g = s.game;
    Placement p{s, g};
    BiddingState& b = g.bid;
    b.workSuit = -1;
    // Our side means the declarer or declarer's partner; Sacrifice acts only when this is false.
    p.ourSideBid = g.currentSeat == g.declarerSeat || g.currentSeat == PartnerOf(g.declarerSeat);

    // Suits are scanned from index 3 down to 0. A suit qualifies with a combined length of at
    // least the best so far (starting at 8), or with seven of its own, and the last one to qualify
    // becomes the work suit. For example, combined lengths of 8 at index 3 and 9 at index 1 give
    // work suit 1, unless index 0 has seven cards of its own.
    int bestFitLength = 8;
    for (SuitIndex x = 3; x >= 0; --x) {
        const int combined = CombinedLength(g, x);
        if (combined >= bestFitLength) bestFitLength = combined;
        if (combined >= bestFitLength || OwnLength(g, x) >= 7) {
            p.fitFound = true;
            b.workSuit = x;
        }
    }
    // Spades are checked before hearts, so spades win when both are seven-card majors.
    for (SuitIndex m : {Spades, Hearts}) {
        if (CombinedLength(g, m) == 7 || OwnLength(g, m) == 7) {
            p.sevenCardMajor = m;
            break;
        }
    }
    // Rows are re-evaluated only when a fit or a seven-card major exists.
    if (p.fitFound || p.sevenCardMajor >= 0) EvaluateRows(s.game, true);

    const float hp = g.eval[g.currentSeat].handPoints;
    p.cmin() = static_cast<float>(RoundHalfEven(hp + Partner(g).shownMinPoints));
    p.cmax() = static_cast<float>(RoundHalfEven(hp + Partner(g).shownMaxPoints));
    int unbalanced = 0;
    for (const HandEvaluation& e : g.eval)
        if (e.shapeClass != ShapeClass::Balanced) ++unbalanced;
    // Adds two points for each unbalanced hand among all four seats to 40, then subtracts the
    // opponents' shown minima. With two unbalanced hands and opponents showing 12 and 0, that
    // leaves 32.
    const float pointsLeft =
        static_cast<float>(40 + 2 * unbalanced - g.shown[g.lhoSeat].shownMinPoints -
                           g.shown[g.rhoSeat].shownMinPoints);
    p.cmax() = std::min(p.cmax(), pointsLeft);
    p.cmin() = std::min(p.cmin(), pointsLeft);
    // The vulnerable side's maximum is lowered by one point.
    if (Vulnerable(g, g.currentSeat)) p.cmax() -= 1;

    // The sacrifice is tried first; then the hand is placed without a fit or with one.
    if (Sacrifice(p)) return;
    if (!p.fitFound) return PlaceWithoutFit(p);
    PlaceWithFit(p);
}

}  // namespace quorv
