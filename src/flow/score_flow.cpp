#include "flow/score_flow.h"

#include <string>

#include "flow/pacing.h"
#include "flow/scoring_mode.h"
#include "flow/session.h"
#include "model/helpers.h"
#include "model/numbers.h"
#include "scoring/rubber.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

bool SpeechOn(Session& s) { return s.view->hasWaveOut() && s.settings.speechOn; }

}  // namespace

void LogScoredTable(Session& s, const DealScore& d) {
    TagScoredTable(s.game, d);
    s.log->appendDeal(s);
}

void FinishScoreDeal(Session& s, const DealScore& d) {
    Game& g = s.game;
    ScoreBook& b = s.score;
    const RunMark run = RunMark::Of(s.run);
    bool plus;
    if (g.humanSeatPlusOne > 0) {
        Seat h = g.humanSeat();
        plus = h == g.declarerSeat || h == PartnerOf(g.declarerSeat);
    } else {
        plus = !(g.declarerSeat == East || g.declarerSeat == West);
    }
    b.runningScore += static_cast<float>(plus ? d.dealScore : -d.dealScore);
    std::string running = NumberText(b.runningScore);
    SetStatus(s.table, PanelScore, running);
    b.sheet += Fit(running, 6) + kCrLf;
    // The rubber summary's pause, taken once the deal's line is whole: a deal
    // started during it finds this one scored and logged with its own hands.
    if (ScoringModeOf(s).rubber()) {
        Delay(s, 0.2);
        if (run.stale(s.run)) return;
    }
    if (s.settings.showScoreSummary) {
        if (g.bid.phase != BiddingPhase::NotOpened)
            s.view->showSideWindow(SideWindow::PlayedCards, 13);
        s.view->showSideWindow(SideWindow::Auction, -1);  // the whole record
        s.view->showScoreSheet(b);
        Delay(s, 0.1);
        if (run.stale(s.run)) return;  // the new deal's contract and commands stand
    } else {
        EnableDealCommand(s.commands);
        EnableConditionedCommands(s.commands);
    }
    if (SpeechOn(s)) s.view->effect("suono4");
    g.contractText = d.savedContractText;
    s.view->tableChanged();
}

void ScoreRubber(Session& s, DealScore& d) {
    Game& g = s.game;
    // A game or rubber won moves the rubber's vulnerability on; the deal, its
    // log and a later Save PBN keep the one it was played at.
    const RubberEntry e = AddToRubber(s.score, g, s.language(), d);
    if (!d.passedOut) s.view->showModal(ModalWindow::RubberSummary, s.score.summary.joined());
    AppendRubberColumns(s.score, g, s.language(), d, e);
    LogScoredTable(s, d);
}

void ShowRubberScores(Session& s) {
    FillRubberSummary(s.score.summary, s.score.rubber, s.game, s.language());
    s.view->showModal(ModalWindow::RubberSummary, s.score.summary.joined());
}

void ResetScore(Session& s) {
    ResetScoreBook(s.score, s.game);
    SetStatus(s.table, PanelScore, "0");
    s.view->tableChanged();
}

void ResetPairsSeries(Session& s) {
    ScoreBook& b = s.score;
    b.runningScore = 0;
    b.boardsPlayed = 0;
    b.mitchellNsTotals.clear();
    b.mitchellEwTotals.clear();
    b.seriesTop = 0;
    b.seriesImpAverage = 0;
    SetStatus(s.table, PanelScore, "0");
    s.view->tableChanged();
}

void StartNewScoreSheet(ScoreBook& b) {
    b.sheet.clear();
    ++b.sheetNumber;
    b.headings.clear();
    b.caption.clear();
}

void ScoreDeal(Session& s) {
    Game& g = s.game;
    ScoreBook& b = s.score;
    Language lang = s.language();
    g.tags.pbnScoreRubber.clear();
    g.tags.pbnScoreImp.clear();
    g.tags.pbnScorePercentage.clear();
    g.tags.pbnScore.clear();
    // Room and table belong to the comparison that sets them, never to a later deal.
    g.tags.pbnRoom.clear();
    g.tags.pbnTable.clear();
    std::string saved = g.contractText;
    const RunMark run = RunMark::Of(s.run);

    const ResultTexts& t = ResultTextsFor(lang);
    b.summary.title = t.rubberSummaryTitle;
    for (auto& box : b.summary.text) box.clear();
    b.caption.clear();

    std::string lineStart = SheetLineStart(g, lang);
    DealScore d = ScoreContract(g, lang, ScoringModeOf(s).rubber());
    d.savedContractText = saved;
    if (d.passedOut) {
        b.sheet += lineStart + Fit(t.passedOut, 22);
    } else {
        if (SpeechOn(s)) {
            for (const std::string& w : SpokenResult(lang, g, d.overUnder)) {
                if (w.empty()) {
                    Delay(s, 0.5);
                    // A new deal came: nothing of this one is scored or logged over it.
                    if (run.stale(s.run)) return;
                } else {
                    s.view->say(w, lang);
                }
            }
        }
        d.resultSentence = ResultSentence(lang, g, d.overUnder);
        b.summary.text[4] += d.resultSentence;
        d.contractResultText = ContractResultText(lang, g, d.overUnder, d.dealScore);
        b.sheet += lineStart + Fit(d.contractResultText, 15) + Fit(d.declarerName, 7);
    }

    // The mode of the moment: the play options may have changed during the pauses.
    if (ScoringModeOf(s).scoreDeal(s, d)) return;
    FinishScoreDeal(s, d);
}

}  // namespace quorv
