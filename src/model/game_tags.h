// The tags of the game in hand: loaded from a PBN game, set by the scoring for
// the log. Empty text = none.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/types.h"

namespace quorv {

// How a game loaded from a file names itself. A save of that game keeps these
// in place of the program's own tags; a tag the game lacks is left out.
struct FileGameIdentity {
    std::optional<std::string> event, site, date, round, board;
    std::array<std::optional<std::string>, 4> players;  // by seat
    // The other tags of the save dialog that the game gives, and its result.
    std::optional<std::string> competition{}, section{}, stage{}, table{}, room{}, homeTeam{},
        visitTeam{}, result{};
    // The contract and declarer the file gives the game: its Contract and
    // Declarer tags, else its auction's; empty and NoSeat where it gives none.
    std::string contract{};
    Seat declarer = NoSeat;
    // Its tags that the save dialog does not show, in file order: name, value.
    std::vector<std::pair<std::string, std::string>> otherTags{};
    // The calls (strain, level code) and the cards of the play (per trick
    // and seat: suit, rank; -1 none) it was loaded with, the seat of its
    // first call and its opening leader. While the game in hand holds no
    // other call or card, it is still the file's game, and a save writes
    // these. A play of the program's own forgets the cards: the trick
    // records then hold no card of the file's.
    std::vector<std::pair<int, int>> calls{};
    std::vector<std::pair<int, int>> cards{};
    Seat auctionSeat = NoSeat, openingLeader = NoSeat;
    // A new auction, contract or play was started on the deal: whatever it
    // bids or plays, the game in hand is no longer the file's, and neither
    // are its result and score.
    bool anew = false;
};

struct GameTags {
    std::array<std::string, 4> playerNames;  // by seat: North, East, South, West
    std::string pbnResult;
    std::string pbnScore;
    std::string pbnScoreImp;
    std::string pbnScoreRubber;
    std::string pbnScorePercentage;
    std::string pbnRoom;
    std::string pbnTable;
    // Set by loading a game; none for the program's own deals.
    std::optional<FileGameIdentity> fileGame;
};

}  // namespace quorv
