/*
 * Implements the scoring modes as stateless objects: rubber hands the deal to ScoreRubber, teams
 * and pairs hand it to their own scorers, and the lone-table mode logs the board under the common
 * headings. Each mode is one function-local static, so the references handed out stay valid for
 * the whole run. ScoringModeOf maps the settings' switches to a kind and returns the session's
 * wired pointer for that kind, so a session can hold modes other than the program's own.
 */
#include "flow/scoring_mode.h"

#include "flow/pairs_scoring.h"
#include "flow/score_flow.h"
#include "flow/session.h"
#include "flow/teams_scoring.h"

namespace quorv {

namespace {

class Rubber : public ScoringMode {
  public:
    bool rubber() const override { return true; }
    // False: the common end of ScoreDeal follows the rubber branch.
    bool scoreDeal(Session& s, DealScore& d) const override {
        ScoreRubber(s, d);
        return false;
    }
};

class Teams : public ScoringMode {
  public:
    bool rubber() const override { return false; }
    bool scoreDeal(Session& s, DealScore& d) const override { return ScoreTeams(s, d); }
};

class Pairs : public ScoringMode {
  public:
    bool rubber() const override { return false; }
    bool scoreDeal(Session& s, DealScore& d) const override { return ScorePairs(s, d); }
};

class TableAlone : public ScoringMode {
  public:
    bool rubber() const override { return false; }
    bool scoreDeal(Session& s, DealScore& d) const override {
        // Clears the closed-room tag and takes the common headings in the session's language
        // before logging.
        s.game.tags.pbnRoom.clear();
        s.score.headings = CommonHeadings(s.language());
        LogScoredTable(s, d);
        return false;
    }
};

}  // namespace

// Pairs wins when both switches are on; with neither on, the choice is rubber.
ScoringKind ScoringKindOf(const Settings& st) {
    return st.mitchellMode    ? ScoringKind::Pairs
           : st.duplicateMode ? ScoringKind::Teams
                              : ScoringKind::Rubber;
}

const ScoringMode& RubberScoring() {
    static const Rubber mode;
    return mode;
}

const ScoringMode& TeamsScoring() {
    static const Teams mode;
    return mode;
}

const ScoringMode& PairsScoring() {
    static const Pairs mode;
    return mode;
}

const ScoringMode& TableAloneScoring() {
    static const TableAlone mode;
    return mode;
}

ScoringModes ProgramScoringModes() { return {&RubberScoring(), &TeamsScoring(), &PairsScoring()}; }

const ScoringMode& ScoringModeOf(const Session& s) {
    switch (ScoringKindOf(s.settings)) {
        case ScoringKind::Pairs:
            return *s.scoringModes.pairs;
        case ScoringKind::Teams:
            return *s.scoringModes.teams;
        case ScoringKind::Rubber:
            break;
    }
    return *s.scoringModes.rubber;
}

}  // namespace quorv
