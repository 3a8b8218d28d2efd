// A long session at the pace of a short one: in every scoring mode the score
// window takes each deal's own lines, not the whole sheet again, and its text
// is the headings line and the whole sheet, as a window filled anew shows it.
#include <numeric>

#include "comparison_fixture.h"
#include "flow/score_flow.h"
#include "scoring/score_book.h"

namespace quorv {
namespace {

using namespace test;

struct Mode {
    const char* name;
    bool rubber, teams, pairs;
    size_t linesPerDeal;
    friend void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }
};

class LongSession : public ComparisonTest, public ::testing::WithParamInterface<Mode> {
  protected:
    LongSession() {
        const Mode& m = GetParam();
        s.settings.rubberMode = m.rubber;
        s.settings.duplicateMode = m.teams;
        s.settings.mitchellMode = m.pairs;
        s.settings.pairsScoring = 1;
        s.settings.showScoreSummary = true;
    }
    // Deal k: a game made, a contract down or a passed-out deal, in turn.
    void PlayDeal(int k) {
        switch (k % 3) {
            case 0:
                Open(4, S, North, 10);
                break;
            case 1:
                Open(3, NT, East, 8);
                break;
            default:
                OpenPassedOut();
        }
    }
    size_t Taken() const {
        const auto& t = this->t.view.scoreTaken;
        return std::accumulate(t.begin(), t.end(), size_t{0});
    }
    std::string WindowText() const { return s.score.headings + "\r\n" + s.score.sheet; }
    size_t SheetLines() const {
        size_t lines = 0;
        for (size_t at = 0; (at = s.score.sheet.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        return lines;
    }
};

TEST_P(LongSession, EachDealCostsTheWindowOnlyItsOwnLines) {
    constexpr int kDeals = 200;
    std::vector<size_t> taken, added, shows;
    for (int k = 0; k < kDeals; ++k) {
        const size_t takenBefore = Taken(), sheetBefore = s.score.sheet.size(),
                     showsBefore = t.view.scoreTaken.size();
        PlayDeal(k);
        taken.push_back(Taken() - takenBefore);
        added.push_back(s.score.sheet.size() - sheetBefore);
        shows.push_back(t.view.scoreTaken.size() - showsBefore);
        if (k == 9 || k == kDeals - 1) {
            ASSERT_EQ(t.view.scoreText, WindowText()) << "after deal " << k + 1;
        }
    }
    // The window is shown as often at deal 200 as at deal 10 and takes as
    // much: each line of the sheet once, whatever came before it.
    EXPECT_GT(shows[9], 0u);
    EXPECT_EQ(shows[kDeals - 1], shows[9]);
    EXPECT_GT(taken[9], 0u);
    EXPECT_EQ(taken[kDeals - 1], taken[9]);
    for (int k = 1; k < kDeals; ++k) ASSERT_EQ(taken[k], added[k]) << "deal " << k + 1;
    EXPECT_EQ(SheetLines(), kDeals * GetParam().linesPerDeal);
}

// A language switched and a new sheet started in the middle of the session:
// the window shows the new headings over the whole sheet, then the new sheet.
TEST_P(LongSession, TheWindowFollowsNewHeadingsAndANewSheet) {
    for (int k = 0; k < 5; ++k) PlayDeal(k);
    const std::string englishHeadings = s.score.headings;
    s.settings.language = Language::Italian;
    PlayDeal(5);
    EXPECT_NE(s.score.headings, englishHeadings);
    EXPECT_EQ(t.view.scoreText, WindowText());
    StartNewScoreSheet(s.score);
    // Deals scored while the window stays shut: the new sheet outgrows the
    // text the window showed of the old one before it is shown again.
    s.settings.showScoreSummary = GetParam().pairs;  // pairs shows its window always
    for (int k = 6; k < 14; ++k) PlayDeal(k);
    s.settings.showScoreSummary = true;
    PlayDeal(14);
    EXPECT_EQ(t.view.scoreText, WindowText());
    EXPECT_EQ(SheetLines(), 9 * GetParam().linesPerDeal);
}

INSTANTIATE_TEST_SUITE_P(Modes, LongSession,
                         ::testing::Values(Mode{"rubber", true, false, false, 1},
                                           Mode{"teams", false, true, false, 1},
                                           Mode{"pairs", false, false, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
