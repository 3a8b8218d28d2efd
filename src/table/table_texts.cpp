/*
 * Builds the table's texts in English, French or Italian. Most functions pick a fixed text by
 * language, and any language not matched gets the English one. The dealer and contract texts
 * instead join seat names and call words from the WordsFor and ModelWordsFor tables. Two parsers
 * read the first four characters of an input-box answer: one into a zero-based deal number, one
 * into a delay held to 0..10, both rounding half to even.
 */
#include "table/table_texts.h"

#include <cmath>
#include <regex>

#include "model/game.h"
#include "model/numbers.h"
#include "model/version.h"
#include "model/words.h"
#include "table/side_windows.h"

namespace quorv {

// French puts the dealer word after the seat name; the other languages put it before.
std::string DealerPanelText(const Game& g, Language lang) {
    const Words& w = WordsFor(lang);
    const std::string& dealer = w.seatNames[g.dealer];
    const std::string caller = w.seatNames[g.firstCaller] + w.toCallWord;
    if (lang == Language::French) return dealer + w.dealerWord + " - " + caller;
    return w.dealerWord + dealer + " - " + caller;
}

std::string DealNumberPrompt(Language lang) {
    return lang == Language::Italian  ? "Numero della mano ? "
           : lang == Language::French ? "Numéro de donne ? "
                                      : "Deal number ? ";
}

// Only the first four characters count, so "12345" is read as "1234"; an answer of spaces and tabs
// alone counts as empty.
std::optional<int> ParseDealNumberAnswer(const std::string& answer, int maxNumber) {
    const std::string head = answer.substr(0, 4);
    bool blank = true;
    for (char ch : head)
        if (ch != ' ' && ch != '\t') blank = false;
    if (head.empty() || blank) return std::nullopt;
    // One is taken off before the range check. With maxNumber 99, an answer of 100 gives 99 and is
    // kept, while 101 gives 100 and is refused.
    const double value = Val(head) - 1;
    if (!std::isfinite(value) || value > maxNumber) return std::nullopt;
    // Half to even: an answer of 2.5 becomes 1.5 and rounds to 2. An answer of 0 or below gives a
    // negative value, which is returned as 0.
    const int64_t n = RoundHalfEven(value);
    return n < 0 ? 0 : static_cast<int>(n);
}

std::string DealNumberTitle(Language lang) {
    return lang == Language::Italian  ? "Introdurre il numero della mano"
           : lang == Language::French ? "Introduire le numéro s'il vous plaît"
                                      : "Input deal number";
}

ContractTexts ContractTextsOf(const Game& g, Language lang, bool summaryShown) {
    const Words& w = WordsFor(lang);
    const ModelWords& mw = ModelWordsFor(lang);
    // A strain outside 0..4 takes word 0 rather than indexing past callWords.
    const int strain = g.contract.strain >= 0 && g.contract.strain <= 4 ? g.contract.strain : 0;
    const std::string& strainWord = w.callWords[strain];
    // A negative seat is brought into range too: -1 % 4 is -1, plus 4 is 3, so the declarer is
    // seat 3.
    const Seat declarer = ((g.declarerSeat % 4) + 4) % 4;
    ContractTexts t;
    t.declarer = w.seatNames[declarer];
    t.leader = w.seatNames[NextSeat(declarer)];
    const std::string level = std::to_string(LevelOfCode(g.contract.level));
    t.summary = mw.contractOpening + level + " " + strainWord;
    // Doubled and redoubled each add their own line, so a game with both flags set shows both.
    if (g.doubled) t.summary += "\n" + mw.doubledLine;
    if (g.redoubled) t.summary += "\n" + mw.redoubledLine;
    t.summary += "\n" + mw.declarerOpening + t.declarer;
    t.summary += "\n" + mw.leaderPrefix + t.leader + mw.leaderSuffix;
    t.summaryTitle = mw.summaryTitle;
    std::string prefix, suffix;
    // Without the summary, the caption and panel are the bare level and strain. With it, the
    // caption gains the product title and prefix, and both gain a trailing space and the double
    // and redouble words.
    if (summaryShown) {
        prefix = ProductTitle() + mw.captionContractPrefix;
        suffix = g.doubled ? " " + mw.doubledLine : " ";
        if (g.redoubled) suffix += " " + mw.redoubledLine;
    }
    t.caption = prefix + level + " " + strainWord + suffix;
    t.panel = level + " " + strainWord + suffix;
    return t;
}

std::string NoContractText(Language lang) {
    return lang == Language::Italian  ? "Nessun contratto da giocare"
           : lang == Language::French ? "Pas de contrat à jouer"
                                      : "No contract to play";
}

std::string RecommendedBidQuestion(Language lang, Call recommended) {
    std::string call;
    // A bid shows its level and strain word. Any other call is read by index, and anything neither
    // double nor redouble reads as pass.
    if (recommended.isBid()) {
        call = std::to_string(recommended.bidLevel()) + " " +
               WordsFor(lang).callWords[recommended.strain];
    } else {
        static const char* kEn[] = {"pass", "double", "redouble"};
        static const char* kFr[] = {"passe", "contre", "surcontre"};
        static const char* kIt[] = {"passo", "contro", "surcontro"};
        const int i = recommended.isDouble() ? 1 : recommended.isRedouble() ? 2 : 0;
        call = lang == Language::French ? kFr[i] : lang == Language::Italian ? kIt[i] : kEn[i];
    }
    switch (lang) {
        case Language::French:
            return "Quorvantile recommandation est " + call + "\nconfirmez-vous votre choix ?";
        case Language::Italian:
            return "Quorvantile liciterebbe " + call + "\nconfermi la tua licita ?";
        default:
            return "recommended bid was " + call + "\nconfirm your bid ?";
    }
}

std::string ShowPlayClosedCaption(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "&C. giocate";
        case Language::French:
            return "Cartes jo&uèes";
        default:
            return "Show pla&y";
    }
}

std::string ShowPlayOpenCaption(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "Nasc&ondi";
        case Language::French:
            return "Cac&her";
        default:
            return "Hide pla&y";
    }
}

std::string RecommendedCardQuestion(Language lang, int suit, int rank) {
    // The suit is looked up one place up in callWords, suit 0 at word 1, the same offset
    // MustFollowText uses.
    const std::string& suitWord = WordsFor(lang).callWords[suit + 1];
    const std::string card = "    " + RankText(rank, lang);
    switch (lang) {
        case Language::French:
            return "Quorvantile jouerait \n\n" + card + " de " + suitWord +
                   "  \n\nconfirmez-vous votre choix ?";
        case Language::Italian:
            return "Quorvantile giocherebbe \n\n" + card + " di " + suitWord +
                   "  \n\nconfermi la tua carta ?";
        default:
            return "Quorvantile would play \n\n" + card + " of " + suitWord +
                   "  \n\nconfirm your card ?";
    }
}

std::string MustFollowText(Language lang, SuitIndex suitLed) {
    const std::string& word = WordsFor(lang).callWords[suitLed + 1];
    switch (lang) {
        case Language::French:
            return "voulez vous jouer " + word;
        case Language::Italian:
            return "devi giocare " + word;
        default:
            return "you must play " + word;
    }
}

std::string ExitQuestion(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "vuoi uscire dal programma ?";
        case Language::French:
            return "voulez-vous quitter ?";
        default:
            return "are you sure ?";
    }
}

std::string ViewerCaption(bool viewerOn, Language lang) {
    // viewerOn true gives, in English, "&Set PBN Viewer OFF".
    const char* state = viewerOn ? "OFF" : "ON";
    switch (lang) {
        case Language::Italian:
            return std::string("&Imposta Viewer ") + state;
        case Language::French:
            return std::string("&PBN Viewer ") + state;
        default:
            return std::string("&Set PBN Viewer ") + state;
    }
}

std::string DelayTitle(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "Imposta ritardo";
        case Language::French:
            return "... ? ";
        default:
            return "Set delay";
    }
}

std::string DelayPrompt(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "Introdurre il ritardo (0..10)";
        case Language::French:
            return "Introduire le ... s'il vous plaît (0..10)";
        default:
            return "Input delay value (0..10)";
    }
}

int ParseDelayAnswer(const std::string& answer, int current) {
    // Only the first four characters are read, before blanks are dropped: "1 2 3" keeps "1 2 ",
    // becomes 12 and is held to 10. An answer of blanks alone is not empty here, so it yields 0,
    // not current.
    std::string head = Left(answer, 4);
    if (head.empty()) return current;
    // Blanks inside the number are ignored; an exponent counts, as in "1e99".
    std::string compact;
    for (char c : head)
        if (c != ' ' && c != '\t') compact += c;
    // Static, so the pattern is compiled once. Anchored at the start, it takes the number prefix
    // and ignores what follows: "3x" reads 3, and text with no leading number leaves 0.
    static const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
    std::smatch m;
    double value = 0;
    if (std::regex_search(compact, m, number)) {
        std::string text = m.str(0);
        // A D exponent is rewritten as e so that strtod reads it: "1d2" becomes 100 and is held to
        // 10.
        for (char& c : text)
            if (c == 'd' || c == 'D') c = 'e';
        value = std::strtod(text.c_str(), nullptr);
    }
    // Clamping before rounding keeps the cast in range for any size, "1e99" included; 2.5 rounds
    // to 2 and 3.5 to 4.
    if (value <= 0) return 0;
    if (value >= 10) return 10;
    return static_cast<int>(RoundHalfEven(value));
}

std::string MissingResourcesText(Language lang, const std::vector<std::string>& folders) {
    std::string text = lang == Language::Italian
                           ? "Mancano dei file del programma (carte, suoni, musica o aiuto) in:"
                       : lang == Language::French
                           ? "Des fichiers du programme (cartes, sons, musique ou aide) manquent "
                             "dans :"
                           : "Some of the program's files (cards, sounds, music or help) are "
                             "missing in:";
    // Each folder goes on its own line after the opening sentence; with no folders only the
    // sentence remains.
    for (const std::string& dir : folders) text += "\n" + dir;
    return text;
}

}  // namespace quorv
