/*
 * Builds the text of GIB's request file and writes it. The call request holds the seat, its hand,
 * the first caller, "b" and the recorded calls. The card request holds the request seat and its
 * hand, the declarer and "b". It then gives the contract as a lone bid followed by three "p"
 * lines, each line carrying that seat's shown ranges, and then the tricks so far, with the dummy's
 * hand inserted in trick one. GibRequestArgument chooses how the file is named to GIB, and
 * WriteGibRequest replaces the file whole.
 */
#include "gib/request.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "model/file_write.h"

namespace quorv {

namespace {

constexpr const char* kEnd = "\r\n";
// Ranks are indexed by RankIndex with 0 the ace; strains are indexed by strain code with 0
// notrump, then spades to clubs.
constexpr char kRanks[] = "akqjt98765432";
constexpr char kStrains[] = "nshdc";
constexpr char kSuits[] = "shdc";

std::string CardText(SuitIndex suit, RankIndex rank) { return {kSuits[suit], kRanks[rank]}; }

// A code outside these ranges marks a seat that has not played, and the trick line stops at the
// first such seat.
bool Played(const TrickRecord& t, Seat seat) {
    return t.suitBySeat[seat] >= 0 && t.suitBySeat[seat] <= 3 && t.rankBySeat[seat] >= 0 &&
           t.rankBySeat[seat] <= 12;
}

}  // namespace

char GibSeatLetter(Seat seat) { return "nesw"[seat & 3]; }

std::string GibHandLine(const Game& g, Seat seat) {
    std::string line = " ";
    for (SuitIndex x = 0; x < 4; ++x) {
        for (const MaybeRank& r : g.hands[seat][x])
            if (r.has()) line += kRanks[r.value()];
        // No dot follows clubs, and a void leaves two dots side by side.
        if (x < 3) line += '.';
    }
    return line;
}

std::string GibRangeText(const SeatInference& shown) {
    std::string t = " (" + std::to_string(shown.shownMinPoints) + " " +
                    std::to_string(shown.shownMaxPoints) + " P";
    for (SuitIndex x = 0; x < 4; ++x)
        t += "; " + std::to_string(shown.shownMinLength[x]) + " " +
             std::to_string(shown.shownMaxLength[x]) + " " + kSuits[x];
    return t + " )";
}

std::string GibCallText(Call c) {
    if (c.isPass()) return "P";
    if (c.isDouble()) return "X";
    if (c.isRedouble()) return "XX";
    if (!c.isBid()) return "P";
    return std::string(1, static_cast<char>('0' + c.bidLevel())) + kStrains[c.strain];
}

std::string GibBidRequest(const Game& g, Seat seat) {
    std::string f;
    f += GibSeatLetter(seat);
    f += kEnd;
    f += GibHandLine(g, seat) + kEnd;
    f += GibSeatLetter(g.firstCaller);
    f += kEnd;
    f += "b";
    f += kEnd;
    // Written from the codes, so the words of another language cannot change them.
    for (const AuctionEntry& e : g.auction) {
        if (e.vacant()) break;
        f += GibCallText(e.call()) + kEnd;
    }
    return f;
}

Seat GibCardRequestSeat(const Game& g) {
    return g.currentSeat == g.dummySeat ? PartnerOf(g.currentSeat) : g.currentSeat;
}

std::string GibCardRequest(const Game& g) {
    const Seat seat = GibCardRequestSeat(g);
    const Seat declarer = g.declarerSeat;
    std::string f;
    f += GibSeatLetter(seat);
    f += kEnd;
    f += GibHandLine(g, seat) + kEnd;
    f += GibSeatLetter(declarer);
    f += kEnd;
    f += "b";
    f += kEnd;
    const Call contract = g.contract;
    const int level = contract.isBid() ? contract.bidLevel() : 0;
    const int strain = contract.isBid() ? contract.strain : 0;
    f += std::string(1, static_cast<char>('0' + level)) + kStrains[strain] +
         GibRangeText(g.shown[declarer]) + kEnd;
    for (int k = 1; k <= 3; ++k) f += "p" + GibRangeText(g.shown[(declarer + k) % 4]) + kEnd;

    // The cap of 13 keeps trick - 1 within 0..12.
    for (int trick = 1; trick <= g.trickNumber && trick <= 13; ++trick) {
        const TrickRecord& t = g.trickRecords[trick - 1];
        std::string line;
        for (int k = 0; k < 4; ++k) {
            // A negative leader is read as seat 0.
            const Seat s = ((t.leader < 0 ? 0 : t.leader) + k) % 4;
            // In trick one the dummy's hand goes out at dummy's turn and the line starts afresh,
            // which drops any cards gathered before that turn.
            if (trick == 1 && s == g.dummySeat) {
                f += GibHandLine(g, g.dummySeat) + kEnd;
                line = " ";
            }
            if (!Played(t, s)) break;
            line += CardText(t.suitBySeat[s], t.rankBySeat[s]);
            // The opening lead also gets a line of its own, written at its own turn.
            if (trick == 1 && s == g.openingLeader) f += line + kEnd;
            line += ' ';
        }
        f += line + kEnd;
    }
    return f;
}

std::optional<std::string> GibRequestArgument(const std::filesystem::path& requestFile,
                                              const std::filesystem::path& workingFolder) {
    const std::filesystem::path absolute = std::filesystem::absolute(requestFile);
    const std::string text = absolute.string();
    // GIB splits its argument at blanks, so a path without a blank is passed whole.
    if (text.find(' ') == std::string::npos) return text;
    std::error_code ec;
    const auto folder = std::filesystem::weakly_canonical(absolute.parent_path(), ec);
    const auto working = std::filesystem::weakly_canonical(workingFolder, ec);
    if (!ec && folder == working && absolute.filename() == "input.dat") return "input.dat";
    return std::nullopt;
}

bool WriteGibRequest(const std::filesystem::path& file, const std::string& text) {
    // The program's own file: a link, a FIFO or a folder at its name is left
    // as it stands. A file there is replaced, never written in place: one the
    // program may not write, or one that is another name's too, keeps its bytes.
    struct stat st {};
    // lstat does not follow a link, so a link is seen as itself. A missing file (ENOENT) is
    // allowed; any other lstat failure refuses the write.
    if (::lstat(file.c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno != ENOENT) return false;
    // Its folder is the data folder: it is never made here.
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
        return false;
    return SwapFileWhole(file, text).ok();
}

}  // namespace quorv
