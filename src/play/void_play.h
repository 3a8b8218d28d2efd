// Following when void (ruff or discard), the defenders' signals: the signal
// card in third hand and the reading of a defender's third-hand card.
#pragma once

#include "model/types.h"

namespace quorv {

struct EngineContext;

namespace play {

struct Discard {
    bool found = false;
    SuitIndex suit = -1;
    int position = -1;
};

// suit: the suit led on entry; the chosen card's suit on return.
void PlayWhenVoid(EngineContext& s, SuitIndex& suit, int& position);
Discard FindLoserDiscard(EngineContext& s, SuitIndex suitLed, float reduction = 1.0f);
Discard FindHalfLoserDiscard(EngineContext& s, SuitIndex suitLed);
Discard FindLongSuitDiscard(EngineContext& s);
Discard FindSignalDiscard(EngineContext& s);
// The first side suit with a tenace over the dummy on the right, -1 none.
SuitIndex TenaceSuit(EngineContext& s, SuitIndex skip);

int ChooseDefenderSignalCard(EngineContext& s, SuitIndex suit);
void ReadSignal(EngineContext& s);

}  // namespace play
}  // namespace quorv
