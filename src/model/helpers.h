// The explanation texts of the engines and the bidding phase they set.
#pragma once

#include <string>
#include <string_view>

#include "model/bidding_state.h"
#include "model/types.h"

namespace quorv {

struct Game;

// commentText := the text of the language in force. Fall-backs: an empty English
// text takes the Italian one; an empty French text the English one, then the
// Italian one. The fall-backs are written back into the arguments.
void SetComment(Game& g, Language lang, std::string& it, std::string& fr, std::string& en);
// The play engine's comments exist in Italian and English: French shows English.
void SetCommentItEn(Game& g, Language lang, std::string& it, std::string& en);
// A comment of the play engine's reasoning, written in Italian alone (what
// SetCommentItEn shows in every language for an empty English text): the
// pieces one after the other, in place, so the many a card writes cost no
// allocation.
void SetCommentTrace(Game& g, std::string_view a, std::string_view b = {}, std::string_view c = {});

// Sets the bidding phase; returns the phase set.
BiddingPhase SetBiddingPhase(Game& g, BiddingPhase phase);

}  // namespace quorv
