#include "settings/captions.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/language.h"
#include "support/fake_view.h"

using namespace quorv;
using quorv::test::TestSession;

namespace {

constexpr Language kLanguages[] = {Language::Italian, Language::French, Language::English};

TEST(Captions, EveryControlHasATextInEveryLanguage) {
    const auto names = CaptionControls();
    EXPECT_EQ(names.size(), 4u + 1u + 57u + 26u + 2u + 4u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    for (Language lang : kLanguages)
        for (auto name : names) EXPECT_FALSE(Caption(name, lang).empty()) << name;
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
    for (const auto& c : cases) EXPECT_EQ(Caption(c.control, c.lang), c.text) << c.control;
    for (Language lang : kLanguages)
        EXPECT_NE(Caption("mnuPlaySummary", lang), Caption("mnuPlayedCards", lang));
}

TEST(Captions, ToolbarRowsNameTheirButtons) {
    std::set<int> indexes;
    for (const auto& r : CaptionRows()) {
        if (r.target != CaptionTarget::ToolTip) continue;
        EXPECT_EQ(r.control, "Toolbar1(" + r.key + ")");
        indexes.insert(r.index);
    }
    // Buttons 4, 10, 14 and 18 get no tooltip.
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(indexes.count(i), (i == 4 || i == 10 || i == 14 || i == 18) ? 0u : 1u) << i;
}

TEST(Captions, SwitchingLanguageGivesEachControlItsRow) {
    TestSession t;
    auto shown = [&](const std::string& control) -> const std::string& {
        const TableModel& m = t.s.table;
        for (int p : {2, 4, 6, 8})
            if (control == "StatusBar1(" + std::to_string(p) + ")") return m.status[p - 1];
        for (int seat = 0; seat < 4; ++seat)
            if (control == "Label1(" + std::to_string(seat) + ")") return m.seatLabels[seat].text;
        if (control == "Command1(3)") return m.seatButtons[West].caption;
        if (control == "cmdShowplay") return m.playButtons[BtnShowPlay].caption;
        return m.playButtons[BtnProb].caption;
    };
    for (Language lang : {Language::Italian, Language::English, Language::Italian}) {
        t.s.settings.language = lang;
        SetLanguage(t.s);
        for (const auto& r : CaptionRows()) {
            if (r.target == CaptionTarget::Menu || r.target == CaptionTarget::ToolTip) continue;
            EXPECT_EQ(shown(r.control), Caption(r.control, lang)) << r.control;
        }
        EXPECT_EQ(&t.s.words(), &WordsFor(lang));
    }
    EXPECT_EQ(t.s.table.seatLabels[North].text, "NORD");
}

TEST(Captions, SetLanguageLeavesTheGameAlone) {
    TestSession t;
    t.s.game.seatNotVulnerable = {false, true, false, true};
    const Game before = t.s.game;
    t.s.settings.language = Language::Italian;
    SetLanguage(t.s);
    EXPECT_EQ(t.s.game.seatNotVulnerable, before.seatNotVulnerable);
    EXPECT_EQ(VulnerabilityText(t.s.game.seatNotVulnerable[North], t.s.language()), " in zona    ");
    // A value no dialog offers is taken as English.
    t.s.settings.language = static_cast<Language>(7);
    SetLanguage(t.s);
    EXPECT_EQ(t.s.settings.language, Language::English);
    EXPECT_EQ(t.s.table.seatButtons[West].caption, "W");
}

}  // namespace
