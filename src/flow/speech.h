// Spoken words and sound effects: which recorded words make each sentence,
// and the call of a seat spoken and shown beside it. The players themselves
// are the view's (`View::say`, `View::effect`, `View::startMusic`).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/types.h"

namespace quorv {

struct Session;

// A wave device exists and speaking is on: the test every caller makes first.
bool SoundOn(Session& s);

// The file name of the strain of a bid: "S0" (notrump) to "S4" (clubs), or
// "SS1" to "SS4" for a one-level suit bid in English (the singular).
std::string StrainWord(Call bid, Language lang);

// A sentence as recorded words; an empty word is a pause of half a second.
using Sentence = std::vector<std::string>;

Sentence CallSentence(Call c, Language lang);
// "dealer" and the dealer's name; in French the name comes first.
Sentence DealerSentence(Seat dealer, Language lang);
// "morto" and the dummy's name.
Sentence DummySentence(Seat dummy, Language lang);
// The spoken result of a played deal: the contract, then made, overtricks or
// down by `overUnder` (tricks above the contract, negative when down).
Sentence ResultSentence(Call contract, bool doubled, bool redoubled, Seat declarer, int overUnder,
                        Language lang);

// Speaks the words one after another; no test of the device or the setting.
// False when `stopped` turns true during one of the sentence's pauses: the
// rest is not said.
bool SaySentence(Session& s, const Sentence& words, const std::function<bool()>& stopped = {});

// Speaks the latest call of currentSeat (when sound is on) and shows its
// picture beside the seat (always). A seat without a call changes nothing.
// False when the run was stopped while the call was spoken: the picture is not shown.
bool ShowCall(Session& s, const std::function<bool()>& stopped = {});

// Background music: started only with a wave device and music on.
void StartMusic(Session& s);
void StopMusic(Session& s);

// Every word the program can speak in a language: the words of every
// sentence above and of the other callers, and the language's seat names.
std::vector<std::string> SpokenWords(Language lang);
// The four sound effects.
std::vector<std::string> EffectNames();

}  // namespace quorv
