// Speaking and music through the view: a sentence of table/spoken_sentences.h
// said word by word, and the call of a seat spoken and shown beside it. The
// players themselves are the view's (`View::say`, `View::effect`, `View::startMusic`).
#pragma once

#include <functional>

#include "model/types.h"
#include "table/spoken_sentences.h"

namespace quorv {

struct Session;

// A wave device exists and speaking is on: the test every caller makes first.
bool SoundOn(Session& s);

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

}  // namespace quorv
