// The PBN viewer's texts and arithmetic on plain values: the no-game message,
// the first trick asked for and the result caption of the stored tags. The
// replays themselves are flow/pbn_viewer.h.
#pragma once

#include <optional>
#include <string>

#include "model/types.h"

namespace quorv {

struct Game;

// The first trick to replay for an answer to its question; nothing when the
// answer ends the command.
std::optional<int> FirstTrickFromAnswer(const std::optional<std::string>& answer);

// The question of View play from trick N and its prompt.
const char* HandNumberQuestion(Language lang);
const char* HandNumberPrompt(Language lang);

// "no game in memory": for the auction replay or for the play replay.
std::string NoGameMessage(Language lang, bool play);

// What the result caption is made of: the loaded game's tags.
struct StoredResult {
    std::string contractText;
    std::string result;  // [Result]
    std::string score, scoreImp, scoreRubber, scorePercentage;
    Seat declarer = South;
    bool nsVulnerable = false;
    bool ewVulnerable = false;
};
// The over- or undertricks of the stored result (a fraction when the score
// fits no whole number of tricks).
double StoredOver(const StoredResult& r);
// " result: 4S+1  score: NS 650 " and so on.
std::string ResultCaption(const StoredResult& r, Language lang);
// The loaded game's tags as a StoredResult.
StoredResult StoredResultOf(const Game& g);

}  // namespace quorv
