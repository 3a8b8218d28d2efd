// The scoring modes of the play options: rubber, teams (the table compared
// with a closed room) and pairs (compared with the other tables of the board).
// The settings keep the choice as the three switches the settings file stores;
// the flow asks the mode, never the switches.
#pragma once

namespace quorv {

struct Session;
struct Settings;
struct DealScore;
struct ScoringModes;

enum class ScoringKind { Rubber, Teams, Pairs };

// The mode the settings' switches choose (they hold exactly one on).
ScoringKind ScoringKindOf(const Settings& st);

class ScoringMode {
  public:
    virtual ~ScoringMode() = default;
    // Rubber: a rubber's bonuses and part scores, and the summary's pause at
    // the end. Otherwise every deal is a board, vulnerable by its number.
    virtual bool rubber() const = 0;
    // The mode's part of ScoreDeal, after the sheet line's start: true when it
    // finished the deal itself (running score, sheet end and sound included),
    // false when the common end of ScoreDeal follows.
    virtual bool scoreDeal(Session& s, DealScore& d) const = 0;
};

// The program's modes.
const ScoringMode& RubberScoring();
const ScoringMode& TeamsScoring();
const ScoringMode& PairsScoring();
// A board logged alone, compared with no other table: the common frame of
// the teams and pairs modes without their comparisons.
const ScoringMode& TableAloneScoring();
// The three above, as Session() wires them.
ScoringModes ProgramScoringModes();

// The mode the session's settings choose.
const ScoringMode& ScoringModeOf(const Session& s);

}  // namespace quorv
