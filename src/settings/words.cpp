/*
 * Holds each language's fixed words (the call names, the seat names and the two vulnerability
 * texts) and the 19 score-table column headings. All of them are handed out by reference to tables
 * that live for the whole program.
 */
#include "settings/words.h"

namespace quorv {

namespace {
const Words kEnglish{
    {"notrump", "spades", "hearts", "diamonds", "clubs", "pass", "double", "redouble"},
    {"North", "East", "South", "West"},
    "not vulnrbl",
    "vulnerable"};
const Words kFrench{
    {"sans-atout", "pique", "coeur", "carreau", "trèfle", "passe", "contre", "surcontre"},
    {"Nord", "Est", "Sud", "Ouest"},
    "non vulnèrbl",
    "vulnèrables"};
// The Italian vulnerability texts keep their leading and trailing spaces, and callers receive them
// unchanged.
const Words kItalian{
    {"senza", "picche", "cuori", "quadri", "fiori", "passo", "contro", "surcontro"},
    {"Nord", "Est", "Sud", "Ovest"},
    " in prima   ",
    " in zona    "};
}  // namespace

const Words& WordsFor(Language lang) {
    switch (lang) {
        case Language::Italian: return kItalian;
        case Language::French: return kFrench;
        default: return kEnglish;
    }
}

// The 19 headings match by index across languages, so a caller uses the same position whatever the
// language. Many carry spaces that set their width, and those spaces must be kept. The arrays are
// built on the first call.
const std::array<std::string, 19>& ColumnHeadings(Language lang) {
    static const std::array<std::string, 19> kEn{
        " Hand", "Vuln.", "Dealer", "Decl.", " Contract", "By", "Closed room", "By", "Score",
        "Total", "  NS     EW   ", " MP-NS   MP-EW  ", " tot NS  tot EW ", " Table ",
        "IMP-NS  IMP-EW  ", " NS-over ", "NS-below", " EW-over ", "EW-below"};
    static const std::array<std::string, 19> kFr{
        "Donne", " Vuln", "Donneur", "Decl. ", " Contrat ", "Joueur", "Salle fermée", "Joueur",
        "Points", "Total", "  NS     EO   ", " MP-NS   MP-EO  ", " tot NS  tot EO ", "Table  ",
        "IMP-NS  IMP-EO  ", " NS-over ", "NS-below", " EW-over ", "EW-below"};
    static const std::array<std::string, 19> kIt{
        " Mano", "Zona", "Carte", "Dich.", " Contratto", "Gioca", "Sala chiusa", "Gioca", "Punti",
        "Totale", "  NS     EO   ", " MP-NS   MP-EO  ", " tot NS  tot EO ", "Tavolo ",
        "IMP-NS  IMP-EO  ", " NS-sopra", "NS-sotto", " EO-sopra", "EO-sotto"};
    // As in WordsFor, any language but Italian and French falls through to English.
    switch (lang) {
        case Language::Italian: return kIt;
        case Language::French: return kFr;
        default: return kEn;
    }
}

}  // namespace quorv
