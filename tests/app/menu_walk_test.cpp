// Every menu item and toolbar button of the window the program starts reaches
// a command.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <set>
#include <string>

#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/menu_table.h"
#include "app/mainwindow/program_commands.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

// Commands whose windows are still being built. Whoever builds one takes its
// entry out; the list ends empty.
const std::set<std::string> kNotYetBuilt = {
    "mnuStartGIB",
    "mnuStopGIB",
};

struct ProgramWindow {
    test::TestSession t;
    frmQuorvant w{t.s};
    ProgramWindow() {
        t.s.paths = Paths::At(t.dir.path());
        w.hooks.endProgram = [](int) {};
        AttachProgramCommands(w, std::make_unique<QSettings>(
                                     QString::fromStdString((t.dir.path() / "store.ini").string()),
                                     QSettings::IniFormat));
    }
};

void Walk(QMenu* menu, std::vector<QAction*>& items) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            Walk(a->menu(), items);
        else
            items.push_back(a);
    }
}

// The toolbar button's command: the menu item it repeats, else its own key.
std::string ButtonCommand(const std::string& key) {
    for (const ToolButtonDef& b : ToolbarButtons())
        if (b.key == key) return b.command.empty() ? key : b.command;
    return key;
}

}  // namespace

TEST(MenuWalk, EveryMenuItemAndToolbarButtonHasACommand) {
    ProgramWindow x;
    std::vector<QAction*> items;
    for (QAction* top : x.w.menuBar()->actions()) {
        ASSERT_NE(top->menu(), nullptr) << top->text().toStdString();
        Walk(top->menu(), items);
    }
    size_t listed = 0;
    for (const MenuDef& m : MenuTree())
        for (const MenuItemDef& item : m.items)
            listed += item.name != "-" && item.name != "mnuFileSeparator5";
    ASSERT_EQ(items.size(), listed);
    std::set<std::string> seen;
    for (QAction* a : items) {
        const std::string name = a->objectName().toStdString();
        ASSERT_FALSE(name.empty()) << a->text().toStdString();
        seen.insert(name);
        if (kNotYetBuilt.count(name))
            EXPECT_FALSE(x.w.hasMenuHandler(name)) << name << " is built: take it off the list";
        else
            EXPECT_TRUE(x.w.hasMenuHandler(name)) << name << " reaches no command";
    }
    int buttons = 0;
    for (QAction* a : x.w.toolbar()->actions()) {
        if (a->isSeparator()) continue;
        ++buttons;
        const std::string key = a->objectName().toStdString();
        if (kNotYetBuilt.count(ButtonCommand(key)))
            EXPECT_FALSE(x.w.hasButtonHandler(key)) << key << " is built: take it off the list";
        else
            EXPECT_TRUE(x.w.hasButtonHandler(key)) << key << " reaches no command";
    }
    EXPECT_EQ(buttons, 26);
    // Every listed command is a real item of the menu.
    for (const std::string& name : kNotYetBuilt) EXPECT_TRUE(seen.count(name)) << name;
}
