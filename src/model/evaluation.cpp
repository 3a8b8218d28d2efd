#include "model/evaluation.h"

#include <algorithm>
#include <array>

#include "model/numbers.h"
#include "model/words.h"

namespace quorv {

namespace {

// The top cards of one suit as rank indices (13 past the last card).
struct SuitTop {
    int len;
    int r0, r1, r2, r3;
};

SuitTop TopOf(const Game& g, Seat seat, SuitIndex suit) {
    const auto& c = g.hands[seat][suit];
    return {g.length(seat, suit), c[0].valueOr(13), c[1].valueOr(13), c[2].valueOr(13),
            c[3].valueOr(13)};
}

constexpr int Honour(int r) { return r <= Jack ? 4 - r : 0; }

// Column of the length signal of a suit: 0 nobody has shown 3+ cards,
// 1 only partner has, 2 an opponent has (whatever partner has shown).
int SignalColumn(const Game& g, Seat seat, SuitIndex suit) {
    auto shown = [&](Seat s) { return g.shown[s].shownMinLength[suit] >= 3; };
    if (shown(NextSeat(seat)) || shown(RhoOf(seat))) return 2;
    return shown(PartnerOf(seat)) ? 1 : 0;
}

constexpr float kSingleton[4][3] = {{4, 4, 4}, {2, 3, 3}, {1, 2, 2}, {0, 1, 1}};
constexpr float kDoubletonSum1[3] = {0.5f, 1, 0};
constexpr float kDoubletonSum2[3] = {1.5f, 2, 0};
constexpr float kQueenJack[3] = {2, 3, 1};
constexpr float kTripletonSum1[3] = {0.5f, 1, 0};

constexpr float SuitPoints(const SuitTop& t, int col) {
    switch (t.len) {
        case 0:
            return 0;
        case 1:
            return t.r0 <= Jack ? kSingleton[t.r0][col] : 0.0f;
        case 2: {
            const int sum = Honour(t.r0) + Honour(t.r1);
            if (sum == 1) return kDoubletonSum1[col];
            if (sum == 2) return kDoubletonSum2[col];
            if (sum == 3) return t.r0 == King ? 3.0f : kQueenJack[col];
            return static_cast<float>(sum);
        }
        case 3: {
            const int sum = Honour(t.r0) + Honour(t.r1) + Honour(t.r2);
            return sum == 1 ? kTripletonSum1[col] : static_cast<float>(sum);
        }
        default:
            // Honours are the four highest ranks, so only the top four cards can be one.
            return static_cast<float>(Honour(t.r0) + Honour(t.r1) + Honour(t.r2) + Honour(t.r3));
    }
}

constexpr float LosersOf(const SuitTop& t) {
    if (t.len == 0) return 0;
    if (t.len == 1) return t.r0 == Ace ? 0.0f : 1.0f;
    if (t.len == 2) {
        if (t.r0 == Ace) return t.r1 == King ? 0.0f : t.r1 == Queen ? 0.5f : 1.0f;
        return t.r0 == King ? 1.0f : 2.0f;
    }
    if (t.r0 == Ace) {
        if (t.r1 == King) return t.r2 == Queen ? 0.0f : t.r2 == Jack ? 0.5f : 1.0f;
        if (t.r1 == Queen) return t.r2 == Jack ? 0.5f : 1.5f;
        return 2;
    }
    if (t.r0 == King) {
        if (t.r1 == Queen) return t.r2 == Jack ? 1.0f : 1.5f;
        return 2;
    }
    if (t.r0 == Queen) return t.r1 == Jack ? 2.0f : 2.5f;
    return 3;
}

// `len` longest first; `longest` the first suit of that length.
constexpr bool IsBalanced(const std::array<int, 4>& len, SuitIndex longest) {
    return (len[3] >= 2 && len[0] == 4) ||
           (len[0] == 5 && len[1] == 3 && (longest == Diamonds || longest == Clubs));
}

// The class of a hand that is not balanced, but for the Roman three-suiter.
constexpr ShapeClass UnbalancedClass(const std::array<int, 4>& len) {
    if (len[0] >= 5 && len[1] >= 4) return ShapeClass::TwoSuited;
    if (len[2] == 4) return ShapeClass::ThreeSuited;
    return ShapeClass::OneSuited;
}

ShapeClass ClassOf(const Game& g, const std::array<int, 4>& len, SuitIndex longest,
                   float handPoints) {
    if (IsBalanced(len, longest)) return ShapeClass::Balanced;
    if (handPoints > static_cast<float>(g.bid.thresholds.extraValuesPoints) && len[2] == 4 &&
        g.bid.active.twoDiamondsRoman)
        return ShapeClass::ThreeSuited;
    return UnbalancedClass(len);
}

// The distribution points of one suit; `fitShort`: a short suit beside a
// trump fit, which counts more.
constexpr int SuitDistributionPoints(int len, bool fitShort) {
    int points = 0;
    if (len <= 2) points += fitShort ? 5 - 2 * len : 3 - len;
    if (len > 6) points += len - 6;
    return points;
}

bool FitShort(const Game& g, Seat seat, SuitIndex suit, bool withFit) {
    return withFit && g.shown[PartnerOf(seat)].shownMinLength[suit] < 4;
}

int DistributionPoints(const Game& g, Seat seat, bool withFit) {
    int points = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int len = g.lengthBySlot[seat][slot];
        const SuitIndex suit = g.suitOrder[seat][slot];
        points += SuitDistributionPoints(len, len <= 2 && FitShort(g, seat, suit, withFit));
    }
    return points;
}

// For the hands given as bit sets, two tables made by the rules above.
//
// A suit's points and losers depend only on its length up to four, which of
// the four honours it holds and the signal column. Both are whole halves, so
// they are kept in halves and a hand's four suits are added in one sum:
// points in the low byte, losers in the high one.
using SuitValueTable = std::array<std::array<std::array<uint16_t, 16>, 5>, 3>;

constexpr SuitValueTable MakeSuitValues() {
    SuitValueTable table{};
    for (int len = 0; len <= 4; ++len)
        for (unsigned honours = 0; honours < 16; ++honours) {
            // The honours held, best first, then small cards down from the ten.
            int ranks[4] = {13, 13, 13, 13};
            int p = 0;
            for (int r = Ace; r <= Jack; ++r)
                if ((honours >> r) & 1u) ranks[p++] = r;
            for (int r = Ten; p < len; ++r) ranks[p++] = r;
            const SuitTop t{len, ranks[0], ranks[1], ranks[2], ranks[3]};
            for (int col = 0; col < 3; ++col) {
                const auto halves = [](float x) { return static_cast<unsigned>(2 * x); };
                table[col][len][honours] =
                    static_cast<uint16_t>(halves(SuitPoints(t, col)) | halves(LosersOf(t)) << 8);
            }
        }
    return table;
}
constexpr SuitValueTable kSuitValues = MakeSuitValues();

// What the suit lengths of a hand (spades, hearts, diamonds; clubs the rest
// of 13) give alone: the class but for the Roman three-suiter, whether the
// third longest suit has four cards, and the distribution points without a
// fit (none when balanced).
struct ShapeValue {
    ShapeClass shape;
    bool thirdOfFour;
    int8_t distribution;
};
using ShapeTable = std::array<std::array<std::array<ShapeValue, 14>, 14>, 14>;

constexpr ShapeTable MakeShapes() {
    ShapeTable table{};
    for (int s = 0; s <= 13; ++s)
        for (int h = 0; s + h <= 13; ++h)
            for (int d = 0; s + h + d <= 13; ++d) {
                const std::array<int, 4> len{s, h, d, 13 - s - h - d};
                // Longest first, equal lengths in suit order, as in the hand tables.
                std::array<int, 4> sorted = len;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3 - i; ++j)
                        if (sorted[j] < sorted[j + 1]) std::swap(sorted[j], sorted[j + 1]);
                SuitIndex longest = Spades;
                while (len[longest] != sorted[0]) ++longest;
                ShapeValue& v = table[s][h][d];
                v.thirdOfFour = sorted[2] == 4;
                v.shape =
                    IsBalanced(sorted, longest) ? ShapeClass::Balanced : UnbalancedClass(sorted);
                int points = 0;
                for (int l : len) points += SuitDistributionPoints(l, false);
                v.distribution = static_cast<int8_t>(v.shape == ShapeClass::Balanced ? 0 : points);
            }
    return table;
}
constexpr ShapeTable kShapes = MakeShapes();

}  // namespace

float SuitLosersOf(int len, int r0, int r1, int r2) { return LosersOf({len, r0, r1, r2, 13}); }

float SuitLosers(const Game& g, Seat seat, SuitIndex suit) {
    return LosersOf(TopOf(g, seat, suit));
}

float SuitLosersInPlay(const Game& g, Seat seat, SuitIndex suit, const SeatSuitInts& lengths,
                       const HandTable& cards) {
    return HoldingLosersInPlay(g, suit, lengths[seat][g.slotOfSuit[seat][suit]], cards[seat][suit]);
}

float HoldingLosersInPlay(const Game& g, SuitIndex suit, int len,
                          const std::array<MaybeRank, 13>& c) {
    // A cell without a card counts as far below every card still out.
    auto rel = [&](int p) { return c[p].has() ? g.relativeRank[suit][c[p].value()] : 99; };
    const int opp = g.play.opponentsSuitLength[suit];
    if (len <= 0) return 0;
    const int r0 = rel(0);
    if (len == 1) return opp >= 1 && r0 >= 1 ? 1.0f : 0.0f;
    const int r1 = rel(1);
    if (len == 2) {
        if (r0 == 0) {
            if (opp < 2 || r1 == 1) return 0;
            return r1 == 2 ? 0.5f : 1.0f;
        }
        if (r0 == 1) return 1;
        return opp >= 2 ? 2.0f : 1.0f;
    }
    const int r2 = rel(2);
    if (r0 == 0) {
        if (r1 == 1) {
            if (opp < 3 || r2 == 2) return 0;
            return r2 == 3 ? 0.5f : 1.0f;
        }
        if (r1 == 2) {
            if (opp < 2) return 0;
            return r2 == 3 ? 0.5f : 1.5f;
        }
        if (opp < 2) return 0;
        return opp == 2 ? 1.0f : 2.0f;
    }
    if (r0 == 1) {
        if (r1 != 2) return 2;
        return (opp < 3 || r2 == 3) ? 1.0f : 1.5f;
    }
    if (r0 == 2) return (opp < 3 || r1 == 3) ? 2.0f : 2.5f;
    return 3;
}

void EvaluateRows(Game& g, bool withFit) {
    for (Seat seat = 0; seat < 4; ++seat) {
        HandEvaluation& e = g.eval[seat];
        float points = 0, losers = 0;
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            const SuitTop top = TopOf(g, seat, suit);
            points += SuitPoints(top, SignalColumn(g, seat, suit));
            losers += LosersOf(top);
        }
        e.handPoints = points;
        e.shapeClass = ClassOf(g, g.lengthBySlot[seat], g.suitOrder[seat][0], points);
        e.distributionPoints =
            e.shapeClass == ShapeClass::Balanced ? 0 : DistributionPoints(g, seat, withFit);
        e.losers = losers;
    }
}

void EvaluateHands(const Game& g, const HandMasks& hands, bool withFit,
                   std::array<HandEvaluation, 4>& rows) {
    // The suits in which each seat has shown three cards or more, and four
    // or more, a bit per suit.
    std::array<unsigned, 4> shownThree{}, shownFour{};
    for (Seat s = 0; s < 4; ++s)
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            const int shown = g.shown[s].shownMinLength[suit];
            shownThree[s] |= static_cast<unsigned>(shown >= 3) << suit;
            shownFour[s] |= static_cast<unsigned>(shown >= 4) << suit;
        }
    const bool roman = g.bid.active.twoDiamondsRoman;
    const auto extraValues = static_cast<float>(g.bid.thresholds.extraValuesPoints);
    for (Seat seat = 0; seat < 4; ++seat) {
        HandEvaluation& e = rows[seat];
        const unsigned opponents = shownThree[NextSeat(seat)] | shownThree[RhoOf(seat)];
        const unsigned partner = shownThree[PartnerOf(seat)];
        const uint64_t lengths = SuitLengths(hands[seat]);
        std::array<int, 4> len;
        unsigned halves = 0;
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            len[suit] = static_cast<int>(lengths >> (16 * suit)) & 0xFF;
            // SignalColumn of the suit.
            const unsigned col = (opponents >> suit) & 1u ? 2u : (partner >> suit) & 1u;
            halves += kSuitValues[col][std::min(len[suit], 4)][SuitBits(hands[seat], suit) & 0xFu];
        }
        const float points = 0.5f * static_cast<float>(halves & 0xFFu);
        const ShapeValue& shape = kShapes[len[Spades]][len[Hearts]][len[Diamonds]];
        e.handPoints = points;
        e.losers = 0.5f * static_cast<float>(halves >> 8);
        e.shapeClass = shape.shape;
        e.distributionPoints = shape.distribution;
        if (shape.shape == ShapeClass::Balanced) continue;
        if (roman && shape.thirdOfFour && points > extraValues)
            e.shapeClass = ShapeClass::ThreeSuited;
        if (withFit) {
            // A short suit beside a fit counts 2 - length more, unless partner
            // has shown four cards in it.
            const unsigned fitSuits = ~shownFour[PartnerOf(seat)];
            for (SuitIndex suit = 0; suit < 4; ++suit)
                if (len[suit] <= 2 && ((fitSuits >> suit) & 1u))
                    e.distributionPoints += 2 - len[suit];
        }
    }
}

std::string EvaluationLabel(const HandEvaluation& e, Language lang,
                            const std::string& decimalSeparator) {
    auto number = [&](double x) {
        std::string t = NumberText(x);
        auto dot = t.find('.');
        if (dot != std::string::npos) t.replace(dot, 1, decimalSeparator);
        return t;
    };
    const ModelWords& w = ModelWordsFor(lang);
    return w.shapeWords[static_cast<int>(e.shapeClass)] + " " + number(e.handPoints) + "+" +
           number(e.distributionPoints) + "; " + number(e.losers) + w.losersSuffix;
}

}  // namespace quorv
