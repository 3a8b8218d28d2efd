// The PBN viewer: the stored auction and play of a loaded game replayed on the
// table, with the pauses and Step waits of a real deal, and the replay of the
// play from a chosen trick.
#pragma once

#include <optional>
#include <string>

#include "model/types.h"

namespace quorv {

struct Session;

// The auction replay that Bid hands over to while the viewer is on: the
// stored calls one by one, then the contract of the game's tags.
void ViewAuction(Session& s);

// The play replay from trick `fromTrick` (1..13): the tricks before it laid
// out at once, the rest card by card, then the stored result. The caller has
// laid the deal out and cleared playStopped. True when it ran to its end (or
// found no play to show); false when a nested deal, redeal, load or replay
// took over.
bool ViewPlay(Session& s, int fromTrick);

// The command View play from trick N: nothing while the viewer is off.
void ViewPlayFromTrick(Session& s);
// The first trick to replay for an answer to its question; nothing when the
// answer ends the command.
std::optional<int> FirstTrickFromAnswer(const std::optional<std::string>& answer);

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

}  // namespace quorv
