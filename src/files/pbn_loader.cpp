/*
 * Turns the lines of one PBN game into a ParsedGame, checks its play against the hands, and copies
 * the result into a Game. ParseGame and ParseListedGame both go through ParseGameFrom.
 * ParseListedGame first reads the game's bytes into a store of their own when the store only lists
 * the file. ParseGameFrom reads tags line by line and hands the Auction, Play and table sections
 * to Walk, which keeps the cursor and adds every line it takes to the game's text. TakeDeal and
 * ReadDeal fill in the hands. CheckPlay and TakeParsedGame/TakePlayLines then work on that
 * ParsedGame, and messages come in the language that LoaderTextsFor picks.
 */
#include "files/pbn_loader.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "files/pbn_text.h"
#include "model/auction_record.h"
#include "model/numbers.h"
#include "model/version.h"
#include "model/words.h"

namespace quorv {

// The three tables are function statics, so the reference returned stays valid for the whole run.
// Any language other than Italian or French gets the English texts.
const LoaderTexts& LoaderTextsFor(Language lang) {
    static const LoaderTexts kIt{"nessun dichiarante!",
                                 "mancano delle carte !",
                                 "non c'è la mano!",
                                 "\r\nla partita nel file .pbn\r\nnon è utilizzabile per duplicato",
                                 "dichiarazione non valida nella licita: ",
                                 "una dichiarazione dopo la fine della licita: ",
                                 "dichiarazione non regolare nella licita: ",
                                 "più di quattro carte in una presa: ",
                                 "carta non valida nel gioco: ",
                                 "carta non regolare nel gioco: ",
                                 "il file è cambiato da quando è stato letto: aprilo di nuovo"};
    static const LoaderTexts kFr{
        "aucun declarant!",
        "on n'a pas assez des cartes !",
        "aucune donne!",
        "\r\naucune partie dans la mémoire",
        "enchère non valable dans la séquence : ",
        "une enchère après la fin de la séquence : ",
        "enchère irrégulière dans la séquence : ",
        "plus de quatre cartes dans une levée : ",
        "carte non valable dans le jeu de la carte : ",
        "carte irrégulière dans le jeu de la carte : ",
        "le fichier a changé depuis qu'il a été lu : ouvrez-le de nouveau"};
    static const LoaderTexts kEn{
        "no dealer!",
        "not enough cards !",
        "no deal!",
        "\r\nit's not possible to use the game\r\nin the .pbn file for duplicate",
        "invalid call in the auction: ",
        "a call after the end of the auction: ",
        "call not legal in the auction: ",
        "more than four cards in a trick: ",
        "invalid card in the play: ",
        "card not legal in the play: ",
        "the file changed since it was listed: open it again"};
    switch (lang) {
        case Language::Italian:
            return kIt;
        case Language::French:
            return kFr;
        default:
            return kEn;
    }
}

std::string CannotReadMessage(Language lang, const std::string& file, int error) {
    // The reason text comes from a Status failure built only from the error code, so `file` and
    // the reason are the only variable parts. The French form puts a space before the colon.
    const std::string why = FileRefusalText(lang, RefusalOf(Status::Fail("", error)));
    switch (lang) {
        case Language::Italian:
            return "impossibile leggere " + file + ": " + why;
        case Language::French:
            return "impossible de lire " + file + " : " + why;
        default:
            return "cannot read " + file + ": " + why;
    }
}

namespace {

RankIndex RankOfLetter(char c) {
    // The index runs from the highest rank down: "A" gives 0 and "2" gives 12. The letter's case
    // does not matter, so "t" gives 4; any other character gives -1.
    static const char kRanks[] = "AKQJT98765432";
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int r = 0; r < 13; ++r)
        if (kRanks[r] == u) return r;
    return -1;
}

// Splits the value of [Deal] into its four hands; false when a hand is not 13
// distinct cards.
bool ReadDeal(const std::string& value, ParsedGame& p, const LoaderTexts& t) {
    // Both are reset first, so a second Deal tag in the same game replaces the first one's hands
    // rather than adding to them.
    p.hands = HandTable{};
    p.lengths = {};
    std::vector<std::string> hands;
    // The first two characters of the value are passed over before the hands, which are separated
    // by whitespace.
    size_t i = 2;
    while (i < value.size()) {
        while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
        size_t b = i;
        while (i < value.size() && !std::isspace(static_cast<unsigned char>(value[i]))) ++i;
        if (i > b) hands.emplace_back(value.substr(b, i - b));
    }
    std::array<bool, 52> seen{};
    // A count other than four adds one message here. Up to four hands are still laid out, so the
    // hands that are well formed still show.
    bool ok = hands.size() == 4;
    if (!ok) p.messages.push_back(t.notEnoughCards);
    for (size_t k = 0; k < hands.size() && k < 4; ++k) {
        // The k-th hand goes to the seat k places after the deal's first seat, modulo 4.
        Seat seat = static_cast<Seat>((p.dealSeat + k) % 4);
        int suit = 0, count = 0;
        bool good = true;
        for (char c : hands[k]) {
            if (c == '.') {
                // Three dots separate the four suits, so a fourth dot makes the hand bad.
                if (++suit > 3) good = false;
                continue;
            }
            RankIndex r = RankOfLetter(c);
            // `seen` is shared by all four hands, so a card given twice fails even when the two
            // copies are in different hands. A fourteenth card also fails.
            if (r < 0 || suit > 3 || count >= 13 || seen[CardCodeOf(r, suit)]) {
                good = false;
                break;
            }
            seen[CardCodeOf(r, suit)] = true;
            auto& cells = p.hands[seat][suit];
            // This is an insertion sort on the rank index. For example, spades written "2A" first
            // store 12; then A (0) shifts the 12 up, giving [0, 12].
            int pos = p.lengths[seat][suit]++;
            // Kept from the highest card whatever order the file gives.
            while (pos > 0 && cells[pos - 1] > r) {
                cells[pos] = cells[pos - 1];
                --pos;
            }
            cells[pos] = r;
            ++count;
        }
        // Each bad hand adds its own message, so one deal can give several.
        if (!good || count != 13 || suit != 3) {
            p.messages.push_back(t.notEnoughCards);
            ok = false;
        }
    }
    return ok;
}

// Keeps just enough of the auction to tell whether the next call is allowed and whether the
// auction is over.
struct AuctionTracker {
    Call lastBid = Call::None();
    Seat lastBidder = NoSeat;
    bool dbl = false, rdbl = false;
    int passes = 0;
    // With no bid yet, four passes end the auction; after a bid, three passes end it.
    bool ended() const { return lastBid.isNone() ? passes >= 4 : passes >= 3; }
    bool legal(Seat seat, Call c) const {
        if (ended()) return false;
        if (c.isPass()) return true;
        if (c.isBid()) return c.higherThan(lastBid) || lastBid.isNone();
        // The caller is an opponent when it sits on the other side from the last bidder; with no
        // bid yet, no one is.
        bool opponents = lastBidder >= 0 && IsNorthSouth(seat) != IsNorthSouth(lastBidder);
        if (c.isDouble()) return !lastBid.isNone() && !dbl && opponents;
        // A redouble needs a double that has not been redoubled, from the side that made the bid.
        if (c.isRedouble()) return dbl && !rdbl && !opponents;
        return false;
    }
    void apply(Seat seat, Call c) {
        if (c.isPass()) {
            ++passes;
            return;
        }
        // Any call but a pass restarts the pass count, and a new bid clears earlier doubles.
        passes = 0;
        if (c.isBid()) {
            lastBid = c;
            lastBidder = seat;
            dbl = rdbl = false;
        } else if (c.isDouble()) {
            dbl = true;
        } else {
            rdbl = true;
        }
    }
};

// The tokens of one section line: comments, notes, NAGs, irregularity marks
// and suffixes passed over.
std::vector<std::string> SectionTokens(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '{') {
            // A "{" with no closing brace on the line drops the rest of the line.
            size_t close = line.find('}', i);
            i = close == std::string_view::npos ? n : close + 1;
        } else if (c == ';') {
            // ";" starts a comment that runs to the end of the line.
            break;
        } else {
            size_t b = i;
            while (i < n && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '{' &&
                   line[i] != ';')
                ++i;
            std::string tok(line.substr(b, i - b));
            // Tokens that start with "=", "$" or "^" are notes, NAGs and irregularity marks, and
            // are dropped whole. Trailing "!" and "?" are then cut, so "1S!?" becomes "1S".
            if (tok[0] == '=' || tok[0] == '$' || tok[0] == '^') continue;
            while (!tok.empty() && (tok.back() == '!' || tok.back() == '?')) tok.pop_back();
            // A note reference glued to the call: 1S=1=
            size_t eq = tok.find('=');
            // "eq > 0" keeps the call in front of the note: "1S=1=" gives "1S".
            if (eq != std::string::npos && eq > 0) tok.resize(eq);
            if (!tok.empty()) out.push_back(tok);
        }
    }
    return out;
}

std::optional<Call> ParseCall(const std::string& tok) {
    std::string u;
    // Matching ignores case: "3nt" becomes "3NT", which is a 3 notrump bid. "AP" and "-" are not
    // calls here; auction() handles them before calling this.
    for (char c : tok) u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u == "PASS" || u == "P") return Call::Pass();
    if (u == "X" || u == "DBL") return Call::Double();
    if (u == "XX" || u == "RDBL") return Call::Redouble();
    if (u.size() >= 2 && u[0] >= '1' && u[0] <= '7') {
        std::string strain = u.substr(1);
        int level = u[0] - '0';
        if (strain == "NT" || strain == "N") return Call::Bid(level, StrainNotrump);
        // The strain must be exactly one suit letter, so "1SS" gives no call.
        if (strain.size() == 1 && SuitOfLetter(strain[0]) >= 0)
            return Call::Bid(level, StrainOfSuit(SuitOfLetter(strain[0])));
    }
    return std::nullopt;
}

// A cursor through one game's lines. Every line it takes is added to p.text with CR LF, so the
// game's text can be written out again.
struct Walk {
    const PbnLineStore& store;
    ParsedGame& p;
    int i;  // the next line
    const LoaderTexts& texts;
    // The deal before the game, as its list row found it; empty: looked for
    // in the store's lines before the game.
    std::string dealAbove;
    int start = 0;
    // The last Deal value of the game that is not "#".
    std::string lastDeal;

    // The data lines of a section: up to a tag line or the end of the game,
    // neither of which is taken.
    bool nextDataLine(std::string_view& line) {
        // A blank line or a tag line ends the section and is left in place for ParseGameFrom to
        // read next.
        if (i >= store.lineCount()) return false;
        std::string_view l = store.line(i);
        std::string_view t = TrimBlanks(l);
        if (t.empty() || t[0] == '[') return false;
        p.text += std::string(l) + "\r\n";
        ++i;
        line = l;
        return true;
    }

    void auction() {
        // The calls start from the Auction tag's seat. Without one, `seat` stays unknown and the
        // first call ends the section.
        Seat seat = p.auctionSeat >= 0 ? p.auctionSeat : NoSeat;
        AuctionTracker track;
        bool closed = false, plus = false, stop = false;
        std::string_view line;
        while (nextDataLine(line)) {
            // Indexing [0] cannot go out of range, because nextDataLine returns no blank lines.
            // Comment lines are kept as annotation even after the calls have stopped.
            if (TrimBlanks(line)[0] == '{') {
                p.annotation += std::string(line) + "\r\n";
                continue;
            }
            // Once `stop` is set, the remaining data lines are still taken into the text but not
            // read as calls.
            if (stop || IsRemark(line)) continue;
            for (const std::string& tok : SectionTokens(line)) {
                // "*" closes the auction. "+" marks what follows as calls after the end, and any
                // such call stops reading with a message.
                if (tok == "*") {
                    closed = true;
                    break;
                }
                if (tok == "+") {
                    plus = true;
                    continue;
                }
                if (closed) break;
                std::optional<Call> c;
                bool allPass = tok == "AP" || tok == "ap";
                if (!allPass && tok != "-") {
                    c = ParseCall(tok);
                    if (!c) {
                        p.messages.push_back(texts.invalidCall + tok);
                        stop = true;
                        break;
                    }
                }
                if (plus || seat < 0) {
                    p.messages.push_back(plus ? texts.callAfterTheEnd + tok
                                              : std::string("no auction"));
                    stop = true;
                    break;
                }
                // "-" moves past a seat that made no call, without recording anything.
                if (tok == "-") {
                    seat = NextSeat(seat);
                    continue;
                }
                if (allPass) {
                    // "AP" adds passes until the auction is over. After 1H and one pass it adds
                    // two; with no bid at all it brings the passes up to four.
                    while (!track.ended()) {
                        track.apply(seat, Call::Pass());
                        p.calls.emplace_back(seat, Call::Pass());
                        seat = NextSeat(seat);
                    }
                    closed = true;
                    break;
                }
                // An illegal call stops the section. The calls before it stay in p.calls.
                if (!track.legal(seat, *c)) {
                    p.messages.push_back(texts.callNotLegal + tok);
                    stop = true;
                    break;
                }
                track.apply(seat, *c);
                p.calls.emplace_back(seat, *c);
                seat = NextSeat(seat);
            }
            if (closed) stop = true;
        }
    }

    // Each data line is one trick. Its columns are seats in order from the opening leader, not
    // from the trick's own leader.
    void play() {
        bool stop = false;
        std::string_view line;
        while (nextDataLine(line)) {
            std::string_view t = TrimBlanks(line);
            if (t[0] == '{') continue;
            if (stop || IsRemark(line)) continue;
            std::array<Card, 4> trick;  // each seat without a card: Card::None()
            int k = 0;
            bool any = false;
            bool listed = false;  // a "-" read: a line of "+" alone is no trick
            for (const std::string& tok : SectionTokens(line)) {
                if (tok == "*") {
                    stop = true;
                    break;
                }
                // A game to be continued in a later one: the "+" stands in the
                // column of the seat to play next, so the cards after it keep
                // their seats. Past the trick's four seats it says no more.
                if (tok == "+") {
                    // Past the fourth column a "+" adds nothing, so it never counts as a fifth
                    // card.
                    if (k < 4) ++k;
                    continue;
                }
                if (k >= 4) {
                    p.messages.push_back(texts.moreThanFourCards + std::string(t));
                    stop = true;
                    break;
                }
                // "--" is how the format's own examples write a seat without a card.
                if (tok == "-" || tok == "--") {
                    ++k;
                    listed = true;
                    continue;
                }
                SuitIndex suit = tok.size() == 2 ? SuitOfLetter(tok[0]) : NoSuit;
                RankIndex rank = tok.size() == 2 ? RankOfLetter(tok[1]) : -1;
                if (suit < 0 || rank < 0) {
                    p.messages.push_back(texts.invalidCard + tok);
                    stop = true;
                    break;
                }
                // A token is a card only when it is exactly two characters: a suit letter, then a
                // rank letter.
                trick[k++] = Card{suit, rank};
                any = true;
            }
            // A line with a card is a trick. A line of only "-" markers is kept as a trick with no
            // cards. After 13 tricks, further lines stop the reading.
            if (any) {
                if (p.playLines.size() >= 13) {
                    stop = true;
                    continue;
                }
                p.playLines.push_back(trick);
            } else if (listed && p.playLines.size() < 13) {
                p.playLines.push_back(trick);
            }
        }
    }

    // The nearest earlier Deal value that is not "#": in the game, else the
    // one before it.
    std::string earlierDeal() const {
        // The search order is the game's own earlier Deal, then the list row's deal before the
        // game, then the tag lines above the game's start.
        if (!lastDeal.empty()) return lastDeal;
        if (!dealAbove.empty()) return dealAbove;
        TagReader tags;
        for (int j = start - 1; j >= 0; --j) {
            std::string_view t = TrimBlanks(store.line(j));
            if (t.empty() || t[0] != '[') continue;
            std::string found;
            // When one line holds several Deal tags, the last usable value on that line wins.
            for (size_t pos = 0; tags.next(t, pos);)
                if (tags.name() == "Deal" && !tags.value().empty() && tags.value()[0] != '#')
                    found = tags.value();
            // The lines are visited from the bottom up, so the reader is reset after each one;
            // otherwise a tag left open would run into the line above.
            tags.reset();
            if (!found.empty()) return found;
        }
        // "#" makes TakeDeal mark the deal as unusable without ending the load.
        return "#";
    }

    // Takes a table section's data lines into the text only.
    void skipTable() {
        std::string_view line;
        while (nextDataLine(line)) {
        }
    }
};

}  // namespace

namespace {

// The deal of a [Deal] value; false when the value ends the load.
bool TakeDeal(ParsedGame& p, const std::string& deal, Seat pendingDealer, const LoaderTexts& t) {
    // dealRead is set even for "#" or an empty value, which stops the list row's deal from filling
    // in later.
    p.dealRead = true;
    if (deal.empty() || deal[0] == '#') {
        p.dealOk = false;
        return true;
    }
    // A value without its first seat takes the dealer still pending.
    Seat seat = SeatOfLetter(deal[0]);
    if (seat < 0) seat = pendingDealer;
    // With no seat in the value and none pending, the hands cannot be placed. The game becomes
    // fatal, which ends ParseGameFrom's loop.
    if (seat < 0) {
        p.messages.push_back("Error in pbn game");
        p.fatal = true;
        return false;
    }
    p.dealSeat = seat;
    p.dealOk = ReadDeal(deal, p, t);
    return true;
}

}  // namespace

namespace {

ParsedGame ParseGameFrom(const PbnLineStore& store, int start, Language lang, Seat pendingDealer,
                         const GameListEntry* row, std::string dealAbove);

}  // namespace

ParsedGame ParseGame(const PbnLineStore& store, int start, Language lang, Seat pendingDealer,
                     const GameListEntry* row) {
    // When there is a row, its deal from before the game is passed along, so a "#" deal need not
    // search the store.
    return ParseGameFrom(store, start, lang, pendingDealer, row, row ? row->dealBefore : "");
}

ParsedGame ParseListedGame(const PbnLineStore& store, const GameListEntry& row, Language lang,
                           Seat pendingDealer) {
    // A store that holds lines is parsed in place from the row's start line.
    if (!store.listed())
        return ParseGameFrom(store, row.startLine, lang, pendingDealer, &row, row.dealBefore);
    PbnLineStore game;
    // A file changed since it was listed may hold another game at these bytes
    // now, or be another file: it is refused, neither its deal nor the row's
    // laid out.
    int why = 0;
    // Only the game's own bytes are read, into `game`. `why` receives the error code when the read
    // fails.
    const ListedGameRead read = ReadListedGame(store, row, game, &why);
    if (read != ListedGameRead::Read) {
        ParsedGame refused;
        refused.fatal = true;
        refused.messages.push_back(read == ListedGameRead::Changed
                                       ? std::string(LoaderTextsFor(lang).fileChanged)
                                       : CannotReadMessage(lang, store.listedPath().string(), why));
        return refused;
    }
    // The store built for this game begins at the game's first line, so the walk starts at 0.
    return ParseGameFrom(game, 0, lang, pendingDealer, &row, row.dealBefore);
}

namespace {

ParsedGame ParseGameFrom(const PbnLineStore& store, int start, Language lang, Seat pendingDealer,
                         const GameListEntry* row, std::string dealAbove) {
    const LoaderTexts& t = LoaderTextsFor(lang);
    ParsedGame p;
    Walk w{store, p, start, t, std::move(dealAbove), start, {}};
    TagReader tags;
    // Reading stops at the end of the store, at a fatal error, or at a blank line.
    while (w.i < store.lineCount() && !p.fatal) {
        std::string_view line = store.line(w.i);
        // The line is added to the text before any test, so remarks and the blank line that ends
        // the game are part of it.
        p.text += std::string(line) + "\r\n";
        ++w.i;
        if (IsRemark(line)) continue;
        std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) break;
        // A comment line drops any tag the reader still has open, and is kept as annotation.
        if (trimmed[0] == '{') {
            tags.reset();
            p.annotation += std::string(line) + "\r\n";
            continue;
        }
        // A line that is not a tag is passed over, unless a tag value begun on an earlier line is
        // still open.
        if (trimmed[0] != '[' && !tags.pending()) continue;
        for (size_t pos = 0; tags.next(trimmed, pos);) {
            const std::string n(tags.name());
            const std::string v(tags.value());
            char first = v.empty() ? '\0' : v[0];
            if (n == "West")
                p.playerNames[West] = v;
            else if (n == "North")
                p.playerNames[North] = v;
            else if (n == "East")
                p.playerNames[East] = v;
            else if (n == "South")
                p.playerNames[South] = v;
            else if (n == "Event" || n == "Site" || n == "Date" || n == "Round" || n == "Board") {
                // "#" repeats the game before's value, which this walk does not keep.
                if (first != '#') {
                    auto& to = n == "Event"   ? p.event
                               : n == "Site"  ? p.site
                               : n == "Date"  ? p.date
                               : n == "Round" ? p.round
                                              : p.board;
                    to = v;
                }
            } else if (n == "Dealer") {
                if (first == '#')
                    p.messages.push_back(t.noDealer);
                else if (SeatOfLetter(first) >= 0)
                    p.firstCallerTag = SeatOfLetter(first);
            } else if (n == "Vulnerable") {
                bool ns = false, ew = false;
                if (ReadVulnerableValue(v, ns, ew)) p.vulnerable = std::array<bool, 2>{ns, ew};
            } else if (n == "Deal") {
                if (first != '#' && !v.empty()) w.lastDeal = v;
                // A "#" deal takes the nearest earlier one. A TakeDeal failure leaves the rest of
                // the line unread.
                if (!TakeDeal(p, first == '#' ? w.earlierDeal() : v, pendingDealer, t)) break;
            } else if (n == "Declarer") {
                if (first == '#') {
                    p.messages.push_back("no declarer");
                    p.playFlag = false;
                } else if (SeatOfLetter(first) >= 0) {
                    p.declarer = SeatOfLetter(first);
                }
            } else if (n == "Auction") {
                if (first == '#')
                    p.messages.push_back("no auction");
                else if (SeatOfLetter(first) >= 0)
                    p.auctionSeat = SeatOfLetter(first);
                // The section's data lines are read at once. The break skips any tags after it on
                // the same line, and the outer loop resumes after the section.
                p.calls.clear();
                w.auction();
                break;
            } else if (n == "Play") {
                if (first == '#') {
                    p.messages.push_back("no play");
                    p.playFlag = false;
                } else if (SeatOfLetter(first) >= 0) {
                    p.openingLeader = SeatOfLetter(first);
                }
                p.playLines.clear();
                w.play();
                break;
            } else if (n == "Contract")
                p.contract = v;
            else if (n == "Result")
                p.result = v;
            else if (n == "Score")
                p.score = v;
            else if (n == "ScoreIMP")
                p.scoreImp = v;
            else if (n == "ScoreRubber")
                p.scoreRubber = v;
            else if (n == "ScorePercentage")
                p.scorePercentage = v;
            else if (n.size() >= 5 && n.compare(n.size() - 5, 5, "Table") == 0) {
                w.skipTable();
                break;
            }
        }
    }
    // Tags the game leaves out take the values its list row shows.
    if (row && !p.fatal) {
        // The row's deal is used only when the game had no Deal tag at all, not when its Deal was
        // "#".
        if (!p.dealRead && !row->deal.empty() && row->deal[0] != '#')
            TakeDeal(p, row->deal, pendingDealer, t);
        // The row also fills in a dealer that no Dealer tag named, and vulnerability that was
        // missing or not recognised.
        if (p.firstCallerTag < 0 && row->dealer >= 0) p.firstCallerTag = row->dealer;
        if (!p.vulnerable && row->vulnerableKnown)
            p.vulnerable = std::array<bool, 2>{row->vulnerableNS, row->vulnerableEW};
    }
    return p;
}

}  // namespace

CheckedPlay CheckPlay(const ParsedGame& p, StrainCode trumpStrain, Language lang) {
    CheckedPlay out;
    // Without an opening leader, no column can be tied to a seat, and nothing is checked.
    if (p.openingLeader < 0) return out;
    // Only strains 1 to 4 name a trump suit; any other value plays as no trump.
    SuitIndex trump = trumpStrain >= 1 && trumpStrain <= 4 ? SuitOfStrain(trumpStrain) : NoSuit;
    // Each seat has 52 flags indexed suit * 13 + rank. A card's flag is cleared once it is played,
    // so a card played twice fails the holding test.
    std::array<std::array<bool, 52>, 4> has{};
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (const MaybeRank& r : p.hands[seat][suit])
                if (r.has()) has[seat][suit * 13 + r.value()] = true;
    auto holdsSuit = [&](Seat seat, SuitIndex suit) {
        for (int r = 0; r < 13; ++r)
            if (has[seat][suit * 13 + r]) return true;
        return false;
    };
    Seat leader = p.openingLeader;  // NoSeat once a trick leaves it unknown
    for (const auto& line : p.playLines) {
        std::array<Card, 4> kept;  // Card::None() each
        SuitIndex led = NoSuit;
        if (leader >= 0) {
            // The column of the trick's leader. For example, with opening leader 1 and leader 3,
            // it is column 2.
            int k = (leader - p.openingLeader + 4) % 4;
            led = line[k].suit;
        }
        Seat winner = NoSeat;
        int winSuit = -1, winRank = 99, cards = 0;
        for (int k = 0; k < 4; ++k) {
            if (line[k].isNone()) continue;
            const auto [suit, rank] = line[k];
            Seat seat = (p.openingLeader + k) % 4;
            bool ok = has[seat][suit * 13 + rank];
            // Not following the led suit is illegal only while the seat still holds a card of that
            // suit.
            if (ok && led >= 0 && suit != led && holdsSuit(seat, led)) ok = false;
            if (!ok) {
                out.error = std::string(LoaderTextsFor(lang).cardNotLegal) + "SHDC"[suit] +
                            "AKQJT98765432"[rank];
                // The trick cut short keeps the legal cards before the bad one, when it has any.
                if (kept != std::array<Card, 4>{}) out.lines.push_back(kept);
                return out;
            }
            has[seat][suit * 13 + rank] = false;
            kept[k] = line[k];
            ++cards;
            // Within the led suit, a lower rank index is a higher card, and a trump beats any card
            // that is not a trump. For example, with hearts as trump and spades led: S5, then SK
            // beats it, then H2 beats that, and then SA does not beat it.
            bool beats = winSuit < 0 || (suit == winSuit && rank < winRank) ||
                         (suit == trump && winSuit != trump);
            if (led >= 0 && suit != led && suit != trump) beats = false;
            // The columns start at the opening leader, so a discard can come before the led card.
            // This stops such a discard from winning just by coming first.
            if (led >= 0 && winSuit < 0 && suit != led && suit != trump) beats = false;
            if (beats) {
                winner = seat;
                winSuit = suit;
                winRank = rank;
            }
        }
        out.lines.push_back(kept);
        // Once a trick is incomplete, the next leader is unknown, so checking stops there.
        if (cards < 4) break;  // a trick with a seat missing ends what can be checked
        // When the led suit is unknown, the leader becomes NoSeat. Later tricks are then checked
        // only for cards held.
        leader = led >= 0 ? winner : NoSeat;
    }
    return out;
}

namespace {

std::optional<std::tuple<Call, bool, bool>> ContractOf(const std::string& text) {
    // Spaces are removed and letters made upper case, so "4 s x" becomes "4SX", which gives a
    // 4-spade bid, doubled but not redoubled.
    std::string u;
    for (char c : text)
        if (c != ' ') u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u.size() < 2 || u[0] < '1' || u[0] > '7') return std::nullopt;
    int level = u[0] - '0';
    size_t i = 1;
    StrainCode strain;
    if (u.compare(1, 2, "NT") == 0)
        strain = StrainNotrump, i = 3;
    else if (u[1] == 'N')
        strain = StrainNotrump, i = 2;
    else if (SuitOfLetter(u[1]) >= 0)
        strain = StrainOfSuit(SuitOfLetter(u[1])), i = 2;
    else
        return std::nullopt;
    std::string rest = u.substr(i);
    // Only "", "X" or "XX" may follow the strain. "XX" sets both flags, because its size is at
    // least one.
    if (rest != "" && rest != "X" && rest != "XX") return std::nullopt;
    return std::make_tuple(Call::Bid(level, strain), rest.size() >= 1, rest.size() == 2);
}

}  // namespace

void TakeParsedGame(Game& g, const ParsedGame& p, Language lang) {
    // Evaluations are zeroed and suit orders reset to the identity, so nothing shown comes from
    // the game before.
    for (Seat seat = 0; seat < 4; ++seat) {
        g.eval[seat].handPoints = 0;
        g.eval[seat].losers = 0;
        g.suitOrder[seat] = {0, 1, 2, 3};
        g.slotOfSuit[seat] = {0, 1, 2, 3};
        g.hands[seat] = p.hands[seat];
        g.lengthBySlot[seat] = p.lengths[seat];
    }
    g.clearAuctionRecord();
    g.clearTrickCards();
    // The deal's first seat only says where its hands start. The dealer is the
    // game's Dealer (else the seat its auction starts from) and calls first, so
    // the deals that follow move on from the right seat.
    const Seat dealer = p.firstCallerTag >= 0 ? p.firstCallerTag
                        : p.auctionSeat >= 0  ? p.auctionSeat
                                              : p.dealSeat;
    g.dealer = dealer;
    g.pendingDealer = dealer;
    g.pendingFirstCaller = dealer;
    for (Seat seat = 0; seat < 4; ++seat)
        if (p.playerNames[seat]) g.tags.playerNames[seat] = *p.playerNames[seat];
    g.tags.fileGame = FileGameIdentity{p.event, p.site, p.date, p.round, p.board, p.playerNames};
    // A game without a Result must not show the result of the game before.
    g.tags.pbnResult = p.result.value_or("");
    g.tags.pbnScore = p.score.value_or("");
    g.tags.pbnScoreImp = p.scoreImp.value_or("");
    g.tags.pbnScoreRubber = p.scoreRubber.value_or("");
    g.tags.pbnScorePercentage = p.scorePercentage.value_or("");
    if (p.vulnerable) {
        auto [ns, ew] = *p.vulnerable;
        g.seatNotVulnerable = {!ns, !ew, !ns, !ew};
    }

    // The auction is replayed through RecordCall one call at a time, with a 1-based call number.
    // Before each call, currentSeat is set to that call's seat.
    if (!p.calls.empty() || p.auctionSeat >= 0) {
        if (p.auctionSeat >= 0) g.firstCaller = p.auctionSeat;
        g.lastCallBySeat.fill(Call::None());
        g.currentSeat = RhoOf(g.firstCaller);
        for (size_t n = 0; n < p.calls.size(); ++n) {
            g.currentSeat = p.calls[n].first;
            g.lastCallBySeat[g.currentSeat] = p.calls[n].second;
            RecordCall(g, lang, static_cast<int>(n) + 1);
        }
    }

    // The game's own contract: its tag, unless empty or "#" (the game
    // before's value, which is never taken), else its auction's, else none.
    // Its declarer: its tag, else its auction's, else the seat at the right
    // of its play's opening leader, else none; never the game before's.
    // Without one the seats stay as they were: the game is not played, and
    // no declarer is shown or saved, until it is bid or a contract is set.
    const bool tagged = p.contract && !p.contract->empty() && !p.contract->starts_with('#');
    g.contractText = tagged ? *p.contract : RecordedContract(g);
    g.tags.fileGame->contract = g.contractText;
    Seat declarer = p.declarer >= 0 ? p.declarer : RecordedDeclarer(g);
    if (declarer < 0 && p.openingLeader >= 0) declarer = RhoOf(p.openingLeader);
    g.tags.fileGame->declarer = declarer;
    if (declarer >= 0) g.declarerSeat = declarer;
    // When no declarer was found, g.declarerSeat keeps its earlier value, and the dummy and the
    // declarer's name follow it.
    g.dummySeat = PartnerOf(g.declarerSeat);
    g.declarerName = WordsFor(lang).seatNames[g.declarerSeat];

    // The contract itself, so the game can be written back as it was read.
    g.contract = Call::None();
    g.doubled = g.redoubled = false;
    g.tricksNS = g.tricksEW = 0;
    if (auto c = ContractOf(g.contractText)) {
        std::tie(g.contract, g.doubled, g.redoubled) = *c;
        g.contractStrain = g.contract.strain;
        if (p.result && declarer >= 0) {
            // Tricks are split from the declarer's side. For example, a South declarer with 9
            // tricks gives tricksNS 9 and tricksEW 4; with an East declarer the same 9 tricks give
            // tricksNS 4.
            const int declared = static_cast<int>(DeclarerTricks(*p.result, g.declarerSeat));
            g.tricksNS = IsNorthSouth(g.declarerSeat) ? declared : 13 - declared;
            g.tricksEW = 13 - g.tricksNS;
        }
    }

    // When the play named no seat, the game's opening leader stays as it was.
    if (p.openingLeader >= 0) g.openingLeader = p.openingLeader;
}

void TakePlayLines(Game& g, const std::vector<std::array<Card, 4>>& lines) {
    // Trick t's column k goes to seat openingLeader + k. Empty columns leave the record as it was,
    // and at most 13 tricks are taken.
    for (size_t t = 0; t < lines.size() && t < 13; ++t)
        for (int k = 0; k < 4; ++k) {
            const Card c = lines[t][k];
            if (c.isNone()) continue;
            Seat seat = (g.openingLeader + k) % 4;
            g.trickRecords[t].suitBySeat[seat] = c.suit;
            g.trickRecords[t].rankBySeat[seat] = c.rank;
        }
}

std::string NormaliseLineEnds(std::string_view text) {
    std::string out;
    // About one extra byte per 16 is reserved for the CRs added.
    out.reserve(text.size() + text.size() / 16);
    for (char ch : text) {
        // Every CR is dropped and each LF is written as CR LF. For example, "a\r\r\nb\rc" becomes
        // "a\r\nbc": a CR on its own joins its two lines.
        if (ch == '\r') continue;
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

}  // namespace quorv
