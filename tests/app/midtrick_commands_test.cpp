// The table's own commands while a play waits in the middle of a trick or
// between tricks (a resize, the card size, the layout, Show and Hide, the
// table colour), in the viewer's replay of a file game and in a normal play:
// the table shows after each what it showed before it, the cards played, the
// hands, the backs of the hands the player does not see, the tricks gathered
// in their row, the names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <set>
#include <sstream>

#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "model/hand_editor.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/table_model.h"
#include "viewer_program.h"

using namespace quorv;

namespace {

// What the table widget draws, read through its paint order and its pixels.
struct Drawn {
    std::array<int, 4> onSpot{};         // the face on each seat's trick spot, -1 none
    std::array<bool, 4> spotPainted{};   // the grabbed pixel at the spot's centre is a card's
    std::array<std::set<int>, 4> faces;  // the faces read in each seat's hand
    std::array<int, 4> backs{};          // the backs drawn for each seat's cards not yet played
    std::array<std::string, 4> names;    // beside each seat's name, empty when none is drawn
    std::vector<int> row;                // the picture at each gathered trick's place in the row
    std::set<int> gatheredBacks;         // the backs of the gathered tricks drawn anywhere
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    for (Seat seat = 0; seat < 4; ++seat) {
        out << "\n  seat " << seat << ": spot " << d.onSpot[seat]
            << (d.spotPainted[seat] ? " painted" : " bare") << ", faces";
        for (int f : d.faces[seat]) out << ' ' << f;
        out << ", backs " << d.backs[seat] << ", name '" << d.names[seat] << "'";
    }
    out << "\n  row:";
    for (int p : d.row) out << ' ' << p;
    out << ", gathered backs drawn:";
    for (int p : d.gatheredBacks) out << ' ' << p;
    return out;
}

Drawn Draw(frmQuorvant& w, const Session& s) {
    w.syncFromModel();
    TableWidget* table = w.tableWidget();
    const TableModel& t = s.table;
    const Game& g = s.game;
    const QImage shot = table->grab().toImage();
    // The table and the centre square under the cards played to it.
    const QColor felt((t.tableColor >> 16) & 0xFF, (t.tableColor >> 8) & 0xFF, t.tableColor & 0xFF);
    Drawn d;
    for (Seat seat = 0; seat < 4; ++seat) {
        const Rect spot{s.geometry.trickSpot[seat].left, s.geometry.trickSpot[seat].top,
                        s.geometry.cardWidth, s.geometry.cardHeight};
        const QPoint centre = table->toPixels(spot).center();
        const int at = table->pictureAt(centre);
        d.onSpot[seat] = at >= 0 && at < kFirstBack ? at : -1;
        const QColor pixel = shot.pixelColor(centre);
        d.spotPainted[seat] = pixel != felt && pixel != felt.darker(115);
        const LabelModel& name = t.evalLabels[seat];
        d.names[seat] = name.visible ? name.text : "";
    }
    for (int face = 0; face < kFirstBack; ++face) {
        if (std::find(d.onSpot.begin(), d.onSpot.end(), face) != d.onSpot.end()) continue;
        const QPoint corner = table->toPixels(t.cards[face].rect).topLeft() + QPoint(3, 3);
        if (table->pictureAt(corner) == face)
            d.faces[HolderOf(g, face / 13, face % 13)].insert(face);
    }
    // The quitted tricks lie in their row below the backs of the hands.
    const int gathered = std::min(g.tricksNS + g.tricksEW, 13);
    for (int trick = 1; trick <= gathered; ++trick) {
        // The strip of its place the next trick leaves in view, raised or not.
        const Rect strip{s.geometry.trickRowLeft + 200 * (trick - 1), s.geometry.trickRowTop, 200,
                         200};
        d.row.push_back(table->pictureAt(table->toPixels(strip).center()));
    }
    const int firstInPlay = kFirstBack + 4 * gathered;
    std::set<int> backs;
    for (int y = 0; y < table->height(); y += 2) {
        for (int x = 0; x < table->width(); x += 2) {
            const int p = table->pictureAt({x, y});
            if (p >= firstInPlay)
                backs.insert(p);
            else if (p >= kFirstBack)
                d.gatheredBacks.insert(p);
        }
    }
    for (int p : backs) ++d.backs[BackOwner(g, p)];
    return d;
}

int CardsLeft(const Game& g, Seat seat) {
    int n = 0;
    for (const auto& suit : g.handsInPlay[seat])
        for (const MaybeRank& c : suit) n += c.has() ? 1 : 0;
    return n;
}

// A hand the player sees shows no back; one he does not shows a back for each
// card it holds, none for the card it has played.
void ExpectBacksForCardsLeft(const Drawn& d, const Game& g, const std::string& when) {
    for (Seat seat = 0; seat < 4; ++seat) {
        const bool seen = !d.faces[seat].empty();
        EXPECT_EQ(d.backs[seat], seen ? 0 : CardsLeft(g, seat))
            << when << ": seat " << seat << (seen ? " face up" : " face down") << d;
    }
}

// Each gathered trick lies at its place in the row as one back, its last,
// and no other back of it is drawn.
void ExpectTricksInRow(const Drawn& d, const Game& g, const std::string& when) {
    std::vector<int> row;
    for (int trick = 1; trick <= std::min(g.tricksNS + g.tricksEW, 13); ++trick)
        row.push_back(kFirstBack + 4 * (trick - 1) + 3);
    EXPECT_EQ(d.row, row) << when << d;
    EXPECT_EQ(d.gatheredBacks, std::set<int>(row.begin(), row.end())) << when << d;
}

struct Command {
    const char* name;
    std::function<void(frmQuorvant&, Session&)> press;
};

QAction* Enabled(frmQuorvant& w, const char* item) {
    QAction* a = w.menuItem(item);
    EXPECT_TRUE(a->isEnabled()) << item;
    return a;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> kCommands{
        {"resize",
         [](frmQuorvant& w, Session& s) {
             const int before = s.geometry.windowWidth;
             w.resize(w.size() + QSize(w.width() > 1100 ? -160 : 160, 90));
             QApplication::processEvents();
             EXPECT_NE(s.geometry.windowWidth, before) << "the table saw the resize";
         }},
        {"card size",
         [](frmQuorvant& w, Session& s) {
             Enabled(w, s.settings.largeCards ? "mnuSmallCards" : "mnuLargeCards")->trigger();
         }},
        {"layout",
         [](frmQuorvant& w, Session& s) {
             Enabled(w, s.settings.cardsTopDown ? "mnuLeftRight" : "mnuTopDown")->trigger();
         }},
        {"show, then hide",
         [](frmQuorvant& w, Session& s) {
             Enabled(w, "mnuShow")->trigger();
             EXPECT_TRUE(AllHandsShown(s.table));
             Enabled(w, "mnuHide")->trigger();
         }},
        {"table colour",
         [](frmQuorvant& w, Session& s) {
             const QColor next =
                 s.table.tableColor == 0x143C50 ? QColor(10, 90, 40) : QColor(20, 60, 80);
             w.hooks.pickColor = [next](QColor) { return std::optional<QColor>(next); };
             Enabled(w, "mnuDesktop")->trigger();
         }},
    };
    return kCommands;
}

// Each command pressed in turn at the wait: the table drawn after it is the
// table drawn before it.
void PressEachCommand(frmQuorvant& w, Session& s, const std::string& where) {
    for (const Command& c : Commands()) {
        const Drawn before = Draw(w, s);
        c.press(w, s);
        const Drawn after = Draw(w, s);
        EXPECT_EQ(after, before) << where << ", after " << c.name << "\nbefore:" << before
                                 << "\nafter:" << after;
        ExpectBacksForCardsLeft(after, s.game, where + ", after " + c.name);
        ExpectTricksInRow(after, s.game, where + ", after " + c.name);
    }
}

// A wait in the middle of a trick, where the player gives commands.
using AtWait = std::function<void(frmQuorvant&, Session&, const std::string& where)>;

// The viewer's replay of a file game, South human: South's turns in trick 2
// (fourth to play) and trick 8 (second), with the file's cards still to come,
// then the replay's end.
void ReplayFileGame(const AtWait& atWait) {
    test::ViewerProgram app;
    Session& s = app.s;
    app.w->Form_Load(app.pbn.string());
    app.w->show();
    app.clickGame(1);
    std::set<int> visited;
    app.atStep = [&] {
        const Game& g = s.game;
        if (s.run.playStopped || g.currentSeat != South) return;
        if (g.trickNumber != 2 && g.trickNumber != 8) return;
        if (!visited.insert(g.trickNumber).second) return;
        const std::string where = "replay, trick " + std::to_string(g.trickNumber);
        const Drawn d = Draw(*app.w, s);
        EXPECT_EQ(d.names, (std::array<std::string, 4>{"Nora", "Ed", "Sam", "Wendy"})) << where;
        EXPECT_EQ(d.onSpot[South], -1) << where << d;
        ExpectBacksForCardsLeft(d, g, where);
        ExpectTricksInRow(d, g, where);
        atWait(*app.w, s, where);
    };
    app.w->button("Play")->trigger();
    app.atStep = nullptr;
    EXPECT_EQ(visited, (std::set<int>{2, 8}));
    EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13) << "the replay ran to its end";
    // The replay over, the play stays past its last trick with every trick in the row.
    EXPECT_EQ(s.game.trickNumber, 14);
    EXPECT_FALSE(s.run.playStopped);
    const std::string where = "replay, played out";
    const Drawn end = Draw(*app.w, s);
    ExpectBacksForCardsLeft(end, s.game, where);
    ExpectTricksInRow(end, s.game, where);
    atWait(*app.w, s, where);
    if (auto* comment = app.w->findChild<frmComment*>()) comment->close();
}

// A normal play, South human, waiting at `wanted`.
void PlayDealUntil(const AtWait& atWait, int delaySeconds,
                   const std::function<bool(const Session&, const Drawn&)>& wanted,
                   const char* what) {
    test::WindowApp<> app([delaySeconds](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = delaySeconds;
    });
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    test::Pump pump(app.view, s, *app.w);
    pump.passing = pump.hinting = true;
    for (int tries = 0; tries < 10 && (g.contractText.empty() || g.contractText == "Pass");
         ++tries) {
        app.w->runMenu("mnuDealRandom");
        app.w->button("Bid")->trigger();
    }
    ASSERT_NE(g.contractText, "Pass");
    pump.when = [&] {
        return !s.run.playStopped && g.trickNumber >= 2 && wanted(s, Draw(*app.w, s));
    };
    pump.act = [&] {
        const std::string where = std::string(what) + ", trick " + std::to_string(g.trickNumber);
        const Drawn d = Draw(*app.w, s);
        ExpectBacksForCardsLeft(d, g, where);
        ExpectTricksInRow(d, g, where);
        atWait(*app.w, s, where);
    };
    app.w->button("Play")->trigger();
    EXPECT_TRUE(pump.done) << what;
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
}

// The human's card awaited after a hidden hand has played to the trick.
void PlayDeal(const AtWait& atWait) {
    PlayDealUntil(
        atWait, 0,
        [](const Session& s, const Drawn& d) {
            if (s.cardInput.awaitedSeat < 0) return false;
            const TrickRecord& t = s.game.trickRecords[s.game.trickNumber - 1];
            for (Seat seat = 0; seat < 4; ++seat)
                if (d.faces[seat].empty() && t.suitBySeat[seat] >= 0) return true;
            return false;
        },
        "a hidden hand played before the human's turn");
}

// The pause after a trick is gathered, before the next lead: the trick lies
// in the row and no card on the table.
void PlayDealGathered(const AtWait& atWait) {
    PlayDealUntil(
        atWait, 1,
        [](const Session& s, const Drawn& d) {
            const Game& g = s.game;
            return g.trickNumber < 13 && g.tricksNS + g.tricksEW == g.trickNumber &&
                   d.onSpot == std::array<int, 4>{-1, -1, -1, -1};
        },
        "a trick gathered, the next not led");
}

// The pause after the last trick is gathered, before the deal is scored.
void PlayDealLastGathered(const AtWait& atWait) {
    PlayDealUntil(
        atWait, 1,
        [](const Session& s, const Drawn&) { return s.game.tricksNS + s.game.tricksEW == 13; },
        "the last trick gathered, the deal not scored");
}

const std::pair<const char*, void (*)(const AtWait&)> kPlays[] = {
    {"replay", ReplayFileGame},
    {"play", PlayDeal},
    {"play, trick gathered", PlayDealGathered},
    {"play, last trick gathered", PlayDealLastGathered}};

}  // namespace

TEST(MidTrickCommands, TheTableDrawnIsTheSameAfterEachCommand) {
    for (const auto& [name, run] : kPlays) {
        SCOPED_TRACE(name);
        run(PressEachCommand);
    }
}

// Hide shows the backs of the cards not yet played: none for a card already
// on the trick.
TEST(MidTrickCommands, HideShowsABackForEachCardNotYetPlayed) {
    for (const auto& [name, run] : kPlays) {
        SCOPED_TRACE(name);
        run([](frmQuorvant& w, Session& s, const std::string& where) {
            Enabled(w, "mnuShow")->trigger();
            const Drawn shown = Draw(w, s);
            for (Seat seat = 0; seat < 4; ++seat) {
                EXPECT_EQ(static_cast<int>(shown.faces[seat].size()), CardsLeft(s.game, seat))
                    << where << ", every hand face up" << shown;
                EXPECT_EQ(shown.backs[seat], 0) << where << shown;
            }
            ExpectTricksInRow(shown, s.game, where + ", after Show");
            Enabled(w, "mnuHide")->trigger();
            const Drawn hidden = Draw(w, s);
            ExpectBacksForCardsLeft(hidden, s.game, where + ", after Hide");
            ExpectTricksInRow(hidden, s.game, where + ", after Hide");
        });
    }
}
