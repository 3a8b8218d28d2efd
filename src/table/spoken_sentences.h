// The recorded words that make each spoken sentence: calls, the dealer, the
// dummy, the result of a deal; every word and effect the program can play.
#pragma once

#include <string>
#include <vector>

#include "model/types.h"

namespace quorv {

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
// The contract announced: its level and strain, doubled or redoubled, the
// declarer and the opening leader; in French the declarer, a pause, then the
// leader.
Sentence ContractSentence(Call contract, bool doubled, bool redoubled, Seat declarer,
                          Language lang);
// The spoken result of a played deal: the contract, then made, overtricks or
// down by `overUnder` (tricks above the contract, negative when down).
Sentence ResultSentence(Call contract, bool doubled, bool redoubled, Seat declarer, int overUnder,
                        Language lang);

// Every word the program can speak in a language: the words of every
// sentence above and of the other callers, and the language's seat names.
std::vector<std::string> SpokenWords(Language lang);
// The four sound effects.
std::vector<std::string> EffectNames();

}  // namespace quorv
