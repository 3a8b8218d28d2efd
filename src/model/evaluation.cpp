#include "model/evaluation.h"

#include <algorithm>

#include "flow/session.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// What the auction says about a suit, for the short honours: -1 an opponent
// has shown 3+ cards, +1 only partner has, 0 nobody.
int LengthSignal(const Game& g, Seat seat, SuitIndex suit) {
    auto shown = [&](Seat s) { return g.shown[s].shownMinLength[suit] >= 3; };
    if (shown(NextSeat(seat)) || shown(RhoOf(seat))) return -1;
    if (shown(PartnerOf(seat))) return 1;
    return 0;
}

// Column of a signal in the tables below: 0 nothing shown, 1 partner, 2 opponent.
int SignalColumn(int signal) { return signal == 0 ? 0 : signal > 0 ? 1 : 2; }

float Honour(MaybeRank r) { return r.has() ? static_cast<float>(HonourPoints(r.value())) : 0.0f; }

float SuitPoints(const Game& g, Seat seat, SuitIndex suit) {
    const auto& cells = g.hands[seat][suit];
    const int len = g.length(seat, suit);
    const int col = SignalColumn(LengthSignal(g, seat, suit));
    switch (len) {
        case 0:
            return 0;
        case 1: {
            static constexpr float kSingleton[4][3] = {{4, 4, 4}, {2, 3, 3}, {1, 2, 2}, {0, 1, 1}};
            RankIndex r = cells[0].valueOr(Two);
            return r <= Jack ? kSingleton[r][col] : 0.0f;
        }
        case 2: {
            float sum = Honour(cells[0]) + Honour(cells[1]);
            static constexpr float kSum1[3] = {0.5f, 1, 0};
            static constexpr float kSum2[3] = {1.5f, 2, 0};
            static constexpr float kQueenJack[3] = {2, 3, 1};
            if (sum == 1) return kSum1[col];
            if (sum == 2) return kSum2[col];
            if (sum == 3) return cells[0] == King ? 3.0f : kQueenJack[col];
            return sum;
        }
        case 3: {
            float sum = Honour(cells[0]) + Honour(cells[1]) + Honour(cells[2]);
            static constexpr float kSum1[3] = {0.5f, 1, 0};
            return sum == 1 ? kSum1[col] : sum;
        }
        default: {
            float sum = 0;
            for (const MaybeRank& r : cells) sum += Honour(r);
            return sum;
        }
    }
}

ShapeClass ClassOf(const Game& g, Seat seat, float handPoints) {
    const auto& len = g.lengthBySlot[seat];
    const SuitIndex longest = g.suitOrder[seat][0];
    if ((len[3] >= 2 && len[0] == 4) ||
        (len[0] == 5 && len[1] == 3 && (longest == Diamonds || longest == Clubs)))
        return ShapeClass::Balanced;
    if (handPoints > static_cast<float>(g.bid.thresholds.extraValuesPoints) && len[2] == 4 &&
        g.bid.active.twoDiamondsRoman)
        return ShapeClass::ThreeSuited;
    if (len[0] >= 5 && len[1] >= 4) return ShapeClass::TwoSuited;
    if (len[2] == 4) return ShapeClass::ThreeSuited;
    return ShapeClass::OneSuited;
}

int DistributionPoints(const Game& g, Seat seat, bool withFit) {
    int points = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int len = g.lengthBySlot[seat][slot];
        const SuitIndex suit = g.suitOrder[seat][slot];
        if (len <= 2) {
            bool fitShort = withFit && g.shown[PartnerOf(seat)].shownMinLength[suit] < 4;
            points += fitShort ? 5 - 2 * len : 3 - len;
        }
        if (len > 6) points += len - 6;
    }
    return points;
}

}  // namespace

float SuitLosers(const Game& g, Seat seat, SuitIndex suit) {
    const auto& c = g.hands[seat][suit];
    const int len = g.length(seat, suit);
    if (len == 0) return 0;
    if (len == 1) return c[0] == Ace ? 0.0f : 1.0f;
    if (len == 2) {
        if (c[0] == Ace) return c[1] == King ? 0.0f : c[1] == Queen ? 0.5f : 1.0f;
        return c[0] == King ? 1.0f : 2.0f;
    }
    if (c[0] == Ace) {
        if (c[1] == King) return c[2] == Queen ? 0.0f : c[2] == Jack ? 0.5f : 1.0f;
        if (c[1] == Queen) return c[2] == Jack ? 0.5f : 1.5f;
        return 2;
    }
    if (c[0] == King) {
        if (c[1] == Queen) return c[2] == Jack ? 1.0f : 1.5f;
        return 2;
    }
    if (c[0] == Queen) return c[1] == Jack ? 2.0f : 2.5f;
    return 3;
}

float SuitLosersInPlay(const Game& g, Seat seat, SuitIndex suit, const SeatSuitInts& lengths,
                       const HandTable& cards) {
    const int len = lengths[seat][g.slotOfSuit[seat][suit]];
    const auto& c = cards[seat][suit];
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
        float points = 0;
        for (SuitIndex suit = 0; suit < 4; ++suit) points += SuitPoints(g, seat, suit);
        e.handPoints = points;
        e.shapeClass = ClassOf(g, seat, points);
        e.distributionPoints =
            e.shapeClass == ShapeClass::Balanced ? 0 : DistributionPoints(g, seat, withFit);
        e.losers = 0;
        for (SuitIndex suit = 0; suit < 4; ++suit) e.losers += SuitLosers(g, seat, suit);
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

void UpdateEvaluationLabels(Session& s) {
    const Game& g = s.game;
    for (Seat seat = 0; seat < 4; ++seat) {
        LabelModel& label = s.table.evalLabels[seat];
        label.visible = g.humanSeatPlusOne == 0 || g.allHuman || g.humanSeatPlusOne == seat + 1;
        if (label.visible)
            label.text = EvaluationLabel(g.eval[seat], s.language(), s.settings.decimalSeparator);
    }
    s.ui().tableChanged();
}

void EvaluateHands(Session& s, bool withFit) {
    EvaluateRows(s.game, withFit);
    UpdateEvaluationLabels(s);
}

}  // namespace quorv
