/*
 * Holds three fixed tables of end-of-deal phrases, Italian, French and English, and hands one out
 * by language. Each table is filled by position in the member order of ResultTexts, so the nth
 * string lands in the nth field. The phrases keep their leading and trailing blanks because
 * callers join them straight onto seat names, numbers and other phrases. For example,
 * ResultSentence builds a made contract as the seat name followed by `made`, and a doubled
 * contract as `contractWas`, level, strain, then `doubled` and `redoubled`. Any language but
 * Italian or French gets the English table.
 */
#include "scoring/result_texts.h"

namespace quorv {

namespace {

// Positional aggregate: a string left out at the end would leave the remaining pointer members
// null, so the count here must match the fields of ResultTexts.
const ResultTexts kItalian{"si giocava il contratto di ",
                           " contrato ",
                           " e surcontrato ",
                           " ha mantenuto il contratto",
                           "con ",
                           " è andato sotto",
                           " presa in più !",
                           " prese in più !",
                           " presa in meno !",
                           " prese in meno !",
                           "-- tutti passano --",
                           "Ness",
                           "NS",
                           "EO",
                           "Tutti",
                           "Riepilogo rubber",
                           "Riepilogo duplicato",
                           "Riepilogo Mitchell",
                           " punti duplicato",
                           "la sala chiusa ha giocato ",
                           " punti differenza",
                           "media",
                           "totale",
                           "manche !",
                           "partita !",
                           "NS ora in zona",
                           "EO ora in zona",
                           "Tutti in zona",
                           "di nuovo tutti in prima",
                           "700 punti per NS",
                           "500 punti per NS",
                           "700 punti per EO",
                           "500 punti per EO",
                           " sopra la linea",
                           " sotto la linea",
                           "E-O"};

// The empty `with` and `down` entries fit ResultSentence's French order: with overtricks it writes
// only the seat name and then the count with " de mieux !", and when down it writes the seat name
// and then the count with " de chute !". `made` is put before the seat name when the contract is
// just made.
const ResultTexts kFrench{"contrat ",
                          " contré ",
                          " et surcontré ",
                          "juste fait par ",
                          "",
                          "",
                          " de mieux !",
                          " de mieux !",
                          " de chute !",
                          " de chute !",
                          "-- tous passent --",
                          " - ",
                          "NS",
                          "EO",
                          "Tous",
                          "Résumé partie libre",
                          "Résumé partie bis",
                          "Résumé tournoi par paires",
                          " points",
                          "contrat dèclarè dans la partie bis: ",
                          " points de différence",
                          "moyenne",
                          "total",
                          "manche !",
                          "partie !",
                          "prochain partie: NS vulnérables",
                          "prochain partie: EO vulnérables",
                          "prochain partie: tous vulnérables",
                          "prochain partie: personne vulnérable",
                          "700 points pour NS",
                          "500 points pour NS",
                          "700 points pour EO",
                          "500 points pour EO",
                          " above the line",
                          " below the line",
                          "E-O"};

// The English table doubles as the default for every language that ResultTextsFor does not name,
// so each of its fields must hold a usable phrase.
const ResultTexts kEnglish{"contract was ",
                           " doubled ",
                           " and redoubled ",
                           " made the contract",
                           "with ",
                           " down",
                           " overtrick !",
                           " overtricks !",
                           " undertrick !",
                           " undertricks !",
                           "-- passed out --",
                           "None",
                           "NS",
                           "EW",
                           "All",
                           "Rubber summary",
                           "Duplicate summary",
                           "Pair summary",
                           " duplicate points",
                           "the closed room played ",
                           " difference points",
                           "average",
                           "total",
                           "game !",
                           "rubber !",
                           "next game: vulnerable NS",
                           "next game: vulnerable EW",
                           "next game: vulnerable All",
                           "next game: vulnerable None",
                           "700 points awarded to NS",
                           "500 points awarded to NS",
                           "700 points awarded to EW",
                           "500 points awarded to EW",
                           " above the line",
                           " below the line",
                           "E-W"};

}  // namespace

// The tables have static storage, so the returned reference stays valid for the whole run;
// ScoreContract keeps a pointer to it in DealScore::texts.
const ResultTexts& ResultTextsFor(Language lang) {
    switch (lang) {
        case Language::Italian:
            return kItalian;
        case Language::French:
            return kFrench;
        default:
            return kEnglish;
    }
}

}  // namespace quorv
