// Every help keyword the program sets opens a page of its own in each language.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/help_page.h"
#include "model/helpers.h"

namespace quorv {
namespace {

// The runtime directory comes from a build-time macro, and every page lookup below resolves under
// it.
const std::filesystem::path kProgramDir = QUORV_RUNTIME_DIR;

// The keywords the program sets as helpKey.
const std::vector<std::string> kKeywords = {
    "Main window", "MAIN WINDOW", "START BID", "START PLAY", "VIEWER", "MODIFY", "EDIT HAND",
    "SAVE", "OPEN", "OPTIONS", "BID OPTIONS", "PLAY OPTIONS", "SET CONTRACT",
    "IMPOSTA IL CONTRATTO", "SET DEALER", "IMPOSTA IL MAZZIERE", "HUMAN PLAYER", "GIOCATORE UMANO",
    "CONDITIONED HAND", "MANO CONDIZIONATA", "OPENING", "RESPONSE", "REBID", "REVER", "OVERCALL",
    "RESPONSE AFTER OVERCALL", "PREEMPT", "STAYMAN", "TEXAS", "JACOBY", "JACOBY2NT", "LEBENSOHL",
    "GERBER", "BLACKWOOD", "RKC", "DOPI", "GSF", "CUEBIDS", "SPLINTERS", "INVERTED", "ROMANCLUBS",
    "MSS", "MST", "QUANTITATIVE4NT", "GAMBLING3NT", "FORCING1NT", "FLANNERY", "CRODO", "MICHAEL",
    "UNUSUAL2NT", "JUMPOVERCALL", "ASTRO", "LANDY", "CAPPS", "ATTITUDE", "SUIT PREFERENCE",
    "takeout double", "negative double", "forcing 2 over 1",
    // Set by the opening code alongside the list above.
    "strong 2 clubs", "roman 2 diamonds", "Weak 2-bids", "Stayman"};

// Reads the whole file as bytes. A path that can't be opened gives an empty string, which the
// callers turn into a failed assertion.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Pairs a language with the folder its pages must live in. The same name must appear as each
// page's lang attribute.
struct LangCase {
    Language lang;
    const char* folder;
};

class HelpPages : public ::testing::TestWithParam<LangCase> {};

// Each keyword must resolve to a page in its language's folder that is not the index fallback.
// That page must have a heading, a link back to the index, and the folder name as its lang
// attribute.
TEST_P(HelpPages, EveryKeywordHasItsOwnPage) {
    const auto& c = GetParam();
    for (const auto& key : kKeywords) {
        SCOPED_TRACE(key);
        auto page = HelpPage(kProgramDir, c.lang, key);
        EXPECT_EQ(page.parent_path().filename(), c.folder);
        EXPECT_NE(page.filename(), "index.html");
        std::string text = ReadAll(page);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find("<h1>"), std::string::npos);
        EXPECT_NE(text.find("href=\"index.html\""), std::string::npos);
        EXPECT_NE(text.find(std::string("lang=\"") + c.folder + "\""), std::string::npos);
    }
}

// An unknown topic resolves to the index. Each href target in the index is taken relative to the
// index's folder and must name an existing file.
TEST_P(HelpPages, IndexLinksOnlyToPagesThatExist) {
    const auto& c = GetParam();
    auto index = HelpPage(kProgramDir, c.lang, "no such topic");
    ASSERT_EQ(index.filename(), "index.html");
    std::string text = ReadAll(index);
    ASSERT_FALSE(text.empty());
    int links = 0;
    // Each search restarts one past the previous match. start skips the six characters of href=",
    // so target is the text up to the closing quote.
    for (size_t at = text.find("href=\""); at != std::string::npos;
         at = text.find("href=\"", at + 1)) {
        auto start = at + 6;
        auto target = text.substr(start, text.find('"', start) - start);
        EXPECT_TRUE(std::filesystem::is_regular_file(index.parent_path() / target)) << target;
        ++links;
    }
    // At least fifty links are required, so an index that has lost most of its entries fails even
    // if the links left are valid.
    EXPECT_GE(links, 50);
}

// Both tests above run for each language, with the folder name as the test suffix.
INSTANTIATE_TEST_SUITE_P(Languages, HelpPages,
                         ::testing::Values(LangCase{Language::English, "en"},
                                           LangCase{Language::French, "fr"},
                                           LangCase{Language::Italian, "it"}),
                         [](const auto& info) { return std::string(info.param.folder); });

TEST(HelpPages, KeywordsDifferingInCaseShareAPage) {
    EXPECT_EQ(HelpPage(kProgramDir, Language::English, "Main window"),
              HelpPage(kProgramDir, Language::English, "MAIN WINDOW"));
    EXPECT_EQ(HelpPage(kProgramDir, Language::French, "Stayman"),
              HelpPage(kProgramDir, Language::French, "STAYMAN"));
}

// The Italian dialog keywords must open the same page as their English counterparts, and that page
// must not be the index.
TEST(HelpPages, ItalianDialogKeywordsOpenTheDialogsTopic) {
    const std::pair<const char*, const char*> same[] = {
        {"IMPOSTA IL CONTRATTO", "SET CONTRACT"},
        {"IMPOSTA IL MAZZIERE", "SET DEALER"},
        {"GIOCATORE UMANO", "HUMAN PLAYER"},
        {"MANO CONDIZIONATA", "CONDITIONED HAND"},
    };
    for (const auto& [italian, english] : same) {
        auto page = HelpPage(kProgramDir, Language::Italian, italian);
        EXPECT_EQ(page, HelpPage(kProgramDir, Language::Italian, english)) << italian;
        EXPECT_NE(page.filename(), "index.html") << italian;
    }
}

// Empty, blank-only and unmatched keywords all fall back to the index.
TEST(HelpPages, UnknownOrEmptyKeywordOpensTheIndex) {
    for (const char* key : {"", "   ", "NOT A TOPIC"}) {
        EXPECT_EQ(HelpPage(kProgramDir, Language::Italian, key).filename(), "index.html") << key;
    }
}

}  // namespace
}  // namespace quorv
