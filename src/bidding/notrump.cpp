// The first call opposite partner's 1NT or 2NT, and the notrump bidder's
// answers to it.
#include "bidding/auction_terms.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "competitive/interpret.h"
#include "model/engine_context.h"

namespace quorv {

namespace {

// Picks the responder's first call over partner's 1NT or 2NT, and the notrump opener's answer to
// it, under the conventions switched on in the bidding state. Each responder routine builds one
// NotrumpResponder from the hand and then works through its cases in turn: weak sign-offs and
// passes, a quantitative 4NT, a strong major placed by transfer or at game, and Stayman for
// everything else. The opener's routines read partner's last call, answer Stayman or complete
// transfers, and send anything else to PlaceContract. Each call also writes the limits it shows
// into the seat's shown ranges. The four strain constants are each suit's strain code, used to
// build calls.
constexpr StrainCode kS = StrainOfSuit(Spades), kH = StrainOfSuit(Hearts),
                     kD = StrainOfSuit(Diamonds), kC = StrainOfSuit(Clubs);

// What the responder's hand looks like, read once per call.
struct NotrumpResponder {
    EngineContext& s;
    Game& g;
    SeatInference& me;
    const HandEvaluation& e;
    const BiddingThresholds& t;
    const ConventionFlags& c;
    // longest is slot 0 of the suit order. count adds distribution points to hand points; the
    // notrump bands use handPoints alone.
    SuitIndex longest;
    float count;
    bool balanced;

    explicit NotrumpResponder(EngineContext& context)
        : s(context),
          g(context.game),
          me(Me(g)),
          e(g.eval[g.currentSeat]),
          t(g.bid.thresholds),
          c(g.bid.active),
          longest(g.suitOrder[g.currentSeat][0]),
          count(e.handPoints + static_cast<float>(e.distributionPoints)),
          balanced(e.shapeClass == ShapeClass::Balanced) {}

    bool strongMajor() const { return IsMajorSuit(longest) && RateLongSuit(g, 2) == kStrong; }
    int partnerMax() const { return Partner(g).shownMaxPoints; }
    int partnerMin() const { return Partner(g).shownMinPoints; }

    void minLengthEverywhere(int n) { me.shownMinLength = {n, n, n, n}; }
    // Caps both majors at three cards, for calls that deny a four-card major.
    void capMajors() {
        me.shownMaxLength[Spades] = 3;
        me.shownMaxLength[Hearts] = 3;
    }

    // A transfer into the major: the suit below it at `level`.
    void transfer(int level, int minLength, Explain why, const char* rule) {
        // Bids one strain code above the major's. The opener completes with strain code minus one,
        // which lands in the major.
        BidOrPass(g, Call::Bid(level, StrainOfSuit(longest) + 1), rule);
        me.firstBidSuit = longest;
        me.shownMinLength[longest] = minLength;
        GiveExplanation(s, why);
    }
    void gameInMajor(int minLength, const char* rule) {
        BidSuit(g, longest, LevelCodeOf(4), rule);
        me.firstBidSuit = longest;
        me.shownMinLength[longest] = minLength;
    }
    void naturalNotrump(int level, int lo, int hi, const char* rule) {
        BidNotrump(g, LevelCodeOf(level), rule);
        me.shownMinPoints = lo;
        me.shownMaxPoints = hi;
        minLengthEverywhere(2);
        capMajors();
    }

    // Partner's maximum and this count together inside the slam invitation zone.
    bool quantitativeFits() const {
        // Uses a window of two to four above slam. With a slam mark of 33 and partner's maximum at
        // 17, a count of 16 gives 33 and does not invite, while a count of 18 gives 35 and does.
        const float sum = count + static_cast<float>(partnerMax());
        return c.quantitative4NT && balanced && sum >= t.combinedSlam + 2 &&
               sum < t.combinedSlam + 4;
    }
    void quantitative(Explain why) {
        BidNotrump(g, LevelCodeOf(4), "quantitative 4NT");
        // The shown minimum reaches the bottom of the window together with partner's maximum. The
        // hand is described as balanced with no suit over four.
        me.shownMinPoints = t.combinedSlam + 2 - partnerMax();
        minLengthEverywhere(2);
        me.shownMaxLength = {4, 4, 4, 4};
        GiveExplanation(s, why);
    }
};

bool HoldsMajor(const Game& g, SuitIndex m) { return OwnLength(g, m) >= 4; }

}  // namespace

void RespondTo1NT(EngineContext& s) {
    NotrumpResponder r(s);
    Game& g = r.g;
    const BiddingThresholds& t = r.t;
    const ConventionFlags& c = r.c;
    // The bands are measured against partner's range. A game mark of 25 with a 1NT range of 15 to
    // 17 puts the invitation at 8 and game at 10.
    const int invitation = t.combinedGame - t.oneNTMax;
    const int game = t.combinedGame - t.oneNTMin;
    const float hcp = r.e.handPoints;
    const bool longMinor = IsMinorSuit(r.longest);

    // A one-suited hand with a six-card minor transfers: 3C for diamonds, 2NT for clubs. Every
    // other suit is capped at three.
    if (c.minorSuitTransfer && longMinor && g.lengthBySlot[g.currentSeat][0] >= 6 &&
        r.e.shapeClass == ShapeClass::OneSuited) {
        BidOrPass(g, r.longest == Diamonds ? Call::Bid(3, kC) : Call::Bid(2, StrainNotrump),
                  "RespondTo1NT: minor-suit transfer");
        r.me.firstBidSuit = r.longest;
        r.me.shownMinLength[r.longest] = 6;
        for (SuitIndex x = 0; x < 4; ++x)
            if (x != r.longest) r.me.shownMaxLength[x] = 3;
        GiveExplanation(s, Explain::NtMinorTransfer);
        return;
    }
    // A balanced hand with a minor as its longest suit bids notrump naturally. 2NT is bid only
    // when minor transfers are off, since 2NT is otherwise the club transfer. 3NT covers up to
    // four above the game mark.
    if (hcp >= invitation && hcp <= game && !c.minorSuitTransfer && r.balanced && longMinor)
        return r.naturalNotrump(2, invitation, game, "RespondTo1NT: 2NT invitation");
    if (hcp > game && hcp <= game + 4 && r.balanced && longMinor)
        return r.naturalNotrump(3, game + 1, game + 4, "RespondTo1NT: 3NT");

    // A hand is weak when it is below the invitation count, or below game with Stayman forcing and
    // no strong major. It caps itself at invitation - 1 and passes when notrump is protected or
    // the hand is balanced. Next it transfers a long major when Jacoby is on. With no transfers or
    // minor Stayman in use, it signs off naturally, clubs at three and other suits at two. Any
    // other weak hand passes.
    if (r.count < invitation || (c.staymanForcing && r.count < game && !r.strongMajor())) {
        r.me.shownMaxPoints = invitation - 1;
        if (JudgeNoTrumpSafety(g, g.currentSeat, 4, false, g.bid.workSuit) == kProtected ||
            r.balanced) {
            MakePass(s);
            r.minLengthEverywhere(2);
            return;
        }
        if (c.jacobyTransfers && IsMajorSuit(r.longest))
            return r.transfer(2, 5, Explain::NtJacoby, "RespondTo1NT: Jacoby transfer");
        if (!c.minorSuitStayman && !c.minorSuitTransfer && !c.jacobyTransfers) {
            BidSuit(g, r.longest, LevelCodeOf(r.longest == Clubs ? 3 : 2),
                    "RespondTo1NT: weak sign-off");
            r.me.firstBidSuit = r.longest;
            r.me.shownMinLength[r.longest] = 5;
            return;
        }
        return MakePass(s);
    }

    if (r.quantitativeFits()) return r.quantitative(Explain::NtQuantitative);

    // A strong major with enough combined points for slam goes to PlaceContract; otherwise the
    // seat bids Texas when it is on, or four of the major.
    if (r.strongMajor()) {
        if (r.count + static_cast<float>(r.partnerMin()) > t.combinedSlam) return PlaceContract(s);
        if (c.texasTransfers)
            return r.transfer(4, 5, Explain::NtTexas, "RespondTo1NT: Texas transfer");
        return r.gameInMajor(5, "RespondTo1NT: game in the major");
    }

    // Stayman promises game when it is forcing and the invitation count otherwise. A hand with no
    // four-card major and at least five-four in the minors bids 2S as minor-suit Stayman when that
    // convention is on.
    const int staymanMin = c.staymanForcing ? game : invitation;
    const bool minorTwoSuiter = !HoldsMajor(g, Spades) && !HoldsMajor(g, Hearts) &&
                                ((OwnLength(g, Diamonds) >= 5 && OwnLength(g, Clubs) >= 4) ||
                                 (OwnLength(g, Diamonds) >= 4 && OwnLength(g, Clubs) >= 5));
    if (minorTwoSuiter && c.minorSuitStayman) {
        BidOrPass(g, Call::Bid(2, kS), "RespondTo1NT: minor-suit Stayman");
        r.me.shownMinPoints = staymanMin;
        r.me.shownMinLength[Diamonds] = 4;
        r.me.shownMinLength[Clubs] = 4;
        r.capMajors();
        GiveExplanation(s, Explain::NtMinorStayman);
        return;
    }
    // Every remaining hand bids 2C and sets both Stayman flags for the opener's round.
    BidOrPass(g, Call::Bid(2, kC), "RespondTo1NT: Stayman");
    r.me.shownMinPoints = staymanMin;
    g.bid.staymanAsked = true;
    g.bid.staymanFollowUp = true;
    GiveExplanation(s, Explain::NtStayman);
}

void RespondTo2NT(EngineContext& s) {
    NotrumpResponder r(s);
    Game& g = r.g;
    const BiddingThresholds& t = r.t;
    const int partnerMax = r.partnerMax();
    // floor is the minimum count needed to act, taken from partner's shown maximum: 5 opposite the
    // strong balanced maximum, 4 opposite the 2NT maximum, 2 opposite two more than that, and 0
    // otherwise.
    const int floor = partnerMax == t.strongBalancedMax ? 5
                      : partnerMax == t.twoNTMax        ? 4
                      : partnerMax == t.twoNTMax + 2    ? 2
                                                        : 0;

    // Below the floor the seat caps itself at floor - 1; balanced hands and club suits pass.
    if (r.count < floor) {
        r.me.shownMaxPoints = floor - 1;
        if (r.balanced || r.longest == Clubs) {
            MakePass(s);
            r.minLengthEverywhere(2);
            return;
        }
        // With transfers on, a weak unbalanced hand passes rather than guess.
        if (r.c.jacobyTransfers) return MakePass(s);
        BidSuit(g, r.longest, LevelCodeOf(3), "RespondTo2NT: weak suit");
        r.me.firstBidSuit = r.longest;
        r.me.shownMinLength[r.longest] = 5;
        return;
    }
    if (r.quantitativeFits()) return r.quantitative(Explain::NtQuantitativeOver2NT);
    // The 3NT raise shows floor to floor + 2, so a floor of 4 gives 4 to 6.
    if (r.e.handPoints <= floor + 2 && r.balanced && IsMinorSuit(r.longest))
        return r.naturalNotrump(3, floor, floor + 2, "RespondTo2NT: 3NT");
    // Over 2NT the slam test uses >=, where the 1NT test uses >, and the major is shown as six
    // cards.
    if (r.strongMajor()) {
        if (r.count + static_cast<float>(r.partnerMin()) >= t.combinedSlam) return PlaceContract(s);
        if (r.c.texasTransfers)
            return r.transfer(4, 6, Explain::NtTexasOver2NT, "RespondTo2NT: Texas transfer");
        return r.gameInMajor(6, "RespondTo2NT: game in the major");
    }
    // Any other hand asks with 3C, promising the floor; only the asked flag is set here.
    BidOrPass(g, Call::Bid(3, kC), "RespondTo2NT: Stayman");
    r.me.shownMinPoints = floor;
    g.bid.staymanAsked = true;
    GiveExplanation(s, Explain::NtStaymanOver2NT);
}

namespace {

// Completes partner's Texas transfer; only 4D and 4H are transfers.
bool CompleteTexas(Game& g) {
    if (!g.bid.active.texasTransfers) return false;
    if (g.contract == Call::Bid(4, kD) || g.contract == Call::Bid(4, kH)) {
        // The brace form takes the strain first, then the level; the same level with strain code
        // minus one lands in the major.
        BidOrPass(g, Call{g.contract.strain - 1, g.contract.level}, "completes the Texas transfer");
        return true;
    }
    return false;
}

}  // namespace

void RebidAfter1NT(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const Call partner = g.lastCallBySeat[g.partnerSeat];
    const float hcp = g.eval[g.currentSeat].handPoints;
    // True only when hand points equal maxRebidPoints exactly.
    const bool maximum = hcp == static_cast<float>(b.thresholds.maxRebidPoints);

    if (partner == Call::Bid(3, kC) && b.active.minorSuitTransfer) {
        GiveExplanation(s, Explain::NtAnswerMinorTransfer);
        return BidOrPass(g, Call::Bid(3, kD), "RebidAfter1NT: answers the minor-suit transfer");
    }
    // 2NT is a relay to 3C when minor transfers are on, or under Lebensohl when this seat is not
    // declarer; otherwise it is the natural invitation handled further down.
    const bool twoNT = partner == Call::Bid(2, StrainNotrump);
    if (twoNT &&
        (b.active.minorSuitTransfer || (b.active.lebensohl && g.declarerSeat != g.currentSeat))) {
        GiveExplanation(s, Explain::NtRelay);
        return BidOrPass(g, Call::Bid(3, kC), "RebidAfter1NT: relay");
    }
    if (partner == Call::Bid(2, kC)) {
        b.staymanAsked = false;
        GiveExplanation(s, Explain::NtAnswerStayman);
        const bool spades = HoldsMajor(g, Spades), hearts = HoldsMajor(g, Hearts);
        if (b.active.staymanBasic) {
            // The basic answer is 2H with hearts (hearts win with both majors), then 2S, else 2D.
            const StrainCode answer = hearts ? kH : spades ? kS : kD;
            BidOrPass(g, Call::Bid(2, answer), "RebidAfter1NT: basic Stayman answer");
            ApplyBasicStaymanAnswer(s);
            return;
        }
        Call answer;
        // The extended answer bids both majors as 3C, or 3D at the maximum. One major is bid at
        // two, or at three at the maximum. With no major it bids 2D, or 2NT at the maximum.
        if (spades && hearts)
            answer = Call::Bid(3, maximum ? kD : kC);
        else if (spades)
            answer = Call::Bid(maximum ? 3 : 2, kS);
        else if (hearts)
            answer = Call::Bid(maximum ? 3 : 2, kH);
        else
            answer = maximum ? Call::Bid(2, StrainNotrump) : Call::Bid(2, kD);
        BidOrPass(g, answer, "RebidAfter1NT: extended Stayman answer");
        ApplyExtendedStaymanAnswer(s);
        return;
    }
    if (twoNT) {
        // The invitation is accepted only at the exact maximum, and that exact count is shown.
        if (!maximum) return MakePass(s);
        BidNotrump(g, LevelCodeOf(3), "RebidAfter1NT: accepts the invitation");
        Me(g).shownMinPoints = b.thresholds.maxRebidPoints;
        Me(g).shownMaxPoints = b.thresholds.maxRebidPoints;
        return;
    }
    // At the four level only a Texas completion applies. Two-level transfers need Jacoby, and
    // everything else goes to PlaceContract.
    if (HighestLevel(g) == LevelCodeOf(4) && CompleteTexas(g)) return;
    // 2D, 2H and 2S are transfers to the next strain up.
    if (HighestLevel(g) == LevelCodeOf(2) && b.active.jacobyTransfers && HighestStrain(g) >= kS &&
        HighestStrain(g) <= kD)
        return BidOrPass(g, Call{HighestStrain(g) - 1, HighestLevel(g)},
                         "RebidAfter1NT: completes the transfer");
    PlaceContract(s);
}

void RebidAfter2NT(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const Call partner = g.lastCallBySeat[g.partnerSeat];
    if (partner == Call::Bid(3, kC)) {
        b.staymanAsked = false;
        GiveExplanation(s, Explain::NtAnswerStaymanOver2NT);
        SeatInference& me = Me(g);
        const bool spades = HoldsMajor(g, Spades), hearts = HoldsMajor(g, Hearts);
        // Both majors answer 3NT, one major answers at three, and no major answers 3D. Each major
        // is then marked as four or more when held and at most three when not. With no major, both
        // minors show at least three.
        const Call answer = spades && hearts ? Call::Bid(3, StrainNotrump)
                            : spades         ? Call::Bid(3, kS)
                            : hearts         ? Call::Bid(3, kH)
                                             : Call::Bid(3, kD);
        BidOrPass(g, answer, "RebidAfter2NT: Stayman answer");
        if (spades) me.shownMinLength[Spades] = 4;
        if (hearts) me.shownMinLength[Hearts] = 4;
        if (!spades) me.shownMaxLength[Spades] = 3;
        if (!hearts) me.shownMaxLength[Hearts] = 3;
        if (!spades && !hearts) {
            me.shownMinLength[Diamonds] = 3;
            me.shownMinLength[Clubs] = 3;
        }
        return;
    }
    if (HighestLevel(g) == LevelCodeOf(4) && CompleteTexas(g)) return;
    PlaceContract(s);
}

}  // namespace quorv
