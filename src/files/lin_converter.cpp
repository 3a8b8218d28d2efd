/*
 * Converts the LIN files of a folder, one after another, into board state that the writer prints
 * as PBN. mainLoop resets the per-run state and calls convertFile for each name. convertFile reads
 * the bytes, resets the per-file state with startFile, splits the text into items and passes each
 * item to applyItem, which dispatches on its two-letter key. qx and md items open a board, an mc
 * item closes and prints one, and a board still open when the items run out is printed at the end.
 * The dialog buttons only set flags in the shared state (waiting, batch, stop, loaded once), which
 * mainLoop and the writer read between items.
 */
#include "files/lin_converter.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "files/pbn_text.h"
#include "model/file_read.h"

namespace quorv {

namespace {

// The largest LIN file read: far beyond any match, and within what the PBN
// reader takes back.
constexpr uint64_t kMostLinBytes = uint64_t{0x7FFFFFFF};

// Splits at every comma and keeps empty pieces, so the result always holds at least one field:
// "a,b," gives "a", "b" and "".
std::vector<std::string> Fields(std::string_view v) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = v.find(',', start);
        if (comma == std::string_view::npos) {
            out.emplace_back(v.substr(start));
            return out;
        }
        out.emplace_back(v.substr(start, comma - start));
        start = comma + 1;
    }
}

// The same as Fields, as views into `v`, into `out`.
void FieldViews(std::string_view v, std::vector<std::string_view>& out) {
    // The vector is reused between items, so its earlier views are dropped first; the new views
    // point into `v` and last only as long as its text does.
    out.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = v.find(',', start);
        if (comma == std::string_view::npos) {
            out.push_back(v.substr(start));
            return;
        }
        out.push_back(v.substr(start, comma - start));
        start = comma + 1;
    }
}

// Upper(s) into `out`, whose room is used again.
void AssignUpper(std::string& out, std::string_view s) {
    out.assign(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

std::string Upper(std::string_view s) {
    std::string out(s);
    // ASCII letters only: a byte of a UTF-8 sequence stays as it is.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The character (a whole UTF-8 sequence) at byte `at`, "" for a blank or past the end.
std::string CharacterAt(const std::string& s, size_t at) {
    // Continuation bytes (10xxxxxx) extend the character, so a multi-byte letter after "Round "
    // comes back whole rather than as a single byte.
    if (at >= s.size() || s[at] == ' ') return "";
    size_t end = at + 1;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    return s.substr(at, end - at);
}

}  // namespace

// A directory error ends the listing without failing, and an entry whose type cannot be read is
// skipped. A name must be longer than its four-letter ending, so a file called just ".lin" is left
// out.
std::vector<std::string> ListLinFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && Upper(name.substr(name.size() - 4)) == ".LIN") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

LinConverter::LinConverter(LinConverterUi& ui) : ui_(ui) {}

LinConverter::~LinConverter() { dropOutputs(); }

void LinConverter::Form_Load(const std::filesystem::path& linFolder,
                             const std::string& linFileName) {
    // The whole state is reset before the folder and file name are set again, so nothing from an
    // earlier opening survives. Every Keep box and name part is cleared except FileName, which is
    // set on.
    st_ = LinConverterState{};
    st_.sourceFolder = linFolder;
    ui_.setText(LinBox::LinPath, linFolder.string());
    st_.currentLinName = linFileName;
    ui_.setText(LinBox::LinFileName, linFileName);
    for (LinCheck c :
         {LinCheck::KeepEvent, LinCheck::KeepSite, LinCheck::KeepDate, LinCheck::KeepSection,
          LinCheck::KeepStage, LinCheck::Event, LinCheck::Stage, LinCheck::Teams})
        ui_.setChecked(c, false);
    ui_.setChecked(LinCheck::FileName, true);
    st_.stopRequested = false;
}

// The box values also become the kept values that startFile restores for each new file whose Keep
// box is checked.
void LinConverter::takeBoxes() {
    st_.eventValue = ui_.text(LinBox::Event);
    st_.siteValue = ui_.text(LinBox::Site);
    st_.dateValue = ui_.text(LinBox::Date);
    st_.stageValue = ui_.text(LinBox::Stage);
    st_.roundValue = ui_.text(LinBox::Round);
    st_.homeTeamValue = ui_.text(LinBox::HomeTeam);
    st_.visitTeamValue = ui_.text(LinBox::VisitTeam);
    st_.sectionValue = ui_.text(LinBox::Section);
    st_.keptEvent = st_.eventValue;
    st_.keptSite = st_.siteValue;
    st_.keptDate = st_.dateValue;
    st_.keptSection = st_.sectionValue;
    st_.keptStage = st_.stageValue;
}

// running_ refuses a Load while a run is going.
void LinConverter::cmdLoad_Click() {
    if (running_) return;
    // The first Load converts the chosen file; later ones walk the folder.
    std::vector<std::string> names;
    // The folder walk starts at its first sorted name, and the file box is changed to match.
    if (st_.loadedOnce) {
        names = ListLinFiles(st_.sourceFolder);
        st_.currentLinName = names.empty() ? std::string() : names.front();
        ui_.setText(LinBox::LinFileName, st_.currentLinName);
    } else {
        names = {st_.currentLinName};
    }
    st_.batchMode = false;
    st_.waitingForConvert = true;
    mainLoop(names);
    // After Exit, the boxes are not taken and loadedOnce stays as Exit left it.
    if (st_.stopRequested) return;
    st_.loadedOnce = true;
    takeBoxes();
}

// Clearing waitingForConvert is what lets a pending waitForConvert return; the boxes are taken
// afresh so that edits made during the wait apply.
void LinConverter::cmdConvert_Click() {
    st_.waitingForConvert = false;
    st_.batchMode = false;
    takeBoxes();
}

// Runs over the whole folder in batch mode, with no wait for Convert. An empty folder gives an
// empty name and a run over no files.
void LinConverter::cmdConvertAll_Click() {
    if (running_) return;
    const std::vector<std::string> names = ListLinFiles(st_.sourceFolder);
    st_.currentLinName = names.empty() ? std::string() : names.front();
    ui_.setText(LinBox::LinFileName, st_.currentLinName);
    st_.batchMode = true;
    st_.waitingForConvert = false;
    takeBoxes();
    mainLoop(names);
}

// loadedOnce is cleared so the next run resets the Keep boxes and the "?" values again.
void LinConverter::cmdExit_Click() {
    st_.stopRequested = true;
    st_.waitingForConvert = false;
    st_.batchMode = true;
    st_.loadedOnce = false;
}

int LinConverter::boardsWritten() const {
    int n = 0;
    for (const LinFileOutcome& f : outcomes_)
        for (const auto& o : f.outputs) n += o.second;
    return n;
}

// A problem is recorded against the file currently being converted (the last outcome); with no
// outcome yet, it is dropped.
void LinConverter::problem(const std::string& text) {
    if (!outcomes_.empty()) outcomes_.back().problems.push_back(text);
}

// Uses the qx board number once any qx item has been seen; otherwise uses the count of boards
// opened by md items.
std::string LinConverter::boardName() const {
    return "board " + std::to_string(qxSeen_ ? st_.boardNumber : mdBoards_);
}

// running_ makes a second call during a run return at once.
void LinConverter::mainLoop(const std::vector<std::string>& names) {
    if (running_) return;
    running_ = true;
    ui_.setRunning(true);
    outcomes_.clear();
    usedNames_.clear();
    tidiedFolders_.clear();
    replace_ = Replace::Ask;
    batchRun_ = st_.batchMode;
    cancelled_ = false;

    ui_.showRunButtons();
    // Only the first run sets Event, Site and Date to "?" and clears the Keep boxes and kept
    // values; later runs keep them.
    if (!st_.loadedOnce) {
        ui_.setConvertCaption("Convert");
        for (LinCheck c : {LinCheck::KeepEvent, LinCheck::KeepSite, LinCheck::KeepDate,
                           LinCheck::KeepSection, LinCheck::KeepStage})
            ui_.setChecked(c, false);
        ui_.setChecked(LinCheck::FileName, true);
        st_.keptEvent = st_.keptSite = st_.keptDate = "?";
        ui_.setText(LinBox::Event, "?");
        ui_.setText(LinBox::Site, "?");
        ui_.setText(LinBox::Date, "?");
        st_.eventValue = st_.siteValue = st_.dateValue = "?";
        st_.keptSection.clear();
        st_.keptStage.clear();
    }
    // The loop stops at the first empty name, on Exit, or on a cancel raised inside a file.
    for (const std::string& name : names) {
        if (name.empty() || st_.stopRequested) break;
        st_.currentLinName = name;
        ui_.setText(LinBox::LinFileName, name);
        convertFile();
        if (cancelled_) break;
    }
    running_ = false;
    ui_.setRunning(false);
    if (cancelled_) return;

    // The report is shown only when some file had a problem. It then lists every file's outputs
    // too, for example "a.lin: a.pbn, 1 board".
    bool anyProblem = false;
    for (const LinFileOutcome& f : outcomes_) anyProblem = anyProblem || !f.problems.empty();
    if (!anyProblem) return;
    std::string text;
    for (const LinFileOutcome& f : outcomes_) {
        for (const auto& [pbn, boards] : f.outputs)
            text += f.linName + ": " + pbn + ", " + std::to_string(boards) +
                    (boards == 1 ? " board\n" : " boards\n");
        for (const std::string& p : f.problems) text += f.linName + ": " + p + "\n";
    }
    ui_.report(text);
}

// noteHigh_ starts at 53, so the first board clears all of noteList (entries 0 to 53); after that,
// only the entries up to the last one set are cleared.
void LinConverter::startBoard() {
    st_.cardCount = 0;
    // Only the entries the board before set hold anything.
    st_.playList.fill({});
    for (int k = 0; k <= noteHigh_; ++k) st_.noteList[k].clear();
    noteHigh_ = 0;
    st_.callList.clear();
    st_.linHands.fill("");
    st_.bidCounter = 0;
    st_.resultTricks = 0;
    droppedCalls_ = droppedCards_ = 0;
}

// When a Keep box is unchecked, stage and section start empty, while event, site and date carry
// over from the previous file.
void LinConverter::startFile() {
    st_.stageValue.clear();
    st_.sectionValue.clear();
    if (ui_.checked(LinCheck::KeepEvent)) st_.eventValue = st_.keptEvent;
    if (ui_.checked(LinCheck::KeepSite)) st_.siteValue = st_.keptSite;
    if (ui_.checked(LinCheck::KeepDate)) st_.dateValue = st_.keptDate;
    if (ui_.checked(LinCheck::KeepSection)) st_.sectionValue = st_.keptSection;
    if (ui_.checked(LinCheck::KeepStage)) st_.stageValue = st_.keptStage;
    st_.previousEvent = st_.previousSite = st_.previousDate = st_.previousSection =
        st_.previousStage = st_.previousRound = st_.previousHomeTeam = st_.previousVisitTeam = "";
    st_.noteCounter = 0;
    st_.pwSeen = false;
    st_.boardOpen = false;
    st_.vulnerabilityValue = "?";
    // Nothing of one file leaks into the next.
    st_.resultList.clear();
    st_.firstBoard = 0;
    st_.resultIndex = 0;
    st_.boardNumber = 0;
    st_.roomValue.clear();
    st_.playerNameList.fill("");
    st_.northPlayer = st_.eastPlayer = st_.southPlayer = st_.westPlayer = "";
    st_.dealerLetter.clear();
    st_.declarerLetter.clear();
    st_.contractValue.clear();
    st_.roundValue.clear();
    st_.homeTeamValue.clear();
    st_.visitTeamValue.clear();
    st_.headerField1.clear();
    st_.headerField2.clear();
    startBoard();
    qxSeen_ = false;
    mdBoards_ = 0;
    stopFile_ = false;
}

void LinConverter::convertFile() {
    // The outcome is pushed before reading, so a file that cannot be read still gets its own entry
    // with its problem.
    outcomes_.push_back({st_.currentLinName, {}, {}});
    if (!ReadFileInto(st_.sourceFolder / st_.currentLinName, kMostLinBytes, bytes_).ok()) {
        problem("cannot be read, skipped");
        return;
    }
    startFile();
    LinText& text = text_;
    ReadLinItems(bytes_, text);
    if (text.malformedKeys > 0) {
        std::string what;
        for (const std::string& t : text.skipped) what += " \"" + t + "\"";
        // " ..." shows that more items were malformed than were kept for the message.
        if (text.malformedKeys > static_cast<int>(text.skipped.size())) what += " ...";
        problem(std::to_string(text.malformedKeys) + " malformed items skipped:" + what);
    }
    if (text.truncated) problem("the file ends inside an item, which is dropped");
    for (const LinItem& item : text.items) {
        applyItem(item);
        if (stopFile_) break;
    }
    if (!stopFile_ && st_.boardOpen) {
        st_.boardOpen = false;
        print_all();
    }
    finishFile();
}

void LinConverter::applyItem(const LinItem& item) {
    const std::string_view v = item.value;
    switch (item.code) {
        case LinKeyCode('p', 'w'):
            st_.pwSeen = true;
            break;
        case LinKeyCode('v', 'g'):
            itemVg(v);
            break;
        case LinKeyCode('r', 's'): {
            const std::vector<std::string> f = Fields(v);
            // The result list only grows, so a shorter rs item leaves the tail of a longer earlier
            // one in place.
            if (st_.resultList.size() < f.size()) st_.resultList.resize(f.size());
            std::copy(f.begin(), f.end(), st_.resultList.begin());
            break;
        }
        case LinKeyCode('p', 'n'):
            itemPn(v);
            break;
        case LinKeyCode('q', 'x'):
            itemQx(v);
            break;
        case LinKeyCode('m', 'd'):
            itemMd(v);
            break;
        case LinKeyCode('s', 'v'):
            // Only the first character is read; any letter or digit not listed leaves the previous
            // vulnerability unchanged.
            switch (v.empty() ? '\0' : v[0]) {
                case '0':
                case 'o':
                case 'O':
                case '-':
                    st_.vulnerabilityValue = "None";
                    break;
                case 'n':
                case 'N':
                    st_.vulnerabilityValue = "NS";
                    break;
                case 'e':
                case 'E':
                    st_.vulnerabilityValue = "EW";
                    break;
                case 'b':
                case 'B':
                    st_.vulnerabilityValue = "Both";
                    break;
                default:
                    break;
            }
            break;
        case LinKeyCode('m', 'b'):
            // The counter is raised before parsing, so the first mb item of a board is numbered 1.
            ++st_.bidCounter;
            ParseLinBids(st_.callList, st_.bidCounter, v, droppedCalls_);
            break;
        case LinKeyCode('p', 'c'):
            // Cards fill entries 1 to 52 in order; from the 53rd card on, cards are only counted
            // as dropped.
            if (st_.cardCount >= 52)
                ++droppedCards_;
            else
                st_.playList[++st_.cardCount] = v;
            break;
        case LinKeyCode('m', 'c'):
            st_.cardCount = 0;
            // An empty mc value keeps the trick count already set; a value outside 0 to 13 is
            // reported and taken as 0.
            if (!v.empty()) {
                int tricks = LinNumber(v);
                if (tricks < 0 || tricks > 13) {
                    problem(boardName() + ": claim \"" + std::string(v) + "\" not read");
                    tricks = 0;
                }
                st_.resultTricks = tricks;
            }
            st_.boardOpen = false;
            print_all();
            break;
        case LinKeyCode('i', 't'):
        case LinKeyCode('n', 't'):
        case LinKeyCode('a', 't'):
            itemComment(item);
            break;
        default:
            break;
    }
}

void LinConverter::itemVg(std::string_view v) {
    // A board still open belongs to the event before.
    if (st_.boardOpen) {
        st_.boardOpen = false;
        print_all();
        if (stopFile_) return;
    }
    st_.resultIndex = 0;
    const std::vector<std::string> f = Fields(v);
    // Fields always returns at least one piece, so `used` cannot wrap below zero.
    const size_t used = f.size() - 1;  // the last piece is never read
    if (used >= 1) st_.eventValue = st_.headerField1 = f[0];
    if (used >= 2) {
        const std::string& s = f[1];
        st_.stageValue = st_.headerField2 = s;
        // "Round 2" gives stage "Round" and round "2" (the character 6 bytes after the word). The
        // later matches win, and Final is tried only when Semifinal is absent.
        auto stage = [&](const char* word, size_t offset) {
            const size_t p = s.find(word);
            if (p == std::string::npos) return false;
            st_.roundValue = CharacterAt(s, p + offset);
            st_.stageValue = word;
            return true;
        };
        stage("Round", 6);
        stage("Qualification", 14);
        if (!stage("Semifinal", 10)) stage("Final", 6);
    }
    // For example, "Cup,Round 2,I,1,16,A,0,B,0," has 10 fields, of which 9 are used: first board
    // 1, home team A, visit team B.
    if (used >= 4) st_.firstBoard = LinNumber(f[3]);
    if (used >= 6) st_.homeTeamValue = f[5];
    if (used >= 8) st_.visitTeamValue = f[7];
    print_init();
}

void LinConverter::itemPn(std::string_view v) {
    std::vector<std::string_view>& f = fields_;
    FieldViews(v, f);
    // Eight names are set; any name missing from the item repeats the item's last field.
    for (size_t i = 0; i < st_.playerNameList.size(); ++i)
        st_.playerNameList[i].assign(i < f.size() ? f[i] : f.back());
    // With a pw item seen outside the Open room, the seats come from names 4 to 7, in the order
    // South, West, North, East.
    const size_t first = st_.pwSeen && st_.roomValue != "Open" ? 4 : 0;
    st_.southPlayer = st_.playerNameList[first];
    st_.westPlayer = st_.playerNameList[first + 1];
    st_.northPlayer = st_.playerNameList[first + 2];
    st_.eastPlayer = st_.playerNameList[first + 3];
}

void LinConverter::itemQx(std::string_view v) {
    if (st_.boardOpen) print_all();
    if (stopFile_) return;
    qxSeen_ = true;
    startBoard();
    st_.boardOpen = true;
    // "o12" gives the Open room and board 12, while any other first letter gives Closed. The
    // result index then pairs the rooms: with first board 1, "c3" gives 2*2+2 = 6.
    const std::string_view cut = v.substr(0, v.find(','));
    const bool open = !cut.empty() && cut[0] == 'o';
    st_.roomValue = open ? "Open" : "Closed";
    st_.boardNumber = cut.size() > 1 ? LinNumber(cut.substr(1)) : 0;
    st_.resultIndex = 2 * (st_.boardNumber - st_.firstBoard) + (open ? 1 : 2);
    if (!st_.pwSeen) {
        const size_t first = open ? 0 : 4;
        st_.southPlayer = st_.playerNameList[first];
        st_.westPlayer = st_.playerNameList[first + 1];
        st_.northPlayer = st_.playerNameList[first + 2];
        st_.eastPlayer = st_.playerNameList[first + 3];
    }
}

void LinConverter::itemMd(std::string_view v) {
    // A value of 26 bytes or fewer is refused as a deal.
    if (v.size() + 4 <= 30) {
        problem(boardName() + ": deal item too short, skipped");
        return;
    }
    if (!qxSeen_) {
        // Without qx items each deal is a board of its own.
        if (st_.boardOpen) print_all();
        if (stopFile_) return;
        startBoard();
        st_.boardOpen = true;
        st_.resultIndex = ++mdBoards_;
    }
    std::vector<std::string_view>& f = fields_;
    FieldViews(v, f);
    // Three hands are taken and upper-cased; when the item has fewer fields, the last one is
    // repeated.
    for (size_t i = 0; i < 3; ++i) AssignUpper(st_.linHands[i], i < f.size() ? f[i] : f.back());
    std::string& first = st_.linHands[0];
    // The leading dealer digit is removed whatever its value. A digit other than 1 to 4 leaves
    // dealerLetter as the previous board set it.
    if (!first.empty()) {
        switch (first[0]) {
            case '1':
                st_.dealerLetter = "S";
                break;
            case '2':
                st_.dealerLetter = "W";
                break;
            case '3':
                st_.dealerLetter = "N";
                break;
            case '4':
                st_.dealerLetter = "E";
                break;
            default:
                break;
        }
        first.erase(0, 1);
    }
}

void LinConverter::itemComment(const LinItem& item) {
    // A comment needs an open output; when print_init fails, the comment is dropped.
    if (!st_.outputOpen && !print_init()) return;
    if (item.value.empty()) return;
    if (st_.cardCount == 0) {
        std::string text(item.value);
        // A '}' in the text is turned into ')' so that it cannot close the brace block early.
        std::replace(text.begin(), text.end(), '}', ')');
        writeLine("{");
        writeLine(text);
        writeLine("}");
        return;
    }
    if (st_.cardCount >= 53) return;
    // A comment met after some cards belongs to the next card (cardCount+1). noteHigh_ records
    // this entry so that startBoard clears it for the next board.
    noteHigh_ = std::max(noteHigh_, st_.cardCount + 1);
    std::string& note = st_.noteList[st_.cardCount + 1];
    note += ' ';
    note += item.value;
}

}  // namespace quorv
