#include "files/game_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "files/pbn_tags.h"
#include "files/pbn_text.h"
#include "model/file_read.h"
#include "model/numbers.h"
#include "model/words.h"
#include "scoring/contract_score.h"
#include "scoring/score_deal.h"

namespace quorv {

void GameRows::FreeBlock::operator()(char* p) const { std::free(p); }

void GameRows::push_back(const GameListRow& row) {
    size_t need = 0;
    for (const std::string& cell : row) need += cell.size() + 1;
    if (need > room_) {
        // A short list takes a small block; a long one blocks of huge pages,
        // which spare the page faults of filling them.
        constexpr size_t kSmall = size_t{64} << 10, kHuge = size_t{2} << 20;
        const size_t block = blocks_.size() < 4 ? kSmall : 2 * kHuge;
        const size_t size = (std::max(block, need) + kHuge - 1) / kHuge * kHuge;
        char* p =
            static_cast<char*>(block == kSmall && need <= kSmall ? std::malloc(kSmall)
                                                                 : std::aligned_alloc(kHuge, size));
        if (!p) throw std::bad_alloc();
        if (block != kSmall || need > kSmall) AdviseHugePages(p, size);
        blocks_.emplace_back(p);
        next_ = p;
        room_ = block == kSmall && need <= kSmall ? kSmall : size;
    }
    char* at = next_;
    starts_.push_back(at);
    for (const std::string& cell : row) {
        const size_t n = cell.size();
        std::memcpy(at, cell.data(), n);
        // A NUL in a cell would end it early.
        if (std::memchr(at, '\0', n)) std::replace(at, at + n, '\0', ' ');
        at[n] = '\0';
        at += n + 1;
    }
    next_ = at;
    room_ -= need;
}

std::string_view GameRows::cell(size_t row, int column) const {
    if (row >= starts_.size() || column < 0 || column >= kGameListColumns) return {};
    const char* at = starts_[row];
    for (int c = 0; c < column; ++c) at += std::strlen(at) + 1;
    return std::string_view(at);
}

GameListRow GameRows::operator[](size_t row) const {
    GameListRow out;
    if (row >= starts_.size()) return out;
    const char* at = starts_[row];
    for (std::string& cell : out) {
        const size_t n = std::strlen(at);
        cell.assign(at, n);
        at += n + 1;
    }
    return out;
}

bool operator==(const GameRows& a, const GameRows& b) {
    if (a.size() != b.size()) return false;
    for (size_t r = 0; r < a.size(); ++r)
        for (int c = 0; c < kGameListColumns; ++c)
            if (a.cell(r, c) != b.cell(r, c)) return false;
    return true;
}

namespace {

// How much of a file's text, after the lines it opens with, is read before
// it is known to hold a tag line.
constexpr size_t kFirstLook = size_t{1} << 20;

// True when the text holds a tag on the lines where the game list looks for
// tags: those that start with "[", and those a tag runs on to.
bool HoldsTagLine(std::string_view text) {
    TagReader tags;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = TrimBlanks(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) {
            tags.reset();
            continue;
        }
        if (line[0] == '{') tags.reset();
        if (line[0] == '%' || (line[0] != '[' && !tags.pending())) continue;
        size_t pos = 0;
        if (tags.next(line, pos)) return true;
    }
    return false;
}

// The lines a PBN file may open with before its first tag, of any length:
// empty lines, runs of line ends, remarks and comments in braces, which the
// list passes over. Fed the text a piece at a time, it finds where the first
// line of anything else starts.
class OpeningLines {
  public:
    // The text from `base` on; true once the first other line is found.
    bool feed(std::string_view text, uint64_t base) {
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            switch (state_) {
                case LineStart:
                    if (c == '\r' || c == '\n')
                        lineStart_ = base + i + 1;
                    else if (c == '%')
                        state_ = Remark;
                    else if (c == '{')
                        state_ = Comment;
                    else if (c != ' ' && c != '\t')
                        return true;
                    break;
                case Remark:
                    if (c == '\r' || c == '\n') {
                        state_ = LineStart;
                        lineStart_ = base + i + 1;
                    }
                    break;
                case Comment:  // its line ends are inside it
                    if (c == '}') state_ = AfterComment;
                    break;
                case AfterComment:  // the rest of a comment's line
                    if (c == '\r' || c == '\n') {
                        state_ = LineStart;
                        lineStart_ = base + i + 1;
                        quoted_ = false;
                    } else if (c == '"') {
                        quoted_ = !quoted_;
                    } else if (c == '{' && !quoted_) {
                        state_ = Comment;
                    }
                    break;
            }
        }
        return false;
    }
    // Where the line found starts.
    uint64_t lineStart() const { return lineStart_; }

  private:
    enum { LineStart, Remark, Comment, AfterComment } state_ = LineStart;
    bool quoted_ = false;
    uint64_t lineStart_ = 0;
};

template <class T>
void AdviseHugePages(std::vector<T>& v) {
    AdviseHugePages(v.data(), v.capacity() * sizeof(T));
}

}  // namespace

bool StartsWithTagLine(const std::filesystem::path& path) {
    // Anything but a regular file that can be read is left to the reader,
    // which names what is wrong; a FIFO is never waited on.
    UniqueFd fd;
    uint64_t size = 0;
    if (!OpenForReading(path, UINT64_MAX, fd, size).ok()) return true;
    const auto readAt = [&](uint64_t at, uint64_t want) {
        std::string bytes(std::min<uint64_t>(want, size > at ? size - at : 0), '\0');
        const ssize_t got = ReadAllAt(fd.get(), bytes.data(), bytes.size(), at);
        bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return bytes;
    };
    const std::string head = readAt(0, kFirstLook);
    if (head.empty()) return true;
    // The lines a file opens with, however long, are passed over before the
    // megabyte looked at: what the reader lists, the window lists.
    OpeningLines opening;
    if (DecodeWideText(head)) {
        if (HoldsTagLine(DecodeText(head))) return true;
        if (size <= head.size()) return false;
        // Decoded whole, as the reader decodes it; one too large for the
        // reader is left to it.
        if (size > PbnLineStore::kMaxFileBytes) return true;
        const std::string text = DecodeText(readAt(0, size));
        if (!opening.feed(text, 0)) return false;
        return HoldsTagLine(std::string_view(text).substr(opening.lineStart(), kFirstLook));
    }
    if (HoldsTagLine(head)) return true;
    if (head.size() >= size) return false;
    const bool bom = head.compare(0, 3, "\xEF\xBB\xBF") == 0;
    bool found = opening.feed(std::string_view(head).substr(bom ? 3 : 0), bom ? 3 : 0);
    for (uint64_t at = head.size(); !found && at < size; at += kFirstLook) {
        const std::string piece = readAt(at, kFirstLook);
        if (piece.empty()) break;
        found = opening.feed(piece, at);
    }
    if (!found) return false;
    const uint64_t from = opening.lineStart();
    if (from + kFirstLook <= head.size()) return false;  // looked at already
    return HoldsTagLine(readAt(from, kFirstLook));
}

bool ReadVulnerableValue(std::string_view v, bool& ns, bool& ew) {
    std::string_view two = v.substr(0, 2);
    if (v == "-" || two == "No" || two == "Lo")
        ns = ew = false;
    else if (two == "NS")
        ns = true, ew = false;
    else if (two == "EW")
        ns = false, ew = true;
    else if (two == "Al" || two == "Bo")
        ns = ew = true;
    else
        return false;
    return true;
}

namespace {

std::string_view TrimSpaces(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// Table tags have a column list for a value and data lines after them.
bool IsTableTag(std::string_view name) {
    return name.size() >= 5 && std::memcmp(name.data() + name.size() - 5, "Table", 5) == 0;
}

// A name equal to a literal, length first: most names differ there.
template <size_t N>
inline bool Is(std::string_view name, const char (&literal)[N]) {
    return name.size() == N - 1 && std::memcmp(name.data(), literal, N - 1) == 0;
}

}  // namespace

namespace {

// `cell` = Fit(v, width) and one blank more, in place.
void SetFitted(std::string& cell, std::string_view v, int width) {
    cell.clear();
    AppendFitted(cell, v, width);
    cell += ' ';
}

// A fingerprint of a run of bytes, the same however the run comes in pieces:
// four lanes of eight bytes mixed side by side.
class ByteHash {
  public:
    void add(const char* p, size_t n) {
        length_ += n;
        if (held_ > 0) {
            const size_t take = std::min(n, sizeof block_ - held_);
            std::memcpy(block_ + held_, p, take);
            held_ += take;
            p += take;
            n -= take;
            if (held_ < sizeof block_) return;
            mix(block_);
            held_ = 0;
        }
        for (; n >= sizeof block_; p += sizeof block_, n -= sizeof block_) mix(p);
        std::memcpy(block_, p, n);
        held_ = n;
    }
    uint64_t value() const {
        ByteHash h = *this;
        std::memset(h.block_ + held_, 0, sizeof block_ - held_);
        h.mix(h.block_);
        uint64_t v = length_;
        for (const uint64_t lane : h.lanes_) v = std::rotl((v ^ lane) * kMul, 29);
        return v ^ (v >> 32);
    }

  private:
    static constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    void mix(const char* p) {
        for (size_t k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, p + 8 * k, 8);
            lanes_[k] = std::rotl((lanes_[k] ^ w) * kMul, 31);
        }
    }
    std::array<uint64_t, 4> lanes_{1, 2, 3, 4};
    char block_[32] = {};
    size_t held_ = 0;
    uint64_t length_ = 0;
};

// The cells a game without the tag takes from the game before it. The deal
// is not among them: a row shows the deal its game loads.
constexpr int kInherited[] = {ColRound, ColBoard, ColWest, ColNorth, ColEast, ColSouth};

struct Scan {
    GameList out;
    // The row being read and the row listed last, by turns.
    std::array<GameListRow, 2> turns;
    int current = 0;
    bool inGame = false;
    Seat seat = North;
    double scoreValue = 0;
    SideVulnerability vul;
    bool vulKnown = false;
    Seat dealer = NoSeat;
    std::string lastRound;
    std::string tableHead;
    std::vector<std::string> tableRows;
    uint64_t start = 0;  // the game's first line: its index, or its byte for a file
    bool bytes = false;  // the lines are placed by their bytes in a file
    // For a file: the bytes in hand from its byte `textBase` on, and the game's
    // bytes taken into its fingerprint up to `hashedTo`.
    const char* text = nullptr;
    uint64_t textBase = 0, hashedTo = 0;
    ByteHash hash;
    uint32_t setCells = 0;  // the cells this game's tags set
    bool tagSeen = false;   // a block without a tag (a note, a torn start) is no game
    bool ownDealer = false, ownVulnerable = false;  // read from the game's own tags

    GameListRow& row() { return turns[current]; }
    const GameListRow& previous() const { return turns[1 - current]; }

    // A table's data lines, up to the next tag line or the end of the game;
    // kept for a ScoreTable.
    bool inTable = false, keepTable = false;
    // The nearest Deal value that is neither empty nor "#", as the loader
    // looks back for one; the one before the game; a "#" deal in the game.
    std::string lastDeal = "#", dealBefore;
    bool hashDeal = false;
    TagReader tags{true};

    void beginRow(uint64_t where) {
        inGame = true;
        start = where;
        if (bytes) {
            hash = ByteHash{};
            hashedTo = where;
        }
        hashDeal = false;
        dealBefore = lastDeal;
        setCells = 0;
        tagSeen = false;
        ownDealer = ownVulnerable = false;
        tableHead.clear();
        tableRows.clear();
        GameListRow& r = row();
        for (std::string& c : r) c.clear();
        r[ColDeclarer].assign(2, ' ');
        r[ColContract].assign(6, ' ');
        r[ColResult].assign(6, ' ');
        r[ColScore].assign(9, ' ');
        r[ColScoreImp].assign(7, ' ');
        r[ColHome].assign(9, ' ');
        r[ColVisit].assign(9, ' ');
    }

    void set(int column, std::string_view v) {
        std::string& cell = row()[column];
        cell.assign(v);
        cell += ' ';
        setCells |= 1u << column;
    }
    void fit(int column, std::string_view v, int width) {
        SetFitted(row()[column], v, width);
        setCells |= 1u << column;
    }

    // A team: its first three characters in a cell eight wide.
    void team(int column, std::string_view v) {
        fit(column, v, 3);
        row()[column].append(5, ' ');
    }

    // A Deal value: the cell shows the deal it loads, "#" the nearest one
    // before it (none when there is none); `cell` false for a Deal tag that
    // is only looked at to find the deals before later games.
    void deal(std::string_view v, bool cell) {
        const bool repeat = !v.empty() && v[0] == '#';
        if (cell) {
            std::string& shown = row()[ColDeal];
            if (!repeat)
                shown.assign(v);
            else if (lastDeal != "#")
                shown = lastDeal;
            else
                shown.clear();
            setCells |= 1u << ColDeal;
        }
        if (repeat)
            hashDeal = true;
        else if (!v.empty())
            lastDeal.assign(v);
    }

    // A tag line of a cell that the game before passes on, which cannot be
    // read: the cell shows nothing for this game rather than that game's value.
    void broken(std::string_view n) {
        int column = -1;
        if (Is(n, "Round"))
            column = ColRound;
        else if (Is(n, "Board"))
            column = ColBoard;
        else if (Is(n, "Deal"))
            column = ColDeal;
        else if (Is(n, "West"))
            column = ColWest;
        else if (Is(n, "North"))
            column = ColNorth;
        else if (Is(n, "East"))
            column = ColEast;
        else if (Is(n, "South"))
            column = ColSouth;
        if (column < 0 || (setCells & (1u << column))) return;
        // An empty value as its cell holds it: fitted to 2 or 4, or as it
        // stands, and one blank more; a deal without the blank.
        const size_t blanks = column == ColDeal    ? 0
                              : column == ColRound ? 3
                              : column == ColBoard ? 5
                                                   : 1;
        row()[column].assign(blanks, ' ');
        setCells |= 1u << column;
    }

    void tag(std::string_view n, std::string_view v) {
        if (n.empty() || n.size() > 11) return;
        // By the first letter, then the whole name.
        switch (n[0]) {
            case 'S':
                if (Is(n, "Score"))
                    fit(ColScore, v, 8);
                else if (Is(n, "ScoreIMP"))
                    fit(ColScoreImp, v, 6);
                else if (Is(n, "ScoreRubber"))
                    fit(ColScoreRubber, v, 20);
                else if (Is(n, "South"))
                    set(ColSouth, v);
                break;
            case 'H':
                if (Is(n, "HomeTeam")) team(ColHome, v);
                break;
            case 'C':
                if (Is(n, "Contract")) fit(ColContract, v, 5);
                break;
            case 'D':
                if (Is(n, "Declarer")) {
                    fit(ColDeclarer, v, 1);
                } else if (Is(n, "Dealer")) {
                    if (!v.empty() && SeatOfLetter(v[0]) != NoSeat) {
                        dealer = SeatOfLetter(v[0]);
                        ownDealer = true;
                    }
                }
                break;
            case 'R':
                if (Is(n, "Result"))
                    fit(ColResult, v, v.size() > 2 ? 5 : 2);
                else if (Is(n, "Round"))
                    fit(ColRound, v, 2);
                break;
            case 'V':
                if (Is(n, "VisitTeam")) {
                    team(ColVisit, v);
                } else if (Is(n, "Vulnerable")) {
                    if (ReadVulnerableValue(v, vul.ns, vul.ew)) vulKnown = ownVulnerable = true;
                }
                break;
            case 'B':
                if (Is(n, "Board")) fit(ColBoard, v, 4);
                break;
            case 'W':
                if (Is(n, "West")) set(ColWest, v);
                break;
            case 'N':
                if (Is(n, "North")) set(ColNorth, v);
                break;
            case 'E':
                if (Is(n, "East")) set(ColEast, v);
                break;
            default:
                break;
        }
    }

    // One line of the text; `where` places it (its index, or its first byte),
    // `next` places the line after it.
    void line(std::string_view text, uint64_t where, uint64_t next) {
        // Most lines of a game are its auction and play: nothing to list.
        if (inGame && !inTable && !text.empty() && text[0] != '[' && text[0] != ' ' &&
            text[0] != '\t' && !tags.pending())
            return;
        std::string_view trimmed = TrimBlanks(text);
        if (inTable) {
            if (!trimmed.empty() && trimmed[0] != '[') {
                if (keepTable && trimmed[0] != '%') tableRows.emplace_back(text);
                return;
            }
            inTable = false;
        }
        if (trimmed.empty()) {
            tags.reset();
            if (inGame) endRow(next);
            return;
        }
        if (trimmed[0] == '%') return;
        if (!inGame) beginRow(where);
        if (trimmed[0] == '{') {
            tags.reset();  // commentary: no tag goes on through it
            return;
        }
        if (trimmed[0] != '[' && !tags.pending()) return;
        std::string_view name, value;
        if (!tags.pending() && ReadPlainTag(trimmed, name, value)) {
            tagSeen = true;
            if (Is(name, "Deal")) {
                deal(value, true);
                return;
            }
            if (IsTableTag(name)) {
                keepTable = Is(name, "ScoreTable");
                if (keepTable) tableHead = value;
                inTable = true;
                return;
            }
            tag(name, value);
            return;
        }
        size_t pos = 0;
        bool table = false;
        while (tags.next(trimmed, pos)) {
            name = tags.name();
            value = tags.value();
            if (tags.broken()) {
                if (!table) broken(name);
                continue;
            }
            // The tags after a table's are only looked at for their deal.
            if (Is(name, "Deal")) {
                deal(value, !table);
                if (!table) tagSeen = true;
                continue;
            }
            if (table) continue;
            tagSeen = true;
            if (IsTableTag(name)) {
                keepTable = Is(name, "ScoreTable");
                if (keepTable) tableHead = value;
                inTable = table = true;
                continue;
            }
            tag(name, value);
        }
        // A table's rows start on the line after its tag.
        if (table) tags.reset();
    }

    // The game's bytes in hand up to the file's byte `to` taken into its fingerprint.
    void hashTo(uint64_t to) {
        if (!inGame || to <= hashedTo) return;
        hash.add(text + (hashedTo - textBase), to - hashedTo);
        hashedTo = to;
    }

    // The game ends before `end` (a line index, or a byte).
    void endRow(uint64_t end) {
        if (bytes) hashTo(end);
        inGame = false;
        if (!tagSeen) return;
        GameListRow& r = row();
        // The deal a click on the game loads, which its row shows: its own
        // Deal value ("#" the nearest one before it); for a game that leaves
        // its deal out and is another table of the board before it (it names
        // no other board, and gives a contract or a result), the deal of the
        // game before it; else none. A game that takes its deal from before
        // takes the dealer and the vulnerability in force there too.
        const auto own = [&](int column) { return (setCells & (1u << column)) != 0; };
        const bool sameBoard = !own(ColBoard) || out.rows.empty() ||
                               TrimSpaces(r[ColBoard]) == TrimSpaces(previous()[ColBoard]);
        const bool anotherTable =
            !own(ColDeal) && sameBoard && (own(ColContract) || own(ColResult));
        if (anotherTable) r[ColDeal] = previous()[ColDeal];
        const bool dealFromBefore = (anotherTable || hashDeal) && !r[ColDeal].empty();
        if (!out.rows.empty()) {
            const GameListRow& before = previous();
            for (int c : kInherited)
                if (!(setCells & (1u << c))) r[c] = before[c];
        }
        if (TrimSpaces(r[ColRound]) == "#")
            r[ColRound] = lastRound;
        else
            lastRound = r[ColRound];
        if (!r[ColScoreRubber].empty()) r[ColScore].clear();
        r[ColN] = std::to_string(out.rows.size() + 1);
        if (r[ColN].size() < 3) r[ColN].insert(0, 3 - r[ColN].size(), '0');

        // The declarer, contract, result and score cells start blank for
        // each game: what they hold is the game's own.
        std::string_view declarer = TrimSpaces(r[ColDeclarer]);
        const bool ownDeclarer = declarer.size() == 1 && SeatOfLetter(declarer[0]) != NoSeat;
        if (ownDeclarer) seat = SeatOfLetter(declarer[0]);
        std::string_view contract = TrimSpaces(r[ColContract]);
        std::string_view result = TrimSpaces(r[ColResult]);
        std::string_view score = TrimSpaces(r[ColScore]);
        if (!result.empty() && score.empty() && contract != "Pass" && !contract.empty()) {
            // Whole tricks, as the score counts them.
            const int tricks = static_cast<int>(DeclarerTricks(result, seat));
            scoreValue = ScoreFromContract(contract, std::to_string(tricks), seat, vul);
        } else if (!score.empty()) {
            if (score.substr(0, 2) == "NS" || score.substr(0, 2) == "EW") {
                double v = Val(std::string(score.substr(2)));
                if (score[0] == 'E') v = -v;
                if (seat == East || seat == West) v = -v;
                scoreValue = v;
            } else {
                scoreValue = Val(std::string(score));
            }
        }
        GameListEntry& e = out.entries.emplace_back();
        if (bytes) {
            e.textStart = start;
            e.textEnd = end;
            e.textHash = hash.value();
        } else {
            e.startLine = static_cast<int>(start);
        }
        if (hashDeal) e.dealBefore = dealBefore;
        e.declarer = seat;
        e.score = static_cast<int>(std::clamp<double>(RoundHalfEven(scoreValue), -1e9, 1e9));
        e.deal = r[ColDeal];
        e.dealer = ownDealer || dealFromBefore ? dealer : NoSeat;
        e.vulnerableKnown = vulKnown && (ownVulnerable || dealFromBefore);
        e.vulnerableNS = vul.ns;
        e.vulnerableEW = vul.ew;
        e.hasResult = contract == "Pass" || (!contract.empty() && contract != "#" && ownDeclarer &&
                                             (!result.empty() || !score.empty()));
        if (contract == "Pass") {
            e.result = "Pass";
            e.score = 0;  // not the score the game before left
        } else {
            double over = TricksFromScore(contract, seat, vul, scoreValue);
            e.result = contract;
            if (over > 0) e.result += '+';
            if (over > 0 || over < 0) e.result += NumberText(over);
        }
        if (!tableHead.empty()) {
            e.scoreTableHead = tableHead;
            e.scoreTableRows = std::move(tableRows);
        }
        tableRows.clear();
        out.rows.push_back(r);
        current = 1 - current;
    }
};

}  // namespace

std::string GameListEntry::resultIn(Language lang) const { return TranslateContract(result, lang); }

GameList ScanGames(const PbnLineStore& store, ReadProgress* progress) {
    Scan scan;
    scan.out.rows.reserve(store.gameStarts().size());
    scan.out.entries.reserve(store.gameStarts().size());
    AdviseHugePages(scan.out.entries);
    int n = store.lineCount();
    for (int i = 0; i < n; ++i) {
        if (progress && (i & 0xFFFF) == 0) {
            if (progress->cancel) break;
            progress->reach(3, static_cast<double>(i) / static_cast<double>(n));
        }
        scan.line(store.line(i), static_cast<uint64_t>(i), static_cast<uint64_t>(i) + 1);
    }
    if (scan.inGame) scan.endRow(static_cast<uint64_t>(n));
    return std::move(scan.out);
}

namespace {

enum class Pass { Listed, NotUtf8, Cancelled, Failed };

}  // namespace

std::optional<FileRefusal> GameFileRefusal(const std::filesystem::path& path) {
    OpenedFile f = OpenRegularFile(path, PbnLineStore::kMaxFileBytes);
    if (f.ok() || f.outcome == ReadOutcome::Missing) return std::nullopt;
    return RefusalOf(f);
}

Status ReadGameList(const std::filesystem::path& path, bool keepComments, PbnLineStore& store,
                    GameList& list, ReadProgress* progress, size_t pieceBytes,
                    FileRefusal* refused) {
    store.clear();
    list = GameList{};
    const std::string name = path.string();
    UniqueFd fd;
    uint64_t size = 0;
    if (Status st = OpenForReading(path, PbnLineStore::kMaxFileBytes, fd, size, refused); !st.ok())
        return st;
    // A UTF-16 or UTF-32 text is decoded whole, as readFile decodes it.
    char head[4];
    const ssize_t headBytes = ReadAllAt(fd.get(), head, sizeof head, 0);
    if (headBytes > 0 && DecodeWideText(std::string_view(head, static_cast<size_t>(headBytes)))) {
        fd.reset();
        Status st = store.readFile(path, keepComments, progress, refused);
        if (st.ok()) list = ScanGames(store, progress);
        if (progress && progress->cancel) {
            store.clear();
            list = GameList{};
            return Status::Fail("cancelled");
        }
        return st;
    }

    // The file a piece at a time: the lines whole in the piece are listed, the
    // rest goes to the front of the next. A line longer than the piece makes
    // it grow. A file found not to be UTF-8 is read again as Windows-1252.
    std::string buf(std::max<size_t>(pieceBytes, 1), '\0');
    std::string decoded;
    int readError = 0;
    Scan scan;
    double progressFrom = 0;
    const auto pass = [&](bool latin) {
        scan = Scan{};
        scan.bytes = true;
        // A game takes some hundreds of bytes: the room reserved costs no
        // memory until used.
        scan.out.rows.reserve(size / 256 + 16);
        scan.out.entries.reserve(size / 256 + 16);
        AdviseHugePages(scan.out.entries);
        uint64_t base = 0, read = 0;  // the file's byte at buf[0]; the bytes read
        size_t have = 0, at = 0;
        bool last = false, bomLooked = latin;
        LineCutter cutter(keepComments, progress ? &progress->cancel : nullptr);
        LineCutter::Cut cut;
        uint32_t untilCheck = 0;
        while (!last || at < have) {
            if (progress && progress->cancel) return Pass::Cancelled;
            if (at > 0) {
                scan.hashTo(base + at);
                std::memmove(buf.data(), buf.data() + at, have - at);
                cutter.shift(at);
                base += at;
                have -= at;
                at = 0;
            }
            if (have == buf.size()) buf.resize(buf.size() * 2);
            if (!last) {
                const ssize_t r =
                    ReadSomeAt(fd.get(), buf.data() + have,
                               std::min<uint64_t>(buf.size() - have, size - read), read);
                if (r < 0) {
                    readError = errno;
                    return Pass::Failed;
                }
                have += static_cast<size_t>(r);
                read += static_cast<uint64_t>(r);
                last = r == 0 || read >= size;
            }
            if (!bomLooked) {
                if (have < 3 && !last) continue;
                bomLooked = true;
                if (std::string_view(buf.data(), std::min<size_t>(have, 3)) == "\xEF\xBB\xBF")
                    at = 3;
            }
            const size_t from = at;
            const char* const b = buf.data();
            scan.text = b;
            scan.textBase = base;
            while (at < have) {
                // A line ended by LF or CR LF, without a comment: most lines.
                const size_t stop = LineCutter::stop(b, have, at);
                if (stop + 1 < have &&
                    (b[stop] == '\n' || (b[stop] == '\r' && b[stop + 1] == '\n'))) {
                    cut = {stop, stop + (b[stop] == '\n' ? 1 : 2), false};
                } else if (!cutter.cut(b, have, at, last, cut)) {
                    break;
                }
                std::string_view text =
                    cut.changed ? cutter.changedText() : std::string_view(b + at, cut.end - at);
                if (latin) {
                    decoded.clear();
                    AppendWindows1252(decoded, text);
                    text = decoded;
                }
                scan.line(text, base + at, base + cut.next);
                at = cut.next;
                // Cancel is heard inside a piece too, and the bar moves there.
                if (progress && ++untilCheck == 4096) {
                    untilCheck = 0;
                    if (progress->cancel) return Pass::Cancelled;
                    if (size > 0)
                        progress->reachWhole(progressFrom + (1 - progressFrom) *
                                                                static_cast<double>(base + at) /
                                                                static_cast<double>(size));
                }
            }
            if (!latin && !IsValidUtf8(std::string_view(buf.data() + from, at - from)))
                return Pass::NotUtf8;
            if (progress && size > 0)
                progress->reachWhole(progressFrom + (1 - progressFrom) * static_cast<double>(read) /
                                                        static_cast<double>(size));
        }
        if (scan.inGame) scan.endRow(base + have);
        return Pass::Listed;
    };
    bool latin = false;
    Pass result = pass(false);
    if (result == Pass::NotUtf8) {
        // The bar goes on from where the first reading stopped.
        if (progress) progressFrom = static_cast<double>(progress->done.load()) / kProgressSteps;
        latin = true;
        result = pass(true);
    }
    if (result == Pass::Cancelled) return Status::Fail("cancelled");
    if (result != Pass::Listed) {
        if (refused) *refused = {ReadOutcome::Unreadable, readError};
        return Status::Fail("cannot read " + name + ": " + std::strerror(readError), readError);
    }
    list = std::move(scan.out);
    // Kept whole, so the name is checked again wherever the program stands.
    std::error_code ec;
    std::filesystem::path whole = std::filesystem::absolute(path, ec);
    store.holdListedFile(std::move(fd), ec ? path : std::move(whole), latin, keepComments);
    return Status::Ok();
}

ListedGameRead ReadListedGame(const PbnLineStore& store, const GameListEntry& game,
                              PbnLineStore& out, int* error) {
    out.clear();
    const auto failed = [&] {
        if (error) *error = errno;
        return ListedGameRead::Failed;
    };
    if (!store.listed() || store.listedFile() < 0 || game.textEnd <= game.textStart)
        return ListedGameRead::Changed;
    // The name must still name the file listed: a file saved by writing a new
    // one and renaming it over the old is another file, though the old one
    // can still be read.
    struct stat held {};
    struct stat named {};
    if (::fstat(store.listedFile(), &held) != 0) return failed();
    if (::stat(store.listedPath().c_str(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ListedGameRead::Changed : failed();
    if (held.st_dev != named.st_dev || held.st_ino != named.st_ino) return ListedGameRead::Changed;
    std::string bytes(game.textEnd - game.textStart, '\0');
    const ssize_t got = ReadAllAt(store.listedFile(), bytes.data(), bytes.size(), game.textStart);
    if (got < 0) return failed();
    // The bytes listed, else the file changed since.
    if (static_cast<size_t>(got) != bytes.size()) return ListedGameRead::Changed;
    ByteHash hash;
    hash.add(bytes.data(), bytes.size());
    if (hash.value() != game.textHash) return ListedGameRead::Changed;
    out.readPart(std::move(bytes), store.listedAsLatin(), store.keepsComments());
    return ListedGameRead::Read;
}

}  // namespace quorv
