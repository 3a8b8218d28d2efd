// What the bidding, competitive and play engines are handed: the game they
// decide for, the general generator and the few options they read.
#pragma once

#include <array>
#include <string>

#include "model/game.h"
#include "model/helpers.h"
#include "model/play_state.h"
#include "model/random.h"
#include "model/types.h"

namespace quorv {

// The options an engine reads, copied from the settings by the flow before
// each question.
struct EngineOptions {
    bool rubberMode = true;                 // rubber scoring: a part score carries over
    Language language = Language::English;  // of the explanation texts
    // The carding and GIB choice of each team column (the settings' columns).
    std::array<SidePlayOptions, 4> columns{};
};

// Belongs here only what an engine routine reads or writes: the Game (the
// deal, the auction, the play and the engines' own state, including the
// explanation text and the rule that decided), the general generator and the
// options above. Nothing of the window, the run, the files or the score:
// asking an engine on a copy is a context over a copied Game and Rng.
struct EngineContext {
    Game& game;
    Rng& rng;
    EngineOptions options;

    Language language() const { return options.language; }
};

// The explanation of the engine's decision into Game::commentText, in the
// language of the options (the fall-backs of SetComment(Game&, ...)).
inline void SetComment(EngineContext& c, std::string& it, std::string& fr, std::string& en) {
    SetComment(c.game, c.language(), it, fr, en);
}
inline void SetComment(EngineContext& c, std::string it, std::string fr, std::string en) {
    SetComment(c.game, c.language(), it, fr, en);
}
inline void SetCommentItEn(EngineContext& c, std::string& it, std::string& en) {
    SetCommentItEn(c.game, c.language(), it, en);
}

}  // namespace quorv
