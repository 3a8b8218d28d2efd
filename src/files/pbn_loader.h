// Loading one game of the PBN file in hand into the game model.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/pbn_reader.h"
#include "model/game.h"

namespace quorv {

// The loader's messages in one language.
struct LoaderTexts {
    const char* noDealer;
    const char* notEnoughCards;
    const char* noDeal;
    const char* notForDuplicate;
    // The faults of an [Auction] or [Play] section, each followed by what was read.
    const char* invalidCall;
    const char* callAfterTheEnd;
    const char* callNotLegal;
    const char* moreThanFourCards;
    const char* invalidCard;
    const char* cardNotLegal;
    // A game clicked whose bytes are no longer those listed.
    const char* fileChanged;
};
const LoaderTexts& LoaderTextsFor(Language lang);
// A game clicked whose file cannot be read: the file and why (the errno of
// the failure), in the words of the language.
std::string CannotReadMessage(Language lang, const std::string& file, int error);

// A game read from the file, kept apart from the game state until accepted.
struct ParsedGame {
    std::array<std::optional<std::string>, 4> playerNames;
    std::optional<std::string> event, site, date, round, board;
    std::optional<std::string> contract, result, score, scoreImp, scoreRubber, scorePercentage;
    Seat firstCallerTag = NoSeat;                   // [Dealer]
    std::optional<std::array<bool, 2>> vulnerable;  // NS, EW
    bool dealRead = false;                          // a [Deal] tag was met
    bool dealOk = false;                            // ... and its four hands were accepted
    Seat dealSeat = NoSeat;
    HandTable hands{};
    std::array<std::array<int, 4>, 4> lengths{};
    Seat declarer = NoSeat;
    bool playFlag = true;
    Seat auctionSeat = NoSeat;
    std::vector<std::pair<Seat, Call>> calls;
    Seat openingLeader = NoSeat;
    // Per trick line, the card of each position from the opening leader
    // (Card::None() for a seat without a card).
    std::vector<std::array<Card, 4>> playLines;
    std::string annotation;
    std::string text;
    std::vector<std::string> messages;
    bool fatal = false;  // the load ends without a deal
};

// Reads the game that starts at line `start` of the store; changes nothing. A
// [Deal] value without its first seat takes `pendingDealer` when there is one.
// The Deal, Dealer and Vulnerable tags the game leaves out are taken from its
// list row when one is given.
ParsedGame ParseGame(const PbnLineStore& store, int start, Language lang,
                     Seat pendingDealer = NoSeat, const GameListEntry* row = nullptr);
// The game of a row of the list: read from the store's lines, or from the
// file again for a store left by ReadGameList, refused (fatal, with the
// message that the file changed) when the file's name no longer names the
// file listed or its bytes are not those listed, and (fatal, naming the file
// and the system's reason) when it cannot be read. A "#" deal takes the deal
// the row found before the game.
ParsedGame ParseListedGame(const PbnLineStore& store, const GameListEntry& row, Language lang,
                           Seat pendingDealer = NoSeat);

// The play lines kept up to the first card that is not held or not legal; a
// message for that card.
struct CheckedPlay {
    std::vector<std::array<Card, 4>> lines;
    std::string error;
};
CheckedPlay CheckPlay(const ParsedGame& p, StrainCode trumpStrain,
                      Language lang = Language::English);

// Every CR removed, every LF made CR LF.
std::string NormaliseLineEnds(std::string_view text);

// Makes an accepted game the game in hand: its hands, tags, contract and
// auction, and its opening leader. The play follows with TakePlayLines once
// CheckPlay has kept what can be played.
void TakeParsedGame(Game& g, const ParsedGame& p, Language lang);
// The checked play lines as the tricks of the game in hand, from its opening leader.
void TakePlayLines(Game& g, const std::vector<std::array<Card, 4>>& lines);

}  // namespace quorv
