// The PBN text the program writes: tag lines, the deal string, the contract,
// the auction and play sections; and the file encodings.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/types.h"

namespace quorv {

struct Game;

// "[Name "value"]" with `"` and `\` escaped and CR and LF dropped from the value.
std::string PbnTagLine(std::string_view name, std::string_view value);
// Appends PbnTagLine(name, value) without a line end.
void AppendPbnTagText(std::string& out, std::string_view name, std::string_view value);
// Appends text and the files' CR LF line end.
void AppendPbnLine(std::string& out, std::string_view text);
// Appends PbnTagLine(name, value) as one line.
void AppendPbnTag(std::string& out, std::string_view name, std::string_view value);
// The seat letter N, E, S, W; "" for no seat.
std::string SeatLetter(Seat seat);
// The seat of a seat letter (N E S W, either case); NoSeat for any other character.
Seat SeatOfLetter(char c);
// The rank character of a card (A K Q J T 9 .. 2).
char RankLetter(RankIndex rank);
// "W:" and the four hands West, North, East, South.
std::string PbnDealString(const Game& g);
// The Vulnerable tag's value of the deal in hand: "None", "NS", "EW" or
// "All", from the vulnerability of North and East.
const char* VulnerableValue(const Game& g);
// "Pass" when no bid was made, else level, strain, X, XX.
std::string PbnContractText(const Game& g);
// The PBN token of a call: 1S, 3NT, Pass, X, XX; "" for no call.
std::string PbnCallToken(Call c);
// The lines of the Auction section (each token followed by a blank), the whole record.
std::vector<std::string> PbnAuctionLines(const Game& g);
// The same of calls given by their codes (strain, level code).
std::vector<std::string> PbnAuctionLines(const std::vector<std::pair<int, int>>& calls);
// The lines of the Play section, a "*" line when the play stopped within it.
std::vector<std::string> PbnPlayLines(const Game& g);
// The same of cards given per trick and seat (suit, rank; -1 none), led by `leader`.
std::vector<std::string> PbnPlayLines(Seat leader, const std::vector<std::pair<int, int>>& cards);

// The declaring side's tricks of a Result value: "10" is 10; "NS 10" and
// "NS10" are North-South's 10, the declaring side's when North or South
// declares and 13 less them when East or West does (and "EW" the other way);
// from 0 to 13. Blanks around the value are passed over.
double DeclarerTricks(std::string_view result, Seat declarer);

// UTF-8 to ISO-8859-1; a character it cannot hold becomes "?".
std::string Utf8ToLatin1(std::string_view text);
// Appends Utf8ToLatin1(text).
void AppendUtf8AsLatin1(std::string& out, std::string_view text);
// UTF-8 of a text that starts with a UTF-16 or UTF-32 byte-order mark; nothing
// for any other text.
std::optional<std::string> DecodeWideText(std::string_view bytes);
// A UTF-16 or UTF-32 text with its byte-order mark decoded; valid UTF-8 as it
// stands (a byte-order mark dropped); anything else read as Windows-1252.
std::string DecodeText(std::string_view bytes);
// Appends the bytes read as Windows-1252, as DecodeText reads a text that is
// not UTF-8.
void AppendWindows1252(std::string& out, std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

enum class TextDecoding { Utf8, Decoded, Cancelled };
// DecodeText a piece at a time, looking at `cancel` between the pieces: Utf8
// for valid UTF-8, left where it is (out empty); Decoded with the text in
// `out`; Cancelled, out empty, once `cancel` turned true. `onPiece`, when
// given, hears how far the work has come after each piece, from 0 to 1.
TextDecoding DecodeTextInPieces(std::string_view bytes, std::string& out,
                                const std::atomic<bool>* cancel, size_t piece = size_t{8} << 20,
                                const std::function<void(double)>& onPiece = {});

}  // namespace quorv
