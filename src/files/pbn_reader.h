// Reading a PBN file: the line store, the tag-value rule and the game list.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"
#include "model/types.h"

namespace quorv {

constexpr uint64_t kProgressSteps = 1000;
// How far a long read has gone, and the user's wish to stop it; shared with
// the thread that reads.
// The steps go a quarter each to reading the bytes, decoding them, cutting
// them into lines and listing the games.
struct ReadProgress {
    std::atomic<uint64_t> done{0};  // of kProgressSteps
    std::atomic<bool> cancel{false};
    // Heard on the reading thread each time `done` moves, when set.
    std::function<void(uint64_t)> onStep;
    // `part` (0 to 1) of quarter `quarter` (0 to 3) done.
    void reach(int quarter, double part) {
        reachSteps(static_cast<uint64_t>((quarter + std::clamp(part, 0.0, 1.0)) *
                                         static_cast<double>(kProgressSteps / 4)));
    }
    // `part` (0 to 1) of the whole work done.
    void reachWhole(double part) {
        reachSteps(static_cast<uint64_t>(std::clamp(part, 0.0, 1.0) *
                                         static_cast<double>(kProgressSteps)));
    }

  private:
    void reachSteps(uint64_t steps) {
        if (steps <= done.load()) return;
        done = steps;
        if (onStep) onStep(steps);
    }
};

struct GameListEntry;
struct GameList;

// The lines of a file, decoded to UTF-8, without their line ends. A comment
// in braces that spans lines is one line holding its inner LF characters; with
// comments not kept it leaves only its "{" and those LFs.
class PbnLineStore {
  public:
    PbnLineStore() = default;
    PbnLineStore(const PbnLineStore&) = delete;
    PbnLineStore& operator=(const PbnLineStore&) = delete;
    ~PbnLineStore();

    // Any size; CR LF, LF, CR and a last line without a line end; UTF-8,
    // UTF-16 or UTF-32 with a byte-order mark, else Windows-1252.
    void read(std::string bytes, bool keepComments);
    // A file that is not a regular file, too large, unreadable or cancelled
    // fails with a message naming it, and leaves the store empty.
    Status readFile(const std::filesystem::path& path, bool keepComments,
                    ReadProgress* progress = nullptr);
    // The largest file the store takes.
    static constexpr uint64_t kMaxFileBytes = 0x7FFFFFFFu;
    void clear();
    // Exchanges the two stores' whole contents.
    void swap(PbnLineStore& other);

    int lineCount() const { return static_cast<int>(starts_.size()); }
    // Line `index` (0-based); "" outside the store.
    std::string_view line(int index) const;
    // The first line of each game: the first line that is neither empty nor a
    // remark, at the start or after an empty line.
    const std::vector<int>& gameStarts() const { return gameStarts_; }

    // True for a store left by ReadGameList: it holds no lines, only the file
    // its games are read from again one at a time.
    bool listed() const { return listed_; }
    // The lines of a game of a listed store, from its first line to the empty
    // line that ends it, decoded as the whole file was. False, `out` left
    // empty, when the bytes read are not those listed (the file changed since)
    // or cannot be read.
    bool readListedGame(const GameListEntry& game, PbnLineStore& out) const;

  private:
    friend Status ReadGameList(const std::filesystem::path& path, bool keepComments,
                               PbnLineStore& store, GameList& list, ReadProgress* progress,
                               size_t pieceBytes);
    // A line is read where it stands in the text, up to the next line's start;
    // a line that needed changes (comments, stray CRs) is kept aside, its
    // start marked by the high bit.
    static constexpr uint32_t kAside = 0x80000000u;
    bool split(bool keepComments, ReadProgress* progress = nullptr, bool skipBom = true);
    void addLine(uint32_t start, std::string_view text, bool& pending);
    void unmap();
    // The text of a listed store: the file, kept open so that it stays the
    // file listed, read as Windows-1252 when `latin_`; or a decoded wide text
    // held in `owned_`.
    bool listed_ = false;
    int fd_ = -1;
    bool latin_ = false;
    bool keepComments_ = true;
    std::string owned_;    // decoded text
    void* map_ = nullptr;  // or the file itself, mapped
    size_t mapLength_ = 0;
    std::string_view text_;
    std::vector<uint32_t> starts_;
    std::vector<int> asideLines_;  // the line of each text kept aside
    std::vector<std::string> aside_;
    std::vector<int> gameStarts_;
};

// False when the file's first megabyte holds no tag line: a file of another
// kind, not to be read on. True for an empty file or one that cannot be read.
bool StartsWithTagLine(const std::filesystem::path& path);

// Blanks (spaces and tabs) removed from both ends.
inline std::string_view TrimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}
bool IsEmptyLine(std::string_view line);
bool IsRemark(std::string_view line);

// The format's tag grammar: "[", a name of letters, digits and "_", a value
// between double quotes, "]". Blanks, tabs or line ends may stand between the
// tokens and none is needed; inside the value `\"` and `\\` are escapes and
// every other character, "{", "}", ";" and "%" too, is text. Between tags a
// comment in braces is passed over; anything else ends the line's tags. Fed
// a line at a time, a tag may run over several lines.
class TagReader {
  public:
    // The next tag completed on `line` from `pos` on, continuing a tag begun
    // on the lines before; false at the end of the line, where a tag begun
    // waits for the next line. The name and value stay valid until the next call.
    bool next(std::string_view line, size_t& pos);
    std::string_view name() const { return name_; }
    std::string_view value() const { return value_; }
    // A tag begun and not yet complete.
    bool pending() const { return state_ != Outside; }
    // Drops a tag begun: an empty line, or the end of a game.
    void reset() { state_ = Outside; }

  private:
    enum State { Outside, Opened, Named, Valued };
    State state_ = Outside;
    std::string_view name_, value_;
    std::string nameKept_, valueKept_, unescaped_;
};

// `[Name "value"]` alone on a trimmed line, the value without a backslash or
// a quote: most tag lines, read without the reader; TagReader reads such a
// line as this one tag.
bool ReadPlainTag(std::string_view trimmed, std::string_view& name, std::string_view& value);

// The tags of one line, by the grammar, without copying.
class TagCursor {
  public:
    explicit TagCursor(std::string_view line) : line_(line) {}
    bool next() { return reader_.next(line_, pos_); }
    std::string_view name() const { return reader_.name(); }
    std::string_view value() const { return reader_.value(); }  // valid until the next call

  private:
    std::string_view line_;
    size_t pos_ = 0;
    TagReader reader_;
};

struct PbnTag {
    std::string name;
    std::string value;
};
// The tags of a line (TagCursor); empty for a line that is not a tag line.
std::vector<PbnTag> ParseTagLine(std::string_view line);
// The value of the first tag of a line ("" when none).
std::string PbnTagValue(std::string_view line);

// The declaring side's tricks of a Result value: "10", or "NS 10" and "EW 3"
// taken from the side named (13 less them for the other side).
std::string DeclarerTricks(std::string_view result, Seat declarer);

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
    std::string scoreTableHead;
    std::vector<std::string> scoreTableRows;
};

struct GameList {
    GameRows rows;
    std::vector<GameListEntry> entries;
};

// One pass over the stored lines: a row and an entry per game. Changes no
// game state; each game is scored with its own vulnerability. A cancelled
// scan stops early with what it has.
GameList ScanGames(const PbnLineStore& store, ReadProgress* progress = nullptr);

// Lists the games of a file as ScanGames lists them from a store filled by
// readFile, reading the file a piece at a time and keeping none of its text:
// `store` is left holding the file, each game read again when it is loaded
// (readListedGame). Fails, with both left empty, as readFile does; progress
// is the part of the file read.
Status ReadGameList(const std::filesystem::path& path, bool keepComments, PbnLineStore& store,
                    GameList& list, ReadProgress* progress = nullptr,
                    size_t pieceBytes = size_t{256} << 10);

}  // namespace quorv
