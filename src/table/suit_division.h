// The odds of the divisions of each suit between the two opponents, offered
// to the human about to lead for the declaring side.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Game;

// Appends the division lines of one suit to `report`: for k = 0 to n \ 2 the
// chance that LHO holds k and RHO n - k, the reverse, and the two together, in
// per cent. The odds are hypergeometric over the places the opponents have
// left (14 - trickNumber cards each, less the cards they hold for sure in the
// other suits); divisions outside the opponents' bounds are struck out and the
// rest scaled back to the total.
void SuitDivisionOdds(int trickNumber, std::string& report, int lhoFixedCards, int rhoFixedCards,
                      int missingCards, int lhoMin, int lhoMax, int rhoMin, int rhoMax);

// Fills the play engine's partnershipSuitLength and opponentsSuitLength for
// the four suits, seen from currentSeat and its partner.
void FillSideSuitLengths(Game& g);

// The whole report for the seat to play, from the tables FillSideSuitLengths
// filled: a header per suit with the cards missing and its lines.
std::string SuitDivisionReport(const Game& g, Language lang);
// The window's caption for the seat to play.
std::string SuitDivisionCaption(Language lang, Seat seat);

}  // namespace quorv
