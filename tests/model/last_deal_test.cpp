/*
 * Tests the writing and loading of the last-deal file. Written files are compared byte for byte
 * with a fixture and then read back for each deal kind and language. Load tests use texts from
 * FileWithBase, where each card code is XOR-masked with a base plus the three deal numbers and the
 * card's position. Damaged or missing files must be refused with one message and leave the game
 * untouched. A refused write must keep the old file.
 */
#include "model/last_deal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "flow/last_deal_file.h"
#include "flow/session.h"
#include "support/fake_view.h"

using namespace quorv;
using quorv::test::TestSession;

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The deal of the golden file: random deal 17, edited count 2, East-West vulnerable.
void GoldenDeal(Game& g) {
    g.dealKindTag = " R";
    g.randomDealNumber = 17;
    g.conditionedDealNumber = 0;
    g.editedDealNumber = 2;
    // The sum 17 + 0 + 2 = 19 is rebuilt from the numbers set above, and GoldenFileLoads expects
    // that value.
    g.recomputeDealNumberSum();
    // 7 and 52 share no factor, so i * 7 % 52 is a permutation of 0..51 (0, 7, 14, ..., 49, 4,
    // ...), a deck with no repeated card.
    for (int i = 0; i < 52; ++i) g.deck[i] = static_cast<int8_t>(i * 7 % 52);
    g.seatNotVulnerable = {true, false, true, false};
}

// A file text with its 52 card lines masked by `base`.
std::string FileWithBase(int32_t base, const std::array<int, 52>& codes, int r = 5, int c = 0,
                         int e = 0, const char* eol = "\r\n") {
    std::ostringstream out;
    out << " R" << eol << " " << r << " " << c << " " << e << " " << eol << "vulnerable" << eol
        << "vulnerable" << eol;
    // Card i is stored XOR (base + r + c + e + i). With r = 5 and c = e = 0, card 3 is masked with
    // base + 8, so decoding needs the same base and numbers.
    for (int i = 0; i < 52; ++i) out << " " << (codes[i] ^ (base + r + c + e + i)) << " " << eol;
    return out.str();
}

std::array<int, 52> Identity() {
    std::array<int, 52> a{};
    for (int i = 0; i < 52; ++i) a[i] = i;
    return a;
}

TEST(LastDealFile, GoldenFileMatchesByteForByte) {
    TestSession t;
    GoldenDeal(t.s.game);
    ASSERT_TRUE(WriteLastDeal(t.s).ok());
    EXPECT_EQ(ReadAll(t.s.paths.lastDealFile()), ReadAll(QUORV_FIXTURES "/hand_r17.hnd"));
    // Line 2 in print zones of 14: the numbers' blanks start at columns 1, 15 and 29.
    const std::string line2 = " 17" + std::string(12, ' ') + "0" + std::string(13, ' ') + "2 ";
    EXPECT_NE(ReadAll(t.s.paths.lastDealFile()).find("\r\n" + line2 + "\r\n"), std::string::npos);
}

// Loading restores the deck and the vulnerability, and rebuilds the sum and both titles from the
// tag and the random number.
TEST(LastDealFile, GoldenFileLoads) {
    TestSession t;
    std::filesystem::copy_file(QUORV_FIXTURES "/hand_r17.hnd", t.s.paths.lastDealFile());
    ASSERT_TRUE(LoadLastDeal(t.s).ok());
    Game expected;
    GoldenDeal(expected);
    EXPECT_EQ(t.s.game.deck, expected.deck);
    EXPECT_EQ(t.s.game.seatNotVulnerable, expected.seatNotVulnerable);
    EXPECT_EQ(t.s.game.dealNumberSum, 19);
    EXPECT_EQ(t.s.game.dealName, "random hand n. 17");
    EXPECT_EQ(t.s.game.dealShortName, " R17");
}

struct KindCase {
    const char* tag;
    int r, c, e;
    const char* name;
    const char* shortName;
};

class RoundTrip : public ::testing::TestWithParam<KindCase> {};

// Each kind is written and read back under all three languages. The titles must come out in
// English whichever language is set, and no message may appear.
TEST_P(RoundTrip, GivesBackDeckNumbersVulnerabilityAndEnglishTitle) {
    const KindCase& k = GetParam();
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        TestSession t;
        t.s.settings.language = lang;
        Game& g = t.s.game;
        g.dealKindTag = k.tag;
        g.randomDealNumber = k.r;
        g.conditionedDealNumber = k.c;
        g.editedDealNumber = k.e;
        g.recomputeDealNumberSum();
        for (int i = 0; i < 52; ++i) g.deck[i] = static_cast<int8_t>((i * 11 + 5) % 52);
        g.seatNotVulnerable = {false, true, false, true};
        const Game written = g;
        ASSERT_TRUE(WriteLastDeal(t.s).ok());
        g = Game{};
        ASSERT_TRUE(LoadLastDeal(t.s).ok());
        EXPECT_EQ(g.deck, written.deck);
        EXPECT_EQ(g.randomDealNumber, k.r);
        EXPECT_EQ(g.conditionedDealNumber, k.c);
        EXPECT_EQ(g.editedDealNumber, k.e);
        EXPECT_EQ(g.dealNumberSum, k.r + k.c + k.e);
        EXPECT_EQ(g.dealKindTag, k.tag);
        EXPECT_EQ(g.seatNotVulnerable, written.seatNotVulnerable);
        EXPECT_EQ(g.dealName, k.name);
        EXPECT_EQ(g.dealShortName, k.shortName);
        EXPECT_TRUE(t.view.messages.empty());
    }
}

// Titles use the number of the deal's own kind, so the conditioned case is named after 9, not
// after the random 40.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoundTrip,
    ::testing::Values(KindCase{" R", 10000, 3, 0, "random hand n. 10000", " R10000"},
                      KindCase{" C", 40, 9, 1, "conditioned hand n. 9", " C9"},
                      // an edited deal number above 10000 is valid
                      KindCase{" E", 1, 0, 123456, "edit hand n. 123456", " E123456"}));

// Line feeds load as well as CR LF. With its blanks kept, " in prima   " on the first
// vulnerability line marks East not vulnerable. Trimmed to "in prima" it no longer matches, and
// East stays vulnerable.
TEST(LastDealFile, AcceptsLineFeedsAndKeepsTheBlanksOfTheVulnerabilityText) {
    TestSession t;
    std::string text = FileWithBase(kHandFileMaskBase, Identity(), 5, 0, 0, "\n");
    std::string withPrima = text;
    withPrima.replace(withPrima.find("vulnerable"), 10, " in prima   ");
    WriteAll(t.s.paths.lastDealFile(), withPrima);
    ASSERT_TRUE(LoadLastDeal(t.s).ok());
    EXPECT_TRUE(t.s.game.seatNotVulnerable[East]);
    EXPECT_FALSE(t.s.game.seatNotVulnerable[North]);
    EXPECT_EQ(t.s.game.deck[51], 51);

    std::string trimmed = text;
    trimmed.replace(trimmed.find("vulnerable"), 10, "in prima");
    WriteAll(t.s.paths.lastDealFile(), trimmed);
    ASSERT_TRUE(LoadLastDeal(t.s).ok());
    EXPECT_FALSE(t.s.game.seatNotVulnerable[East]);
}

// After loading, the flags are shown in the language in force, not in the Italian wording of the
// file.
TEST(LastDealFile, VulnerabilityReadBackIsWrittenInTheLanguageInForce) {
    TestSession t;
    t.s.settings.language = Language::French;
    std::string text = FileWithBase(kHandFileMaskBase, Identity());
    text.replace(text.find("vulnerable"), 10, " in zona    ");  // Italian vulnerable
    text.replace(text.find("vulnerable"), 10, " in prima   ");
    WriteAll(t.s.paths.lastDealFile(), text);
    ASSERT_TRUE(LoadLastDeal(t.s).ok());
    EXPECT_EQ(VulnerabilityText(t.s.game, Language::French, true), "non vulnèrbl");
    EXPECT_EQ(VulnerabilityText(t.s.game, Language::French, false), "vulnèrables");
}

// Matching is exact, trailing blanks included: "not vulnrbl" passes, but "not vulnrbl " and an
// empty text do not.
TEST(IsNotVulnerableText, AcceptsEveryLanguageAndTheOlderForms) {
    for (const char* t :
         {" in prima   ", "no vulnerbl", "non vulnrbl", "not vulnrbl", "non vulnèrbl"})
        EXPECT_TRUE(IsNotVulnerableText(t)) << t;
    for (const char* t : {"vulnerable", " in zona    ", "vulnèrables", "not vulnrbl ", ""})
        EXPECT_FALSE(IsNotVulnerableText(t)) << t;
}

// Cards masked with the fall-back base load too. Swapping cards 0 and 40 shows they are really
// decoded and not just read as the identity order. The deal command comes back on, and no message
// appears.
TEST(LastDealFile, FallBackBaseIsAcceptedAndSwitchesDealCommandsOn) {
    TestSession t;
    DisableDealCommand(t.s.commands);
    DisableConditionedCommands(t.s.commands);
    std::array<int, 52> codes = Identity();
    std::swap(codes[0], codes[40]);
    WriteAll(t.s.paths.lastDealFile(), FileWithBase(kHandFileFallbackBase, codes));
    ASSERT_TRUE(LoadLastDeal(t.s).ok());
    EXPECT_EQ(t.s.game.deck[0], 40);
    EXPECT_EQ(t.s.game.deck[40], 0);
    EXPECT_TRUE(t.s.commands.button("Deal"));
    EXPECT_TRUE(t.view.messages.empty());
}

// Files that must be refused, leaving the game as it was.
struct DamagedCase {
    const char* name;
    std::function<std::string()> text;
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

// Each damaged text must fail with exactly one message, in Italian because that language is set.
// Both deal commands come back on, and every deal field keeps its previous value.
TEST_P(DamagedFile, IsRefusedAndChangesNothing) {
    TestSession t;
    t.s.settings.language = Language::Italian;
    Game& g = t.s.game;
    GoldenDeal(g);
    g.conditionedDealNumber = 4;
    g.dealKindTag = " C";
    g.dealName = "previous";
    g.dealShortName = " C4";
    const Game before = g;
    DisableDealCommand(t.s.commands);
    DisableConditionedCommands(t.s.commands);
    WriteAll(t.s.paths.lastDealFile(), GetParam().text());
    Status st = LoadLastDeal(t.s);
    EXPECT_FALSE(st.ok());
    EXPECT_TRUE(t.s.commands.button("Deal")) << "a failed decoding leaves a new deal possible";
    EXPECT_TRUE(t.s.commands.button("Conditioned"));
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, "errore nel file <hand.hnd>");
    EXPECT_EQ(t.view.messages[0].second, "Quorvantile V5.0");
    EXPECT_EQ(g.deck, before.deck);
    EXPECT_EQ(g.randomDealNumber, before.randomDealNumber);
    EXPECT_EQ(g.conditionedDealNumber, before.conditionedDealNumber);
    EXPECT_EQ(g.editedDealNumber, before.editedDealNumber);
    EXPECT_EQ(g.dealNumberSum, before.dealNumberSum);
    EXPECT_EQ(g.dealKindTag, before.dealKindTag);
    EXPECT_EQ(g.dealName, before.dealName);
    EXPECT_EQ(g.dealShortName, before.dealShortName);
    EXPECT_EQ(g.seatNotVulnerable, before.seatNotVulnerable);
}

// Card 11 appears twice and card 10 not at all.
std::array<int, 52> WithRepeat() {
    auto a = Identity();
    a[10] = a[11];
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        // Every code in range but one repeated: the fall-back base fails too.
        DamagedCase{"RepeatedCard", [] { return FileWithBase(kHandFileMaskBase, WithRepeat()); }},
        DamagedCase{"OutOfRangeUnderBothBases",
                    [] {
                        auto a = Identity();
                        // Code 60 lies beyond 0..51, so neither base can turn this file into a
                        // valid deck.
                        a[3] = 60;
                        return FileWithBase(kHandFileMaskBase, a);
                    }},
        DamagedCase{"ShortFile",
                    [] {
                        std::string s = FileWithBase(kHandFileMaskBase, Identity());
                        // The search starts inside the last card's number, so the cut falls at the
                        // blank that opens the last card line, leaving 51 card lines.
                        return s.substr(0, s.rfind(" ", s.size() - 4));
                    }},
        DamagedCase{"NonNumericCardLine",
                    [] {
                        std::string s = FileWithBase(kHandFileMaskBase, Identity());
                        // end is the CR of the final line ending and start is the first character
                        // after the previous one, so the last card line becomes " 1x2 ".
                        size_t end = s.size() - 2;
                        size_t start = s.rfind("\r\n", end - 1) + 2;
                        return s.replace(start, end - start, " 1x2 ");
                    }},
        DamagedCase{"NonNumericDealNumber",
                    [] {
                        std::string s = FileWithBase(kHandFileMaskBase, Identity());
                        return s.replace(s.find(" 5 0 0"), 6, " 5 zero 0");
                    }},
        DamagedCase{"DealNumberBeyond32Bits",
                    [] {
                        std::string s = FileWithBase(kHandFileMaskBase, Identity());
                        return s.replace(s.find(" 5 0 0"), 6, " 5 99999999999 0");
                    }},
        DamagedCase{"SumOverflowsTheMask",
                    [] {
                        std::string s = FileWithBase(kHandFileMaskBase, Identity());
                        // Each number and their sum of 2100000000 fit in 32 bits, yet the file
                        // must be refused because the mask built from that sum does not.
                        return s.replace(s.find(" 5 0 0"), 6, " 2000000000 100000000 0");
                    }},
        DamagedCase{"Empty", [] { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file gives a not-found message with an empty caption. Unlike a damaged file, it leaves
// the deal command off.
TEST(LastDealFile, MissingFileSaysSoAndChangesNothing) {
    TestSession t;
    GoldenDeal(t.s.game);
    const Game before = t.s.game;
    DisableDealCommand(t.s.commands);
    EXPECT_FALSE(LoadLastDeal(t.s).ok());
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, "File not found: " + t.s.paths.lastDealFile().string());
    EXPECT_EQ(t.view.messages[0].second, "");
    EXPECT_EQ(t.s.game.deck, before.deck);
    EXPECT_EQ(t.s.game.randomDealNumber, 17);
    EXPECT_FALSE(t.s.commands.button("Deal"));
}

// A repeated card and an edited number near the 32-bit top are both refused. The first file must
// survive unchanged, and it must be the only entry in the folder.
TEST(LastDealFile, RefusedWriteLeavesTheOldFile) {
    TestSession t;
    GoldenDeal(t.s.game);
    ASSERT_TRUE(WriteLastDeal(t.s).ok());
    const std::string old = ReadAll(t.s.paths.lastDealFile());
    t.s.game.deck[5] = t.s.game.deck[6];
    EXPECT_FALSE(WriteLastDeal(t.s).ok());
    GoldenDeal(t.s.game);
    t.s.game.editedDealNumber = 2147483000;
    EXPECT_FALSE(WriteLastDeal(t.s).ok());
    EXPECT_EQ(ReadAll(t.s.paths.lastDealFile()), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir.path()), {}), 1)
        << "no temporary file is left";
}

// The data folder is a regular file, so hand.hnd can't be created under it, and the error must
// name that file.
TEST(LastDealFile, WriteIntoAnUnusableFolderFails) {
    TestSession t;
    GoldenDeal(t.s.game);
    WriteAll(t.dir.path() / "plain", "a file, not a folder");
    t.s.paths.dataDir = t.dir.path() / "plain";
    Status st = WriteLastDeal(t.s);
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.error.find("hand.hnd"), std::string::npos);
}

TEST(LastDealHeader, ReadsKindAndNumbersOrCountsZero) {
    TestSession t;
    const auto file = t.s.paths.lastDealFile();
    t.s.game.randomDealNumber = 9;
    TakeDealCounters(t.s.game, file);  // no file
    EXPECT_EQ(t.s.game.randomDealNumber, 0);
    EXPECT_EQ(t.s.game.dealNumberSum, 0);

    WriteAll(file, " C\r\n 12            7,-3\r\n");  // lines 1 and 2 are enough
    TakeDealCounters(t.s.game, file);
    EXPECT_EQ(t.s.game.dealKindTag, " C");
    EXPECT_EQ(t.s.game.randomDealNumber, 12);
    EXPECT_EQ(t.s.game.conditionedDealNumber, 7);
    EXPECT_EQ(t.s.game.editedDealNumber, 3);

    WriteAll(file, " R\r\n twelve 7 3\r\n");
    TakeDealCounters(t.s.game, file);
    EXPECT_EQ(t.s.game.randomDealNumber, 0);
    EXPECT_EQ(t.s.game.conditionedDealNumber, 0);
    EXPECT_EQ(t.s.game.editedDealNumber, 0);
}

}  // namespace
