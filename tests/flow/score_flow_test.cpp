/*
 * These tests check how ScoreDeal scores one deal in duplicate and rubber play: the sheet line,
 * the summary text, the spoken words, the running score, the rubber's games and part scores, the
 * vulnerability and the tags handed to the log. The fixture sets up a deal through Play or
 * PassOut, which write the contract, doubling, declarer and tricks into the game and then call
 * ScoreDeal. TagLog copies the tags, the vulnerability and contractText at each appendDeal and
 * then overwrites contractText, so a test can see whether ScoreDeal puts the old text back. Both
 * comparison modes point at TableAloneScoring, so only the common scoring steps run unless a test
 * installs its own mode.
 */
#include "flow/score_flow.h"

#include <gtest/gtest.h>

#include "bidding/inference.h"
#include "files/pbn_save.h"
#include "flow/deal_flow.h"
#include "flow/scoring_mode.h"
#include "model/last_deal.h"
#include "scoring/score_deal.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;
using quorv::test::TestSession;

namespace {

// A log that keeps the tags of each game and changes contractText as the PBN
// log does, so the restore at the end shows.
class TagLog : public GameLog {
  public:
    std::vector<GameTags> games;
    std::vector<std::string> contracts;
    // One entry per appendDeal, holding the vulnerability as it stood when the deal was logged.
    std::vector<std::array<bool, 4>> notVulnerable;  // as the log's Vulnerable tag reads it
    void appendDeal(Session& s) override {
        games.push_back(s.game.tags);
        notVulnerable.push_back(s.game.seatNotVulnerable);
        contracts.push_back(s.game.contractText);
        // The overwrite lets tests such as the passed-out one check that contractText is "kept"
        // once ScoreDeal returns.
        s.game.contractText = "changed by the log";
    }
};

struct ScoreDealTest : ::testing::Test {
    TestSession t;
    TagLog log;
    Session& s = t.s;
    Game& g = t.s.game;

    ScoreDealTest() {
        s.log = &log;
        // The common frame alone: the comparisons are tested with their own branches.
        s.scoringModes.teams = s.scoringModes.pairs = &TableAloneScoring();
        t.view.waveOut = true;
        s.settings.speechOn = true;
        s.settings.showScoreSummary = false;  // the cases that want it turn it on
        // Every sheet line begins with the short deal name " R12", then the dealer. The human seat
        // plus one is 3, which makes South the human, as the logged player names show.
        g.dealShortName = " R12";
        g.dealer = West;
        g.humanSeatPlusOne = 3;
    }
    // The tricks are the declarer's. Play(4, 1, East, 8) stores 5 for North-South and 8 for
    // East-West. dbl is 0, 1 for doubled or 2 for redoubled.
    void Play(int level, StrainCode strain, Seat declarer, int tricks, int dbl = 0) {
        g.contract = Call::Bid(level, strain);
        g.doubled = dbl >= 1;
        g.redoubled = dbl == 2;
        g.declarerSeat = declarer;
        g.tricksNS = IsNorthSouth(declarer) ? tricks : 13 - tricks;
        g.tricksEW = 13 - g.tricksNS;
        ScoreDeal(s);
    }
    // Call::None stands for a passed-out deal, and the doubling flags are cleared so none is left
    // from the previous deal.
    void PassOut() {
        g.contract = Call::None();
        g.doubled = g.redoubled = false;
        ScoreDeal(s);
    }
    // seatNotVulnerable is indexed by seat, with each side's entries alternating, and it holds the
    // negation of the arguments.
    void SetVulnerable(bool ns, bool ew) { g.seatNotVulnerable = {!ns, !ew, !ns, !ew}; }
    // The last line lies between the final "\r\n" and the one before it. For "a\r\nb\r\n" end is 4
    // and start is 1, which gives "b". With a single line start is npos and the line is taken from
    // 0.
    std::string LastSheetLine() const {
        const std::string& sheet = s.score.sheet;
        size_t end = sheet.rfind("\r\n");
        size_t start = sheet.rfind("\r\n", end - 1);
        return sheet.substr(start == std::string::npos ? 0 : start + 2,
                            end - (start == std::string::npos ? 0 : start + 2));
    }
};

}  // namespace

TEST_F(ScoreDealTest, PassedOutDealIsLoggedAndNothingIsSpoken) {
    g.declarerSeat = East;
    g.contractText = "kept";
    PassOut();
    // A passed-out deal writes the dealer, None as the vulnerability, the passed-out text and a
    // score of 0.
    EXPECT_EQ(s.score.sheet,
              " R12   West  None  -- passed out --      " + std::string(40, ' ') + "0     \r\n");
    EXPECT_TRUE(t.view.said.empty());
    EXPECT_TRUE(t.view.modals.empty());
    EXPECT_TRUE(s.score.summary.text[4].empty());
    ASSERT_EQ(log.games.size(), 1u);
    // The deal is still logged, with a score of 0 under the EW tag.
    EXPECT_EQ(log.games[0].pbnScore, "EW 0");
    EXPECT_EQ(s.score.runningScore, 0);
    EXPECT_EQ(g.contractText, "kept");
}

TEST_F(ScoreDealTest, ResultTextsInThreeLanguages) {
    struct Row {
        Language lang;
        int level;
        StrainCode strain;
        Seat declarer;
        int tricks;
        const char* sheetResult;
        const char* sentence;
        std::vector<std::string> said;
    };
    // Each row gives a language and a deal, with the result columns of its sheet line, the summary
    // sentence and the words spoken. The default vulnerability is none, so 4 spades plus 1 scores
    // 120 + 30 + 300 = 450.
    const Row rows[] = {
        {Language::English,
         4,
         1,
         South,
         11,
         "4S+1(450)      South  ",
         "contract was 4 spades\r\n\r\nSouth made the contract\r\nwith 1 overtrick !\r\n",
         {"giocava", "4", "S1", "South", "made", "with", "1", "otrick"}},
        {Language::French,
         5,
         3,
         North,
         11,
         "5K(400)        Nord   ",
         "contrat 5 carreau\r\n\r\njuste fait par Nord\r\n",
         {"giocava", "5", "S3", "reached"}},
        {Language::Italian,
         3,
         0,
         East,
         9,
         "3SA(400)       Est    ",
         "si giocava il contratto di 3 senza\r\n\r\nEst ha mantenuto il contratto\r\n",
         {"giocava", "3", "S0", "reached"}},
        {Language::English,
         3,
         0,
         West,
         7,
         "3NT-2(-100)    West   ",
         "contract was 3 notrump\r\nWest down\r\n2 undertricks !\r\n",
         {"giocava", "3", "S0", "West", "down", "2"}},
        {Language::Italian,
         4,
         1,
         South,
         9,
         "4P-1(-50)      Sud    ",
         "si giocava il contratto di 4 picche\r\nSud è andato sotto\r\n1 presa in meno !\r\n",
         {"giocava", "4", "S1", "sotto"}},
        {Language::French,
         4,
         1,
         South,
         12,
         "4P+2(480)      Sud    ",
         "contrat 4 pique\r\n\r\nSud\r\n2 de mieux !\r\n",
         {"giocava", "4", "S1", "2", "otricks"}},
    };
    // Duplicate mode keeps rubber lines such as above and below the line out of the summary.
    s.settings.duplicateMode = true;
    for (const Row& r : rows) {
        s.settings.language = r.lang;
        t.view.said.clear();
        s.score.summary.text[4].clear();
        Play(r.level, r.strain, r.declarer, r.tricks);
        std::string line = LastSheetLine();
        // Columns 19 to 40 of the sheet line hold the result with its score, then the declarer's
        // name padded to a fixed width.
        EXPECT_EQ(line.substr(19, 22), r.sheetResult) << r.sentence;
        EXPECT_EQ(s.score.summary.text[4], r.sentence);
        EXPECT_EQ(t.view.said, r.said) << r.sentence;
        EXPECT_EQ(t.view.effects.back(), "suono4");
    }
}

TEST_F(ScoreDealTest, SpokenContractWords) {
    struct Row {
        Language lang;
        int level;
        StrainCode strain;
        int dbl;
        int tricks;
        std::vector<std::string> said;
    };
    // Spoken contract words depend on the level, the strain, the language and how far the contract
    // failed. The strain is spoken as a different word at level 1 in spades, and 7NT with 5 or 6
    // tricks gives a different tail in each language.
    const Row rows[] = {
        {Language::English, 1, 1, 0, 7, {"giocava", "1", "SS1", "South", "made"}},
        {Language::English, 2, 1, 0, 8, {"giocava", "2", "S1", "South", "made"}},
        {Language::English, 1, 0, 0, 7, {"giocava", "1", "S0", "South", "made"}},
        {Language::French, 1, 1, 0, 7, {"giocava", "1", "S1", "reached"}},
        {Language::English,
         4,
         2,
         2,
         10,
         {"giocava", "4", "S2", "doubled", "redoubld", "South", "made"}},
        {Language::English, 7, 0, 0, 5, {"giocava", "7", "S0"}},
        {Language::French, 7, 0, 0, 5, {"giocava", "7", "S0"}},
        {Language::Italian, 7, 0, 0, 5, {"giocava", "7", "S0", "sotto"}},
        {Language::French, 7, 0, 0, 6, {"giocava", "7", "S0", "7", "down"}},
    };
    for (const Row& r : rows) {
        s.settings.language = r.lang;
        t.view.said.clear();
        Play(r.level, r.strain, South, r.tricks, r.dbl);
        EXPECT_EQ(t.view.said, r.said) << r.level << " " << r.strain << " " << r.tricks;
    }
    t.view.said.clear();
    // With speech off, scoring speaks no words at all.
    s.settings.speechOn = false;
    Play(4, 1, South, 10);
    EXPECT_TRUE(t.view.said.empty());
}

TEST_F(ScoreDealTest, DuplicateSheetLineAndVulnerabilityWords) {
    s.settings.duplicateMode = true;
    SetVulnerable(false, true);
    // 3NT redoubled down 2 not vulnerable is (100 + 200) << 1 = 600. East-West are vulnerable, so
    // the vulnerability column reads EW.
    Play(3, 0, North, 7, 2);
    EXPECT_EQ(LastSheetLine().substr(0, 41), " R12   West  EW    3NTXX-2(-600)  North  ");
    SetVulnerable(true, true);
    s.settings.language = Language::French;
    Play(4, 1, North, 10);
    // In French both sides vulnerable reads "Tous", and neither side vulnerable is shown as " -".
    EXPECT_EQ(LastSheetLine().substr(13, 6), "Tous  ");
    SetVulnerable(false, false);
    Play(4, 1, North, 10);
    EXPECT_EQ(LastSheetLine().substr(13, 6), " -    ");
}

TEST_F(ScoreDealTest, RunningScoreSign) {
    struct Row {
        int humanPlusOne;
        Seat declarer;
        int tricks;
        float expect;
    };
    s.settings.duplicateMode = true;
    // The running score is taken from the human's side, and from North-South's when there is no
    // human. 4 spades made by East is 420 to East-West, so it counts -420 for a human North or
    // South. With East as the human (2), East's 4 spades down 1 counts -50.
    for (Row r : {Row{0, East, 10, -420}, Row{0, South, 10, 420}, Row{3, East, 10, -420},
                  Row{3, North, 10, 420}, Row{2, East, 9, -50}, Row{1, West, 9, 50}}) {
        s.score.runningScore = 0;
        g.humanSeatPlusOne = r.humanPlusOne;
        Play(4, 1, r.declarer, r.tricks);
        EXPECT_EQ(s.score.runningScore, r.expect) << r.humanPlusOne << " " << r.declarer;
        // The score panel shows the running score as a whole number.
        EXPECT_EQ(s.table.status[PanelScore], std::to_string(static_cast<int>(r.expect)));
    }
}

TEST_F(ScoreDealTest, ScoreWindowOrCommands) {
    s.settings.duplicateMode = true;
    DisableDealCommand(s.commands);
    DisableConditionedCommands(s.commands);
    // After scoring, the Deal command is enabled again. With the summary option off, no score
    // window is shown.
    Play(1, 4, South, 7);
    EXPECT_TRUE(s.commands.button("Deal"));
    EXPECT_TRUE(t.view.modals.empty());
    EXPECT_TRUE(t.view.scoreTaken.empty());
    s.settings.showScoreSummary = true;
    Play(1, 4, South, 7);
    EXPECT_TRUE(t.view.modals.empty());
    ASSERT_EQ(t.view.scoreTaken.size(), 1u);
    // With the summary option on, the score text goes to the view once, as the headings, a line
    // break and the whole sheet.
    EXPECT_EQ(t.view.scoreText, s.score.headings + "\r\n" + s.score.sheet);
}

TEST_F(ScoreDealTest, RubberGameMakesTheSideVulnerable) {
    g.contractText = "before";
    // In rubber mode, a 4 spades made by South from no part score is a game, and it makes
    // North-South vulnerable for the next deal.
    Play(4, 1, South, 10);
    EXPECT_EQ(s.score.summary.text[4],
              "contract was 4 spades\r\n\r\nSouth made the contract\r\n  0\t above the line\r\n"
              "  120\t below the line\r\ngame !\r\nnext game: vulnerable NS\r\n");
    EXPECT_TRUE(s.score.rubber.gameNS);
    EXPECT_FALSE(s.score.rubber.gameEW);
    // The game is recorded in the rubber, but seatNotVulnerable keeps the deal's own values: every
    // seat is still not vulnerable.
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{true, true, true, true}))
        << "the deal keeps the vulnerability it was played at";
    EXPECT_EQ(s.score.rubber.aboveNS, 120);
    EXPECT_EQ(s.game.rubberBelowNS, 0);
    EXPECT_EQ(s.score.summary.text[0], "   N-S\r\nvulnerable\r\n\r\n120\r\n");
    EXPECT_EQ(s.score.summary.text[1], "   E-W\r\nnot vulnrbl\r\n\r\n0\r\n");
    ASSERT_EQ(t.view.modals.size(), 1u);
    EXPECT_EQ(t.view.modals[0].first, ModalWindow::RubberSummary);
    // The rubber columns: nothing above for North-South, 120 below.
    EXPECT_EQ(LastSheetLine().substr(41),
              std::string(10, ' ') + "120       " + std::string(20, ' ') + "120   ");
    ASSERT_EQ(log.games.size(), 1u);
    EXPECT_EQ(log.games[0].pbnScoreRubber, "NS 120/0 EW 0/0");
    EXPECT_EQ(log.notVulnerable[0], (std::array<bool, 4>{true, true, true, true}))
        << "logged at the vulnerability it was scored at";
    EXPECT_EQ(log.games[0].pbnScore, "NS 120");
    EXPECT_EQ(log.games[0].pbnRoom, "");
    EXPECT_EQ(log.games[0].playerNames[South], "* human *");
    EXPECT_EQ(log.games[0].playerNames[West], "QvntV5.0");
    EXPECT_EQ(g.contractText, "before");
}

TEST_F(ScoreDealTest, TwoPartScoresMakeAGameAndTheOtherSideLosesItsPartScore) {
    // 2 hearts by East making 8 is 2 × 30 = 60 below the line for East-West.
    Play(2, 2, East, 8);  // EW 60 below
    EXPECT_EQ(s.game.rubberBelowEW, 60);
    // The bidding engine reads the part score: 2S by East-West now makes game.
    g.contract = Call::Bid(2, 1);
    g.declarerSeat = West;
    // The bidding engine counts the part score: 60 more from 2 spades reaches 100 for East-West,
    // but not for North-South, who have nothing below.
    EXPECT_TRUE(IsGameReached(g, true));
    g.declarerSeat = North;
    EXPECT_FALSE(IsGameReached(g, true));
    Play(2, 1, North, 8);  // NS 60 below
    EXPECT_FALSE(s.score.rubber.gameNS);
    // 3 diamonds at 20 a trick adds 60 to North-South's 60, making a game. Both sides' part scores
    // are wiped, and East-West's 60 stays only in their total above.
    Play(3, 3, South, 9);  // NS 60 more: game
    EXPECT_TRUE(s.score.rubber.gameNS);
    EXPECT_EQ(s.game.rubberBelowNS, 0);
    EXPECT_EQ(s.game.rubberBelowEW, 0);
    EXPECT_EQ(s.score.rubber.aboveNS, 120);
    EXPECT_EQ(s.score.rubber.aboveEW, 60);
}

TEST_F(ScoreDealTest, RubberBonus) {
    struct Row {
        bool ewVul;
        int bonus;
        const char* text;
    };
    // North-South already have a game, so this second game wins the rubber: 700 if East-West have
    // no game, 500 if they do. Afterwards both games are cleared and the next deal is at None.
    for (Row r : {Row{false, 700, "700 points awarded to NS"},
                  Row{true, 500, "500 points awarded to NS"}}) {
        ResetScore(s);
        log.games.clear();
        s.score.rubber.gameNS = true;
        s.score.rubber.gameEW = r.ewVul;
        SetVulnerable(true, r.ewVul);
        Play(4, 1, South, 10);
        EXPECT_NE(s.score.summary.text[4].find(std::string("rubber !\r\n") + r.text +
                                               "\r\nnext game: vulnerable None\r\n"),
                  std::string::npos);
        EXPECT_FALSE(s.score.rubber.gameNS);
        EXPECT_FALSE(s.score.rubber.gameEW);
        EXPECT_EQ(s.score.rubber.aboveNS, 120 + r.bonus);
        EXPECT_EQ(s.score.runningScore, 120 + r.bonus);
        EXPECT_EQ(log.games[0].pbnScore, "NS " + std::to_string(120 + r.bonus));
        EXPECT_EQ(log.notVulnerable.back(),
                  (std::array<bool, 4>{false, !r.ewVul, false, !r.ewVul}));
        // The sheet shows the bonus in North-South's above column and the 120 for tricks after it.
        EXPECT_EQ(LastSheetLine().substr(41, 20), Fit(std::to_string(r.bonus), 10) + "120       ");
    }
}

// After a deal that made game, Save PBN offers the vulnerability the deal was
// played at, as the log wrote it; the rubber's has moved on for the next deal.
TEST_F(ScoreDealTest, SavePbnAfterAGameOffersTheVulnerabilityItWasPlayedAt) {
    struct Row {
        std::vector<Seat> gamesBefore;  // declarers of four spades made before
        bool nsVul, ewVul;              // the deal as dealt in that rubber
        Seat declarer;
        const char* saved;
        const char* next;  // the summary's next game
    };
    // Each row starts a rubber of its own, plays the earlier games at None, then sets the deal's
    // vulnerability and scores one more game. The save dialog must offer that vulnerability even
    // though the rubber has moved on for the next deal.
    for (const Row& r :
         {Row{{}, false, false, South, "None", "next game: vulnerable NS"},
          Row{{East}, false, true, North, "EW", "next game: vulnerable All"},
          Row{{South}, true, false, East, "NS", "next game: vulnerable All"},
          Row{{North, West}, true, true, West, "All", "next game: vulnerable None"}}) {
        s.score = ScoreBook{};  // a rubber of its own
        g.rubberBelowNS = g.rubberBelowEW = 0;
        SetVulnerable(false, false);
        for (Seat declarer : r.gamesBefore) Play(4, 1, declarer, 10);
        SetVulnerable(r.nsVul, r.ewVul);
        log.notVulnerable.clear();
        Play(4, 1, r.declarer, 10);
        EXPECT_NE(s.score.summary.text[4].find(r.next), std::string::npos) << r.saved;
        EXPECT_EQ(SaveDialogValues(g, s.saveTags).saveTagVulnerable, r.saved);
        ASSERT_EQ(log.notVulnerable.size(), 1u);
        EXPECT_EQ(log.notVulnerable[0], g.seatNotVulnerable) << "the log and the save agree";
    }
}

// A game from a file is played at its own vulnerability and leaves the
// rubber's alone: the next new deal is dealt with the games the rubber has.
TEST_F(ScoreDealTest, ANewDealIsDealtAtTheRubbersVulnerability) {
    s.settings.stepByStep = true;
    s.settings.allowTakeback = false;
    // North-South's game makes them vulnerable in the rubber for the deals that follow.
    Play(4, 1, South, 10);  // North-South's game
    struct Row {
        bool fileNs, fileEw;  // the Vulnerable of a game loaded and passed out
    };
    // Each row loads a game with its own vulnerability and passes it out. The next Deal must still
    // come out at the rubber's vulnerability, North-South only, and the last-deal file must hold
    // the same.
    for (Row r : {Row{false, false}, Row{true, true}, Row{false, true}}) {
        SetVulnerable(r.fileNs, r.fileEw);
        PassOut();
        Deal(s);
        EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{false, true, false, true}))
            << r.fileNs << r.fileEw;
        const auto held = ReadLastDealFile(s.paths.lastDealFile());
        ASSERT_TRUE(held.deal);
        EXPECT_EQ(held.deal->vulnerabilityNS, "vulnerable");
        EXPECT_EQ(held.deal->vulnerabilityEW, "not vulnrbl");
    }
    // Outside the rubber a deal takes its board's vulnerability, not the rubber's.
    s.settings.duplicateMode = true;
    // Board 4 of duplicate brings its own vulnerability, both sides, in place of the rubber's.
    Deal(s);
    ASSERT_EQ(g.randomDealNumber, 4);
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{false, false, false, false}))
        << "board 4: both sides vulnerable";
}

TEST_F(ScoreDealTest, PenaltyGoesToTheDefendersAboveTheLine) {
    // 4 hearts doubled by East down 2 not vulnerable is 100 + 200 = 300, which goes above the line
    // to North-South. East-West get nothing below, their log score is -300, and the running score
    // is +300 for the human South.
    Play(4, 2, East, 8, 1);  // 4HX-2, not vulnerable: 300 to North-South
    EXPECT_EQ(s.score.rubber.aboveNS, 300);
    EXPECT_EQ(s.game.rubberBelowEW, 0);
    EXPECT_EQ(LastSheetLine().substr(41, 40), Fit("300", 10) + std::string(30, ' '));
    EXPECT_EQ(log.games[0].pbnScore, "EW -300");
    EXPECT_EQ(s.score.runningScore, 300);
}

TEST_F(ScoreDealTest, LanguageSwitchChangesNoRubber) {
    s.settings.language = Language::Italian;
    Play(4, 1, South, 10);
    s.settings.language = Language::English;
    // Switching language in the middle does not lose the first game, so the second game still wins
    // the rubber.
    Play(4, 1, South, 10);  // second game: the rubber
    EXPECT_NE(s.score.summary.text[4].find("rubber !"), std::string::npos);
}

TEST_F(ScoreDealTest, PlayerNamesWhenAllHuman) {
    g.allHuman = true;
    Play(1, 4, South, 7);
    for (const auto& name : log.games[0].playerNames) EXPECT_EQ(name, "* human *");
}

TEST_F(ScoreDealTest, ResetAndRubberSummary) {
    ResetScore(s);
    EXPECT_EQ(s.table.status[PanelScore], "0");
    ShowRubberScores(s);
    EXPECT_EQ(s.score.summary.title, "Rubber summary");
    EXPECT_EQ(s.score.summary.text[0], "   N-S\r\nnot vulnrbl\r\n\r\n0\r\n");
    EXPECT_EQ(s.score.summary.text[1], "   E-W\r\nnot vulnrbl\r\n\r\n0\r\n");
    EXPECT_EQ(s.score.summary.text[2], "0\r\n");
    EXPECT_EQ(s.score.summary.text[4], "");

    // 4 spades by South and 3NT by West each make a game, so both sides have one when the reset
    // runs.
    Play(4, 1, South, 10);
    Play(3, 0, West, 9);
    s.score.mitchellNsTotals.assign(151, 0);
    s.score.mitchellNsTotals[150] = 3;
    s.score.mitchellEwTotals.assign(11, 0);
    s.score.mitchellEwTotals[10] = 4;
    s.score.boardsPlayed = 5;
    s.score.seriesTop = 90;
    s.score.seriesImpAverage = 2.5f;
    // The reset clears the points, the running score, the board count and the Mitchell and series
    // totals, but leaves the games that set the vulnerability.
    ResetScore(s);
    EXPECT_EQ(s.score.rubber.aboveNS, 0);
    EXPECT_EQ(s.game.rubberBelowEW, 0);
    EXPECT_EQ(s.score.runningScore, 0);
    EXPECT_EQ(s.score.boardsPlayed, 0);
    EXPECT_TRUE(s.score.mitchellNsTotals.empty());
    EXPECT_TRUE(s.score.mitchellEwTotals.empty());
    EXPECT_EQ(s.score.seriesTop, 0);
    EXPECT_EQ(s.score.seriesImpAverage, 0);
    // Vulnerability is not touched by the reset.
    EXPECT_TRUE(s.score.rubber.gameNS);
    EXPECT_TRUE(s.score.rubber.gameEW);

    s.settings.language = Language::Italian;
    ShowRubberScores(s);
    EXPECT_EQ(s.score.summary.title, "Riepilogo rubber");
    // Both sides now have a game, so each column reads vulnerable in Italian, and the other side's
    // label changes too.
    EXPECT_EQ(s.score.summary.text[0], "   N-S\r\n in zona    \r\n\r\n0\r\n");
    EXPECT_EQ(s.score.summary.text[1], "   E-O\r\n in zona    \r\n\r\n0\r\n");
    EXPECT_EQ(t.view.modals.back().first, ModalWindow::RubberSummary);
}

TEST_F(ScoreDealTest, ComparisonBranchesAreCalledWhenGiven) {
    s.settings.mitchellMode = true;
    // A comparison mode that returns true takes over the rest of the scoring: the deal is not
    // logged and the running score is left untouched. 4 spades by East gives North-South -420.
    struct Probe : ScoringMode {
        mutable int calls = 0;
        bool rubber() const override { return false; }
        bool scoreDeal(Session&, DealScore& d) const override {
            ++calls;
            EXPECT_EQ(d.nsScore, -420);
            EXPECT_EQ(d.ewColumn, "420");
            return true;
        }
    } probe;
    const int& calls = probe.calls;
    s.scoringModes.pairs = &probe;
    Play(4, 1, East, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.games.empty());
    EXPECT_EQ(s.score.runningScore, 0);
    // Without a comparison the deal is logged alone and the common steps run.
    s.scoringModes.pairs = &TableAloneScoring();
    Play(4, 1, East, 10);
    EXPECT_EQ(log.games.size(), 1u);
    EXPECT_EQ(s.score.runningScore, -420);
}
