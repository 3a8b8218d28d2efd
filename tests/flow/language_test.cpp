/*
 * Tests check SetLanguage. Every caption row that is neither a menu nor a tooltip must show its
 * caption for the chosen language, and the session's words must follow the setting. The game must
 * be left untouched, and a value outside the known languages falls back to English.
 */
#include "flow/language.h"

#include <gtest/gtest.h>

#include "settings/captions.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;
using quorv::test::TestSession;

namespace {

TEST(Captions, SwitchingLanguageGivesEachControlItsRow) {
    TestSession t;
    // Maps a control name to the table field that shows it; status panel p is read at index p - 1,
    // and any other name reads the probability button.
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
    // Italian, then English, then Italian again checks switching in both directions and ends on
    // Italian, where North's label reads "NORD".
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
    // The copy lets the test check that the vulnerabilities survive the switch.
    const Game before = t.s.game;
    t.s.settings.language = Language::Italian;
    SetLanguage(t.s);
    EXPECT_EQ(t.s.game.seatNotVulnerable, before.seatNotVulnerable);
    EXPECT_EQ(VulnerabilityText(t.s.game.seatNotVulnerable[North], t.s.language()), " in zona    ");
    // A value no dialog offers is taken as English.
    t.s.settings.language = static_cast<Language>(7);
    SetLanguage(t.s);
    EXPECT_EQ(t.s.settings.language, Language::English);
    // After the fallback the West button shows the English caption.
    EXPECT_EQ(t.s.table.seatButtons[West].caption, "W");
}

}  // namespace
