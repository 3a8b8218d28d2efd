/*
 * Scores bridge contracts. A parser reads PBN contract text, and shared helpers compute trick
 * points, overtrick values, made bonuses and undertrick penalties, which Score combines for both
 * the Call-based entry and the text-based entry. TricksFromScore inverts the same tables, and
 * ImpFromPoints maps a point difference onto the IMP scale.
 */
#include "scoring/contract_score.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "model/numbers.h"

namespace quorv {

namespace {

struct ParsedContract {
    int level = 0;
    int perTrick = 20;
    bool notrump = false;
    bool doubled = false;
    bool redoubled = false;
};

ParsedContract Parse(std::string_view text) {
    ParsedContract c;
    // Level is the first character if it is a digit, else 0; the strain is the second character,
    // uppercased. Spades, hearts and notrump score 30 a trick, anything else 20.
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') c.level = text[0] - '0';
    char strain =
        text.size() > 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))) : 0;
    c.notrump = strain == 'N';
    c.perTrick = (strain == 'S' || strain == 'H' || strain == 'N') ? 30 : 20;
    auto upper = [&](size_t fromEnd) {
        return std::toupper(static_cast<unsigned char>(text[text.size() - fromEnd]));
    };
    // Doubling is read from the end: a trailing XX sets both flags, a single trailing X sets only
    // doubled. "3NTX" gives level 3, notrump, 30 a trick, doubled.
    if (text.size() >= 2 && upper(1) == 'X' && upper(2) == 'X') {
        c.redoubled = c.doubled = true;
    } else if (!text.empty() && upper(1) == 'X') {
        c.doubled = true;
    }
    return c;
}

int TrickPoints(int level, int perTrick, bool notrump, bool doubled, bool redoubled) {
    // Redoubled doubles again on top of doubled, since both callers set both flags: 3NT gives 100,
    // doubled 200, redoubled 400.
    int t = level * perTrick + (notrump ? 10 : 0);
    if (doubled) t *= 2;
    if (redoubled) t *= 2;
    return t;
}

int OvertrickValue(int perTrick, bool doubled, bool redoubled, bool vul) {
    if (redoubled) return vul ? 400 : 200;
    if (doubled) return vul ? 200 : 100;
    return perTrick;
}

// Bonuses of a contract made exactly, before overtricks.
int MadeBonus(int level, int trickPoints, bool doubled, bool redoubled, bool vul, bool gameBonus) {
    int b = 0;
    // Worked: 4S vulnerable undoubled has 120 trick points, so it earns the 500 game bonus; under
    // 100 trick points the bonus is 50. Redoubled adds 50 twice, because doubled is set too.
    if (level == 7) b += vul ? 1500 : 1000;
    if (level == 6) b += vul ? 750 : 500;
    if (gameBonus) b += trickPoints >= 100 ? (vul ? 500 : 300) : 50;
    if (doubled) b += 50;
    if (redoubled) b += 50;
    return b;
}

int Penalty(int down, bool doubled, bool redoubled, bool vul) {
    if (redoubled) {
        // Doubled non-vulnerable undertricks cost 100, 200, 200, then 300 each, so 4 down is 500 +
        // 300 = 800; redoubled doubles each step.
        if (vul) return 400 + (down - 1) * 600;
        return down <= 3 ? 200 + (down - 1) * 400 : 1000 + (down - 3) * 600;
    }
    if (doubled) {
        if (vul) return 200 + (down - 1) * 300;
        return down <= 3 ? 100 + (down - 1) * 200 : 500 + (down - 3) * 300;
    }
    return down * (vul ? 100 : 50);
}

ContractScore Score(int level, int perTrick, bool notrump, bool doubled, bool redoubled,
                    int overUnder, bool vul, bool gameBonus) {
    ContractScore s;
    // Trick points are filled only when the contract is made. A defeat leaves them 0 and puts the
    // negated penalty in bonusPoints.
    if (overUnder >= 0) {
        s.trickPoints = TrickPoints(level, perTrick, notrump, doubled, redoubled);
        s.bonusPoints = MadeBonus(level, s.trickPoints, doubled, redoubled, vul, gameBonus) +
                        overUnder * OvertrickValue(perTrick, doubled, redoubled, vul);
    } else {
        s.bonusPoints = -Penalty(-overUnder, doubled, redoubled, vul);
    }
    return s;
}

}  // namespace

ContractScore ComputeScore(Call contract, bool doubled, bool redoubled, int overUnder,
                           bool vulnerable, bool rubberMode) {
    int level = contract.bidLevel();
    bool notrump = contract.strain == StrainNotrump;
    // Strain codes 3 and 4 score 20 a trick, every other code 30.
    int perTrick = (contract.strain == 3 || contract.strain == 4) ? 20 : 30;
    // A redoubled contract counts as doubled too.
    doubled = doubled || redoubled;
    return Score(level, perTrick, notrump, doubled, redoubled, overUnder, vulnerable, !rubberMode);
}

int ScoreFromContract(std::string_view contractText, std::string_view tricksText, Seat declarer,
                      SideVulnerability vul) {
    ParsedContract c = Parse(contractText);
    // The trick count is clamped before conversion; 10 tricks in 4S give overUnder 0.
    double tricks = std::clamp(Val(tricksText), -1000.0, 1000.0);
    int overUnder = static_cast<int>(tricks) - c.level - 6;
    return Score(c.level, c.perTrick, c.notrump, c.doubled, c.redoubled, overUnder,
                 vul.ofDeclarer(declarer), true)
        .total();
}

double TricksFromScore(std::string_view contractText, Seat declarer, SideVulnerability vul,
                       double score) {
    ParsedContract c = Parse(contractText);
    bool v = vul.ofDeclarer(declarer);
    if (score > 0) {
        int t = TrickPoints(c.level, c.perTrick, c.notrump, c.doubled, c.redoubled);
        int b = MadeBonus(c.level, t, c.doubled, c.redoubled, v, true);
        // Worked: 4S vulnerable scoring 650 gives (650 - 120 - 500) / 30 = 1 overtrick. A score of
        // 0 or less is read as a penalty.
        return (score - t - b) / OvertrickValue(c.perTrick, c.doubled, c.redoubled, v);
    }
    double p = -score;
    if (c.redoubled) {
        if (v) return p == 400 ? -1 : -2 - (p - 1000) / 600;
        if (p == 200) return -1;
        if (p == 600) return -2;
        // Past the tabled steps, the step size is divided out. Non-vulnerable redoubled: 1000
        // gives -3 and 1600 gives -4. Doubled non-vulnerable: 800 gives -4.
        return -3 - (p - 1000) / 600;
    }
    if (c.doubled) {
        if (v) return p == 200 ? -1 : -2 - (p - 500) / 300;
        if (p == 100) return -1;
        if (p == 300) return -2;
        return -3 - (p - 500) / 300;
    }
    return -p / (v ? 100 : 50);
}

int ImpFromPoints(int64_t points) {
    static constexpr std::array<int64_t, 24> kBounds{
        10,  40,  80,   120,  160,  210,  260,  310,  360,  420,  490,  590,
        740, 890, 1090, 1290, 1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};
    int64_t a = points < 0 ? -points : points;
    // The first bound that the absolute value does not exceed gives the IMPs, and anything past
    // the last bound gives 24. For example, 500 points falls under 590 at index 11.
    int imps = 24;
    for (int i = 0; i < 24; ++i) {
        if (a <= kBounds[i]) {
            imps = i;
            break;
        }
    }
    return points < 0 ? -imps : imps;
}

}  // namespace quorv
