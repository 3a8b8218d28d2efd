// A file whose deal is played at several tables, most of which give no
// result, then a deal alone: through the window, teams and pairs compare the
// player's table only with the games that hold a result of their own.
#include <gtest/gtest.h>

#include <QAction>
#include <fstream>

#include "app/files/frm_games.h"
#include "dialog_app.h"

using namespace quorv;

namespace {

constexpr const char* kBoard =
    "N:AKQJ5.AKQ.A2.K32 T98.JT9.KQJT.AQJ 7643.8765.987.T9 2.432.6543.87654";

// Game 1 holds the board's result; games 2 to 6 the same board's contract and
// nothing more; game 7 another deal alone. The play of game 1 is to be
// continued ("+") in game 2, whose play is that mark alone.
std::string FileText() {
    const std::string board = std::string("[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"") +
                              kBoard + "\"]\r\n[Declarer \"N\"]\r\n[Contract \"6S\"]\r\n";
    std::string text = "% PBN 2.1\r\n[Event \"club\"]\r\n[Board \"25\"]\r\n" + board +
                       "[Result \"8\"]\r\n[Score \"NS -200\"]\r\n"
                       "[Play \"E\"]\r\nDK D9 D3 DA\r\n+\r\n\r\n";
    for (int n = 26; n <= 30; ++n)
        text += "[Event \"club\"]\r\n[Board \"" + std::to_string(n) + "\"]\r\n" + board +
                (n == 26 ? "[Play \"E\"]\r\n+\r\n" : "") + "\r\n";
    text +=
        "[Deal \"E:KQJT9.AK.AK.AKQJ 8765.QJT.QJT.T98 432.9876.9876.76 A.5432.5432.5432\"]\r\n\r\n";
    return text;
}

// The rooms of the tables logged.
struct RoomLog : GameLog {
    std::vector<std::string> rooms;
    void appendDeal(Session& s) override { rooms.push_back(s.game.tags.pbnRoom); }
};

struct FileResultsApp : test::WindowApp<> {
    RoomLog rooms;

    explicit FileResultsApp(const std::function<void(Settings&)>& mode)
        : WindowApp([mode](Settings& o) {
              o.stepByStep = false;
              o.allowTakeback = false;
              o.delaySeconds = 0;
              mode(o);
          }) {
        start();
        s.log = &rooms;
        s.game.humanSeatPlusOne = 0;  // the computer plays all four seats
        EXPECT_FALSE(s.run.pbnViewerOn);
        const auto file = dir.path() / "club.pbn";
        std::ofstream(file, std::ios::binary) << FileText();
        files->chooseFile = [file](const OpenFileRequest&) {
            return std::optional<std::string>(file.string());
        };
        w->menuItem("mnuLoadPBN")->trigger();
    }
    // Game `row` of the list clicked, then bid and played out from Bid.
    void PlayGame(int row) {
        frmGames* list = files->gameList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->rowCount(), 7);
        view.messages.clear();
        rooms.rooms.clear();
        list->ListView1_ItemClick(row);
        ASSERT_TRUE(w->button("Bid")->isEnabled());
        w->button("Bid")->trigger();
    }
    bool Shown(const std::string& what) const {
        for (const auto& [text, title] : view.messages)
            if (title.find(what) != std::string::npos || text.find(what) != std::string::npos)
                return true;
        return false;
    }
};

}  // namespace

TEST(FileResults, TeamsPlaysTheClosedRoomOfAGameWithoutAResult) {
    FileResultsApp app([](Settings& o) {
        o.rubberMode = o.mitchellMode = false;
        o.duplicateMode = true;
    });
    for (int row : {1, 6}) {
        app.PlayGame(row);
        const std::string at = "game " + std::to_string(row + 1);
        EXPECT_FALSE(app.Shown("Duplicate summary (.PBN file)")) << at;
        EXPECT_FALSE(app.Shown("result from .pbn file")) << at;
        EXPECT_FALSE(app.Shown("results from .pbn file")) << at;
        EXPECT_EQ(app.rooms.rooms, (std::vector<std::string>{"Open", "Closed"})) << at;
    }
    // The deal alone could not be used for duplicate, and the player was told.
    EXPECT_TRUE(app.Shown("not possible to use the game"));
}

TEST(FileResults, PairsTakesNoTableFromAGameWithoutAResult) {
    FileResultsApp app([](Settings& o) {
        o.rubberMode = o.duplicateMode = false;
        o.mitchellMode = true;
        o.pairsScoring = 1;
    });
    app.PlayGame(1);
    EXPECT_FALSE(app.Shown("pbn result:"));
    EXPECT_EQ(app.rooms.rooms.size(), 10u) << "the player's table and nine simulated";
    const std::string& sheet = app.s.score.sheet;
    EXPECT_EQ(sheet.find("6S-4(-200)"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Table 9 "), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("Table 10 "), std::string::npos) << sheet;
}

// In French and Italian the file's result reads in the player's letters, and
// no game "to be continued" is told it holds a bad card.
TEST(FileResults, TheFilesResultReadsInThePlayersLetters) {
    struct Row {
        Language lang;
        bool teams;
        const char* shown;  // the file's result as a box gives it
    } rows[] = {
        {Language::Italian, true, "In sala chiusa\n(risultato da file .pbn)\n6P-4\r\n"},
        {Language::French, false, "pbn result:\n6P-4\ndeclarer: Nord\n-200\n"},
    };
    for (const Row& r : rows) {
        FileResultsApp app([&r](Settings& o) {
            o.language = r.lang;
            o.rubberMode = false;
            o.duplicateMode = r.teams;
            o.mitchellMode = !r.teams;
            o.pairsScoring = 1;
        });
        app.PlayGame(0);
        EXPECT_TRUE(app.Shown(r.shown)) << r.shown;
        EXPECT_FALSE(app.Shown("6S-4"));
        EXPECT_FALSE(app.Shown(": +")) << "game 1";
        if (r.teams) {
            const std::string& sheet = app.s.score.sheet;
            EXPECT_NE(sheet.find("6P-4(-200)"), std::string::npos) << sheet;
        }
        app.PlayGame(1);
        EXPECT_FALSE(app.Shown(": +")) << "game 2";
    }
}
