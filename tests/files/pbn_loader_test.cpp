// The game loader on plain values: the tricks of a result naming a side, the
// line ends of a game's text, and a listed game that cannot be read again.
#include "files/pbn_loader.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/pbn_reader.h"
#include "flow/load_game.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace quorv::test;

TEST(PbnLoaderResult, SideNamedInTheResult) {
    struct Case {
        const char* result;
        const char* declarer;
        int tricksNS;
    } cases[] = {
        {"10", "S", 10},  {"NS 10", "S", 10}, {"EW 8", "W", 5}, {"NS 3", "E", 3},
        {"EW 9", "N", 4}, {"NS10", "E", 10},  {"EW8", "S", 5},
    };
    for (const Case& c : cases) {
        TestSession t;
        Session& s = t.s;
        s.pbn.store.read(std::string("[Dealer \"N\"]\n[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 "
                                     "QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\n[Declarer \"") +
                             c.declarer + "\"]\n[Contract \"3NT\"]\n[Result \"" + c.result +
                             "\"]\n",
                         true);
        s.pbn.list = ScanGames(s.pbn.store);
        s.pbn.selectedGameIndex = 0;
        ASSERT_TRUE(LoadGame(s)) << c.result;
        EXPECT_EQ(s.game.tricksNS, c.tricksNS) << c.result << " " << c.declarer;
        EXPECT_EQ(s.game.tricksEW, 13 - c.tricksNS) << c.result;
    }
}

TEST(ViewerText, LineEndsNormalised) {
    EXPECT_EQ(NormaliseLineEnds("a\rb\nc\r\n\r\r\n"), "ab\r\nc\r\n\r\n");
    EXPECT_EQ(NormaliseLineEnds(""), "");
}

// A listed game whose file fails when it is read again (here a folder in its
// place, which refuses every read) is refused with the file's name and the
// system's reason, in the user's language, not as a file changed since.
TEST(PbnLoader, AListedGameThatCannotBeReadNamesTheFileAndTheReason) {
    const std::pair<Language, std::string> says[] = {
        {Language::English, "cannot read %s: %r"},
        {Language::French, "impossible de lire %s : %r"},
        {Language::Italian, "impossibile leggere %s: %r"}};
    for (const auto& [lang, form] : says) {
        TestSession t;
        Session& s = t.s;
        const std::filesystem::path folder = t.dir.path();
        s.settings.language = lang;
        s.pbn.store.holdListedFile(UniqueFd(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)), folder,
                                   false, true);
        ASSERT_GE(s.pbn.store.listedFile(), 0);
        GameListEntry game;
        game.textStart = 0;
        game.textEnd = 40;
        s.pbn.list.entries.push_back(game);
        s.pbn.selectedGameIndex = 0;
        EXPECT_FALSE(LoadGame(s));
        std::string want = form;
        want.replace(want.find("%s"), 2, folder.string());
        want.replace(want.find("%r"), 2, std::strerror(EISDIR));
        ASSERT_EQ(t.view.messages.size(), 1u);
        EXPECT_EQ(t.view.messages[0].first, want);
    }
}
