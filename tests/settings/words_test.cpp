#include "model/words.h"

#include <gtest/gtest.h>

using namespace quorv;

namespace {

// Length in characters of a UTF-8 text.
size_t Chars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

constexpr Language kLanguages[] = {Language::Italian, Language::French, Language::English};

TEST(Words, VulnerabilityTextsHaveTheirExactLengths) {
    const size_t notVul[] = {12, 12, 11};
    const size_t vul[] = {12, 11, 10};
    for (int i = 0; i < 3; ++i) {
        const Words& w = WordsFor(kLanguages[i]);
        EXPECT_EQ(Chars(w.notVulnerableText), notVul[i]) << i;
        EXPECT_EQ(Chars(w.vulnerableText), vul[i]) << i;
    }
    EXPECT_EQ(WordsFor(Language::Italian).notVulnerableText, " in prima   ");
    EXPECT_EQ(WordsFor(Language::Italian).vulnerableText, " in zona    ");
}

TEST(Words, ColumnHeadingsHaveTheirExactLengths) {
    // Italian, French, English for each of the nineteen headings.
    const size_t lengths[19][3] = {
        {5, 5, 5},    {4, 5, 5}, {5, 7, 6}, {5, 6, 5},    {10, 9, 9},   {5, 6, 2},    {11, 12, 11},
        {5, 6, 2},    {5, 6, 5}, {6, 5, 5}, {14, 14, 14}, {16, 16, 16}, {16, 16, 16}, {7, 7, 7},
        {16, 16, 16}, {9, 9, 9}, {8, 8, 8}, {9, 9, 9},    {8, 8, 8}};
    for (int i = 0; i < 3; ++i)
        for (int h = 0; h < 19; ++h)
            EXPECT_EQ(Chars(WordsFor(kLanguages[i]).columnHeadings[h]), lengths[h][i])
                << "language " << i << " heading " << h;
    EXPECT_EQ(WordsFor(Language::English).columnHeadings[10], "  NS     EW   ");
    EXPECT_EQ(WordsFor(Language::French).columnHeadings[12], " tot NS  tot EO ");
    EXPECT_EQ(WordsFor(Language::Italian).columnHeadings[14], "IMP-NS  IMP-EO  ");
}

TEST(Words, LanguageTextsKeepTheirBlanks) {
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
    EXPECT_EQ(fr.playCardFromCaption + fr.seatNames[West], "Jeues une carte &par Ouest");
}

TEST(Words, EveryVulnerabilityTextReadsBackInAnyLanguage) {
    for (Language made : kLanguages) {
        for (bool notVul : {true, false}) {
            const std::string& text = VulnerabilityText(notVul, made);
            EXPECT_EQ(ParseVulnerabilityText(text), notVul) << text;
            // A file whose editor dropped the blanks around it still reads.
            std::string trimmed = text;
            trimmed.erase(0, trimmed.find_first_not_of(' '));
            trimmed.erase(trimmed.find_last_not_of(' ') + 1);
            EXPECT_EQ(ParseVulnerabilityText(trimmed + "\r"), notVul) << text;
        }
    }
    for (const char* bad : {"", "   ", "vulnerable!", "in", "Vulnerable", "not"})
        EXPECT_EQ(ParseVulnerabilityText(bad), std::nullopt) << bad;
}

struct ContractCase {
    std::string in;
    std::string italian, french;
};

TEST(Words, TranslateContract) {
    const ContractCase cases[] = {
        {"4S", "4P", "4P"},    {"3NTX", "3SAX", "3SAX"}, {"6DXX", "6QXX", "6KXX"},
        {"2C", "2F", "2T"},    {"1H", "1C", "1C"},       {"7NT", "7SA", "7SA"},
        {"5CX", "5FX", "5TX"}, {"Pass", "Pass", "Pass"}, {"", "", ""},
        {"4s", "4s", "4s"},    {"3N", "3N", "3N"},       {"3NX", "3NX", "3NX"},
        {"N", "N", "N"},       {"4", "4", "4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslateContract(c.in, Language::Italian), c.italian) << c.in;
        EXPECT_EQ(TranslateContract(c.in, Language::French), c.french) << c.in;
        EXPECT_EQ(TranslateContract(c.in, Language::English), c.in);
    }
}

TEST(Words, TranslateContractReadsNothingOutsideTheText) {
    // Views into a larger buffer: a read past the end would see the neighbours.
    const std::string buffer = "3NTX";
    EXPECT_EQ(TranslateContract(std::string_view(buffer).substr(0, 2), Language::Italian), "3N");
    EXPECT_EQ(TranslateContract(std::string_view(buffer).substr(0, 1), Language::French), "3");
}

}  // namespace
