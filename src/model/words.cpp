/*
 * Holds the Italian, French and English word tables and picks among them by language, with any
 * value other than Italian or French falling to English. Lookups map a Language to a column 0..2
 * and index the tables in that order, while parsing a stored vulnerability text tries all three
 * languages. Contract translation rewrites only the strain letters after the level.
 */
#include "model/words.h"

namespace quorv {

namespace {
// The initialisers follow the field order of Words; the column headings keep their blanks because
// they are printed as they stand.
const Words kEnglish{
    {"notrump", "spades", "hearts", "diamonds", "clubs", "pass", "double", "redouble"},
    {"North", "East", "South", "West"},
    "not vulnrbl",
    "vulnerable",
    {" Hand", "Vuln.", "Dealer", "Decl.", " Contract", "By", "Closed room", "By", "Score", "Total",
     "  NS     EW   ", " MP-NS   MP-EW  ", " tot NS  tot EW ", " Table ", "IMP-NS  IMP-EW  ",
     " NS-over ", "NS-below", " EW-over ", "EW-below"},
    "Sho&w",
    "H&ide",
    "&Go on",
    "&Takeback",
    "Pl&ay a card from ",
    " dealer ",
    " to call ",
    " click Modify to continue"};
const Words kFrench{
    {"sans-atout", "pique", "coeur", "carreau", "trèfle", "passe", "contre", "surcontre"},
    {"Nord", "Est", "Sud", "Ouest"},
    "non vulnèrbl",
    "vulnèrables",
    {"Donne", " Vuln", "Donneur", "Decl. ", " Contrat ", "Joueur", "Salle fermée", "Joueur",
     "Points", "Total", "  NS     EO   ", " MP-NS   MP-EO  ", " tot NS  tot EO ", "Table  ",
     "IMP-NS  IMP-EO  ", " NS-over ", "NS-below", " EW-over ", "EW-below"},
    "&Montrer",
    "Cac&her",
    "A&vant",
    "Arri&ère",
    "Jeues une carte &par ",
    " donneur",
    " jeu les enchères ",
    " cliquer sur Change pour avancer"};
const Words kItalian{
    {"senza", "picche", "cuori", "quadri", "fiori", "passo", "contro", "surcontro"},
    {"Nord", "Est", "Sud", "Ovest"},
    " in prima   ",
    " in zona    ",
    {" Mano", "Zona", "Carte", "Dich.", " Contratto", "Gioca", "Sala chiusa", "Gioca", "Punti",
     "Totale", "  NS     EO   ", " MP-NS   MP-EO  ", " tot NS  tot EO ", "Tavolo ",
     "IMP-NS  IMP-EO  ", " NS-sopra", "NS-sotto", " EO-sopra", "EO-sotto"},
    "Mo&stra",
    "Co&pri",
    "&Vai avanti",
    "I&ndietro",
    "Gioca una carta &da ",
    "carte: ",
    " dichiara",
    " per continuare premere Cambia"};

// Leading blanks and tabs are removed, and so are trailing blanks, tabs and carriage returns, so a
// stored line read with its line end still matches.
std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}
}  // namespace

int LanguageColumn(Language lang) {
    switch (lang) {
        case Language::Italian:
            return 0;
        case Language::French:
            return 1;
        default:
            return 2;
    }
}

const Words& WordsFor(Language lang) {
    // The order is Italian, French, English, matching the columns of LanguageColumn.
    static const Words* const kTables[] = {&kItalian, &kFrench, &kEnglish};
    return *kTables[LanguageColumn(lang)];
}

const std::string& VulnerabilityText(bool notVulnerable, Language lang) {
    const Words& w = WordsFor(lang);
    return notVulnerable ? w.notVulnerableText : w.vulnerableText;
}

std::optional<bool> ParseVulnerabilityText(std::string_view text) {
    text = TrimBlanks(text);
    // Each language's not-vulnerable text is checked before its vulnerable one; both sides are
    // trimmed, so the padded Italian " in prima   " matches "in prima".
    for (const Words* w : {&kItalian, &kFrench, &kEnglish}) {
        if (text == TrimBlanks(w->notVulnerableText)) return true;
        if (text == TrimBlanks(w->vulnerableText)) return false;
    }
    return std::nullopt;
}

std::string TranslateContract(std::string_view contract, Language lang) {
    // English, or any other value, keeps the English letters; a text shorter than a level plus a
    // strain letter is returned as it is.
    if (lang != Language::Italian && lang != Language::French) return std::string(contract);
    if (contract.size() < 2) return std::string(contract);
    const bool italian = lang == Language::Italian;
    std::string_view letters;
    size_t replaced = 2;  // the level and the strain letter(s)
    // The strain letter is the second character: "6DXX" becomes "6QXX" in Italian and "6KXX" in
    // French.
    switch (contract[1]) {
        case 'S':
            letters = "P";
            break;
        case 'H':
            letters = "C";
            break;
        case 'D':
            letters = italian ? "Q" : "K";
            break;
        case 'C':
            letters = italian ? "F" : "T";
            break;
        case 'N':
            // Some files write notrump "3N", without its T.
            letters = "SA";
            // Both "3NTX" and "3NX" become "3SAX", because a T after the N is consumed along with
            // it.
            if (contract.size() > 2 && contract[2] == 'T') replaced = 3;
            break;
        default:
            return std::string(contract);
    }
    // Only the first character, the level, is kept ahead of the new letters; everything after the
    // strain letters, such as doubling marks, is copied unchanged.
    std::string out(1, contract[0]);
    out += letters;
    out += contract.substr(replaced);
    return out;
}

// Returns a reference into a static table that stays valid for the whole run.
const std::array<std::string, 19>& ColumnHeadings(Language lang) {
    return WordsFor(lang).columnHeadings;
}

}  // namespace quorv
