// The PBN viewer through the window: the program started with a .pbn file, a
// game clicked in the list, its auction and play replayed by the Bid and Play
// buttons and from a trick by the menu, the list back in front at the end.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>
#include <fstream>

#include "app/dialogs/hand_editor_dialog.h"
#include "app/files/frm_games.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/table_widget.h"
#include "model/version.h"
#include "table/table_model.h"
#include "viewer_program.h"

using namespace quorv;
using test::kViewerPbn;
using test::ViewerProgram;

TEST(ViewerApp, StartedWithAPbnFileReplaysTheClickedGame) {
    ViewerProgram app;
    Session& s = app.s;
    app.w->Form_Load(app.pbn.string());
    app.w->show();
    ASSERT_TRUE(s.run.pbnViewerOn);
    ASSERT_NE(app.games(), nullptr);
    ASSERT_TRUE(app.games()->isVisible());
    ASSERT_EQ(app.games()->rowCount(), 2);

    app.clickGame(1);
    EXPECT_EQ(s.pbn.selectedGameIndex, 0);
    EXPECT_TRUE(app.w->button("Bid")->isEnabled());
    EXPECT_TRUE(app.w->button("Play")->isEnabled());
    EXPECT_FALSE(app.w->button("Deal")->isEnabled());
    // The commentary in the annotation window, scrolled to its end.
    auto* comment = app.w->findChild<frmComment*>();
    ASSERT_NE(comment, nullptr);
    EXPECT_TRUE(comment->isVisible());
    EXPECT_EQ(comment->txtBox()->toPlainText().toStdString(),
              "{A quiet auction}\n{and a careful defence}\n");
    EXPECT_TRUE(comment->txtBox()->textCursor().atEnd());

    app.w->button("Bid")->trigger();
    EXPECT_EQ(app.title(), "Contract: 4S declarer: South");
    EXPECT_EQ(s.game.callCount, 11);
    EXPECT_EQ(app.w->tableWidget()->grab().isNull(), false);

    app.w->activateWindow();
    app.w->button("Play")->trigger();
    EXPECT_EQ(app.title(), " result: 4S-1 ");
    EXPECT_EQ(s.game.tricksNS, 5);
    EXPECT_EQ(s.game.tricksEW, 8);
    EXPECT_EQ(app.view.gameListShown, 1);
    EXPECT_TRUE(app.games()->isVisible());
    // The list is a tool window of the table, so "active" holds at once; its
    // activation is only seen once the loop has run.
    QTRY_VERIFY(QApplication::activeWindow() == app.games());
    EXPECT_TRUE(app.games()->list()->hasFocus());
    // Back to the table: nothing was scored or logged.
    EXPECT_EQ(app.log.appended, 0);

    // A game without commentary leaves the window as it stands.
    app.clickGame(2);
    EXPECT_EQ(s.pbn.selectedGameIndex, 1);
    EXPECT_TRUE(comment->isVisible());
    EXPECT_EQ(comment->txtBox()->toPlainText().toStdString(),
              "{A quiet auction}\n{and a careful defence}\n");
    comment->close();
}

TEST(ViewerApp, ViewPlayFromTrickFromTheMenu) {
    ViewerProgram app;
    Session& s = app.s;
    app.w->Form_Load(app.pbn.string());
    app.w->show();
    app.clickGame(1);
    QAction* item = app.w->menuItem("mnuViewPlayN");
    ASSERT_TRUE(item->isEnabled());
    app.view.textAnswers.push_back("12");
    item->trigger();
    ASSERT_EQ(app.view.prompts, std::vector<std::string>{"Hand number ? "});
    // Eleven tricks laid at once, the last two replayed: the whole play is counted.
    EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    EXPECT_EQ(app.title(), " result: 4S-1 ");
    EXPECT_EQ(app.w->statusPanel(5)->text().toStdString(), std::to_string(s.game.tricksNS));

    // With the viewer off the command asks nothing.
    app.w->menuItem("mnuViewerON")->trigger();
    ASSERT_FALSE(s.run.pbnViewerOn);
    item->trigger();
    EXPECT_EQ(app.view.prompts.size(), 1u);
    if (auto* comment = app.w->findChild<frmComment*>()) comment->close();
}

TEST(ViewerApp, PlayReplayShowsTheFilesPlayers) {
    ViewerProgram app;
    Session& s = app.s;
    app.w->Form_Load(app.pbn.string());
    app.w->show();
    app.clickGame(1);
    const char* players[4] = {"Nora", "Ed", "Sam", "Wendy"};
    auto expectPlayers = [&](const char* when) {
        for (Seat seat = 0; seat < 4; ++seat) {
            EXPECT_TRUE(s.table.evalLabels[seat].visible) << when << seat;
            EXPECT_EQ(s.table.evalLabels[seat].text, players[seat]) << when << seat;
        }
    };
    app.w->button("Bid")->trigger();
    expectPlayers("auction");
    app.w->button("Play")->trigger();
    ASSERT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    expectPlayers("play");
    // The program's own players stay what they were.
    EXPECT_EQ(s.saveTags.saveTagNorth, "Qvnt5.0");
    if (auto* comment = app.w->findChild<frmComment*>()) comment->close();
}

TEST(ViewerApp, ViewPlayFromTrickOfATrumpContractKeepsEveryIndexInSight) {
    ViewerProgram app;
    Session& s = app.s;
    // The same game played in hearts: trick 3 is a round of trumps.
    std::string text = kViewerPbn;
    const std::string spades = "[Contract \"4S\"]";
    text.replace(text.find(spades), spades.size(), "[Contract \"4H\"]");
    std::ofstream(app.pbn, std::ios::binary | std::ios::trunc) << text;
    app.w->Form_Load(app.pbn.string());
    app.w->show();
    app.clickGame(1);
    TableWidget* table = app.w->tableWidget();
    int looked = 0, covered = 0;
    std::string first;
    std::function<void()> watch = [&] {
        app.view.script.push_back(watch);
        if (s.run.playStopped || s.game.trickNumber < 3 || s.game.trickNumber > 13) return;
        // Every face still in a hand shows its index corner.
        for (Seat seat = 0; seat < 4; ++seat)
            for (SuitIndex suit = 0; suit < 4; ++suit)
                for (const MaybeRank& c : s.game.handsInPlay[seat][suit]) {
                    if (!c.has()) continue;
                    const int picture = ImageOf(suit, c.value());
                    if (!s.table.cards[picture].visible) continue;
                    ++looked;
                    const QRect r = table->toPixels(s.table.cards[picture].rect);
                    if (table->pictureAt(r.topLeft() + QPoint(3, 3)) == picture) continue;
                    if (covered++ == 0)
                        first = "trick " + std::to_string(s.game.trickNumber) + " seat " +
                                std::to_string(seat) + " suit " + std::to_string(suit);
                }
    };
    app.view.script.push_back(watch);
    app.view.textAnswers.push_back("3");
    app.w->menuItem("mnuViewPlayN")->trigger();
    app.view.script.clear();
    EXPECT_GT(looked, 0);
    EXPECT_EQ(covered, 0) << "first covered index: " << first;
    EXPECT_EQ(s.game.contractStrain, 2);
    EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    if (auto* comment = app.w->findChild<frmComment*>()) comment->close();
}

// The contract and result of a replayed game name that game only: the hand
// editor opened after it, and left by Exit, shows neither in the caption or the
// status bar.
TEST(ViewerApp, TheEditorShowsNoResultOfTheViewedGame) {
    ViewerProgram app;
    Session& s = app.s;
    app.w->Form_Load(app.pbn.string());
    app.w->show();
    app.clickGame(1);
    app.w->button("Bid")->trigger();
    app.w->activateWindow();
    app.w->button("Play")->trigger();
    ASSERT_EQ(app.title(), " result: 4S-1 ");
    auto shows4S = [&app] {
        return app.title().find("4S") != std::string::npos ||
               app.w->statusPanel(1)->text().contains("4S");
    };
    ASSERT_TRUE(shows4S());
    // The auction replayed again offers the editor.
    app.w->button("Bid")->trigger();
    ASSERT_TRUE(shows4S());

    ASSERT_TRUE(app.w->button("Edit")->isEnabled());
    app.w->button("Edit")->trigger();
    auto* editor = app.w->findChild<frmEdit*>("frmEdit");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_FALSE(shows4S()) << app.title() << " / " << app.w->statusPanel(1)->text().toStdString();
    EXPECT_EQ(app.title(), ProductTitle());

    editor->cmdExit()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(shows4S()) << app.title() << " / " << app.w->statusPanel(1)->text().toStdString();
    EXPECT_EQ(app.title(), ProductTitle());
    EXPECT_EQ(s.table.caption, ProductTitle());
    if (auto* comment = app.w->findChild<frmComment*>()) comment->close();
}

// The format's own sample of correct games: its games "to be continued" (25 to
// 30) open without a box in every language, and the cards after a "+" replay
// on their own seats: North's spade ace leads the fourth trick of games 27 and
// 28, after East's and South's cards in 27.
TEST(ViewerApp, AGameToBeContinuedOpensWithoutABoxAndReplaysOnItsSeats) {
    constexpr RankIndex Three = 11;
    const int spadeAce = ImageOf(Spades, Ace), spadeThree = ImageOf(Spades, Three),
              clubThree = ImageOf(Clubs, Three);
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        SCOPED_TRACE(static_cast<int>(lang));
        ViewerProgram app([lang](Settings& o) { o.language = lang; });
        Session& s = app.s;
        std::filesystem::copy_file(std::filesystem::path(QUORV_FIXTURES) / "pbn" / "correct_20.pbn",
                                   app.pbn, std::filesystem::copy_options::overwrite_existing);
        app.w->Form_Load(app.pbn.string());
        app.w->show();
        ASSERT_NE(app.games(), nullptr);
        for (int game = 25; game <= 30; ++game) {
            app.view.messages.clear();
            app.clickGame(game);
            ASSERT_EQ(s.pbn.selectedGameIndex, game - 1);
            EXPECT_TRUE(app.view.messages.empty())
                << "game " << game << ": " << app.view.messages.front().first;
        }
        const struct {
            int game;
            std::array<int, 4> onSpot;  // the faces on the trick's spots, North to West
        } fourth[] = {{27, {spadeAce, spadeThree, clubThree, -1}}, {28, {spadeAce, -1, -1, -1}}};
        for (const auto& f : fourth) {
            app.clickGame(f.game);
            ASSERT_TRUE(app.w->button("Play")->isEnabled()) << f.game;
            app.w->activateWindow();
            app.w->button("Play")->trigger();
            EXPECT_TRUE(app.view.messages.empty()) << f.game;
            EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 3) << f.game;
            app.w->syncFromModel();
            TableWidget* table = app.w->tableWidget();
            const QImage shot = table->grab().toImage();
            const int color = s.table.tableColor;
            const QColor felt((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
            std::array<int, 4> onSpot{};
            for (Seat seat = 0; seat < 4; ++seat) {
                const Rect spot{s.geometry.trickSpot[seat].left, s.geometry.trickSpot[seat].top,
                                s.geometry.cardWidth, s.geometry.cardHeight};
                const QPoint centre = table->toPixels(spot).center();
                const int at = table->pictureAt(centre);
                onSpot[seat] = at >= 0 && at < kFirstBack ? at : -1;
                // A card on the spot is drawn there, not only placed.
                if (f.onSpot[seat] >= 0)
                    EXPECT_NE(shot.pixelColor(centre), felt) << f.game << " seat " << seat;
            }
            EXPECT_EQ(onSpot, f.onSpot) << f.game;
        }
    }
}
