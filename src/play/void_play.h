// Following when void (ruff or discard), the defenders' signals: the signal
// card in third hand and the reading of a defender's third-hand card.
#pragma once

#include "model/types.h"

namespace quorv {

struct Session;

namespace play {

struct Discard {
    bool found = false;
    SuitIndex suit = -1;
    int position = -1;
};

// suit: the suit led on entry; the chosen card's suit on return.
void PlayWhenVoid(Session& s, SuitIndex& suit, int& position);
Discard FindLoserDiscard(Session& s, SuitIndex suitLed, float reduction = 1.0f);
Discard FindHalfLoserDiscard(Session& s, SuitIndex suitLed);
Discard FindLongSuitDiscard(Session& s);
Discard FindSignalDiscard(Session& s);
// The first side suit with a tenace over the dummy on the right, -1 none.
SuitIndex TenaceSuit(Session& s, SuitIndex skip);

int ChooseDefenderSignalCard(Session& s, SuitIndex suit);
void ReadSignal(Session& s);

}  // namespace play
}  // namespace quorv
