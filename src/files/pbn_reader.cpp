#include "files/pbn_reader.h"

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include "files/pbn_text.h"
#include "model/numbers.h"
#include "scoring/contract_score.h"
#include "scoring/score_deal.h"

namespace quorv {

PbnLineStore::~PbnLineStore() { unmap(); }

void PbnLineStore::unmap() {
    if (map_) munmap(map_, mapLength_);
    map_ = nullptr;
    mapLength_ = 0;
}

void PbnLineStore::clear() {
    unmap();
    owned_.clear();
    text_ = {};
    starts_.clear();
    aside_.clear();
    gameStarts_.clear();
}

std::string_view PbnLineStore::line(int index) const {
    if (index < 0 || index >= lineCount()) return {};
    uint32_t start = starts_[index];
    if (start & kAside) return aside_[start & ~kAside];
    const char* b = text_.data() + start;
    size_t left = text_.size() - start;
    const char* lf = static_cast<const char*>(std::memchr(b, '\n', left));
    size_t len = lf ? static_cast<size_t>(lf - b) : left;
    if (len > 0 && b[len - 1] == '\r') --len;
    return {b, len};
}

std::string_view TrimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool IsEmptyLine(std::string_view line) { return TrimBlanks(line).empty(); }

bool IsRemark(std::string_view line) {
    std::string_view t = TrimBlanks(line);
    return !t.empty() && t[0] == '%';
}

void PbnLineStore::read(std::string bytes, bool keepComments) {
    clear();
    if (bytes.size() >= kAside) bytes.resize(kAside - 1);
    owned_ = IsValidUtf8(bytes) ? std::move(bytes) : DecodeText(bytes);
    if (owned_.size() >= kAside) owned_.resize(kAside - 1);
    text_ = owned_;
    split(0, keepComments);
}

void PbnLineStore::split(size_t in, bool keepComments) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") in = 3;
    const char* buf = text_.data();
    size_t n = text_.size();
    // Reserved pages are only touched as lines are stored.
    starts_.reserve(n / 12 + 16);
    std::string changed;
    bool inside = false;
    while (in < n) {
        const char* nl = static_cast<const char*>(std::memchr(buf + in, '\n', n - in));
        size_t end = nl ? static_cast<size_t>(nl - buf) : n;
        size_t len = end - in;
        size_t plain = len > 0 && buf[end - 1] == '\r' ? len - 1 : len;
        if (!inside && !std::memchr(buf + in, '{', plain) && !std::memchr(buf + in, '\r', plain)) {
            starts_.push_back(static_cast<uint32_t>(in));
            in = end + 1;
            continue;
        }
        // A line with a comment: read character by character, and on across
        // line ends while the comment lasts.
        changed.clear();
        for (;;) {
            for (size_t i = in; i < end; ++i) {
                char c = buf[i];
                if (c == '\r') continue;
                if (!inside || keepComments) changed += c;
                if (c == '{') inside = true;
                else if (c == '}') inside = false;
            }
            in = end + 1;
            if (!inside || end >= n) break;
            changed += '\n';
            nl = static_cast<const char*>(std::memchr(buf + in, '\n', n - in));
            end = nl ? static_cast<size_t>(nl - buf) : n;
        }
        starts_.push_back(kAside | static_cast<uint32_t>(aside_.size()));
        aside_.push_back(changed);
    }

    bool pending = true;
    for (int i = 0; i < lineCount(); ++i) {
        std::string_view l = line(i);
        if (IsRemark(l)) continue;
        if (IsEmptyLine(l)) pending = true;
        else if (pending) {
            gameStarts_.push_back(i);
            pending = false;
        }
    }
}

Status PbnLineStore::readFile(const std::filesystem::path& path, bool keepComments) {
    clear();
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return Status::Fail("cannot open " + path.string());
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Status::Fail("cannot read " + path.string());
    }
    size_t size = static_cast<size_t>(st.st_size);
    if (size >= kAside) {
        ::close(fd);
        return Status::Fail("file too large: " + path.string());
    }
    void* map = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : nullptr;
    ::close(fd);
    if (map == MAP_FAILED) return Status::Fail("cannot read " + path.string());
    std::string_view bytes(static_cast<const char*>(map), size);
    // Valid UTF-8 is read where it lies; anything else is decoded once.
    if (size == 0 || IsValidUtf8(bytes)) {
        map_ = map;
        mapLength_ = size;
        text_ = bytes;
    } else {
        owned_ = DecodeText(bytes);
        munmap(map, size);
        if (owned_.size() >= kAside) owned_.resize(kAside - 1);
        text_ = owned_;
    }
    split(0, keepComments);
    return Status::Ok();
}

bool TagCursor::next() {
    const std::string_view l = line_;
    size_t i = pos_, n = l.size();
    auto blanks = [&] {
        while (i < n && (l[i] == ' ' || l[i] == '\t')) ++i;
    };
    for (;;) {
        blanks();
        if (i >= n) break;
        if (l[i] == '{') {
            size_t close = l.find('}', i);
            if (close == std::string_view::npos) break;
            i = close + 1;
            continue;
        }
        if (l[i] != '[') break;
        ++i;
        blanks();
        size_t b = i;
        while (i < n && l[i] != ' ' && l[i] != '\t' && l[i] != '"' && l[i] != ']') ++i;
        name_ = l.substr(b, i - b);
        value_ = {};
        blanks();
        if (i < n && l[i] == '"') {
            size_t vb = ++i;
            bool escaped = false;
            while (i < n && l[i] != '"') {
                if (l[i] == '\\' && i + 1 < n && (l[i + 1] == '"' || l[i + 1] == '\\')) {
                    escaped = true;
                    ++i;
                }
                ++i;
            }
            value_ = l.substr(vb, i - vb);
            if (escaped) {
                unescaped_.clear();
                for (size_t k = 0; k < value_.size(); ++k) {
                    if (value_[k] == '\\' && k + 1 < value_.size()) ++k;
                    unescaped_ += value_[k];
                }
                value_ = unescaped_;
            }
            if (i < n) ++i;  // the closing quote
        }
        while (i < n && l[i] != ']') ++i;
        if (i < n) ++i;
        if (name_.empty()) continue;
        pos_ = i;
        return true;
    }
    pos_ = n;
    return false;
}

std::vector<PbnTag> ParseTagLine(std::string_view line) {
    std::vector<PbnTag> tags;
    TagCursor c(line);
    while (c.next()) tags.push_back({std::string(c.name()), std::string(c.value())});
    return tags;
}

bool ReadVulnerableValue(std::string_view v, bool& ns, bool& ew) {
    std::string_view two = v.substr(0, 2);
    if (v == "-" || two == "No" || two == "Lo") ns = ew = false;
    else if (two == "NS") ns = true, ew = false;
    else if (two == "EW") ns = false, ew = true;
    else if (two == "Al" || two == "Bo") ns = ew = true;
    else return false;
    return true;
}

std::string PbnTagValue(std::string_view line) {
    std::vector<PbnTag> tags = ParseTagLine(line);
    return tags.empty() ? std::string() : tags[0].value;
}

namespace {


std::string TrimmedString(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

bool ReadVulnerable(const std::string& v, SideVulnerability& vul) {
    return ReadVulnerableValue(v, vul.ns, vul.ew);
}

// Table tags have a column list for a value and data lines after them.
bool IsTableTag(std::string_view name) {
    return name.size() >= 5 && name.substr(name.size() - 5) == "Table";
}

// A Result given as "NS 10" or "EW 3": the declaring side's tricks.
std::string DeclarerTricks(const std::string& result, Seat declarer) {
    std::string r = TrimmedString(result);
    if (r.size() >= 3 && (r.compare(0, 3, "NS ") == 0 || r.compare(0, 3, "EW ") == 0)) {
        bool nsSide = r[0] == 'N';
        int tricks = static_cast<int>(std::clamp(Val(r.substr(3)), 0.0, 13.0));
        if (nsSide != IsNorthSouth(declarer)) tricks = 13 - tricks;
        return std::to_string(tricks);
    }
    return r;
}

struct Scan {
    GameList out;
    GameListRow row;
    bool inGame = false;
    Seat seat = North;
    double scoreValue = 0;
    SideVulnerability vul;
    std::string lastRound;
    std::string tableHead;
    std::vector<std::string> tableRows;
    int startLine = 0;

    Scan() { resetCells(true); }

    void resetCells(bool all) {
        if (all) {
            for (int c : {ColRound, ColBoard, ColDeal, ColWest, ColNorth, ColEast, ColSouth})
                row[c].clear();
        }
        row[ColDeclarer] = std::string(2, ' ');
        row[ColContract] = std::string(6, ' ');
        row[ColResult] = std::string(6, ' ');
        row[ColScore] = std::string(9, ' ');
        row[ColScoreImp] = std::string(7, ' ');
        row[ColScoreRubber].clear();
        row[ColHome] = std::string(9, ' ');
        row[ColVisit] = std::string(9, ' ');
    }

    void tag(std::string_view n, std::string_view sv) {
        if (n.empty() || n.size() > 11) return;
        std::string v(sv);
        if (n == "Score") row[ColScore] = Fit(v, 8) + " ";
        else if (n == "ScoreIMP") row[ColScoreImp] = Fit(v, 6) + " ";
        else if (n == "ScoreRubber") row[ColScoreRubber] = Fit(v, 20) + " ";
        else if (n == "HomeTeam") row[ColHome] = Fit(Fit(v, 3), 8) + " ";
        else if (n == "Contract") row[ColContract] = Fit(v, 5) + " ";
        else if (n == "Declarer") row[ColDeclarer] = Fit(v, 1) + " ";
        else if (n == "Result") row[ColResult] = (v.size() > 2 ? Fit(v, 5) : Fit(v, 2)) + " ";
        else if (n == "VisitTeam") row[ColVisit] = Fit(Fit(v, 3), 8) + " ";
        else if (n == "Round") row[ColRound] = Fit(v, 2) + " ";
        else if (n == "Board") row[ColBoard] = Fit(v, 4) + " ";
        else if (n == "Vulnerable") ReadVulnerable(v, vul);
        else if (n == "West") row[ColWest] = v + " ";
        else if (n == "North") row[ColNorth] = v + " ";
        else if (n == "East") row[ColEast] = v + " ";
        else if (n == "South") row[ColSouth] = v + " ";
        else if (n == "Deal") row[ColDeal] = v;
    }

    void endRow() {
        inGame = false;
        std::string round = TrimmedString(row[ColRound]);
        if (round == "#") row[ColRound] = lastRound;
        else lastRound = row[ColRound];
        if (!row[ColScoreRubber].empty()) row[ColScore].clear();
        int k = static_cast<int>(out.rows.size()) + 1;
        char num[16];
        std::snprintf(num, sizeof num, "%03d", k);
        row[ColN] = num;
        out.rows.push_back(row);

        std::string declarer = TrimmedString(row[ColDeclarer]);
        if (declarer.size() == 1 && SeatOfLetter(declarer[0]) != NoSeat) seat = SeatOfLetter(declarer[0]);
        std::string contract = TrimmedString(row[ColContract]);
        std::string result = TrimmedString(row[ColResult]);
        std::string score = TrimmedString(row[ColScore]);
        if (!result.empty() && score.empty() && contract != "Pass" && !contract.empty()) {
            scoreValue = ScoreFromContract(contract, DeclarerTricks(result, seat), seat, vul);
            score = NumberText(scoreValue);
        } else if (!score.empty()) {
            if (score.compare(0, 2, "NS") == 0 || score.compare(0, 2, "EW") == 0) {
                double v = Val(score.substr(2));
                if (score[0] == 'E') v = -v;
                if (seat == East || seat == West) v = -v;
                scoreValue = v;
            } else {
                scoreValue = Val(score);
            }
        }
        GameListEntry e;
        e.startLine = startLine;
        e.declarer = seat;
        e.score = static_cast<int>(std::clamp<double>(RoundHalfEven(scoreValue), -1e9, 1e9));
        e.deal = row[ColDeal];
        if (contract == "Pass") {
            e.result = "Pass";
        } else {
            double over = TricksFromScore(contract, seat, vul, scoreValue);
            e.result = contract;
            if (over > 0) e.result += "+" + NumberText(over);
            else if (over < 0) e.result += NumberText(over);
        }
        if (!tableHead.empty()) {
            e.scoreTableHead = tableHead;
            e.scoreTableRows = std::move(tableRows);
        }
        tableRows.clear();
        out.entries.push_back(std::move(e));
        resetCells(false);
    }
};

}  // namespace

GameList ScanGames(const PbnLineStore& store) {
    Scan scan;
    scan.out.rows.reserve(store.gameStarts().size());
    scan.out.entries.reserve(store.gameStarts().size());
    int n = store.lineCount();
    for (int i = 0; i < n; ++i) {
        std::string_view line = store.line(i);
        if (IsRemark(line)) continue;
        if (IsEmptyLine(line)) {
            if (scan.inGame) scan.endRow();
            continue;
        }
        if (!scan.inGame) {
            scan.inGame = true;
            scan.startLine = i;
            scan.tableHead.clear();
            scan.tableRows.clear();
        }
        std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty() || trimmed[0] != '[') continue;
        TagCursor cursor(trimmed);
        while (cursor.next()) {
            std::string_view name = cursor.name();
            if (IsTableTag(name)) {
                bool keep = name == "ScoreTable";
                if (keep) scan.tableHead = cursor.value();
                // The rows run to the next tag line or the end of the game.
                while (i + 1 < n) {
                    std::string_view next = store.line(i + 1);
                    std::string_view nt = TrimBlanks(next);
                    if (nt.empty() || nt[0] == '[') break;
                    if (keep && !IsRemark(next)) scan.tableRows.emplace_back(next);
                    ++i;
                }
                break;
            }
            scan.tag(name, cursor.value());
        }
    }
    if (scan.inGame) scan.endRow();
    return std::move(scan.out);
}

}  // namespace quorv
