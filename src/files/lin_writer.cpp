// The PBN side of the LIN converter: output names, files and the sections of a board.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "files/lin_converter.h"
#include "files/pbn_text.h"
#include "model/file_write.h"
#include "model/paths.h"

namespace quorv {

namespace {

// Counted in characters, not bytes: a continuation byte of UTF-8 does not count, so a part of 60
// two-byte letters keeps 120 bytes.
constexpr size_t kNamePartLength = 60;

// The text before the first dot, or all of it when there is none: "game.lin" gives "game",
// "a.b.lin" gives "a", ".lin" gives an empty text.
std::string UpToDot(const std::string& name) { return name.substr(0, name.find('.')); }

// The place of a rank in "AKQJT98765432" and of a suit letter in "SHDC"; -1
// for any other character.
struct CardPlaces {
    std::array<int8_t, 256> rank, suit;
    // Built at compile time: both tables start at zero and are then set to -1 before the places
    // are filled in. Only capitals are listed, so a small letter gives -1 and cards are put in
    // capitals first. Place 0 is the ace, so a smaller rank place is a higher card.
    constexpr CardPlaces() : rank(), suit() {
        for (auto& r : rank) r = -1;
        for (auto& x : suit) x = -1;
        constexpr std::string_view kRanks = "AKQJT98765432", kSuits = "SHDC";
        for (size_t i = 0; i < kRanks.size(); ++i)
            rank[static_cast<unsigned char>(kRanks[i])] = static_cast<int8_t>(i);
        for (size_t i = 0; i < kSuits.size(); ++i)
            suit[static_cast<unsigned char>(kSuits[i])] = static_cast<int8_t>(i);
    }
};
// One table, read by RankPlace and SuitPlace.
constexpr CardPlaces kCardPlaces;

int RankPlace(char c) { return kCardPlaces.rank[static_cast<unsigned char>(c)]; }
int SuitPlace(char c) { return kCardPlaces.suit[static_cast<unsigned char>(c)]; }

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperText(std::string_view t) {
    std::string out(t);
    for (char& c : out) c = UpperChar(c);
    return out;
}

// A card of the play list in capitals: a view of `room` for a card of two
// characters, which are all a hand can hold; any other text as it is.
std::string_view CardText(std::string_view card, std::array<char, 2>& room) {
    if (card.size() != 2) return card;
    // The view points into `room`, so the caller's array must outlive it; each caller keeps one on
    // its own stack for the card at hand.
    room = {UpperChar(card[0]), UpperChar(card[1])};
    return {room.data(), 2};
}

// True when no byte has its high bit set, so the text stands as it is in Latin-1. Eight bytes are
// ORed at a time and the rest one by one; since the mask tests the high bit of every byte lane,
// byte order does not matter. An empty text gives true.
bool AsciiOnly(std::string_view t) {
    const char* p = t.data();
    const char* const end = p + t.size();
    uint64_t any = 0;
    for (; end - p >= 8; p += 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        any |= w;
    }
    for (; p < end; ++p) any |= static_cast<unsigned char>(*p);
    return (any & 0x8080808080808080ull) == 0;
}

}  // namespace

std::string SafeNamePart(std::string_view part) {
    std::string out;
    for (char c : part) {
        const auto u = static_cast<unsigned char>(c);
        const bool bad = u < 0x20 || u == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
        out += bad ? '_' : c;
    }
    out.erase(0, out.find_first_not_of(". "));
    if (out.find_first_not_of(". ") == std::string::npos) out.clear();
    // At most 60 characters, never cutting a UTF-8 sequence.
    size_t chars = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // A continuation byte belongs to the character before it, so the cut at `i` always falls
        // on a lead byte.
        if ((static_cast<unsigned char>(out[i]) & 0xC0) == 0x80) continue;
        if (++chars > kNamePartLength) {
            out.resize(i);
            break;
        }
    }
    return out;
}

// The output name is the checked parts joined by '_'. Example: file name unchecked, Event "Cup",
// Teams "A" and "B" give "_Cup_A_B", then "Cup_A_B.pbn". When only underscores or nothing is left
// (two empty teams give "__"), the LIN name up to its dot is used, then the whole LIN name, then
// "lin". The name is also shown in the FileName box, and openOutput reads it from pbnName.
void LinConverter::modify_file_name() {
    std::string name;
    if (ui_.checked(LinCheck::FileName)) name = SafeNamePart(UpToDot(st_.currentLinName));
    if (ui_.checked(LinCheck::Event)) name += "_" + SafeNamePart(ui_.text(LinBox::Event));
    if (ui_.checked(LinCheck::Stage))
        name += "_" + SafeNamePart(ui_.text(LinBox::Stage) + ui_.text(LinBox::Round));
    if (ui_.checked(LinCheck::Teams))
        name += "_" + SafeNamePart(ui_.text(LinBox::HomeTeam)) + "_" +
                SafeNamePart(ui_.text(LinBox::VisitTeam));
    // A leading '_' comes from an unchecked or empty first part.
    if (!name.empty() && name[0] == '_') name.erase(0, 1);
    if (name.find_first_not_of('_') == std::string::npos) {
        name = SafeNamePart(UpToDot(st_.currentLinName));
        if (name.empty()) name = SafeNamePart(st_.currentLinName);
        if (name.empty()) name = "lin";
    }
    st_.pbnName = name + ".pbn";
    ui_.setText(LinBox::FileName, st_.pbnName);
}

std::filesystem::path LinConverter::outputFolder() const {
    return st_.outputFolder.empty() ? st_.sourceFolder : st_.outputFolder;
}

// Fills the boxes for the board about to be written, names the output and opens it; print_all
// calls it whenever no output is open. False when a stop was asked or the output cannot be opened,
// with stopFile_ then set so the whole LIN file is dropped.
bool LinConverter::print_init() {
    if (st_.stopRequested) {
        cancelled_ = stopFile_ = true;
        return false;
    }
    ui_.setText(LinBox::HomeTeam, st_.homeTeamValue);
    ui_.setText(LinBox::VisitTeam, st_.visitTeamValue);
    ui_.setText(LinBox::Header1, st_.headerField1);
    ui_.setText(LinBox::Header2, st_.headerField2);
    // A checked Keep box holds its text, which is what the file gets.
    auto show = [&](LinCheck keep, LinBox box, std::string& value, const std::string& kept) {
        if (ui_.checked(keep))
            value = kept;
        else
            ui_.setText(box, value);
    };
    show(LinCheck::KeepEvent, LinBox::Event, st_.eventValue, st_.keptEvent);
    show(LinCheck::KeepDate, LinBox::Date, st_.dateValue, st_.keptDate);
    show(LinCheck::KeepSite, LinBox::Site, st_.siteValue, st_.keptSite);
    show(LinCheck::KeepStage, LinBox::Stage, st_.stageValue, st_.keptStage);
    show(LinCheck::KeepSection, LinBox::Section, st_.sectionValue, st_.keptSection);
    ui_.setText(LinBox::Round, st_.roundValue);
    // The name is made before the wait so the box shows it, and made again after it from the boxes
    // as edited.
    modify_file_name();
    ui_.setCaption("Lin converter " + st_.currentLinName);
    if (!st_.batchMode) {
        ui_.waitForConvert(st_);
        if (st_.stopRequested) {
            cancelled_ = stopFile_ = true;
            return false;
        }
        // The boxes as the user left them name the file.
        modify_file_name();
    }
    st_.waitingForConvert = true;
    return openOutput();
}

// Opens the output named by pbnName, or keeps the one open under that name. A name used before in
// this converter gets "_2", "_3" ... before ".pbn": "x.pbn" taken gives "x_2.pbn". Writing goes to
// a new temporary file beside the target, which finishFile renames over the target. On any failure
// the problem is reported, stopFile_ is set and false returned.
bool LinConverter::openOutput() {
    std::string name = st_.pbnName;
    // A second vg item keeping the name goes on in the same file.
    if (out_ && out_->name == name) {
        st_.outputOpen = true;
        return true;
    }
    // The file left stays open until the end of its LIN file, where it is
    // closed once and kept.
    out_ = nullptr;
    st_.outputOpen = false;

    // pbnName ends in ".pbn" as modify_file_name makes it, so four characters are cut.
    const std::string stem = name.substr(0, name.size() - 4);
    for (int k = 2; usedNames_.count(name); ++k) name = stem + "_" + std::to_string(k) + ".pbn";
    const std::filesystem::path folder = outputFolder();
    const std::filesystem::path target = folder / name;
    // A name holding a separator, or one that path parsing splits otherwise, would put the file
    // outside the folder.
    if (name.find('/') != std::string::npos || target.parent_path() != folder ||
        target.filename() != name) {
        problem(name + " is not a file name of the folder, skipped");
        stopFile_ = true;
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) {
        const std::string question = name + " already exists.\nReplace it ?";
        bool replace;
        // Alone the user is asked each time; in a batch run the first answer holds for every later
        // existing file of the run.
        if (!batchRun_) {
            replace = ui_.ask(question);
        } else {
            if (replace_ == Replace::Ask)
                replace_ = ui_.ask(question) ? Replace::All : Replace::None;
            replace = replace_ == Replace::All;
        }
        if (!replace) {
            problem(name + " already exists, skipped");
            stopFile_ = true;
            return false;
        }
    }
    // Only a name taken for writing counts as used, so a skipped name may be tried again.
    usedNames_.insert(name);

    auto o = std::make_unique<Output>();
    // The room of an output before, so that no file grows its buffer anew.
    o->pending = std::move(spare_);
    o->pending.clear();
    // Output is flushed once pending reaches kFlushAt, so 4 KiB more lets the line that crosses
    // the mark fit in most cases without the buffer growing.
    o->pending.reserve(kFlushAt + (size_t{4} << 10));
    o->name = name;
    o->target = target;
    // What killed runs left here goes first; a run going on in another copy
    // of the program keeps its file, which is younger.
    if (tidiedFolders_.insert(folder).second)
        RemoveStrayTemporaries(folder, kStrayTemporaryAge, std::chrono::system_clock::now());
    // Made new, never through a link or over a file already there.
    for (int k = 0; o->fd < 0 && k < 100; ++k) {
        o->temp = TemporaryName(target);
        o->fd = ::open(o->temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // EEXIST (the temporary name is taken) and ELOOP (it is a symbolic link) try a new name,
        // up to 100 times; any other error ends the attempts at once.
        if (o->fd < 0 && errno != EEXIST && errno != ELOOP) break;
    }
    if (o->fd < 0) {
        problem(name + " cannot be written, skipped");
        stopFile_ = true;
        return false;
    }
    outputs_.push_back(std::move(o));
    out_ = outputs_.back().get();
    st_.outputOpen = true;
    firstBoardOfOutput_ = true;
    // Empty previous values make the first board of the file write every header tag in full; team
    // names that are empty are then never written.
    st_.previousEvent = st_.previousSite = st_.previousDate = st_.previousSection =
        st_.previousStage = st_.previousRound = st_.previousHomeTeam = st_.previousVisitTeam = "";
    writeLine("% PBN 1.0");
    writeLine("% LIN file converted to PBN by Quorvantile");
    writeLine("%");
    return true;
}

// Every output of the current LIN file is closed and its temporary removed, so none reaches its
// target; the buffers are kept for the next outputs.
void LinConverter::dropOutputs() {
    std::error_code ec;
    for (auto& o : outputs_) {
        o->close();
        std::filesystem::remove(o->temp, ec);
        keepBuffer(*o);
    }
    outputs_.clear();
    out_ = nullptr;
    st_.outputOpen = false;
}

// Called at the end of a LIN file. A stopped file loses all its outputs. Otherwise each output is
// closed and renamed over its target, or removed when it holds no board or a write, close or
// rename failed; each kept one is recorded with its board count in the last outcome entry.
void LinConverter::finishFile() {
    out_ = nullptr;
    st_.outputOpen = false;
    if (stopFile_) {
        dropOutputs();
        return;
    }
    if (outputs_.empty()) problem("no board");
    std::error_code ec;
    for (auto& o : outputs_) {
        const bool written = o->close();
        keepBuffer(*o);
        if (o->boards == 0) {
            std::filesystem::remove(o->temp, ec);
            problem(o->name + ": no board, not written");
            continue;
        }
        // The rename only takes place when every write and the close went through, so a target is
        // never replaced by a partial file.
        if (written) std::filesystem::rename(o->temp, o->target, ec);
        if (!written || ec) {
            std::filesystem::remove(o->temp, ec);
            problem(o->name + " cannot be written");
            continue;
        }
        outcomes_.back().outputs.emplace_back(o->name, o->boards);
    }
    outputs_.clear();
}

// With no output open the line is lost. Text with bytes above 0x7F is taken as UTF-8 and written
// as Latin-1; every line ends in CR LF.
void LinConverter::writeLine(std::string_view line) {
    if (!out_) return;
    if (AsciiOnly(line))
        out_->pending += line;
    else
        AppendUtf8AsLatin1(out_->pending, line);
    out_->pending += "\r\n";
    if (out_->pending.size() >= kFlushAt) out_->flush();
}

void LinConverter::writeTag(std::string_view name, std::string_view value) {
    if (!out_) return;
    // The tag line as AppendPbnTagText makes it, written straight out when the
    // value is ASCII (which stands as it is in Latin-1) with nothing to escape
    // or drop; the names are the program's own.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0; c < 0x80; ++c) plain[c] = c != '\r' && c != '\n' && c != '"' && c != '\\';
        return plain;
    }();
    // Any byte at or above 0x80, CR, LF, quote or backslash sends the value through
    // AppendPbnTagText instead.
    bool plain = true;
    for (const char c : value) plain &= kPlain[static_cast<unsigned char>(c)];
    if (!plain) {
        tagLine_.clear();
        AppendPbnTagText(tagLine_, name, value);
        writeLine(tagLine_);
        return;
    }
    std::string& out = out_->pending;
    const size_t at = out.size();
    // Seven bytes besides name and value: '[', ' ', two quotes, ']', CR and LF. Example: Board and
    // "12" give [Board "12"] and CR LF, 14 bytes.
    out.resize(at + name.size() + value.size() + 7);
    char* p = out.data() + at;
    *p++ = '[';
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    *p++ = ' ';
    *p++ = '"';
    std::memcpy(p, value.data(), value.size());
    p += value.size();
    std::memcpy(p, "\"]\r\n", 4);
    if (out.size() >= kFlushAt) out_->flush();
}

// The largest buffer seen is kept, so spare_ ends up with room for the largest output buffer so
// far.
void LinConverter::keepBuffer(Output& o) {
    if (o.pending.capacity() > spare_.capacity()) spare_ = std::move(o.pending);
}

// Writes all of pending, going on after a short write and retrying on EINTR. A failed or zero-byte
// write marks the output failed and stops; pending is cleared either way, so the bytes left are
// lost and only close reports it.
void LinConverter::Output::flush() {
    for (size_t done = 0; fd >= 0 && done < pending.size();) {
        const ssize_t n = ::write(fd, pending.data() + done, pending.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = true;
            break;
        }
        done += static_cast<size_t>(n);
    }
    pending.clear();
}

// False if any write or the close itself failed. After the first call fd is -1, so a second call
// only reports the same outcome.
bool LinConverter::Output::close() {
    if (fd < 0) return !failed;
    flush();
    if (::close(fd) != 0) failed = true;
    fd = -1;
    return !failed;
}

// resultIndex counts from 1; 0 or an index past the list gives an empty text, which ParseLinResult
// reads as no result.
std::string LinConverter::resultText() const {
    const int i = st_.resultIndex;
    return i >= 1 && i <= static_cast<int>(st_.resultList.size()) ? st_.resultList[i - 1]
                                                                  : std::string();
}

// Writes one board; the first board of an output opens it through print_init. Header, dealer and
// deal are always written; contract, auction, play and result only when the board has a result
// entry. Dropped call and card counts are reported and reset for the next board.
void LinConverter::print_all() {
    if (!st_.outputOpen && !print_init()) return;
    if (stopFile_ || !out_) return;
    print_header();
    print_dealer();
    print_deal();
    if (st_.resultIndex > 0) {
        // Built after print_deal, which completed East's hand, so every card of the deal has a
        // holder; TricksOfPlay and print_play read it.
        holding_.emplace(st_.linHands);
        result_ = ParseLinResult(resultText());
        if (result_.kind == LinResult::Unreadable)
            problem(boardName() + ": result \"" + resultText() + "\" not read");
        // No result text (a hand record): a complete auction still names the
        // contract, and the claim or the play its tricks.
        if (result_.kind == LinResult::None || result_.kind == LinResult::Unreadable) {
            const LinResult bid = ContractOfAuction(st_.callList, st_.dealerLetter);
            if (bid.kind != LinResult::None) {
                result_ = bid;
                // Tricks come from replaying the play; -1 when the play is not a full valid one.
                if (bid.kind == LinResult::Made) result_.tricks = TricksOfPlay(bid);
            }
        }
        print_contract();
        print_auction();
        print_play();
        print_result();
    }
    writeLine("");
    ++out_->boards;
    if (droppedCalls_ > 0)
        problem(boardName() + ": " + std::to_string(droppedCalls_) + " calls past the " +
                std::to_string(kMaxLinCalls) + "th dropped");
    if (droppedCards_ > 0)
        problem(boardName() + ": " + std::to_string(droppedCards_) +
                " cards past the 52nd dropped");
    droppedCalls_ = droppedCards_ = 0;
    firstBoardOfOutput_ = false;
    ui_.setCaption("Done");
}

// Writes the header tags of one board: Event, Site and Date always, Section, Stage and Round only
// when not empty.
void LinConverter::print_header() {
    // "#" repeats the value of the board before; the first board of a file
    // writes its values as they are.
    auto repeat = [&](const std::string& value, std::string& previous) -> std::string_view {
        // The value is recorded even when empty, so a value following an empty one is written in
        // full.
        if (!firstBoardOfOutput_ && value == previous) return "#";
        previous = value;
        return value;
    };
    writeTag("Event", repeat(st_.eventValue, st_.previousEvent));
    writeTag("Site", repeat(st_.siteValue, st_.previousSite));
    writeTag("Date", repeat(st_.dateValue, st_.previousDate));
    auto optional = [&](const char* tag, const std::string& value, std::string& previous) {
        const std::string_view v = repeat(value, previous);
        if (!value.empty()) writeTag(tag, v);
    };
    optional("Section", st_.sectionValue, st_.previousSection);
    optional("Stage", st_.stageValue, st_.previousStage);
    optional("Round", st_.roundValue, st_.previousRound);
    writeTag("Board", std::to_string(st_.boardNumber));
    // When pw was seen no team tags are written; otherwise each is written only when it changed
    // since the last board of this output.
    if (!st_.pwSeen) {
        if (st_.homeTeamValue != st_.previousHomeTeam) writeTag("HomeTeam", st_.homeTeamValue);
        if (st_.visitTeamValue != st_.previousVisitTeam) writeTag("VisitTeam", st_.visitTeamValue);
        st_.previousHomeTeam = st_.homeTeamValue;
        st_.previousVisitTeam = st_.visitTeamValue;
    }
    writeTag("West", st_.westPlayer);
    writeTag("North", st_.northPlayer);
    writeTag("East", st_.eastPlayer);
    writeTag("South", st_.southPlayer);
    if (!st_.roomValue.empty()) writeTag("Room", st_.roomValue);
}

void LinConverter::print_dealer() { writeTag("Dealer", st_.dealerLetter); }

// Hand 3 is rebuilt from the cards hands 0 to 2 do not hold before being written. The deal starts
// at South and goes clockwise, South, West, North, East, the order of the LIN hands.
void LinConverter::print_deal() {
    writeTag("Vulnerable", st_.vulnerabilityValue);
    CompleteFourthHand(st_.linHands);
    std::string& deal = dealText_;
    deal = "S:";
    for (int h = 0; h < 4; ++h) {
        if (h) deal += ' ';
        AppendLinHandToPbn(deal, st_.linHands[h]);
    }
    writeTag("Deal", deal);
    writeTag("Scoring", "IMP");
}

// The contract named by a finished auction; calls are read up to the first empty one. None unless
// the dealer letter names a seat and at least four calls end in three passes; exactly four calls
// with no bid give PassedOut. Tricks are -1 as the auction cannot tell them.
LinResult ContractOfAuction(const std::vector<std::string>& calls, const std::string& dealer) {
    LinResult r;
    const Seat first = dealer.size() == 1 ? SeatOfLetter(dealer[0]) : NoSeat;
    size_t n = 0;
    while (n < calls.size() && !calls[n].empty()) ++n;
    if (first == NoSeat || n < 4) return r;
    for (size_t k = n - 3; k < n; ++k)
        if (calls[k] != "Pass") return r;
    const auto isBid = [](const std::string& c) {
        return c.size() >= 2 && c[0] >= '1' && c[0] <= '7';
    };
    size_t last = n;  // the last bid
    for (size_t k = n; k-- > 0 && last == n;)
        if (isBid(calls[k])) last = k;
    if (last == n) {
        if (n == 4) r.kind = LinResult::PassedOut;
        return r;
    }
    int doubled = 0;
    for (size_t k = last + 1; k < n; ++k)
        if (calls[k] == "X" || calls[k] == "XX") doubled = static_cast<int>(calls[k].size());
    const std::string& bid = calls[last];
    const char strain = bid[1];
    if (std::string_view("CDHSN").find(strain) == std::string_view::npos) return r;
    // The declarer: the first of the side to name the strain.
    const bool side = IsNorthSouth((first + last) % 4);
    for (size_t k = 0; k <= last; ++k) {
        const Seat seat = static_cast<Seat>((first + k) % 4);
        if (IsNorthSouth(seat) == side && isBid(calls[k]) && calls[k][1] == strain) {
            r.declarer = SeatLetter(seat)[0];
            break;
        }
    }
    r.kind = LinResult::Made;
    r.level = bid[0] - '0';
    r.strain = strain;
    r.doubled = doubled;
    r.tricks = -1;
    return r;
}

// Stores the declarer and contract in st_ and writes both tags; with no readable contract both are
// "?", and a passed-out board has an empty declarer and contract "Pass".
void LinConverter::print_contract() {
    switch (result_.kind) {
        case LinResult::Made:
            st_.declarerLetter = std::string(1, result_.declarer);
            break;
        case LinResult::PassedOut:
            st_.declarerLetter.clear();
            break;
        default:
            st_.declarerLetter = "?";
            break;
    }
    st_.contractValue = result_.contract();
    writeTag("Declarer", st_.declarerLetter);
    writeTag("Contract", st_.contractValue);
}

// Writes the calls four to a line from the dealer, each followed by a blank; a short last line is
// filled with blanks only. Nothing is written when there is no first call.
void LinConverter::print_auction() {
    const std::vector<std::string>& calls = st_.callList;
    if (calls.empty() || calls[0].empty()) return;
    writeTag("Auction", st_.dealerLetter);
    std::string& line = tagLine_;
    for (size_t i = 0; i < calls.size() && !calls[i].empty(); i += 4) {
        line.clear();
        for (size_t j = i; j < i + 4; ++j) {
            if (j < calls.size()) line += calls[j];
            line += ' ';
        }
        writeLine(line);
    }
}

// Cards are kept from card 1 (playList counts from 1) up to the first that is held by no hand, was
// played already, or is a second card of one seat within its group of four; the play is cut there
// and the cut reported.
void LinConverter::print_play() {
    const auto& cards = st_.playList;
    if (cards[1].empty()) return;
    Seat leader = North;
    std::string letter;
    if (result_.kind == LinResult::Made) {
        // After a contract the opening leader is the seat after the declarer. A passed-out board
        // keeps North and writes an empty Play tag value.
        leader = NextSeat(SeatOfLetter(result_.declarer));
        letter = SeatLetter(leader);
    } else if (result_.kind != LinResult::PassedOut) {
        // No contract known: the first card names the leader.
        if (FindCardHolder(st_.linHands, UpperText(cards[1]), leader)) letter = SeatLetter(leader);
    }

    // The cards kept: each held, played once, one per seat in a trick.
    const LinCardHolders& holding = *holding_;
    std::vector<Seat>& holders = holders_;
    holders.clear();
    std::array<bool, 52> played{};
    int seatsInTrick = 0;
    std::string cut;
    for (int k = 1; k <= 52 && !cards[k].empty(); ++k) {
        std::array<char, 2> room;
        const std::string_view card = CardText(cards[k], room);
        Seat h = North;
        const int rank = card.size() == 2 ? RankPlace(card[1]) : -1;
        if (!holding.find(card, h) || rank < 0) {
            cut = UpperText(card) + " is in no hand";
            break;
        }
        const size_t index = static_cast<size_t>(SuitPlace(card[0]) * 13 + rank);
        if (played[index]) {
            cut = std::string(card) + " is played twice";
            break;
        }
        // Cards 1-4, 5-8 ... make the tricks, so each fourth card starts a new set of seats.
        if ((k - 1) % 4 == 0) seatsInTrick = 0;
        if (seatsInTrick & (1 << h)) {
            cut = "a second card of " + SeatLetter(h) + " in one trick";
            break;
        }
        seatsInTrick |= 1 << h;
        played[index] = true;
        holders.push_back(h);
    }
    const int n = static_cast<int>(holders.size());
    if (!cut.empty())
        problem(boardName() + ": play cut before card " + std::to_string(n + 1) + " (" + cut + ")");
    if (n == 0) return;

    writeTag("Play", letter);
    st_.noteCounter = 0;
    int lines = 0;
    for (int first = 1; first <= n; first += 4) {
        // The card of each column from the leader, and its note number.
        std::array<int, 4> card{}, note{};
        for (int k = first; k < first + 4 && k <= n; ++k) {
            // Columns go clockwise from the opening leader for every trick, not from each trick's
            // own leader.
            const int column = (holders[k - 1] - leader + 4) % 4;
            card[column] = k;
            // Note numbers are given in play order; the second numbering below walks the same
            // order, so each number matches its Note tag.
            note[column] = st_.noteList[k].empty() ? 0 : ++st_.noteCounter;
        }
        // Every card kept is two characters, every note number one or two
        // digits (at most 53 notes).
        char line[4 * 8];
        // A column takes at most eight characters: card, " =", two digits, "=" and a blank, so
        // four fit in 32.
        char* p = line;
        for (int c = 0; c < 4; ++c) {
            if (card[c] == 0) {
                *p++ = '-';
            } else {
                const std::string_view text = cards[card[c]];
                *p++ = UpperChar(text[0]);
                *p++ = UpperChar(text[1]);
                if (note[c] > 0) {
                    *p++ = ' ';
                    *p++ = '=';
                    if (note[c] >= 10) *p++ = static_cast<char>('0' + note[c] / 10);
                    *p++ = static_cast<char>('0' + note[c] % 10);
                    *p++ = '=';
                }
            }
            *p++ = ' ';
        }
        writeLine(std::string_view(line, static_cast<size_t>(p - line)));
        ++lines;
    }
    // Fewer than 13 lines means the play stopped early, shown by "*"; note n + 1 belongs to it.
    if (lines < 13)
        writeLine(st_.noteList[n + 1].empty() ? std::string("*")
                                              : "* =" + std::to_string(++st_.noteCounter) + "=");
    st_.noteCounter = 0;
    for (int k = 1; k <= n + 1 && k <= 53; ++k)
        if (!st_.noteList[k].empty())
            writeLine(
                PbnTagLine("Note", std::to_string(++st_.noteCounter) + ":" + st_.noteList[k]));
}

// A result is written only for a known contract; a trick count of -1 writes no tag.
void LinConverter::print_result() {
    if (result_.kind != LinResult::Made) return;
    // A claim wins over the result text.
    const int tricks = st_.resultTricks > 0 ? st_.resultTricks : result_.tricks;
    if (tricks >= 0) writeTag("Result", std::to_string(tricks));
}

// Counts the tricks of declarer's side by replaying all 13 tricks from the lead by the seat after
// declarer. Any card missing, held by no hand, played out of turn or twice gives -1, so a partial
// play yields no count. Needs holding_ built, as print_all does first.
int LinConverter::TricksOfPlay(const LinResult& contract) const {
    const Seat declarer = SeatOfLetter(contract.declarer);
    const int trump = contract.strain == 'N'
                          ? -1
                          : static_cast<int>(std::string_view("SHDC").find(contract.strain));
    std::array<bool, 52> played{};
    const LinCardHolders& holding = *holding_;
    Seat leader = NextSeat(declarer);
    int taken = 0;
    for (int trick = 0; trick < 13; ++trick) {
        Seat winner = NoSeat;
        int bestSuit = -1, bestRank = 99;
        for (int k = 0; k < 4; ++k) {
            std::array<char, 2> room;
            const std::string_view card =
                CardText(st_.playList[static_cast<size_t>(trick * 4 + k + 1)], room);
            Seat holder = NoSeat;
            if (!holding.find(card, holder)) return -1;
            const int s = SuitPlace(card[0]), r = RankPlace(card[1]);
            if (s < 0 || r < 0) return -1;
            // Each seat in turn from the leader, each card once.
            const size_t index = static_cast<size_t>(s * 13 + r);
            if (holder != (leader + k) % 4 || played[index]) return -1;
            played[index] = true;
            // The first card wins until beaten by a higher card of its suit (smaller place) or by
            // a trump when it is no trump; any other card never wins. Example with hearts trumps:
            // SK leads, SA beats it, H2 beats SA, H3 beats H2.
            const bool beats = winner == NoSeat || (s == bestSuit && r < bestRank) ||
                               (s == trump && bestSuit != trump);
            if (beats) winner = holder, bestSuit = s, bestRank = r;
        }
        if (IsNorthSouth(winner) == IsNorthSouth(declarer)) ++taken;
        // The winner leads the next trick, which the turn check above then holds each card to.
        leader = winner;
    }
    return taken;
}

}  // namespace quorv
