// Everything one running program holds: the game, the settings, the services.
#pragma once

#include <functional>
#include <string>

#include "files/pbn_files.h"
#include "files/pbn_save.h"
#include "flow/card_input.h"
#include "flow/commands.h"
#include "flow/engines.h"
#include "flow/gib_link_state.h"
#include "flow/run_state.h"
#include "flow/view.h"
#include "model/game.h"
#include "model/hand_editor.h"
#include "model/last_deal.h"
#include "model/paths.h"
#include "model/random.h"
#include "model/words.h"
#include "scoring/score_book.h"
#include "settings/settings.h"
#include "table/bidding_box.h"
#include "table/table_geometry.h"
#include "table/table_holder.h"
#include "table/table_ids.h"

namespace quorv {

class ScoringMode;  // flow/scoring_mode.h
struct TableModel;  // table/table_model.h: the window and the table layer read it

// The session's scoring modes, one per kind of the play options; Session()
// wires the program's own, a test may put its own in their place.
struct ScoringModes {
    const ScoringMode* rubber = nullptr;
    const ScoringMode* teams = nullptr;
    const ScoringMode* pairs = nullptr;
};

struct Session {
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Game game;
    RunState run;  // stop flags, run tokens, waits: shared with the window
    Settings settings;
    RandomTable randomTable;
    Rng rng;  // the general generator: every draw other than the deal table

    TableHolder tableHeld;  // always one, from Session() on
    // What the table shows. The loops write it through the table layer's
    // functions (table/window_bar.h, table/table_controls.h, ...), so a change
    // of the model recompiles none of them.
    TableModel& table;
    TableGeometry geometry;
    CommandStates commands;
    Paths paths;
    HeldDeal heldDeal;       // the deal made current last, and whether hand.hnd holds it
    View* view = &NoView();  // never null: the window, a test's view or NoView()
    GameLog* log = &NoLog();
    Engines engines = DefaultEngines();
    ScoreBook score;            // running score, rubber, score sheet
    ScoringModes scoringModes;  // wired by Session()
    PbnFiles pbn;               // the PBN file in hand and its game list
    PbnSaveTags saveTags;       // the Save PBN dialog's values, kept for the run
    BiddingBoxModel biddingBox;
    CardInput cardInput;
    HandEditor editor;  // edit and modify modes
    GibLink gib;        // the console GIB runs in and the state of its requests
    // The suit-division window of the last press: its caption and report.
    struct {
        std::string caption;
        std::string text;
    } suitDivision;
    // The table display's layout operations, wired by the application; empty
    // in headless runs, where nothing is drawn.
    std::function<void(Session&)> redrawTable;
    std::function<void(Session&, Seat, SuitIndex)> layoutHandInPlay;

    Language language() const { return settings.language; }
    const Words& words() const { return WordsFor(settings.language); }
    View& ui() { return *view; }
};

}  // namespace quorv
