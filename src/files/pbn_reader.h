// Reading a PBN file: the line store, the tag-value rule and the game list.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"
#include "model/types.h"

namespace quorv {

// The lines of a file, decoded to UTF-8, without their line ends. A comment
// in braces that spans lines is one line holding its inner LF characters; with
// comments not kept it leaves only its "{" and those LFs.
class PbnLineStore {
  public:
    PbnLineStore() = default;
    PbnLineStore(const PbnLineStore&) = delete;
    PbnLineStore& operator=(const PbnLineStore&) = delete;
    ~PbnLineStore();

    // Any size; CR LF, LF and a last line without a line end.
    void read(std::string bytes, bool keepComments);
    Status readFile(const std::filesystem::path& path, bool keepComments);
    void clear();

    int lineCount() const { return static_cast<int>(starts_.size()); }
    // Line `index` (0-based); "" outside the store.
    std::string_view line(int index) const;
    // The first line of each game: the first line that is neither empty nor a
    // remark, at the start or after an empty line.
    const std::vector<int>& gameStarts() const { return gameStarts_; }

  private:
    // A line is read where it stands in the text, up to the next line's start;
    // a line that needed changes (comments, stray CRs) is kept aside, its
    // start marked by the high bit.
    static constexpr uint32_t kAside = 0x80000000u;
    void split(bool keepComments);
    void addLine(uint32_t start, std::string_view text, bool& pending);
    void unmap();
    std::string owned_;    // decoded text
    void* map_ = nullptr;  // or the file itself, mapped
    size_t mapLength_ = 0;
    std::string_view text_;
    std::vector<uint32_t> starts_;
    std::vector<int> asideLines_;  // the line of each text kept aside
    std::vector<std::string> aside_;
    std::vector<int> gameStarts_;
};

// Blanks (spaces and tabs) removed from both ends.
std::string_view TrimBlanks(std::string_view s);
bool IsEmptyLine(std::string_view line);
bool IsRemark(std::string_view line);

// Walks the tags of a line without copying: `[Name "value"]`, as many as the
// line holds, blanks and tabs anywhere between the parts, `\"` and `\\`
// escapes in the value, a comment in braces passed over.
class TagCursor {
  public:
    explicit TagCursor(std::string_view line) : line_(line) {}
    bool next();
    std::string_view name() const { return name_; }
    std::string_view value() const { return value_; }  // valid until the next call

  private:
    std::string_view line_;
    size_t pos_ = 0;
    std::string_view name_, value_;
    std::string unescaped_;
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

// What the scoring and the loader need of each game.
struct GameListEntry {
    int startLine = 0;      // the game's first line in the store
    Seat declarer = North;  // the declarer seat used for the score's sign
    int score = 0;          // declaring side's score, rounded half to even
    std::string deal;       // the Deal value
    std::string result;     // contract and over/undertricks in PBN letters (4S+1, 3NT-2, Pass)
    std::string scoreTableHead;
    std::vector<std::string> scoreTableRows;
};

struct GameList {
    std::vector<GameListRow> rows;
    std::vector<GameListEntry> entries;
};

// One pass over the stored lines: a row and an entry per game. Changes no
// game state; each game is scored with its own vulnerability.
GameList ScanGames(const PbnLineStore& store);

}  // namespace quorv
