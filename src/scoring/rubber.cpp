/*
 * Keeps the rubber score from deal to deal. AddToRubber posts a scored deal: its bonus goes above
 * the line and its trick points below. It then spots a game or the rubber, adds the rubber bonus
 * to the deal's score and writes the running commentary into the summary window.
 * AppendRubberColumns must follow, with the entry AddToRubber returned, to write the deal's four
 * sheet columns and the ScoreRubber tag. Part scores below the line live in the Game; the above
 * totals and the two game flags live in the book's RubberScore. ResetScoreBook clears the totals
 * but keeps the games.
 */
#include "scoring/rubber.h"

#include "model/game.h"
#include "model/numbers.h"
#include "model/words.h"
#include "scoring/score_book.h"
#include "scoring/score_deal.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

// Picks the vulnerable or not-vulnerable word for a side's column head, from whether that side
// holds a game.
const std::string& SideWord(Language lang, bool vulnerable) {
    const Words& w = WordsFor(lang);
    return vulnerable ? w.vulnerableText : w.notVulnerableText;
}

}  // namespace

void FillSummaryColumns(SummaryWindow& w, const RubberScore& r, const Game& g, Language lang) {
    auto& box = w.text;
    box[0] += std::string("   N-S") + kCrLf + SideWord(lang, r.gameNS) + kCrLf + kCrLf +
              std::to_string(r.aboveNS) + kCrLf;
    box[1] += std::string("   ") + ResultTextsFor(lang).ewLabel + kCrLf + SideWord(lang, r.gameEW) +
              kCrLf + kCrLf + std::to_string(r.aboveEW) + kCrLf;
    box[2] += std::to_string(g.rubberBelowNS) + kCrLf;
    box[3] += std::to_string(g.rubberBelowEW) + kCrLf;
}

std::string RubberScoreTag(const RubberScore& r, const Game& g) {
    return "NS " + std::to_string(r.aboveNS) + "/" + std::to_string(g.rubberBelowNS) + " EW " +
           std::to_string(r.aboveEW) + "/" + std::to_string(g.rubberBelowEW);
}

RubberEntry AddToRubber(ScoreBook& b, Game& g, Language lang, DealScore& d) {
    RubberEntry e;
    // A passed-out deal posts nothing and returns an entry with both bonuses zero.
    if (d.passedOut) return e;
    RubberScore& r = b.rubber;
    const ResultTexts& t = *d.texts;
    auto& top = b.summary.text[4];
    int rubberBonus = 0;
    top += "  " + std::to_string(d.bonusPoints) + "\t" + t.aboveLine + kCrLf;
    top += "  " + std::to_string(d.trickPoints) + "\t" + t.belowLine + kCrLf;
    bool ns = d.nsDeclared;
    int& aboveS = ns ? r.aboveNS : r.aboveEW;
    int& aboveO = ns ? r.aboveEW : r.aboveNS;
    int& belowS = ns ? g.rubberBelowNS : g.rubberBelowEW;
    // Games and the rubber go by the rubber's vulnerability, whatever the deal
    // was played at; the deal keeps its own.
    bool& gameS = ns ? r.gameNS : r.gameEW;
    const bool gameO = ns ? r.gameEW : r.gameNS;
    // A negative bonus is a penalty, credited to the defenders: a bonus of -500 adds 500 to the
    // other side's above total.
    if (d.bonusPoints > 0)
        aboveS += d.bonusPoints;
    else
        aboveO -= d.bonusPoints;
    belowS += d.trickPoints;
    // A game is 100 or more below the line, e.g. 60 and then 40. Both sides' part scores then move
    // above the line and restart at 0, so the loser's part score does not carry into the next
    // game.
    if (belowS >= 100) {
        if (!gameS) {
            top += std::string(t.game) + kCrLf;
            top += std::string(gameO ? t.nextVulAll : ns ? t.nextVulNS : t.nextVulEW) + kCrLf;
            gameS = true;
        } else {
            top += std::string(t.rubber) + kCrLf;
            // 500 when the other side also holds a game, 700 when it does not. The bonus is also
            // added to d.dealScore so that the deal's reported score includes it.
            rubberBonus = gameO ? 500 : 700;
            const char* bonusText =
                ns ? (gameO ? t.bonus500NS : t.bonus700NS) : (gameO ? t.bonus500EW : t.bonus700EW);
            top += std::string(bonusText) + kCrLf + t.nextVulNone + kCrLf;
            aboveS += rubberBonus;
            d.dealScore += rubberBonus;
            // With both games cleared, the next rubber deal is dealt with nobody vulnerable.
            r.gameNS = r.gameEW = false;
        }
        r.aboveNS += g.rubberBelowNS;
        r.aboveEW += g.rubberBelowEW;
        g.rubberBelowNS = g.rubberBelowEW = 0;
    }
    FillSummaryColumns(b.summary, r, g, lang);
    (ns ? e.bonusNS : e.bonusEW) = d.bonusPoints + rubberBonus;
    return e;
}

void AppendRubberColumns(ScoreBook& b, Game& g, Language lang, const DealScore& d, RubberEntry e) {
    b.headings = RubberHeadings(lang);

    int bonusNS = e.bonusNS, bonusEW = e.bonusEW;
    int belowNS = 0, belowEW = 0;
    // Only the declaring side gets trick points below the line; the other side's below column is
    // 0.
    if (!d.passedOut) (d.nsDeclared ? belowNS : belowEW) = d.trickPoints;
    // A penalty is shown in the defenders' above column.
    if (bonusNS < 0) {
        bonusEW = -bonusNS;
        bonusNS = 0;
    } else if (bonusEW < 0) {
        bonusNS = -bonusEW;
        bonusEW = 0;
    }
    // Each of the four numbers is fitted to ten characters, the spacing that RubberHeadings gives
    // the rubber headings.
    for (int v : {bonusNS, belowNS, bonusEW, belowEW}) b.sheet += Fit(FormatNumber(v, "#####"), 10);

    g.tags.pbnRoom.clear();
    g.tags.pbnScoreRubber = RubberScoreTag(b.rubber, g);
}

void FillRubberSummary(SummaryWindow& w, const RubberScore& r, const Game& g, Language lang) {
    w.title = ResultTextsFor(lang).rubberSummaryTitle;
    for (auto& box : w.text) box.clear();
    FillSummaryColumns(w, r, g, lang);
}

void DealAtRubberVulnerability(Game& g, const RubberScore& r) {
    // The array alternates between the two sides seat by seat, so both partners of a side share
    // that side's vulnerability.
    g.seatNotVulnerable = {!r.gameNS, !r.gameEW, !r.gameNS, !r.gameEW};
}

// The game flags stay, so the next deal keeps the rubber's vulnerability even though every total
// is back to 0.
void ResetScoreBook(ScoreBook& b, Game& g) {
    // The totals go; the games, the sides' vulnerability, stay.
    b.rubber.aboveNS = b.rubber.aboveEW = 0;
    g.rubberBelowNS = g.rubberBelowEW = 0;
    b.runningScore = 0;
    b.boardsPlayed = 0;
    // Every pairs total, so no table keeps an old total after a reset.
    b.mitchellNsTotals.clear();
    b.mitchellEwTotals.clear();
    b.seriesTop = 0;
    b.seriesImpAverage = 0;
}

}  // namespace quorv
