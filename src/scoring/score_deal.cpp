/*
 * Turns a finished deal into its scores and texts. ScoreContract finds tricks over or under the
 * contract, calls ComputeScore, and returns a DealScore with the North-South-signed score and the
 * scoring side's positive column. ContractResultText, ResultSentence and SpokenResult render that
 * result for the sheet, the dialog and the speech list. Headings and sheet lines are laid out by
 * counting characters rather than bytes, so accented labels keep their columns. The closed-room
 * texts and the PBN tags for a scored table are also built here.
 */
#include "scoring/score_deal.h"

#include <cctype>

#include "model/game.h"
#include "model/numbers.h"
#include "model/words.h"
#include "scoring/contract_score.h"
#include "scoring/score_book.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kComputerName = "QvntV5.0";
constexpr const char* kHumanName = "* human *";

bool NsDeclares(Seat declarer) { return declarer == North || declarer == South; }

bool NsVulnerable(const Game& g) { return !g.seatNotVulnerable[North]; }
bool EwVulnerable(const Game& g) { return !g.seatNotVulnerable[East]; }

std::string SeatName(Language lang, Seat seat) {
    return seat >= 0 && seat < 4 ? WordsFor(lang).seatNames[seat] : std::string();
}

}  // namespace

// Writes exactly `width` characters: the text is cut at a character boundary or padded with
// blanks. "Città" is six bytes but five characters, so at width 5 it is copied whole with no
// padding.
void AppendFitted(std::string& out, std::string_view text, int width) {
    // Counted in characters, so an accented letter takes one column.
    int chars = 0;
    size_t i = 0;
    while (i < text.size() && chars < width) {
        size_t n = 1;
        auto c = static_cast<unsigned char>(text[i]);
        // A UTF-8 lead byte gives the sequence length: 0xF0 and up is four bytes, 0xE0 and up
        // three, 0xC0 and up two, anything else one.
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        i += n;
        ++chars;
    }
    out.append(text.substr(0, i));
    out.append(static_cast<size_t>(width - chars), ' ');
}

std::string Fit(std::string_view text, int width) {
    std::string out;
    AppendFitted(out, text, width);
    return out;
}

// Only North and East are read; South and West are taken to share their partner's vulnerability.
std::string SheetVulnerability(const ResultTexts& t, const Game& g) {
    bool ns = NsVulnerable(g), ew = EwVulnerable(g);
    if (!ns && !ew) return t.noneVul;
    if (ns && ew) return t.allVul;
    return ew ? t.ewVul : t.nsVul;
}

// The strain word is cut to two characters together with the level and uppercased. In English a
// result ending in N gets a T; in the other languages a result ending in S gets an A. French
// strain 3 is written as the level plus K.
std::string ContractResultText(Language lang, const Game& g, int overUnder, int dealScore) {
    int level = g.contract.bidLevel();
    std::string out;
    if (lang == Language::French && g.contract.strain == 3) {
        out = std::to_string(level) + "K";
    } else {
        std::string w = std::to_string(level) + WordsFor(lang).callWords[g.contract.strain];
        out = w.substr(0, 2);
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (lang == Language::English) {
            if (out.back() == 'N') out += 'T';
        } else if (out.back() == 'S') {
            out += 'A';
        }
    }
    if (g.doubled) out += 'X';
    if (g.redoubled) out += 'X';
    if (overUnder > 0) out += "+" + std::to_string(overUnder);
    // A negative count carries its own minus sign, so a doubled contract two down scoring -300
    // ends in "X-2(-300)".
    if (overUnder < 0) out += std::to_string(overUnder);
    return out + "(" + std::to_string(dealScore) + ")";
}

// `n` is the over/under count, where 0 means just made. The first line names the contract; then a
// blank line and the result follow for a made contract, or the down lines follow directly.
std::string ResultSentence(Language lang, const Game& g, int n) {
    const ResultTexts& t = ResultTextsFor(lang);
    const std::string d = SeatName(lang, g.declarerSeat);
    bool french = lang == Language::French;
    std::string out = t.contractWas + std::to_string(g.contract.bidLevel()) + " " +
                      WordsFor(lang).callWords[g.contract.strain];
    if (g.doubled) {
        out += t.doubled;
        if (g.redoubled) out += t.redoubled;
    }
    out += kCrLf;
    if (n == 0) {
        out += kCrLf;
        out += (french ? t.made + d : d + t.made) + kCrLf;
    } else if (n > 0) {
        out += kCrLf;
        out += (french ? d : d + t.made) + kCrLf;
        out += t.with + std::to_string(n) + (n == 1 ? t.overtrick : t.overtricks) + kCrLf;
    } else {
        out += d + t.down + kCrLf;
        out += std::to_string(-n) + (n == -1 ? t.undertrick : t.undertricks) + kCrLf;
    }
    return out;
}

// Builds a list of tokens for speech rather than a sentence. In English, level-one strains 1 to 4
// get the "SS" prefix; all others get "S". French and English add no result tokens when more than
// seven down; Italian only tells made from down.
std::vector<std::string> SpokenResult(Language lang, const Game& g, int n) {
    std::vector<std::string> w;
    int level = g.contract.bidLevel();
    StrainCode strain = g.contract.strain;
    w.push_back("giocava");
    w.push_back(std::to_string(level));
    bool englishOneSuit = level == 1 && strain >= 1 && strain <= 4 && lang == Language::English;
    w.push_back((englishOneSuit ? "SS" : "S") + std::to_string(strain));
    if (g.doubled) w.push_back("doubled");
    if (g.redoubled) w.push_back("redoubld");
    const std::string seat = SeatName(lang, g.declarerSeat);
    if (lang == Language::Italian) {
        w.push_back(n >= 0 ? "reached" : "sotto");
    } else if (lang == Language::French) {
        if (n == 0)
            w.push_back("reached");
        else if (n > 0)
            w.insert(w.end(), {std::to_string(n), "otricks"});
        else if (n >= -7)
            w.insert(w.end(), {std::to_string(-n), "down"});
    } else {
        if (n == 0)
            w.insert(w.end(), {seat, "made"});
        else if (n > 0)
            w.insert(w.end(),
                     {seat, "made", "with", std::to_string(n), n == 1 ? "otrick" : "otricks"});
        else if (n >= -7)
            w.insert(w.end(), {"", seat, "down", std::to_string(-n)});
    }
    return w;
}

// A negative strain marks a board passed out: only the names, side and the passedOut flag are
// filled in, and every score stays 0.
DealScore ScoreContract(const Game& g, Language lang, bool rubber) {
    DealScore d;
    d.texts = &ResultTextsFor(lang);
    d.declarerName = SeatName(lang, g.declarerSeat);
    d.nsDeclared = NsDeclares(g.declarerSeat);
    d.passedOut = g.contract.strain < 0;
    if (d.passedOut) return d;
    int tricks = d.nsDeclared ? g.tricksNS : g.tricksEW;
    // overUnder is 0 exactly when the declaring side took 13 minus `level` tricks; each trick more
    // adds 1.
    d.overUnder = tricks + g.contract.level - 13;
    bool vul = d.nsDeclared ? NsVulnerable(g) : EwVulnerable(g);
    ContractScore cs = ComputeScore(g.contract, g.doubled, g.redoubled, d.overUnder, vul, rubber);
    d.trickPoints = cs.trickPoints;
    d.bonusPoints = cs.bonusPoints;
    d.dealScore = cs.total();
    // nsScore is the deal seen from North-South: a 420 made by East-West becomes -420.
    d.nsScore = d.nsDeclared ? d.dealScore : -d.dealScore;
    // The scoring side's column holds a positive number.
    std::string points = std::to_string(d.nsScore >= 0 ? d.nsScore : -d.nsScore);
    if (d.nsScore >= 0)
        d.nsColumn = points;
    else
        d.ewColumn = points;
    return d;
}

// All four seats are named the computer unless every seat is human. Then the human's seat, when
// humanSeatPlusOne is 1 to 4, is renamed.
void SetPlayerNames(Game& g) {
    for (Seat seat = 0; seat < 4; ++seat)
        g.tags.playerNames[seat] = g.allHuman ? kHumanName : kComputerName;
    if (!g.allHuman && g.humanSeatPlusOne > 0 && g.humanSeatPlusOne <= 4)
        g.tags.playerNames[g.humanSeat()] = kHumanName;
}

// Columns are 1-based and counted in characters, skipping UTF-8 continuation bytes. A
// five-character line padded to column 8 gets two blanks, so the next text starts there. Padding
// never truncates text that is already past the column.
void PadToColumn(std::string& line, int column) {
    int have = 0;
    for (char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++have;
    if (have < column - 1) line.append(static_cast<size_t>(column - 1 - have), ' ');
}

// The heading columns 1, 8 and 15 match SheetLineStart's fields of 7, 6 and 6 characters.
std::string CommonHeadings(Language lang) {
    const auto& h = ColumnHeadings(lang);
    std::string line;
    auto at = [&](int column, const std::string& text) {
        PadToColumn(line, column);
        line += text;
    };
    at(1, h[0]);
    at(8, h[2]);
    at(15, h[1]);
    at(21, h[4]);
    at(35, h[5]);
    return line;
}

// The headings of the rubber sheet: the common five, then the rubber columns.
std::string RubberHeadings(Language lang) {
    const auto& h = ColumnHeadings(lang);
    std::string line = CommonHeadings(lang);
    auto pad = [&](int column) { PadToColumn(line, column); };
    pad(41);
    line += h[15];
    pad(51);
    line += h[16];
    pad(61);
    line += h[17];
    pad(71);
    line += h[18];
    pad(81);
    line += h[9];
    return line;
}

std::string SheetLineStart(const Game& g, Language lang) {
    return Fit(g.dealShortName, 7) + Fit(SeatName(lang, g.dealer), 6) +
           Fit(SheetVulnerability(ResultTextsFor(lang), g), 6);
}

void TagScoredTable(Game& g, const DealScore& d) {
    SetPlayerNames(g);
    // The tag names the declaring side and its deal score, which in rubber scoring already
    // includes any rubber bonus that AddToRubber added.
    g.tags.pbnScore = (NsDeclares(g.declarerSeat) ? "NS " : "EW ") + std::to_string(d.dealScore);
}

// The top commentary comes first, then the two above-the-line areas, a dash rule, and the two
// below-the-line areas.
std::string SummaryWindow::joined() const {
    return text[4] + kCrLf + text[0] + text[1] + "----------" + kCrLf + text[2] + text[3];
}

namespace {

struct TeamsTexts {
    const char* closedRoom;
    const char* resultFromFile;
    const char* closedPassedOut;
};

// Italian and French get their own texts; every other language falls back to English.
const TeamsTexts& TeamsTextsFor(Language lang) {
    static const TeamsTexts kIt{"In sala chiusa", "(risultato da file .pbn)", "tutti passano"};
    static const TeamsTexts kFr{"Salle fermée:", "(résultat de fichier .pbn)", "tous passent"};
    static const TeamsTexts kEn{"Closed room:", "(result from .pbn file)", "passed out"};
    return lang == Language::Italian ? kIt : lang == Language::French ? kFr : kEn;
}

}  // namespace

// ResultSentence always puts a CR LF after its contract line, so the text after the first CR LF is
// its result lines alone.
std::string ClosedRoomPlayedText(Language lang, const Game& g, int overUnder, int closedPoints) {
    const ResultTexts& t = ResultTextsFor(lang);
    std::string text = std::string(t.closedRoomPlayed) + kCrLf +
                       std::to_string(g.contract.bidLevel()) + " " +
                       WordsFor(lang).callWords[g.contract.strain] + kCrLf;
    if (g.doubled) text += t.doubled;
    if (g.redoubled) text += t.redoubled;
    // The result lines of the sentence, without its contract line.
    const std::string sentence = ResultSentence(lang, g, overUnder);
    text += sentence.substr(sentence.find(kCrLf) + 2);
    text += kCrLf + std::to_string(closedPoints) + t.duplicatePoints + kCrLf + kCrLf;
    return text;
}

std::string ClosedRoomPassedOutText(Language lang) {
    const TeamsTexts& tt = TeamsTextsFor(lang);
    return std::string(tt.closedRoom) + "\n" + tt.closedPassedOut + "\n";
}

std::string ClosedRoomFileText(Language lang, const std::string& result) {
    const TeamsTexts& tt = TeamsTextsFor(lang);
    return std::string(tt.closedRoom) + "\n" + tt.resultFromFile + "\n" + result + kCrLf;
}

// Shows the raw point difference on one line and its IMP value on the next.
std::string RoomDifferenceText(Language lang, int difference, int imps) {
    return "\n" + std::to_string(difference) + ResultTextsFor(lang).differencePoints + "\n" +
           std::to_string(imps) + " IMPs";
}

std::string PlayingOtherTablesCaption(Language lang) {
    return lang == Language::Italian  ? "Sto giocando gli altri tavoli"
           : lang == Language::French ? "Je joue les autres tables"
                                      : "Playing other tables";
}

}  // namespace quorv
