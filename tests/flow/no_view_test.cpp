// A session that no window or test has given a view or a log: the flow's
// pauses, messages and scoring run on the do-nothing ones it holds.
#include <gtest/gtest.h>

#include "flow/pacing.h"
#include "flow/score_flow.h"
#include "flow/scoring_mode.h"
#include "flow/session.h"
#include "flow/startup.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

namespace quorv {
namespace {

TEST(NoWindow, PausesMessagesAndScoringRunWithoutAView) {
    test::TempDir dir;
    Session s;
    s.paths = Paths{dir.path() / "missing program folder", dir.path()};
    s.randomTable.fill();
    s.game.resetForStartup();
    ASSERT_NE(s.view, nullptr);
    ASSERT_NE(s.log, nullptr);

    // A pause ends on the view's clock, which jumps over the wait.
    const double before = s.view->now();
    Delay(s, 2);
    EXPECT_GE(s.view->now(), before + 2);
    // The missing folders' message goes nowhere.
    ReportMissingResources(s);

    // A whole deal's scoring, with the score window, the spoken result and the log.
    Game& g = s.game;
    s.settings.duplicateMode = true;
    s.settings.showScoreSummary = true;
    s.settings.speechOn = true;
    s.scoringModes.teams = s.scoringModes.pairs = &TableAloneScoring();
    g.dealShortName = " R1";
    g.dealer = West;
    g.humanSeatPlusOne = 3;
    g.contract = Call::Bid(4, 1);
    g.declarerSeat = South;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    EXPECT_EQ(s.score.runningScore, 420);
    EXPECT_EQ(s.table.status[PanelScore], "420");
}

}  // namespace
}  // namespace quorv
