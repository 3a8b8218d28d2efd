/*
 * Holds the model's fixed texts in Italian, French and English and builds file-refusal messages
 * from them. The public functions pick their tables through InLanguage. FileRefusalText turns a
 * refusal's outcome into words, either after the file's name or standing alone. ReadRefusalText
 * adds the read cases of a size limit and a failed read. CannotWriteText and DealNotSavedText put
 * the cannot-write words and the name first. ErrorWords maps errno values to a short reason, and
 * SizeWords prints a byte limit in its largest whole unit.
 */
#include <cerrno>
#include <cstdint>

#include "model/words.h"

namespace quorv {

namespace {
// Aggregate initialisation by position: each string fills the ModelWords member in the same place,
// so all three tables keep one order, and the four braced strings fill a single member.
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
                               "the game was written to the file ",
                               " without the note that keeps it whole if the program is stopped "
                               "while writing it, because "};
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
    "la donne a été écrite dans le fichier ",
    " sans la note qui la garde entière si le programme est arrêté pendant l'écriture, car "};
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
                               "la mano è stata scritta nel file ",
                               " senza la nota che la mantiene intera se il programma viene "
                               "fermato durante la scrittura, perché "};
// What stands at a file's name: after its name, and alone after a message
// that named it.
struct RefusalWords {
    // These follow a file name: with name "hand.hnd", folder gives "hand.hnd is a folder, not a
    // file".
    std::string folder, notRegular, link, cannotBeWritten;
    // The same facts standing alone, chosen when FileRefusalText gets an empty name.
    std::string itFolder, itNotRegular, itLink;
    // Why, in brackets after cannotBeWritten; `error` is followed by errno.
    std::string denied, readOnly, inputOutput, noFolder, noRoom, error;
    // French writes " : " with a blank before the colon; the other languages write ": ".
    std::string colon;  // between "cannot write the file X" and why
    // A file not read: cannotBeRead before why in brackets; tooLarge before
    // the most bytes taken, in megabytes, kilobytes or bytes.
    std::string cannotBeRead, tooLarge, megabytes, kilobytes, bytes;
    // A link whose file is not there: after its name, and alone.
    std::string linkToNothing, itLinkToNothing;
};

// The 21 strings follow RefusalWords' member order, and the French and Italian tables below keep
// that order.
const RefusalWords kEnglishRefusal{" is a folder, not a file",
                                   " is not a regular file",
                                   " is a link, not a file",
                                   " cannot be written",
                                   "it is a folder, not a file",
                                   "it is not a regular file",
                                   "it is a link, not a file",
                                   "permission denied",
                                   "read-only file system",
                                   "input/output error",
                                   "its folder is missing",
                                   "no room left on the disk",
                                   "error ",
                                   ": ",
                                   " cannot be read",
                                   " is too large: more than ",
                                   " MB",
                                   " KB",
                                   " bytes",
                                   " is a link that leads nowhere",
                                   "it is a link that leads nowhere"};
const RefusalWords kFrenchRefusal{" est un dossier, pas un fichier",
                                  " n'est pas un fichier ordinaire",
                                  " est un lien, pas un fichier",
                                  " ne peut pas être écrit",
                                  "c'est un dossier, pas un fichier",
                                  "ce n'est pas un fichier ordinaire",
                                  "c'est un lien, pas un fichier",
                                  "permission refusée",
                                  "système de fichiers en lecture seule",
                                  "erreur d'entrée/sortie",
                                  "son dossier n'existe pas",
                                  "plus de place sur le disque",
                                  "erreur ",
                                  " : ",
                                  " ne peut pas être lu",
                                  " est trop grand : plus de ",
                                  " Mo",
                                  " Ko",
                                  " octets",
                                  " est un lien qui ne mène nulle part",
                                  "c'est un lien qui ne mène nulle part"};
const RefusalWords kItalianRefusal{" è una cartella, non un file",
                                   " non è un file regolare",
                                   " è un collegamento, non un file",
                                   " non può essere scritto",
                                   "è una cartella, non un file",
                                   "non è un file regolare",
                                   "è un collegamento, non un file",
                                   "permesso negato",
                                   "file system di sola lettura",
                                   "errore di input/output",
                                   "la sua cartella non esiste",
                                   "spazio esaurito sul disco",
                                   "errore ",
                                   ": ",
                                   " non può essere letto",
                                   " è troppo grande: più di ",
                                   " MB",
                                   " KB",
                                   " byte",
                                   " è un collegamento che non porta a nessun file",
                                   "è un collegamento che non porta a nessun file"};

std::string ErrorWords(const RefusalWords& w, int error) {
    // Several errno values share one reason: EACCES and EPERM read as denied, ENOENT and ENOTDIR
    // as a missing folder, and ENOSPC and EDQUOT as no room. Any other value is printed as w.error
    // followed by the number, so English errno n gives "error n".
    switch (error) {
        case EACCES:
        case EPERM:
            return w.denied;
        case EROFS:
            return w.readOnly;
        case EIO:
            return w.inputOutput;
        case ENOENT:
        case ENOTDIR:
            return w.noFolder;
        case ENOSPC:
        case EDQUOT:
            return w.noRoom;
        default:
            return w.error + std::to_string(error);
    }
}

// "2047 MB", "64 KB": the most bytes a reader takes, as the opener says it.
std::string SizeWords(const RefusalWords& w, uint64_t bytes) {
    // Whole units, rounded down by the shift: 65536 gives "64 KB", 1500 gives "1 KB" and
    // 2147483647 gives "2047 MB". Below 1024 the byte count stands itself, as in "800 bytes".
    if (bytes >= (uint64_t{1} << 20)) return std::to_string(bytes >> 20) + w.megabytes;
    if (bytes >= (uint64_t{1} << 10)) return std::to_string(bytes >> 10) + w.kilobytes;
    return std::to_string(bytes) + w.bytes;
}

}  // namespace

const ModelWords& ModelWordsFor(Language lang) {
    // InLanguage takes its three tables as Italian, French, English, in that order here and below.
    return InLanguage(lang, kItalianModel, kFrenchModel, kEnglishModel);
}

std::string FileRefusalText(Language lang, const FileRefusal& why, const std::string& name) {
    const RefusalWords& w = InLanguage(lang, kItalianRefusal, kFrenchRefusal, kEnglishRefusal);
    // An empty name selects the stand-alone it* forms, used after a message that already named the
    // file. The four path outcomes have their own words; every other outcome is reported by its
    // errno reason.
    const bool it = name.empty();
    switch (why.outcome) {
        case ReadOutcome::Folder:
            return it ? w.itFolder : name + w.folder;
        case ReadOutcome::NotRegular:
            return it ? w.itNotRegular : name + w.notRegular;
        case ReadOutcome::Link:
            return it ? w.itLink : name + w.link;
        case ReadOutcome::LinkToNothing:
            return it ? w.itLinkToNothing : name + w.linkToNothing;
        default:
            // After a message that named the file, the failure alone.
            if (it) return ErrorWords(w, why.errorNumber);
            // With a name, English EACCES for "hand.hnd" gives "hand.hnd cannot be written
            // (permission denied)".
            return name + w.cannotBeWritten + " (" + ErrorWords(w, why.errorNumber) + ")";
    }
}

std::string ReadRefusalText(Language lang, const FileRefusal& why, const std::string& name) {
    const RefusalWords& w = InLanguage(lang, kItalianRefusal, kFrenchRefusal, kEnglishRefusal);
    // The path outcomes reuse FileRefusalText's wording. TooLarge prints why.maxBytes through
    // SizeWords, so 65536 gives "hand.hnd is too large: more than 64 KB". Any other outcome is a
    // failed read, with its errno reason in brackets.
    switch (why.outcome) {
        case ReadOutcome::Folder:
        case ReadOutcome::NotRegular:
        case ReadOutcome::Link:
        case ReadOutcome::LinkToNothing:
            return FileRefusalText(lang, why, name);
        case ReadOutcome::TooLarge:
            return name + w.tooLarge + SizeWords(w, why.maxBytes);
        default:
            return name + w.cannotBeRead + " (" + ErrorWords(w, why.errorNumber) + ")";
    }
}

std::string CannotWriteText(Language lang, const std::string& name, const FileRefusal& why) {
    std::string text = ModelWordsFor(lang).cannotWriteFile + name;
    // The reason is added only when why.any() holds, after the language's colon. FileRefusalText
    // is called here with its name argument left out, since the name already stands earlier in the
    // text.
    if (why.any())
        text += InLanguage(lang, kItalianRefusal, kFrenchRefusal, kEnglishRefusal).colon +
                FileRefusalText(lang, why);
    return text;
}

std::string DealNotSavedText(Language lang, const std::string& name, const FileRefusal& why) {
    const ModelWords& w = ModelWordsFor(lang);
    std::string text = w.cannotWriteFile + name;
    // Same opening as CannotWriteText, but any reason goes in brackets, and dealNotSaved ends the
    // text either way. With no reason, English gives "cannot write the file X: the deal is not
    // saved".
    if (why.any()) text += " (" + FileRefusalText(lang, why) + ")";
    return text + w.dealNotSaved;
}

}  // namespace quorv
