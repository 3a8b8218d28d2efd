// Answers to partner's ace, king and queen asks: Blackwood (plain or Roman Key
// Card), Gerber, DOPI over interference, and the trump-queen relay.
#include <algorithm>

#include "bidding/auction_terms.h"
#include "bidding/routines.h"
#include "bidding/slam_terms.h"
#include "bidding/texts.h"
#include "model/call_legality.h"
#include "model/engine_context.h"

namespace quorv {

namespace {

// Bids the answer when it outranks the highest bid; otherwise the seat passes
// and the answer, never made, is not recorded.
bool Answered(Game& g, Call c, const char* rule) {
    const bool legal = c.isBid() && c.higherThan(g.contract);
    BidOrPass(g, c, rule);
    return legal;
}

// The count of an honour with four read as none, for the step answers.
int StepCount(const Game& g, RankIndex honour) {
    const int n = HonourCount(g, honour);
    return n == 4 ? 0 : n;
}

void AnswerRomanKeyCard(EngineContext& s, int askedHonour) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const SuitIndex trump = b.slamTrumpSuit;
    const bool trumpKing = HoldsKing(g, trump);
    if (askedHonour == Ace) {
        // Steps 0-3, 1-4, two without and with the trump queen; five key
        // cards take the 1-4 step.
        const int keyCards = AcesHeld(g) + (trumpKing ? 1 : 0);
        Call c = Call::Bid(5, StrainOfSuit(Diamonds));
        int shown = 4;
        int queen = b.trumpQueenState;
        if (keyCards == 0 || keyCards == 3) {
            c = Call::Bid(5, StrainOfSuit(Clubs));
            shown = 3;
        } else if (keyCards == 2) {
            queen = HoldsQueen(g, trump) ? 1 : 0;
            c = Call::Bid(5, StrainOfSuit(queen ? Spades : Hearts));
            shown = 2;
        }
        if (!Answered(g, c, "AnswerBlackwood: key cards")) return;
        Me(g).acesShown = shown;
        b.trumpQueenState = queen;
    } else {
        const int x = std::max(0, HonourCount(g, askedHonour) - (trumpKing ? 1 : 0));
        if (!Answered(g, Call{StrainOfSuit(Clubs) - x, LevelCodeOf(6)}, "AnswerBlackwood: kings"))
            return;
        Me(g).kingsShown = x;
    }
    GiveExplanation(s, Explain::ReadRomanKeyCard);
}

}  // namespace

void AnswerBlackwood(EngineContext& s, int askedHonour, int answerLevelCode) {
    Game& g = s.game;
    if (g.bid.slamTrumpSuit >= 0 && g.bid.active.romanKeyCard)
        return AnswerRomanKeyCard(s, askedHonour);
    const int i = StepCount(g, askedHonour);
    if (!Answered(g, Call{StrainOfSuit(Clubs) - i, answerLevelCode}, "AnswerBlackwood")) return;
    if (askedHonour == Ace) Me(g).acesShown = i;
    if (askedHonour == King) Me(g).kingsShown = i;
    GiveExplanation(s, Explain::ReadBlackwood);
}

void AnswerGerber(EngineContext& s, int askedHonour, int answerLevelCode) {
    Game& g = s.game;
    const int i = StepCount(g, askedHonour);
    if (!Answered(g, Call{StrainOfSuit(Diamonds) - i, answerLevelCode}, "AnswerGerber")) return;
    if (askedHonour == Ace) Me(g).acesShown = i;
    if (askedHonour == King) Me(g).kingsShown = i;
    GiveExplanation(s, Explain::ReadGerber);
}

void AnswerDopi(EngineContext& s) {
    Game& g = s.game;
    const int aces = AcesHeld(g);
    bool made = true;
    if (aces == 1 || !g.contract.isBid()) {
        MakePass(g);
        made = aces == 1;
    } else if (aces == 0) {
        made = IsLegalCall(g, g.currentSeat, Call::Double());
        if (made)
            WriteCall(g, Call::Double(), "AnswerDopi: no ace");
        else
            MakePass(g);
    } else {
        // One step up for two aces, two for three, three for four, through
        // notrump into clubs of the next level.
        const int S = HighestStrain(g), L = HighestLevel(g);
        const int level = S - aces + 1 < 0 ? L - 1 : L;
        made = Answered(g, Call{(S - aces + 6) % 5, level}, "AnswerDopi: aces");
    }
    if (!made) return;
    Me(g).acesShown = aces;
    GiveExplanation(s, Explain::Dopi);
}

void AnswerQueenRelay(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    b.queenRelayPending = false;
    const SuitIndex trump = b.slamTrumpSuit;
    const int relay = g.lastCallBySeat[g.partnerSeat].strain;
    // The first answer for each relay: 5D, 5H and 5S start one step apart.
    int first = -1;
    if (relay == StrainOfSuit(Diamonds)) first = 0;
    if (relay == StrainOfSuit(Hearts)) first = 1;
    if (relay == StrainOfSuit(Spades)) first = 2;
    if (first < 0 || trump < 0) {
        // Not a relay this answer knows: the contract is placed as usual.
        PlaceContract(s);
        if (g.callWasBid) g.declarerSeat = g.currentSeat;
        return;
    }
    // 6C is never an answer.
    static constexpr Call kSteps[] = {
        Call::Bid(5, StrainOfSuit(Hearts)), Call::Bid(5, StrainOfSuit(Spades)),
        Call::Bid(5, StrainNotrump),        Call::Bid(6, StrainOfSuit(Diamonds)),
        Call::Bid(6, StrainOfSuit(Hearts)), Call::Bid(6, StrainOfSuit(Spades)),
        Call::Bid(6, StrainNotrump)};
    const int kings = SideKings(g, trump);
    const bool queen = HoldsQueen(g, trump);
    if (!Answered(g, kSteps[first + (queen ? 1 + kings : 0)], "AnswerQueenRelay")) return;
    b.trumpQueenState = queen ? 1 : 0;
    Me(g).kingsShown = kings;
    GiveExplanation(s, Explain::ReadRomanKeyCard);
}

}  // namespace quorv
