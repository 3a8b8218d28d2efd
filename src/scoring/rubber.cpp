#include "scoring/rubber.h"

#include "flow/session.h"
#include "model/helpers.h"
#include "model/numbers.h"
#include "scoring/score_deal.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

void SetSideVulnerable(Game& g, bool ns, bool vulnerable) {
    Seat a = ns ? North : East;
    g.seatNotVulnerable[a] = !vulnerable;
    g.seatNotVulnerable[PartnerOf(a)] = !vulnerable;
}

const std::string& SideWord(Language lang, bool vulnerable) {
    const Words& w = WordsFor(lang);
    return vulnerable ? w.vulnerableText : w.notVulnerableText;
}

// The four lower areas of the summary window from the totals of the moment.
void FillSummaryColumns(Session& s) {
    Language lang = s.language();
    const Game& g = s.game;
    const RubberScore& r = s.score.rubber;
    auto& box = s.score.summary.text;
    box[0] += std::string("   N-S") + kCrLf + SideWord(lang, !g.seatNotVulnerable[North]) + kCrLf +
              kCrLf + std::to_string(r.aboveNS) + kCrLf;
    box[1] += std::string("   ") + ResultTextsFor(lang).ewLabel + kCrLf +
              SideWord(lang, !g.seatNotVulnerable[East]) + kCrLf + kCrLf +
              std::to_string(r.aboveEW) + kCrLf;
    box[2] += std::to_string(g.rubberBelowNS) + kCrLf;
    box[3] += std::to_string(g.rubberBelowEW) + kCrLf;
}

}  // namespace

std::string RubberScoreTag(const Session& s) {
    const RubberScore& r = s.score.rubber;
    const Game& g = s.game;
    return "NS " + std::to_string(r.aboveNS) + "/" + std::to_string(g.rubberBelowNS) + " EW " +
           std::to_string(r.aboveEW) + "/" + std::to_string(g.rubberBelowEW);
}

void ScoreRubber(Session& s, DealScore& d) {
    Game& g = s.game;
    // A game or rubber won changes the vulnerability for the next deal; the
    // log keeps the one this deal was scored at.
    const std::array<bool, 4> scoredAt = g.seatNotVulnerable;
    RubberScore& r = s.score.rubber;
    const ResultTexts& t = *d.texts;
    auto& top = s.score.summary.text[4];
    int bonusNS = 0, bonusEW = 0, rubberBonus = 0;
    if (!d.passedOut) {
        top += "  " + std::to_string(d.bonusPoints) + "\t" + t.aboveLine + kCrLf;
        top += "  " + std::to_string(d.trickPoints) + "\t" + t.belowLine + kCrLf;
        bool ns = d.nsDeclared;
        int& aboveS = ns ? r.aboveNS : r.aboveEW;
        int& aboveO = ns ? r.aboveEW : r.aboveNS;
        int& belowS = ns ? g.rubberBelowNS : g.rubberBelowEW;
        if (d.bonusPoints > 0)
            aboveS += d.bonusPoints;
        else
            aboveO -= d.bonusPoints;
        belowS += d.trickPoints;
        if (belowS >= 100) {
            bool sVul = ns ? !g.seatNotVulnerable[North] : !g.seatNotVulnerable[East];
            bool oVul = ns ? !g.seatNotVulnerable[East] : !g.seatNotVulnerable[North];
            if (!sVul) {
                top += std::string(t.game) + kCrLf;
                top += std::string(oVul ? t.nextVulAll : ns ? t.nextVulNS : t.nextVulEW) + kCrLf;
                SetSideVulnerable(g, ns, true);
            } else {
                top += std::string(t.rubber) + kCrLf;
                rubberBonus = oVul ? 500 : 700;
                const char* bonusText = ns ? (oVul ? t.bonus500NS : t.bonus700NS)
                                           : (oVul ? t.bonus500EW : t.bonus700EW);
                top += std::string(bonusText) + kCrLf + t.nextVulNone + kCrLf;
                aboveS += rubberBonus;
                d.dealScore += rubberBonus;
                SetSideVulnerable(g, true, false);
                SetSideVulnerable(g, false, false);
            }
            r.aboveNS += g.rubberBelowNS;
            r.aboveEW += g.rubberBelowEW;
            g.rubberBelowNS = g.rubberBelowEW = 0;
        }
        FillSummaryColumns(s);
        if (s.view) s.view->showModal(ModalWindow::RubberSummary, s.score.summary.joined());
        (ns ? bonusNS : bonusEW) = d.bonusPoints + rubberBonus;
    }
    s.score.headings = RubberHeadings(s.language());

    int belowNS = 0, belowEW = 0;
    if (!d.passedOut) (d.nsDeclared ? belowNS : belowEW) = d.trickPoints;
    // A penalty is shown in the defenders' above column.
    if (bonusNS < 0) {
        bonusEW = -bonusNS;
        bonusNS = 0;
    } else if (bonusEW < 0) {
        bonusNS = -bonusEW;
        bonusEW = 0;
    }
    for (int v : {bonusNS, belowNS, bonusEW, belowEW})
        s.score.sheet += Fit(FormatNumber(v, "#####"), 10);

    g.tags.pbnRoom.clear();
    g.tags.pbnScoreRubber = RubberScoreTag(s);
    const std::array<bool, 4> next = g.seatNotVulnerable;
    g.seatNotVulnerable = scoredAt;
    LogScoredTable(s, d);
    g.seatNotVulnerable = next;
}

void ShowRubberScores(Session& s) {
    SummaryWindow& w = s.score.summary;
    w.title = ResultTextsFor(s.language()).rubberSummaryTitle;
    for (auto& box : w.text) box.clear();
    FillSummaryColumns(s);
    if (s.view) s.view->showModal(ModalWindow::RubberSummary, w.joined());
}

void ResetScore(Session& s) {
    ScoreBook& b = s.score;
    b.rubber = RubberScore{};
    s.game.rubberBelowNS = s.game.rubberBelowEW = 0;
    b.runningScore = 0;
    b.boardsPlayed = 0;
    // Every pairs total, so no table keeps an old total after a reset.
    b.mitchellNsTotals.clear();
    b.mitchellEwTotals.clear();
    b.seriesTop = 0;
    b.seriesImpAverage = 0;
    s.table.status[PanelScore] = "0";
    if (s.view) s.view->tableChanged();
}

}  // namespace quorv
