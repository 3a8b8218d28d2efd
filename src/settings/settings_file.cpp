/*
 * Turns Settings into the settings file's text and back, one value per line by position.
 * FormatSettings and ParseSettings both walk ForEachNumber, so line n means the same field on both
 * sides, and the PBN folder follows as the last line. ParseSettings starts from the defaults,
 * keeps each line that parses and lies in its field's range, records the rest as defaulted, judges
 * the file damaged by its line count and how many lines were defaulted, and then resets broken
 * exclusive choices. LoadSettings adds file access: a capped read, and for a damaged file the
 * defaults plus a rename aside with a .bad suffix.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

#include "model/file_read.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// The inclusive bounds a parsed number must lie in to be kept; a number outside them leaves the
// field at its default.
struct Range {
    int min, max;
};
// Booleans are stored as -1 for on and 0 for off, so a line reading 1 is out of range and the
// field keeps its default, even though Decode would take any non-zero value as on.
constexpr Range kFlag{-1, 0};
constexpr Range kTick{0, 1};
constexpr Range kAnyInt{INT32_MIN, INT32_MAX};

// Overloads picked by the field's type inside the ForEachNumber callbacks; a field of a new type
// needs both an Encode and a Decode here.
int Encode(bool v) { return v ? -1 : 0; }
int Encode(int v) { return v; }
int Encode(Language v) { return static_cast<int>(v); }
void Decode(bool& v, int x) { v = x != 0; }
void Decode(int& v, int x) { v = x; }
// Only the range passed with the field is checked: the language line accepts -1 to 1 and is cast
// straight to Language.
void Decode(Language& v, int x) { v = static_cast<Language>(x); }

// Calls f(value, range) for lines 1 to 210 in file order. One list serves the
// writer and the reader, so the two cannot drift apart.
template <class S, class F>
void ForEachNumber(S& s, F&& f) {
    // This call order is the file format: inserting, removing or moving any call shifts the line
    // of every value after it, which breaks files already written and the line constants
    // kRubberLine and kFirstSwitchLine.
    f(s.musicOn, kFlag);
    f(s.speechOn, kFlag);
    f(s.showPlaySummary, kFlag);
    f(s.rubberMode, kFlag);
    f(s.duplicateMode, kFlag);
    f(s.mitchellMode, kFlag);
    f(s.largeCards, kFlag);
    f(s.stepByStep, kFlag);
    f(s.allowTakeback, kFlag);
    f(s.showComments, kFlag);
    f(s.showAuctionWindow, kFlag);
    f(s.showEstimates, kFlag);
    f(s.hideMessages, kFlag);
    f(s.showScoreSummary, kFlag);
    f(s.recommendBid, kFlag);
    f(s.recommendPlay, kFlag);
    f(s.cardsTopDown, kFlag);
    f(s.pairsScoring, Range{0, 2});
    f(s.delaySeconds, Range{0, 10});
    f(s.systemWeA, Range{0, 3});
    f(s.systemTheyA, Range{0, 3});
    f(s.systemWeB, Range{0, 3});
    f(s.systemTheyB, Range{0, 3});
    for (auto& set : s.systems)
        for (auto&& sw : set) f(sw, kFlag);
    for (auto& c : s.columns) {
        f(c.playByGib, kFlag);
        f(c.bidByGib, kFlag);
        f(c.gibSeconds, Range{1, 600});
        f(c.attitudeCarding, kTick);
        f(c.suitPreferenceCarding, kTick);
    }
    f(s.cardBack, Range{0, 8});
    f(s.desktopColor, Range{0, 0xFFFFFF});
    // Each of the eight windows writes top before left, in this fixed order.
    for (auto* w : {&s.historyWindow, &s.handsWindow, &s.scoreWindow, &s.estimatesWindow,
                    &s.gamesWindow, &s.gameDataWindow, &s.biddingBox, &s.commentWindow}) {
        f(w->top, kAnyInt);
        f(w->left, kAnyInt);
    }
    f(s.showGameData, kFlag);
    f(s.showPbnComments, kFlag);
    f(s.language, Range{-1, 1});
    f(s.windowState, Range{0, 2});
    f(s.showPlayedCards, kFlag);
}

constexpr int kNumberLines = kSettingsLines - 1;

// A non-negative number gets a leading blank in the place of a negative number's minus sign, then
// a blank and CR LF: 10 becomes " 10 \r\n" and -1 becomes "-1 \r\n". ParseNumberLine trims those
// blanks and SplitLines drops the CR.
void AppendNumber(std::string& out, int v) {
    if (v >= 0) out += ' ';
    out += std::to_string(v);
    out += " \r\n";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A whole line holding one whole number, blanks around it allowed.
std::optional<int> ParseNumberLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    // A blank line does not read as zero: it counts as unreadable, and the field is defaulted.
    if (line.empty()) return std::nullopt;
    int v = 0;
    // from_chars takes an optional minus but not a plus, so "+5" fails; a value beyond int gives
    // result_out_of_range and fails as well.
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    // Text after the digits, as in "12abc", rejects the whole line rather than reading 12.
    if (ec != std::errc{} || end != line.data() + line.size()) return std::nullopt;
    return v;
}

// Splits on LF; a CR before the LF belongs to the line end. Text after the last
// line end is a line of its own.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Empty text yields no lines, and a final LF adds no empty line because the loop stops once
    // the text is used up: "1\r\n2" gives "1" and "2".
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // Only a CR directly before the LF is removed; a CR anywhere else stays in the line, where
        // ParseNumberLine rejects it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

// Lines are 1-based; the numbers before the convention sets and after them.
constexpr int kFirstSwitchLine = 24;
int SwitchLine(int set, int k) { return kFirstSwitchLine + 48 * set + k; }
constexpr int kRubberLine = 4;

// Keeps each line once, in first-seen order, because a line already defaulted while parsing may be
// defaulted again by MendExclusiveGroups.
void AddLine(std::vector<int>& lines, int line) {
    for (int l : lines)
        if (l == line) return;
    lines.push_back(line);
}

// Exclusive choices read as anything but exactly one switch on get their defaults.
void MendExclusiveGroups(Settings& s, const Settings& defaults, std::vector<int>& defaulted) {
    if (int(s.rubberMode) + int(s.duplicateMode) + int(s.mitchellMode) != 1) {
        s.rubberMode = defaults.rubberMode;
        s.duplicateMode = defaults.duplicateMode;
        s.mitchellMode = defaults.mitchellMode;
        for (int l = kRubberLine; l < kRubberLine + 3; ++l) AddLine(defaulted, l);
    }
    for (int set = 0; set < 3; ++set) {
        for (const auto& g : conv::kExclusiveGroups) {
            int on = 0;
            // Each group is an inclusive range of switch indexes, counted separately in each set.
            for (int k = g.first; k <= g.last; ++k) on += s.systems[set][k];
            if (on == 1) continue;
            // The whole group is reset in that set, not only the surplus switches, so the group's
            // values read from the file are all replaced.
            for (int k = g.first; k <= g.last; ++k) {
                s.systems[set][k] = defaults.systems[set][k];
                AddLine(defaulted, SwitchLine(set, k));
            }
        }
    }
}

}  // namespace

std::string FormatSettings(const Settings& settings, int windowStateNow) {
    std::string out;
    out.reserve(kSettingsLines * 6 + settings.pbnFolder.size());
    int line = 0;
    // The line counter follows ForEachNumber's order, so the value swapped for windowStateNow is
    // the one on kWindowStateLine.
    ForEachNumber(settings, [&](const auto& v, Range) {
        ++line;
        AppendNumber(out, line == kWindowStateLine ? windowStateNow : Encode(v));
    });
    // The folder is written as is, with no blank padding, and ParseSettings takes it back
    // untrimmed.
    out += settings.pbnFolder;
    out += "\r\n";
    return out;
}

SettingsLoad ParseSettings(std::string_view text, const std::string& programFolder) {
    SettingsLoad load;
    load.fileFound = true;
    const Settings defaults = DefaultSettings(programFolder);
    load.settings = defaults;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::vector<std::string_view> lines = SplitLines(text);

    int line = 0;
    ForEachNumber(load.settings, [&](auto& v, Range r) {
        ++line;
        std::optional<int> x;
        // Lines past the end of the file are absent, so their fields keep the defaults and are
        // listed as defaulted.
        if (line <= int(lines.size())) x = ParseNumberLine(lines[line - 1]);
        if (x && *x >= r.min && *x <= r.max) {
            Decode(v, *x);
        } else {
            load.defaultedLines.push_back(line);
        }
    });
    // A present but empty folder line sets an empty folder; only a missing line keeps the program
    // folder.
    if (kPbnFolderLine <= int(lines.size()))
        load.settings.pbnFolder = std::string(lines[kPbnFolderLine - 1]);
    else
        load.defaultedLines.push_back(kPbnFolderLine);
    // Lines are read by position: one line too many or too few shifts every
    // value after it. Empty lines after the last one are let pass.
    size_t count = lines.size();
    // SplitLines already drops the empty line after a final LF; this loop also forgives further
    // blank lines, so the right lines followed by two blank ones still count as exactly
    // kSettingsLines.
    while (count > size_t(kSettingsLines) &&
           lines[count - 1].find_first_not_of(" \t\r") == std::string_view::npos)
        --count;
    // This is computed before MendExclusiveGroups runs, so lines reset by mending never count
    // toward kFewDamagedLines.
    load.damaged =
        count != size_t(kSettingsLines) || int(load.defaultedLines.size()) > kFewDamagedLines;

    MendExclusiveGroups(load.settings, defaults, load.defaultedLines);
    return load;
}

SettingsLoad LoadSettings(const std::filesystem::path& file, const std::string& programFolder) {
    std::string bytes;
    // kMostSettingsBytes caps the read; a larger file comes back as TooLarge and is handled below.
    const FileRead read = ReadFileInto(file, kMostSettingsBytes, bytes);
    SettingsLoad load;
    switch (read.outcome) {
        case ReadOutcome::Read:
            load = ParseSettings(bytes, programFolder);
            break;
        // No file at all: defaults, with fileFound left at the value a new SettingsLoad has.
        case ReadOutcome::Missing:
        case ReadOutcome::LinkToNothing:
            load.settings = DefaultSettings(programFolder);
            return load;
        // A folder or an unreadable file is reported through error but is neither parsed nor
        // renamed aside.
        case ReadOutcome::Folder:
        case ReadOutcome::Unreadable:
            load.settings = DefaultSettings(programFolder);
            load.fileFound = true;
            load.error = read.error;
            return load;
        case ReadOutcome::NotRegular:
        case ReadOutcome::Link:
        case ReadOutcome::TooLarge:
            // Never a settings file the program wrote: damaged, and never read.
            load.fileFound = true;
            load.damaged = true;
            break;
    }
    // Any damaged load, whether parsed or refused, drops every value read and starts again from
    // the defaults.
    if (load.damaged) {
        load.settings = DefaultSettings(programFolder);
        // Moves the name only: a FIFO or a device keeps its node, a link its
        // target, and nothing is opened, written or removed.
        const std::filesystem::path bad = std::filesystem::path(file).concat(".bad");
        std::error_code ec;
        std::filesystem::rename(file, bad, ec);
        // If the rename fails, setAsideAs stays empty and the defaults are still returned.
        if (!ec) load.setAsideAs = bad;
    }
    return load;
}

Status SaveSettings(const std::filesystem::path& file, const Settings& settings, int windowStateNow,
                    const FileReplacer& write) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare file name has no parent, so nothing is created. A failure to create the folders is
    // not returned; only the write's Status is.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    return write(file, FormatSettings(settings, windowStateNow));
}

// Clamps each remembered window's top-left into the screen rectangle, shrunk on the right and
// bottom by kCorner, so at least that much of every window is on screen.
void BringWindowsOnScreen(Settings& s, int left, int top, int width, int height) {
    // A corner of this size stays on the screen.
    constexpr int kCorner = 600;
    // Computed in 64 bits so that left plus width cannot overflow int. With left 0 and width
    // 19200, right is 18600, and a window at left 20000 moves to 18600; a screen narrower than 600
    // pins every window to its left edge.
    const int64_t right = int64_t{left} + std::max(width - kCorner, 0);
    const int64_t bottom = int64_t{top} + std::max(height - kCorner, 0);
    for (WindowPos* w : {&s.historyWindow, &s.handsWindow, &s.scoreWindow, &s.estimatesWindow,
                         &s.gamesWindow, &s.gameDataWindow, &s.biddingBox, &s.commentWindow}) {
        // The clamp bounds are always ordered, because right and bottom are never below left and
        // top.
        w->left = static_cast<int>(std::clamp<int64_t>(w->left, left, right));
        w->top = static_cast<int>(std::clamp<int64_t>(w->top, top, bottom));
    }
}

// Takes the screen's width w and height h, and each entry is {top, left}: with w = 19200 the
// history window's left is 19200 - 4395 - 140 = 14665. Nothing is clamped, so a small screen can
// give negative positions. The estimates and game data windows share one place, as do the score
// and comment windows.
void SetDefaultPositions(Settings& s, int w, int h) {
    s.historyWindow = {140, w - 4395 - 140};
    s.handsWindow = {100, w - 2820 - 100};
    s.scoreWindow = {h - 3390 - 600, 160};
    s.biddingBox = {h - 3000 - 100, 100};
    s.estimatesWindow = {1660, w - 4080 - 60};
    s.gamesWindow = {h - 4365 - 100, int(DivTrunc(w - 9735, 2)) - 800};
    s.gameDataWindow = {1660, w - 4080 - 60};
    s.commentWindow = {h - 3390 - 600, 160};
}

}  // namespace quorv
