/*
 * Checks the per-language word tables and text helpers: padded texts keep exact widths counted in
 * UTF-8 characters, vulnerability texts parse back in any language, contracts translate suit and
 * notrump letters per language, and refusals of files not written or read read correctly in each
 * language. Length checks use Chars so that accented letters count once. Each test runs every
 * language through one table of expected values.
 */
#include "model/words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

using namespace quorv;

namespace {

// Length in characters of a UTF-8 text.
size_t Chars(const std::string& s) {
    // Counts every byte that is not a UTF-8 continuation byte (bits 10xxxxxx), so each character
    // counts once: "è" is the two bytes C3 A8, and only C3 is counted, giving 1.
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The index i in the length tables below follows this order: 0 Italian, 1 French, 2 English.
constexpr Language kLanguages[] = {Language::Italian, Language::French, Language::English};

TEST(Words, VulnerabilityTextsHaveTheirExactLengths) {
    // Texts are padded with blanks to these widths, e.g. Italian " in prima   " is 12 characters;
    // a lost blank changes the count.
    const size_t notVul[] = {12, 12, 11};
    const size_t vul[] = {12, 11, 10};
    for (int i = 0; i < 3; ++i) {
        const Words& w = WordsFor(kLanguages[i]);
        EXPECT_EQ(Chars(w.notVulnerableText), notVul[i]) << i;
        EXPECT_EQ(Chars(w.vulnerableText), vul[i]) << i;
    }
    // Exact texts as well as lengths, so the place of the padding is checked, not only its amount.
    EXPECT_EQ(WordsFor(Language::Italian).notVulnerableText, " in prima   ");
    EXPECT_EQ(WordsFor(Language::Italian).vulnerableText, " in zona    ");
}

TEST(Words, ColumnHeadingsHaveTheirExactLengths) {
    // Italian, French, English for each of the nineteen headings.
    const size_t lengths[19][3] = {
        {5, 5, 5},    {4, 5, 5}, {5, 7, 6}, {5, 6, 5},    {10, 9, 9},   {5, 6, 2},    {11, 12, 11},
        {5, 6, 2},    {5, 6, 5}, {6, 5, 5}, {14, 14, 14}, {16, 16, 16}, {16, 16, 16}, {7, 7, 7},
        {16, 16, 16}, {9, 9, 9}, {8, 8, 8}, {9, 9, 9},    {8, 8, 8}};
    // The table is indexed [heading][language], the loops language first; the message names both
    // indexes.
    for (int i = 0; i < 3; ++i)
        for (int h = 0; h < 19; ++h)
            EXPECT_EQ(Chars(WordsFor(kLanguages[i]).columnHeadings[h]), lengths[h][i])
                << "language " << i << " heading " << h;
    // Spot checks of whole headings, where blanks inside the text matter as much as at its ends.
    EXPECT_EQ(WordsFor(Language::English).columnHeadings[10], "  NS     EW   ");
    EXPECT_EQ(WordsFor(Language::French).columnHeadings[12], " tot NS  tot EO ");
    EXPECT_EQ(WordsFor(Language::Italian).columnHeadings[14], "IMP-NS  IMP-EO  ");
}

TEST(Words, LanguageTextsKeepTheirBlanks) {
    // A pointer to a Words member lets one table cover several fields across languages.
    struct Case {
        Language lang;
        std::string Words::*field;
        size_t length;
    };
    const Case cases[] = {
        {Language::Italian, &Words::dealerWord, 7},
        {Language::French, &Words::dealerWord, 8},
        {Language::English, &Words::dealerWord, 8},
        {Language::Italian, &Words::toCallWord, 9},
        {Language::French, &Words::toCallWord, 18},
        {Language::English, &Words::toCallWord, 9},
        {Language::Italian, &Words::playCardFromCaption, 20},
        {Language::French, &Words::playCardFromCaption, 21},
        {Language::English, &Words::playCardFromCaption, 18},
        {Language::Italian, &Words::continuePrompt, 30},
        {Language::French, &Words::continuePrompt, 32},
        {Language::English, &Words::continuePrompt, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chars(WordsFor(c.lang).*c.field), c.length) << WordsFor(c.lang).*c.field;
    const Words& fr = WordsFor(Language::French);
    // The caption ends right where the seat name begins, with no blank of its own between them.
    EXPECT_EQ(fr.playCardFromCaption + fr.seatNames[West], "Jeues une carte &par Ouest");
}

TEST(Words, EveryVulnerabilityTextReadsBackInAnyLanguage) {
    // ParseVulnerabilityText takes no language, so a text made in any language must be recognised
    // by the one parser.
    for (Language made : kLanguages) {
        for (bool notVul : {true, false}) {
            const std::string& text = VulnerabilityText(notVul, made);
            EXPECT_EQ(ParseVulnerabilityText(text), notVul) << text;
            // A file whose editor dropped the blanks around it still reads.
            std::string trimmed = text;
            // Strips leading then trailing blanks, and a trailing "\r" is added below, as left by
            // a line read without its LF.
            trimmed.erase(0, trimmed.find_first_not_of(' '));
            trimmed.erase(trimmed.find_last_not_of(' ') + 1);
            EXPECT_EQ(ParseVulnerabilityText(trimmed + "\r"), notVul) << text;
        }
    }
    // Empty and blank-only input, fragments of the texts and other near misses all give nullopt
    // rather than a guess.
    for (const char* bad : {"", "   ", "vulnerable!", "in", "Vulnerable", "not"})
        EXPECT_EQ(ParseVulnerabilityText(bad), std::nullopt) << bad;
}

// One input contract with the expected Italian and French forms; English must return the input
// unchanged.
struct ContractCase {
    std::string in;
    std::string italian, french;
};

TEST(Words, TranslateContract) {
    // Per language: S becomes P, H becomes C, D becomes Q in Italian and K in French, C becomes F
    // in Italian and T in French, NT becomes SA; doubling marks and results after the contract
    // stay as written, and text that is not a contract, lowercase or incomplete, passes through
    // unchanged.
    const ContractCase cases[] = {
        {"4S", "4P", "4P"},
        {"3NTX", "3SAX", "3SAX"},
        {"6DXX", "6QXX", "6KXX"},
        {"2C", "2F", "2T"},
        {"1H", "1C", "1C"},
        {"7NT", "7SA", "7SA"},
        {"5CX", "5FX", "5TX"},
        {"Pass", "Pass", "Pass"},
        {"", "", ""},
        {"4s", "4s", "4s"},
        {"N", "N", "N"},
        {"4", "4", "4"},
        // Notrump written without its T, as some files write it.
        {"3N", "3SA", "3SA"},
        {"3NX", "3SAX", "3SAX"},
        {"1N-2", "1SA-2", "1SA-2"},
        {"1N", "1SA", "1SA"},
        {"2NXX+1", "2SAXX+1", "2SAXX+1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslateContract(c.in, Language::Italian), c.italian) << c.in;
        EXPECT_EQ(TranslateContract(c.in, Language::French), c.french) << c.in;
        // English is the identity: each input, including the bare N forms, comes back exactly.
        EXPECT_EQ(TranslateContract(c.in, Language::English), c.in);
    }
}

// The views stop before the T or N of "3NTX": "3N" must become "3SA" without looking at the
// following T, and "3" alone stays "3".
TEST(Words, TranslateContractReadsNothingOutsideTheText) {
    // Views into a larger buffer: a read past the end would see the neighbours.
    const std::string buffer = "3NTX";
    EXPECT_EQ(TranslateContract(std::string_view(buffer).substr(0, 2), Language::Italian), "3SA");
    EXPECT_EQ(TranslateContract(std::string_view(buffer).substr(0, 1), Language::French), "3");
}

// Why a file is not written, in every language: alone after a message that
// named the file, after its name, and after "cannot write the file X".
TEST(Words, EveryReasonAFileIsNotWrittenReadsInItsLanguage) {
    // Each non-Unreadable outcome carries error 0 except LinkToNothing, which carries ENOENT; its
    // text still differs from failed(ENOENT), so the outcome chooses the text before the error
    // code does.
    const FileRefusal folder{ReadOutcome::Folder, 0}, fifo{ReadOutcome::NotRegular, 0},
        link{ReadOutcome::Link, 0}, nowhere{ReadOutcome::LinkToNothing, ENOENT};
    // An Unreadable refusal around an errno value, whose text is the system reason.
    auto failed = [](int error) { return FileRefusal{ReadOutcome::Unreadable, error}; };
    const struct {
        Language lang;
        FileRefusal why;
        const char* alone;
        const char* named;  // after the file's name
    } rows[] = {
        {Language::English, folder, "it is a folder, not a file", " is a folder, not a file"},
        {Language::English, fifo, "it is not a regular file", " is not a regular file"},
        {Language::English, link, "it is a link, not a file", " is a link, not a file"},
        {Language::English, nowhere, "it is a link that leads nowhere",
         " is a link that leads nowhere"},
        {Language::English, failed(EACCES), "permission denied",
         " cannot be written (permission denied)"},
        {Language::English, failed(EROFS), "read-only file system",
         " cannot be written (read-only file system)"},
        {Language::English, failed(EIO), "input/output error",
         " cannot be written (input/output error)"},
        {Language::English, failed(ENOENT), "its folder is missing",
         " cannot be written (its folder is missing)"},
        {Language::English, failed(ENOSPC), "no room left on the disk",
         " cannot be written (no room left on the disk)"},
        {Language::English, failed(EBUSY), "error 16", " cannot be written (error 16)"},
        {Language::French, folder, "c'est un dossier, pas un fichier",
         " est un dossier, pas un fichier"},
        {Language::French, fifo, "ce n'est pas un fichier ordinaire",
         " n'est pas un fichier ordinaire"},
        {Language::French, link, "c'est un lien, pas un fichier", " est un lien, pas un fichier"},
        {Language::French, nowhere, "c'est un lien qui ne mène nulle part",
         " est un lien qui ne mène nulle part"},
        {Language::French, failed(EACCES), "permission refusée",
         " ne peut pas être écrit (permission refusée)"},
        {Language::French, failed(EROFS), "système de fichiers en lecture seule",
         " ne peut pas être écrit (système de fichiers en lecture seule)"},
        {Language::French, failed(EIO), "erreur d'entrée/sortie",
         " ne peut pas être écrit (erreur d'entrée/sortie)"},
        {Language::French, failed(ENOENT), "son dossier n'existe pas",
         " ne peut pas être écrit (son dossier n'existe pas)"},
        {Language::French, failed(ENOSPC), "plus de place sur le disque",
         " ne peut pas être écrit (plus de place sur le disque)"},
        {Language::French, failed(EBUSY), "erreur 16", " ne peut pas être écrit (erreur 16)"},
        {Language::Italian, folder, "è una cartella, non un file", " è una cartella, non un file"},
        {Language::Italian, fifo, "non è un file regolare", " non è un file regolare"},
        {Language::Italian, link, "è un collegamento, non un file",
         " è un collegamento, non un file"},
        {Language::Italian, nowhere, "è un collegamento che non porta a nessun file",
         " è un collegamento che non porta a nessun file"},
        {Language::Italian, failed(EACCES), "permesso negato",
         " non può essere scritto (permesso negato)"},
        {Language::Italian, failed(EROFS), "file system di sola lettura",
         " non può essere scritto (file system di sola lettura)"},
        {Language::Italian, failed(EIO), "errore di input/output",
         " non può essere scritto (errore di input/output)"},
        {Language::Italian, failed(ENOENT), "la sua cartella non esiste",
         " non può essere scritto (la sua cartella non esiste)"},
        {Language::Italian, failed(ENOSPC), "spazio esaurito sul disco",
         " non può essere scritto (spazio esaurito sul disco)"},
        {Language::Italian, failed(EBUSY), "errore 16", " non può essere scritto (errore 16)"},
    };
    // "cannot write the file X", and what comes between it and why.
    const struct {
        // Language the prefix and separator below belong to.
        Language lang;
        // The text before the file name, with its trailing blank.
        const char* cannot;
        // French puts a blank before the colon, the other languages do not.
        const char* colon;
    } cannot[] = {
        {Language::English, "cannot write the file ", ": "},
        {Language::French, "impossible d'écrire le fichier ", " : "},
        {Language::Italian, "impossibile scrivere il file ", ": "},
    };
    const std::string name = "/home/ann/pbn/quorv.pbn";
    for (const auto& c : cannot)
        EXPECT_EQ(CannotWriteText(c.lang, name), c.cannot + name) << c.cannot;
    // SCOPED_TRACE names the row in every failure, since one row feeds several checks.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.alone);
        EXPECT_EQ(FileRefusalText(r.lang, r.why), r.alone);
        EXPECT_EQ(FileRefusalText(r.lang, r.why, name), name + r.named);
        for (const auto& c : cannot) {
            if (c.lang == r.lang) {
                // With a reason: prefix, name, the language's separator, then the alone form, e.g.
                // "cannot write the file /home/ann/pbn/quorv.pbn: permission denied".
                EXPECT_EQ(CannotWriteText(r.lang, name, r.why),
                          c.cannot + name + c.colon + r.alone);
            }
        }
    }
    // A quota spent reads as a full disk, a refusal of the system as one of
    // permissions, a file in the folder's place as a missing folder.
    const std::pair<int, int> alike[] = {{EDQUOT, ENOSPC}, {EPERM, EACCES}, {ENOTDIR, ENOENT}};
    // Each error in a pair must read exactly as its partner in every language, so EDQUOT reads as
    // ENOSPC, EPERM as EACCES and ENOTDIR as ENOENT.
    for (Language lang : kLanguages)
        for (auto [error, same] : alike)
            EXPECT_EQ(FileRefusalText(lang, failed(error)), FileRefusalText(lang, failed(same)))
                << error;
}

// Why a file is not read, in every language, after its name: what stands at
// the name as for a write, a file too large with the most bytes taken, and a
// failed open with the system's reason.
TEST(Words, EveryReasonAFileIsNotReadReadsInItsLanguage) {
    // The same non-error refusals as for writing; their read texts match the write texts after a
    // name.
    const FileRefusal folder{ReadOutcome::Folder, 0}, fifo{ReadOutcome::NotRegular, 0},
        link{ReadOutcome::Link, 0}, nowhere{ReadOutcome::LinkToNothing, ENOENT};
    // TooLarge carries, as its third field, the most bytes allowed, which the text shows in the
    // largest fitting unit.
    auto large = [](uint64_t most) { return FileRefusal{ReadOutcome::TooLarge, 0, most}; };
    auto failed = [](int error) { return FileRefusal{ReadOutcome::Unreadable, error}; };
    // 0x7FFFFFFF is 2147483647 bytes, shown as "2047 MB" (2047.99 MB with the fraction dropped);
    // 65536 shows as exactly "64 KB"; 1000 is shown in bytes.
    const uint64_t list = 0x7FFFFFFF, deal = 64 * 1024;
    const struct {
        Language lang;
        FileRefusal why;
        const char* named;  // after the file's name
    } rows[] = {
        {Language::English, folder, " is a folder, not a file"},
        {Language::English, fifo, " is not a regular file"},
        {Language::English, link, " is a link, not a file"},
        {Language::English, nowhere, " is a link that leads nowhere"},
        {Language::English, large(list), " is too large: more than 2047 MB"},
        {Language::English, large(deal), " is too large: more than 64 KB"},
        {Language::English, large(1000), " is too large: more than 1000 bytes"},
        {Language::English, failed(EACCES), " cannot be read (permission denied)"},
        {Language::English, failed(EIO), " cannot be read (input/output error)"},
        {Language::English, failed(ELOOP), " cannot be read (error 40)"},
        {Language::French, folder, " est un dossier, pas un fichier"},
        {Language::French, fifo, " n'est pas un fichier ordinaire"},
        {Language::French, link, " est un lien, pas un fichier"},
        {Language::French, nowhere, " est un lien qui ne mène nulle part"},
        {Language::French, large(list), " est trop grand : plus de 2047 Mo"},
        {Language::French, large(deal), " est trop grand : plus de 64 Ko"},
        {Language::French, large(1000), " est trop grand : plus de 1000 octets"},
        {Language::French, failed(EACCES), " ne peut pas être lu (permission refusée)"},
        {Language::French, failed(EIO), " ne peut pas être lu (erreur d'entrée/sortie)"},
        {Language::French, failed(ELOOP), " ne peut pas être lu (erreur 40)"},
        {Language::Italian, folder, " è una cartella, non un file"},
        {Language::Italian, fifo, " non è un file regolare"},
        {Language::Italian, link, " è un collegamento, non un file"},
        {Language::Italian, nowhere, " è un collegamento che non porta a nessun file"},
        {Language::Italian, large(list), " è troppo grande: più di 2047 MB"},
        {Language::Italian, large(deal), " è troppo grande: più di 64 KB"},
        {Language::Italian, large(1000), " è troppo grande: più di 1000 byte"},
        {Language::Italian, failed(EACCES), " non può essere letto (permesso negato)"},
        {Language::Italian, failed(EIO), " non può essere letto (errore di input/output)"},
        {Language::Italian, failed(ELOOP), " non può essere letto (errore 40)"},
    };
    // The read texts are checked only after a name; unknown errors such as ELOOP show as "error"
    // and the number, here 40.
    const std::string name = "/home/ann/pbn/c.pbn";
    // Each expected text is the name followed by the row's form, e.g. "/home/ann/pbn/c.pbn cannot
    // be read (permission denied)".
    for (const auto& r : rows) EXPECT_EQ(ReadRefusalText(r.lang, r.why, name), name + r.named);
}

}  // namespace
