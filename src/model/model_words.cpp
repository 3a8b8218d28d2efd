#include "model/words.h"

namespace quorv {

namespace {
const ModelWords kEnglishModel{"random hand n.",
                               "hand with constraints n.",
                               "bid summary",
                               "playing contract: ",
                               "doubled",
                               "and redoubled",
                               "declarer is ",
                               "leader is ",
                               "",
                               " - contract: ",
                               {"balanc", "1suited", "2suited", "3suited"},
                               " losers",
                               "error in file <hand.hnd>",
                               "cannot write the file ",
                               ": the deal is not saved",
                               ": its deal numbers cannot be read; the numbering starts again",
                               "the last game of the file ",
                               " was cut short when the program stopped: it is kept in the file "
                               "in remark lines (\"%\"), and no longer read as a game",
                               "the games are still written to the file ",
                               ", but without the note that guards them against a stop in the "
                               "middle of a game: "};
const ModelWords kFrenchModel{
    "donne aléatoire n.",
    "donne avec des contraintes n.",
    "résumé",
    "contrat ",
    "contrèe",
    "et surcontrèe",
    "déclaré par ",
    "",
    " entame",
    " - contrat: ",
    {"régul.", "unicol", "bicol", "tricol"},
    " perd.",
    "erreur dans le fichier <hand.hnd>",
    "impossible d'écrire le fichier ",
    " : la donne n'est pas enregistrée",
    " : ses numéros de donne sont illisibles ; la numérotation recommence",
    "la dernière donne du fichier ",
    " a été interrompue par l'arrêt du programme : elle reste dans le fichier en lignes de "
    "remarque (« % ») et n'est plus lue comme une donne",
    "les donnes sont toujours écrites dans le fichier ",
    ", mais sans la note qui les protège d'un arrêt au milieu d'une donne : "};
const ModelWords kItalianModel{"mano randomica n.",
                               "mano condizionata n.",
                               "riepilogo",
                               "si gioca il contratto di ",
                               "contrato",
                               "e surcontrato",
                               "dichiarante è ",
                               "attacca ",
                               "",
                               " - contratto: ",
                               {"bilanc", "monocol", "bicol", "tricol"},
                               " perd.",
                               "errore nel file <hand.hnd>",
                               "impossibile scrivere il file ",
                               ": la mano non è salvata",
                               ": i numeri delle mani non si leggono; la numerazione ricomincia",
                               "l'ultima mano del file ",
                               " è stata interrotta dall'arresto del programma: resta nel file "
                               "in righe di nota (\"%\") e non è più letta come una mano",
                               "le mani sono comunque scritte nel file ",
                               ", ma senza la nota che le protegge da un arresto a metà di una "
                               "mano: "};
}  // namespace

const ModelWords& ModelWordsFor(Language lang) {
    return InLanguage(lang, kItalianModel, kFrenchModel, kEnglishModel);
}

}  // namespace quorv
