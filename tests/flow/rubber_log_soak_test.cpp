// Rubber deals played whole by the engines: each logged [Score] is the score
// the laws give for the logged contract, declarer, result and vulnerability,
// with the rubber bonus where the rubber tags show the rubber won.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "flow/deal_flow.h"
#include "flow/session.h"
#include "flow/startup.h"
#include "support/fake_view.h"

namespace quorv {
namespace {

using namespace test;

// One deal as the log saw it at appendDeal: contract, doubling, declarer, the declarer side's
// tricks, each side's vulnerability and the two score tags.
struct Logged {
    Call contract;
    int doubling = 0;  // 1 doubled, 2 redoubled
    Seat declarer = NoSeat;
    int tricks = 0;  // the declarer's side
    bool nsVulnerable = false, ewVulnerable = false;
    std::string score, scoreRubber;
};

class TagLog : public GameLog {
  public:
    std::vector<Logged> deals;
    void appendDeal(Session& s) override {
        const Game& g = s.game;
        Logged d;
        d.contract = g.contract;
        d.doubling = g.redoubled ? 2 : g.doubled ? 1 : 0;
        d.declarer = g.declarerSeat;
        // An even seat is North-South, so the tricks taken are those of the declarer's side.
        d.tricks = g.declarerSeat % 2 == 0 ? g.tricksNS : g.tricksEW;
        // Vulnerability is the negation of seatNotVulnerable, read at North for one side and at
        // East for the other.
        d.nsVulnerable = !g.seatNotVulnerable[North];
        d.ewVulnerable = !g.seatNotVulnerable[East];
        d.score = g.tags.pbnScore;
        d.scoreRubber = g.tags.pbnScoreRubber;
        deals.push_back(d);
    }
};

// Trick points bid and made (below the line).
int TrickPoints(int level, int strain, int doubling) {
    // Strain 0 is notrump: 40 for the first trick and 30 for each after. Strains 1 and 2 are 30 a
    // trick, and 3 and 4 are 20. Each step of doubling shifts the total left by one, so 3NT is 40
    // + 2×30 = 100 and 2 spades doubled is (30 + 30) << 1 = 120.
    const int first = strain == 0 ? 40 : strain <= 2 ? 30 : 20;
    const int next = strain == 0 ? 30 : first;
    return (first + next * (level - 1)) << doubling;
}

// The declarer's score for one deal, without the rubber bonus.
int LawScore(int level, int strain, int doubling, bool vulnerable, int tricks) {
    // over counts tricks above book plus the level, so a negative value is the number of
    // undertricks.
    const int over = tricks - 6 - level;
    if (over < 0) {
        const int down = -over;
        if (doubling == 0) return -down * (vulnerable ? 100 : 50);
        int penalty = 0;
        // Doubled undertricks cost 200 and then 300 each vulnerable, or 100, then 200 for the
        // second and third, then 300 not vulnerable; a redouble shifts that once more. 4 hearts
        // doubled down 2 not vulnerable is 100 + 200 = 300.
        for (int i = 1; i <= down; ++i) {
            if (vulnerable)
                penalty += i == 1 ? 200 : 300;
            else
                penalty += i == 1 ? 100 : i <= 3 ? 200 : 300;
        }
        return -(penalty << (doubling - 1));
    }
    int score = TrickPoints(level, strain, doubling);
    const int trickValue = strain >= 3 ? 20 : 30;
    if (doubling == 0)
        score += over * trickValue;
    else
        score += over * (vulnerable ? 200 : 100) << (doubling - 1);
    // A contract made doubled earns 50 more, or 100 if redoubled; small and grand slams add their
    // bonuses after that.
    score += doubling == 1 ? 50 : doubling == 2 ? 100 : 0;
    if (level == 6) score += vulnerable ? 750 : 500;
    if (level == 7) score += vulnerable ? 1500 : 1000;
    return score;
}

TEST(RubberLog, EveryLoggedScoreIsTheLawsScoreAtTheLoggedVulnerability) {
    TestSession ts;
    TagLog log;
    Session& s = ts.s;
    s.log = &log;
    SetRunStartValues(s);
    s.game.humanSeatPlusOne = 0;
    s.settings.rubberMode = true;
    s.settings.duplicateMode = s.settings.mitchellMode = false;
    s.settings.stepByStep = false;
    s.settings.allowTakeback = false;
    s.settings.speechOn = false;
    s.settings.hideMessages = true;
    constexpr int kDeals = 300;
    for (int i = 0; i < kDeals; ++i) Deal(s);
    ASSERT_EQ(log.deals.size(), static_cast<size_t>(kDeals));

    // Part scores run across deals and are cleared for both sides whenever a game is made.
    std::array<int, 2> below{};  // NS, EW part scores before the deal
    int games = 0, rubbers = 0, slams = 0, penalties = 0;
    for (size_t i = 0; i < log.deals.size(); ++i) {
        const Logged& d = log.deals[i];
        SCOPED_TRACE("deal " + std::to_string(i + 1));
        // A passed-out deal is neither checked nor counted, and it leaves the part scores as they
        // are.
        if (!d.contract.isBid()) continue;  // passed out
        const int side = d.declarer % 2;
        const int level = d.contract.bidLevel();
        const int strain = d.contract.strain;
        const bool vul = side == 0 ? d.nsVulnerable : d.ewVulnerable;
        const bool otherVul = side == 0 ? d.ewVulnerable : d.nsVulnerable;
        int expected = LawScore(level, strain, d.doubling, vul, d.tricks);
        const bool made = d.tricks >= 6 + level;
        // A game is made once the side's part score plus this contract's trick points reaches 100:
        // 60 below plus 2 spades at 60 gives 120. If the declarer's side was already vulnerable,
        // that game wins the rubber, worth 500 when the other side is also vulnerable and 700 when
        // it is not.
        if (made && below[side] + TrickPoints(level, strain, d.doubling) >= 100) {
            ++games;
            if (vul) {
                ++rubbers;
                expected += otherVul ? 500 : 700;
            }
            below = {0, 0};
        } else if (made) {
            below[side] += TrickPoints(level, strain, d.doubling);
        }
        slams += made && level >= 6;
        penalties += !made;
        EXPECT_EQ(d.score, (side == 0 ? "NS " : "EW ") + std::to_string(expected));
        // The rubber tag's part scores follow the same count.
        char tag[64];
        // The rubber tag carries the part scores after the deal. North-South's figure comes just
        // before " EW " and East-West's after the last '/', as in "NS 120/0 EW 0/0".
        std::snprintf(tag, sizeof tag, "/%d EW ", below[0]);
        EXPECT_NE(d.scoreRubber.find(tag), std::string::npos) << d.scoreRubber;
        EXPECT_EQ(d.scoreRubber.substr(d.scoreRubber.rfind('/') + 1), std::to_string(below[1]));
        // After the first failing deal the running part scores may no longer match the log, so the
        // check stops there.
        if (HasFailure()) return;
    }
    // The floors make sure that the 300 random deals did reach rubbers, more games than rubbers,
    // and failed contracts.
    EXPECT_GT(rubbers, 3);
    EXPECT_GT(games, rubbers);
    EXPECT_GT(penalties, 10);
    std::printf("games %d, rubbers %d, slams %d, penalties %d\n", games, rubbers, slams, penalties);
}

}  // namespace
}  // namespace quorv
