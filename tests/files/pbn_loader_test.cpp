// The game loader on plain values: the tricks of a result naming a side, the
// line ends of a game's text, and a listed game that cannot be read again.
#include "files/pbn_loader.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/pbn_fixture.h"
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
// reason, in the user's language, not as a file changed since.
TEST(PbnLoader, AListedGameThatCannotBeReadNamesTheFileAndTheReason) {
    const std::pair<Language, std::string> says[] = {
        {Language::English, "cannot read %s: it is a folder, not a file"},
        {Language::French, "impossible de lire %s : c'est un dossier, pas un fichier"},
        {Language::Italian, "impossibile leggere %s: è una cartella, non un file"}};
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
        ASSERT_EQ(t.view.messages.size(), 1u);
        EXPECT_EQ(t.view.messages[0].first, want);
    }
}

// "--" in a play line is a seat without a card, read as "-" is: the same game
// written both ways gives the same tricks, and no message.
TEST(PbnLoader, TwoDashesInThePlayAreASeatWithoutACard) {
    PbnLineStore store;
    store.read(ReadAll(std::filesystem::path(QUORV_FIXTURES) / "pbn" / "missing_cards.pbn"), true);
    const GameList list = ScanGames(store);
    ASSERT_EQ(list.entries.size(), 2u);
    const ParsedGame dashes = ParseListedGame(store, list.entries[0], Language::English);
    const ParsedGame dash = ParseListedGame(store, list.entries[1], Language::English);
    EXPECT_EQ(dashes.messages, std::vector<std::string>{});
    EXPECT_EQ(dash.messages, std::vector<std::string>{});
    ASSERT_EQ(dashes.playLines.size(), 7u);
    // From West, the opening leader: West without a card, then North, East, South.
    EXPECT_EQ(dashes.playLines[6], (std::array<Card, 4>{Card::None(), Card{Clubs, 6},
                                                        Card{Clubs, Queen}, Card{Clubs, Jack}}));
    EXPECT_EQ(dashes.playLines, dash.playLines);
    EXPECT_EQ(CheckPlay(dashes, StrainOfSuit(Spades)).lines,
              CheckPlay(dash, StrainOfSuit(Spades)).lines);
    EXPECT_EQ(CheckPlay(dashes, StrainOfSuit(Spades)).error, "");
}
