/*
 * Builds the suit division report: for each suit, the chance of each way the opponents' missing
 * cards may split between the left-hand and right-hand opponent. FillSideSuitLengths sets the
 * opponents' counts that the report reads. SuitDivisionReport first counts the places each
 * opponent already fills in other suits; SuitDivisionOdds then turns the free places into
 * hypergeometric chances kept within each opponent's length bounds.
 */
#include "table/suit_division.h"

#include <array>

#include "model/game.h"
#include "model/helpers.h"
#include "model/numbers.h"
#include "model/words.h"

namespace quorv {

namespace {

// Every line break of the report: CR LF, then the blank each line starts with.
constexpr const char* kNewLine = "\r\n ";

float Fact(int n) {
    double x = n;
    return Factorial(x);
}

// Chance that LHO, with `a` free places, gets i of the n cards and RHO, with
// `b`, the rest. The factorials' products leave the single range, so the
// quotient is built a division and a multiplication at a time.
float Hypergeometric(int a, int b, int n, int i) {
    // Zero when either opponent lacks room for its share. The quotient is
    // C(a,i)·C(b,n-i)/C(a+b,n); for example, a = b = 2, n = 2, i = 1 gives 4/6.
    if (a - i < 0 || b - n + i < 0) return 0;
    long double x = Fact(n);
    x /= Fact(a + b);
    x *= Fact(a + b - n);
    x /= Fact(i);
    x *= Fact(a);
    x /= Fact(n - i);
    x *= Fact(b);
    x /= Fact(a - i);
    x /= Fact(b - n + i);
    const float p = static_cast<float>(x);
    return p < 0 ? 0 : p;
}

// Int(x * 1000 + 0.5) / 10 in the pattern "00.0".
std::string Percent(double x) {
    // For example, 0.0512 gives 51 tenths, printed "05.1"; whole percents below ten get a leading
    // zero.
    const int64_t tenths = Int(x * 1000 + 0.5);
    const int64_t whole = tenths / 10;
    return (whole < 10 ? "0" : "") + std::to_string(whole) + "." + std::to_string(tenths % 10);
}

void AppendLine(std::string& report, int k, int m, const std::string& shortText,
                const std::string& longText, const std::string& either) {
    const std::string ks = std::to_string(k), ms = std::to_string(m);
    report += ks + "-" + ms + ": " + shortText + "%\t" + ms + "-" + ks + ": " + longText + "%\t" +
              either + "%" + kNewLine;
}

}  // namespace

void SuitDivisionOdds(int trickNumber, std::string& report, int lhoFixedCards, int rhoFixedCards,
                      int missingCards, int lhoMin, int lhoMax, int rhoMin, int rhoMax) {
    std::array<float, 7> lhoShort{}, lhoLong{}, eitherWay{};
    const int n = missingCards;
    // No line is added when no cards are missing or more than thirteen are.
    if (n < 1 || n > 13) return;
    // Each hand holds 14 - trickNumber cards at this trick; the places already fixed by cards
    // known in other suits are taken off.
    const int h = 14 - trickNumber;
    const int a = h - lhoFixedCards, b = h - rhoFixedCards;
    float allowed = 0, total = 0;
    for (int k = 0; k <= n / 2; ++k) {
        const int m = n - k;
        const float pk = Hypergeometric(a, b, n, k);
        const float pm = Hypergeometric(a, b, n, m);
        // An even split counts once in the total but is shared as two halves, so its either-way
        // figure is its whole chance.
        if (k == m) {
            lhoShort[k] = lhoLong[k] = pk / 2;
        } else {
            lhoShort[k] = pk;
            lhoLong[k] = pm;
        }
        // Splits outside either opponent's length bounds are left out of the allowed sum.
        if (k < lhoMin || k > lhoMax || m < rhoMin || m > rhoMax)
            lhoShort[k] = 0;
        else
            allowed += lhoShort[k];
        if (m < lhoMin || m > lhoMax || k < rhoMin || k > rhoMax)
            lhoLong[k] = 0;
        else
            allowed += lhoLong[k];
        total += pk;
        if (k != m) total += pm;
    }
    for (int k = 0; k <= n / 2; ++k) {
        // The allowed splits are rescaled to share the whole total; for example, if 0.6 of a total
        // of 1.0 is allowed, each remaining figure grows by 1/0.6. When nothing is allowed, all
        // figures stay zero.
        if (allowed != 0) {
            lhoShort[k] = lhoShort[k] / allowed * total;
            lhoLong[k] = lhoLong[k] / allowed * total;
        }
        eitherWay[k] = lhoShort[k] + lhoLong[k];
        AppendLine(report, k, n - k, Percent(lhoShort[k]), Percent(lhoLong[k]),
                   Percent(eitherWay[k]));
    }
}

void FillSideSuitLengths(Game& g) {
    for (SuitIndex x = 0; x < 4; ++x) {
        const int ours = g.lengthInPlay(g.partnerSeat, x) + g.lengthInPlay(g.currentSeat, x);
        // The partnership's length counts the current seat and its partner; the opponents hold the
        // rest of the suit's remaining cards.
        g.play.partnershipSuitLength[x] = ours;
        g.play.opponentsSuitLength[x] = g.cardsLeftInSuit[x] - ours;
    }
}

std::string SuitDivisionReport(const Game& g, Language lang) {
    const Words& w = WordsFor(lang);
    const Seat lho = g.lhoSeat, rho = g.rhoSeat;
    const auto& lo = g.minSuitLengthInPlay;
    const auto& hi = g.maxSuitLengthInPlay;
    const auto& opp = g.play.opponentsSuitLength;
    // The report starts with a blank, as every line after a break does.
    std::string report = " ";
    for (SuitIndex s = 0; s < 4; ++s) {
        const int n = opp[s];
        report += w.callWords[s + 1] + " (" + std::to_string(n) + ")" + kNewLine;
        if (n > 0) {
            if (hi[lho][s] == 0 || hi[rho][s] == 0) {
                // A void opponent: the other one holds every missing card.
                const bool lhoVoid = hi[lho][s] == 0;
                for (int k = 0; k <= n / 2; ++k) {
                    const bool whole = k == 0;
                    AppendLine(report, k, n - k, whole && lhoVoid ? "100.0" : "00.0",
                               whole && !lhoVoid ? "100.0" : "00.0", whole ? "100.0" : "00.0");
                }
            } else {
                int l = 0, r = 0;
                // For each of the three other suits, each opponent's minimum length there, plus
                // any cards forced on it because the other opponent can hold fewer than are
                // missing, fills places it can't use for suit s.
                for (int d = 1; d <= 3; ++d) {
                    const SuitIndex u = (s + d) % 4;
                    l += lo[lho][u];
                    r += lo[rho][u];
                    // The cards of u one opponent cannot hold are with the other.
                    if (hi[rho][u] < opp[u] && lo[lho][u] == 0) l += opp[u] - hi[rho][u];
                    if (hi[lho][u] < opp[u] && lo[rho][u] == 0) r += opp[u] - hi[lho][u];
                }
                SuitDivisionOdds(g.trickNumber, report, l, r, n, lo[lho][s], hi[lho][s], lo[rho][s],
                                 hi[rho][s]);
            }
        }
        report += kNewLine;
    }
    return report;
}

std::string SuitDivisionCaption(Language lang, Seat seat) {
    const char* head = lang == Language::French    ? "Probabilités:  LHO-RHO ("
                       : lang == Language::Italian ? "Probabilità:  LHO-RHO ("
                                                   : "Probabilities:  LHO-RHO (";
    return head + WordsFor(lang).seatNames[seat] + ")";
}

}  // namespace quorv
