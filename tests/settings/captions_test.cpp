/*
 * Checks the caption table: each control it lists has a non-empty text in each of the three
 * languages, sample controls read as the window shows them, and toolbar tooltip rows are keyed by
 * their button.
 */
#include "settings/captions.h"

#include <gtest/gtest.h>

#include <set>

using namespace quorv;

namespace {

constexpr Language kLanguages[] = {Language::Italian, Language::French, Language::English};

TEST(Captions, EveryControlHasATextInEveryLanguage) {
    const auto names = CaptionControls();
    // 94 controls in all, and the set comparison shows no name is listed twice.
    EXPECT_EQ(names.size(), 4u + 1u + 57u + 26u + 2u + 4u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    for (Language lang : kLanguages)
        for (auto name : names) EXPECT_FALSE(Caption(name, lang).empty()) << name;
    // mnuConvert is not among the listed controls, since those all have an Italian text, and an
    // unlisted name yields an empty caption.
    EXPECT_EQ(Caption("mnuConvert", Language::Italian), "");
}

TEST(Captions, RowsAsTheWindowShowsThem) {
    struct Case {
        const char* control;
        Language lang;
        const char* text;
    };
    const Case cases[] = {
        {"StatusBar1(8)", Language::French, "Score:"},
        {"StatusBar1(2)", Language::Italian, "In zona:"},
        {"Toolbar1(Help)", Language::Italian, "Help"},
        {"Command1(3)", Language::French, "O"},
        {"Command1(3)", Language::English, "W"},
        {"mnuViewerON", Language::English, "&SET PBN Viewer ON"},
        {"mnuHelp", Language::Italian, "&?"},
        {"mnuPlayedCards", Language::French, "Afficher les c&artes déjà jouées"},
        {"cmdProb", Language::French, "%"},
        {"Label1(3)", Language::French, "OUEST"},
        {"mnuDefaultPositions", Language::English, "&Default positions"},
    };
    // Array controls carry their index in parentheses, and one control can read differently per
    // language: Command1(3) is O in French, W in English.
    for (const auto& c : cases) EXPECT_EQ(Caption(c.control, c.lang), c.text) << c.control;
    for (Language lang : kLanguages)
        EXPECT_NE(Caption("mnuPlaySummary", lang), Caption("mnuPlayedCards", lang));
}

TEST(Captions, ToolbarRowsNameTheirButtons) {
    std::set<int> indexes;
    for (const auto& r : CaptionRows()) {
        if (r.target != CaptionTarget::ToolTip) continue;
        // Tooltip rows name Toolbar1 with the row's key in brackets. The set records which button
        // indexes from 1 to 30 have a row, not how many rows each has.
        EXPECT_EQ(r.control, "Toolbar1(" + r.key + ")");
        indexes.insert(r.index);
    }
    // Buttons 4, 10, 14 and 18 get no tooltip.
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(indexes.count(i), (i == 4 || i == 10 || i == 14 || i == 18) ? 0u : 1u) << i;
}

}  // namespace
