// The request file GIB reads (input.dat): the call request and the card
// request, as text. Every line ends with CR LF, one byte a character.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/game.h"
#include "model/types.h"

namespace quorv {

// "n", "e", "s", "w".
char GibSeatLetter(Seat seat);
// One blank and the seat's 13 cards of `hands`: spades to clubs, the suits
// separated by ".", ranks "a" "k" "q" "j" "t" "9".."2".
std::string GibHandLine(const Game& g, Seat seat);
// " (min max P; min max s; ... ; min max c )" of what the seat has shown.
std::string GibRangeText(const SeatInference& shown);
// A call from its codes: "P" (a repeated pass too), "X", "XX", or level digit
// and strain letter ("1s", "3n").
std::string GibCallText(Call c);

// The call request for `seat`: the seat, its hand, the first caller, "b" and
// every call recorded so far.
std::string GibBidRequest(const Game& g, Seat seat);

// The seat the card request is written for: currentSeat, or the declarer when
// the dummy is to play.
Seat GibCardRequestSeat(const Game& g);
// The card request for currentSeat: the request seat and its hand, a made-up
// auction in which the declarer bid the contract and everyone else passed,
// each with its shown ranges, then the play so far trick by trick.
std::string GibCardRequest(const Game& g);

// The path of the request file as GIB is told it on its argument line, which
// GIB splits at blanks: the absolute path, or "input.dat" when the path holds
// a blank and the file lies in GIB's working folder. Nothing when neither
// fits: the request cannot be made.
std::optional<std::string> GibRequestArgument(const std::filesystem::path& requestFile,
                                              const std::filesystem::path& workingFolder);

// Writes the whole request file anew, in a new file that takes the name's
// place. False when it could not be written whole, and when anything but a
// regular file stands at its name (a link, a FIFO, a folder), which is left
// as it is.
bool WriteGibRequest(const std::filesystem::path& file, const std::string& text);

}  // namespace quorv
