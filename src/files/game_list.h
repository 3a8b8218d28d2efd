// The game list: the row and the record of each game of a PBN file, from its
// line store or read from the file a piece at a time, and a listed game read
// again as it was listed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/pbn_lines.h"
#include "model/result.h"
#include "model/types.h"

namespace quorv {

// The sides a Vulnerable value makes vulnerable ("None", "Love" and "-" none,
// "NS", "EW", "All" and "Both"); false, with nothing set, for any other value.
bool ReadVulnerableValue(std::string_view value, bool& ns, bool& ew);

// Sixteen cells in the game list's column order.
enum GameListColumn {
    ColN,
    ColRound,
    ColBoard,
    ColDeal,
    ColWest,
    ColNorth,
    ColEast,
    ColSouth,
    ColDeclarer,
    ColContract,
    ColResult,
    ColScore,
    ColScoreImp,
    ColScoreRubber,
    ColHome,
    ColVisit,
    kGameListColumns
};
using GameListRow = std::array<std::string, kGameListColumns>;

// The rows of a game list, their cells kept one after the other in blocks of
// text that never move: a row costs its text and a few bytes, whatever the
// number of rows, and a growing list copies nothing.
class GameRows {
  public:
    GameRows() = default;
    GameRows(GameRows&&) = default;
    GameRows& operator=(GameRows&&) = default;
    size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    void reserve(size_t rows) { starts_.reserve(rows); }
    void push_back(const GameListRow& row);
    // One cell; "" outside the list.
    std::string_view cell(size_t row, int column) const;
    // The row's cells, copied.
    GameListRow operator[](size_t row) const;
    friend bool operator==(const GameRows& a, const GameRows& b);

  private:
    struct FreeBlock {
        void operator()(char* p) const;
    };
    std::vector<std::unique_ptr<char, FreeBlock>> blocks_;  // every cell followed by a NUL
    char* next_ = nullptr;                                  // where the next row goes
    size_t room_ = 0;                                       // left in the last block
    std::vector<const char*> starts_;
};

// What the scoring and the loader need of each game.
struct GameListEntry {
    int startLine = 0;  // the game's first line in the store
    // For a store left by ReadGameList: the game's bytes in the file, from its
    // first line to the line end of the empty line that ends it, and their
    // fingerprint, which tells that they are still the bytes listed.
    uint64_t textStart = 0, textEnd = 0, textHash = 0;
    // For a game whose deal is "#": the nearest Deal value before it.
    std::string dealBefore;
    Seat declarer = North;  // the declarer seat used for the score's sign
    int score = 0;          // declaring side's score, rounded half to even
    std::string deal;       // the Deal value, the game's own or the one before it
    Seat dealer = NoSeat;   // the Dealer value in force for the game
    bool vulnerableKnown = false, vulnerableNS = false, vulnerableEW = false;
    std::string result;  // contract and over/undertricks in PBN letters (4S+1, 3NT-2, Pass)
    // The result as it is shown, in the letters of `lang` (6S-4 reads 6P-4 in
    // French and Italian) like the program's own results beside it.
    std::string resultIn(Language lang) const;
    // The game holds a result of its own: passed out, or a contract with its
    // own declarer and its own Result or Score. Without one, declarer, score
    // and result above are the game before's and no comparison may use them.
    bool hasResult = false;
    std::string scoreTableHead;
    std::vector<std::string> scoreTableRows;
};

struct GameList {
    GameRows rows;
    std::vector<GameListEntry> entries;
};

// One pass over the stored lines: a row and an entry per game. Changes no
// game state; each game is scored with its own vulnerability. A cancelled
// scan stops early with what it has. A block of lines makes a game when it
// holds a tag.
GameList ScanGames(const PbnLineStore& store, ReadProgress* progress = nullptr);

// How much of a file ReadGameList reads at a time.
inline constexpr size_t kGameListPieceBytes = size_t{256} << 10;

// Lists the games of a file as ScanGames lists them from a store filled by
// readFile, reading the file a piece at a time and keeping none of its text:
// `store` is left holding the file, each game read again when it is loaded
// (ReadListedGame). Fails, with both left empty, as readFile does, and tells
// `refused` why a file there was not read; progress is the part of the file
// read, and Cancel is heard inside a piece too.
Status ReadGameList(const std::filesystem::path& path, bool keepComments, PbnLineStore& store,
                    GameList& list, ReadProgress* progress = nullptr,
                    size_t pieceBytes = kGameListPieceBytes, FileRefusal* refused = nullptr);

// Why ReadGameList will not open `path` when something holds its name: the
// opener's refusal (a FIFO, a device or a folder, more than a store holds, an
// open refused), for ReadRefusalText. Nothing when it opens, or when nothing
// is there.
std::optional<FileRefusal> GameFileRefusal(const std::filesystem::path& path);

// A listed game read again: read; the file changed since it was listed (its
// name no longer names the file listed, which was replaced or removed, or
// the bytes are not those listed); or the reading failed.
enum class ListedGameRead { Read, Changed, Failed };
// The lines of a game of a listed store, from its first line to the empty
// line that ends it, decoded as the whole file was. `out` is left empty when
// the game is not read, and `error` then holds the errno of a failure.
ListedGameRead ReadListedGame(const PbnLineStore& store, const GameListEntry& game,
                              PbnLineStore& out, int* error = nullptr);

// False when the first megabyte of the file's text after the lines it opens
// with (empty lines, remarks, comments, however long) holds no tag on the
// lines the game list reads tags from: a file of another kind, not to be
// read on. True for an empty file or one that cannot be read.
bool StartsWithTagLine(const std::filesystem::path& path);

}  // namespace quorv
