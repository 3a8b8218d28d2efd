// Teams and pairs deals played whole by the engines into the real PBN log,
// then read back: every logged Score is the score of its own record, every
// closed room's ScoreIMP the IMPs of the two rooms, and each deal left two
// (teams) or ten (pairs) games.
#include <gtest/gtest.h>

#include <string>

#include "files/pbn_reader.h"
#include "flow/deal_flow.h"
#include "flow/load_game.h"
#include "flow/pbn_log_writer.h"
#include "flow/session.h"
#include "flow/startup.h"
#include "model/numbers.h"
#include "scoring/contract_score.h"
#include "support/fake_view.h"

namespace quorv {
namespace {

using namespace test;

// A logged Score as the North-South score.
int NsPoints(const std::string& score) {
    const double v = Val(std::string_view(score).substr(2));
    return static_cast<int>(score.compare(0, 2, "EW") == 0 ? -v : v);
}

void PlayAndReadBack(bool pairs, int deals, size_t gamesPerDeal) {
    TestSession ts;
    Session& s = ts.s;
    PbnLog log([] { return std::string("2000.01.01"); });
    s.log = &log;
    SetRunStartValues(s);
    s.game.humanSeatPlusOne = 0;
    s.settings.rubberMode = false;
    s.settings.duplicateMode = !pairs;
    s.settings.mitchellMode = pairs;
    s.settings.stepByStep = false;
    s.settings.allowTakeback = false;
    s.settings.speechOn = false;
    s.settings.hideMessages = true;
    for (int i = 0; i < deals; ++i) Deal(s);

    PbnLineStore store;
    ASSERT_TRUE(store.readFile(s.paths.pbnLog(), false).ok());
    const GameList list = ScanGames(store);
    ASSERT_EQ(list.entries.size(), gamesPerDeal * deals);
    int openNs = 0, checked = 0, imps = 0;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        const ParsedGame p = ParseGame(store, list.entries[i].startLine, Language::English);
        ASSERT_TRUE(p.dealOk);
        ASSERT_TRUE(p.score.has_value());
        const std::string& score = *p.score;
        const std::string contract = p.contract.value_or("");
        int ns = 0;
        if (contract != "Pass" && !contract.empty()) {
            ASSERT_TRUE(p.result && p.vulnerable && p.declarer >= 0);
            const auto [nsVul, ewVul] = *p.vulnerable;
            const int own = ScoreFromContract(contract, *p.result, p.declarer, {nsVul, ewVul});
            EXPECT_EQ(score, (IsNorthSouth(p.declarer) ? "NS " : "EW ") + std::to_string(own));
            ns = NsPoints(score);
            ++checked;
        }
        if (pairs) continue;
        if (i % 2 == 0) {
            openNs = ns;
            EXPECT_FALSE(p.scoreImp.has_value());
        } else {
            ASSERT_TRUE(p.scoreImp.has_value());
            EXPECT_EQ(NsPoints(*p.scoreImp), ImpFromPoints(ns - openNs)) << *p.scoreImp;
            imps += ImpFromPoints(ns - openNs) != 0;
        }
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(checked, deals);
    if (!pairs) {
        EXPECT_GT(imps, 10);
    }
}

TEST(ComparisonSoak, TeamsLogReadsBack) { PlayAndReadBack(false, 200, 2); }
TEST(ComparisonSoak, PairsLogReadsBack) { PlayAndReadBack(true, 200, 10); }

}  // namespace
}  // namespace quorv
