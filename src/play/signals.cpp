/*
 * Defender signalling. ChooseDefenderSignalCard picks the card to follow with so it carries a
 * suit-preference or attitude message. ReadSignal interprets the card the current seat has just
 * put on the current trick, storing the signalled suit, a comment and a help key. Both use
 * SuitPreferenceSituation to choose between the two kinds of signal, and both are gated by the
 * side's option flags. TenaceSuit finds a side suit where the seat after dummy holds a tenace over
 * dummy's top card.
 */
#include <string>

#include "model/engine_context.h"
#include "model/helpers.h"
#include "model/words.h"
#include "play/analysis.h"
#include "play/void_play.h"

namespace quorv::play {

namespace {

bool HighSpot(int r) { return r >= Ten && r <= 8; }
// HighSpot and LowSpot cover disjoint ranges of rank index, so a suit can give a signal only when
// it holds a card from each range.
bool LowSpot(int r) { return r >= 9 && r <= 12; }
// An odd seat difference means the opposite partnership to declarer. A negative remainder from %
// is still nonzero, so both directions work.
bool IsDefender(const Game& g, Seat seat) { return (g.declarerSeat - seat) % 2 != 0; }

// Partner's ace with the dummy's king-queen over it, or the dummy void in a
// trump contract.
bool SuitPreferenceSituation(const Game& g, SuitIndex x) {
    const TrickRecord& t = CurrentTrick(g);
    const Seat d = g.dummySeat;
    // In a trump contract a dummy void in the suit is enough on its own.
    if (TrumpSuit(g) >= 0 && Len(g, d, x) == 0) return true;
    return t.suitBySeat[g.partnerSeat] == x && t.rankBySeat[g.partnerSeat] == Ace &&
           CardAt(g, d, x, 0) == King && CardAt(g, d, x, 1) == Queen;
}

}  // namespace

SuitIndex TenaceSuit(EngineContext& s, SuitIndex skip) {
    const Game& g = s.game;
    const Seat me = g.currentSeat;
    // Only the seat that plays after dummy qualifies.
    if (me != NextSeat(g.dummySeat)) return -1;
    for (SuitIndex x = 0; x < 4; ++x) {
        if (x == TrumpSuit(g) || x == skip) continue;
        MaybeRank m0 = CardAt(g, me, x, 0), m1 = CardAt(g, me, x, 1);
        MaybeRank d0 = CardAt(g, g.dummySeat, x, 0);
        // Compares rank indices: an ace on top needs the second card and dummy's top at or below
        // Queen's index, and a king on top needs both at or below Jack's index.
        if ((m0 == Ace && m1 <= Queen && d0 <= Queen) || (m0 == King && m1 <= Jack && d0 <= Jack))
            return x;
    }
    return -1;
}

int ChooseDefenderSignalCard(EngineContext& s, SuitIndex suit) {
    Game& g = s.game;
    const Seat me = g.currentSeat;
    // The lowest card is the default whenever no signal applies, including for declarer's side.
    const int lowest = Len(g, me, suit) - 1;
    int high = -1, low = -1;
    // Records the first (highest-placed) card in each spot range. Without both, no signal is
    // possible.
    for (int p = 0; p <= lowest; ++p) {
        int r = CardAt(g, me, suit, p).valueOr(-1);
        if (high < 0 && HighSpot(r)) high = p;
        if (low < 0 && LowSpot(r)) low = p;
    }
    if (!IsDefender(g, me) || high < 0 || low < 0) return lowest;
    const SidePlayOptions& o = g.play.side;
    const int trump = TrumpSuit(g);
    if (SuitPreferenceSituation(g, suit)) {
        if (!o.suitPreferenceSignals) return lowest;
        // b is the lowest-numbered suit that is neither this suit nor trump.
        SuitIndex b = -1;
        for (SuitIndex x = 0; x < 4 && b < 0; ++x)
            if (x != suit && x != trump) b = x;
        if (b < 0) return low;
        bool slam = g.contract.level == 0 || g.contract.level == 1;
        if (b == TenaceSuit(s, suit) || (trump >= 0 && Len(g, me, b) == 0) ||
            (CardAt(g, me, b, 0) == Ace && slam))
            return high;
        return low;
    }
    if (!o.attitudeSignals) return lowest;
    const TrickRecord& t = CurrentTrick(g);
    MaybeRank myTop = CardAt(g, me, suit, 0);
    // Attitude: the high spot encourages when partner's ace is winning and my top card is the king
    // or queen.
    if (t.winningRank == Ace && t.winningSeat == g.partnerSeat && (myTop == King || myTop == Queen))
        return high;
    return low;
}

void ReadSignal(EngineContext& s) {
    Game& g = s.game;
    const Seat me = g.currentSeat;
    // The comment is cleared first, so every early return leaves it empty.
    SetComment(s, "", "", "");
    const TrickRecord& t = CurrentTrick(g);
    const int a = t.rankBySeat[me];
    const SuitIndex b = t.suitBySeat[me];
    if (a < 0 || b < 0) return;
    const SidePlayOptions& o = g.play.side;
    const int trump = TrumpSuit(g);
    // A card in the same suit as my card on the previous trick is not read again as a new signal.
    const bool sameAsBefore =
        g.trickNumber >= 2 && g.trickRecords[g.trickNumber - 2].suitBySeat[me] == b;
    if (t.suitBySeat[g.partnerSeat] == b && SuitPreferenceSituation(g, b)) {
        if (sameAsBefore || !o.suitPreferenceSignals) return;
        SuitIndex asked = -1;
        if (g.cardsLeftInSuit[b] >= 10 && HighSpot(a) && t.winningSeat != me) {
            for (SuitIndex x = 0; x < 4 && asked < 0; ++x)
                if (x != trump && x != b) asked = x;
        } else if (g.cardsLeftInSuit[b] >= 10 && LowSpot(a) && t.winningSeat != me) {
            for (SuitIndex x = 3; x >= 0 && asked < 0; --x)
                if (x != trump && x != b) asked = x;
        }
        if (asked < 0) return;
        g.signalledSuit[me] = asked;
        const std::string& w = WordsFor(s.language()).callWords[asked + 1];
        SetComment(s, "preferenza per le " + w, "préférence: " + w, "suit preference: " + w);
        g.helpKey = "SUIT PREFERENCE";
        return;
    }
    // An attitude reading needs nine or more cards left, a high spot, a trick not won by me, the
    // attitude option, and either trick 1 or a suit change from the last trick.
    if (g.cardsLeftInSuit[b] < 9 || !HighSpot(a) || t.winningSeat == me ||
        !(g.trickNumber == 1 || !sameAsBefore) || !o.attitudeSignals)
        return;
    g.signalledSuit[me] = b;
    const std::string& w = WordsFor(s.language()).callWords[b + 1];
    SetComment(s, "carta alta chiama " + w, "eco", "high = encouraging " + w);
    g.helpKey = "ATTITUDE";
}

}  // namespace quorv::play
