/*
 * Checks CommandStates, which holds the enabled state of buttons and menu items by name, and the
 * paired Enable/Disable functions, each switching one command's button and its menus together.
 * Names read enabled until set, and an operation moves only its own entries. Names outside the
 * commands are kept by their text, and a copy keeps both kinds of entry.
 */
#include "flow/commands.h"

#include <gtest/gtest.h>

using namespace quorv;

namespace {

// One command: its enable and disable functions, its button name, and the menu items that must
// move with it. LoadPBN and SavePBN list none, so they switch only their buttons.
struct Op {
    void (*on)(CommandStates&);
    void (*off)(CommandStates&);
    const char* key;
    std::vector<const char*> menus;
};

const std::vector<Op> kOps = {
    {EnableDealCommand, DisableDealCommand, "Deal", {"mnuDealRandom"}},
    {EnableReDealCommand, DisableReDealCommand, "ReDeal", {"mnuReDeal"}},
    {EnableBidCommand, DisableBidCommand, "Bid", {"mnuStartBid"}},
    {EnablePlayCommand, DisablePlayCommand, "Play", {"mnuStartPlay"}},
    {EnableConditionedCommands,
     DisableConditionedCommands,
     "Conditioned",
     {"mnuConditioned", "mnuChangeConstraints"}},
    {EnableClaimCommand, DisableClaimCommand, "Claim", {"mnuClaim"}},
    {EnableShowCommand, DisableShowCommand, "Show", {"mnuShow"}},
    {EnableEditCommand, DisableEditCommand, "Edit", {"mnuEdit"}},
    {EnableModifyCommand, DisableModifyCommand, "Modify", {"mnuModify"}},
    {EnableHumanCommand, DisableHumanCommand, "Human", {"mnuHuman"}},
    {EnableLoadPbnCommand, DisableLoadPbnCommand, "LoadPBN", {}},
    {EnableSavePbnCommand, DisableSavePbnCommand, "SavePBN", {}},
    {EnableCardLayoutCommands,
     DisableCardLayoutCommands,
     "TopDown",
     {"mnuLeftRight", "mnuTopDown"}},
    {EnableCardSizeCommands,
     DisableCardSizeCommands,
     "LargeSmall",
     {"mnuLargeCards", "mnuSmallCards"}},
};

TEST(CommandStates, EachOperationSwitchesItsButtonAndMenus) {
    for (const Op& op : kOps) {
        CommandStates c;
        op.off(c);
        EXPECT_FALSE(c.button(op.key)) << op.key;
        for (const char* m : op.menus) EXPECT_FALSE(c.menu(m)) << m;
        // Nothing else moved.
        for (const Op& other : kOps) {
            // Keys are the literals of kOps rows, so comparing the pointers picks out the row
            // under test.
            if (other.key == op.key) continue;
            EXPECT_TRUE(c.button(other.key)) << op.key << " moved " << other.key;
            for (const char* m : other.menus) EXPECT_TRUE(c.menu(m)) << op.key << " moved " << m;
        }
        op.on(c);
        EXPECT_TRUE(c.button(op.key));
        for (const char* m : op.menus) EXPECT_TRUE(c.menu(m));
    }
    // Fourteen commands with two operations each make 28.
    EXPECT_EQ(kOps.size() * 2, 28u);
}

TEST(CommandStates, PartlyCoveredCommands) {
    CommandStates c;
    DisableLoadPbnCommand(c);
    DisableSavePbnCommand(c);
    EXPECT_FALSE(c.button("LoadPBN"));
    EXPECT_FALSE(c.button("SavePBN"));
    // These menu items share a name with a command but are left alone by its operations, as is
    // mnuHide by DisableShowCommand.
    EXPECT_TRUE(c.menu("mnuLoadPBN"));
    EXPECT_TRUE(c.menu("mnuSavePBN"));
    DisableShowCommand(c);
    EXPECT_FALSE(c.menu("mnuShow"));
    EXPECT_TRUE(c.menu("mnuHide"));
    DisableConditionedCommands(c);
    EXPECT_FALSE(c.menu("mnuConditioned"));
    EXPECT_FALSE(c.menu("mnuChangeConstraints"));
}

TEST(CommandStates, RepeatingAnOperationChangesNothing) {
    CommandStates c;
    int changes = 0;
    c.onChange = [&] { ++changes; };
    // The repeated disable leaves Bid as it was, and Deal starts enabled, so EnableDealCommand
    // changes no state. The test pins onChange at 3 for these three calls.
    DisableBidCommand(c);
    DisableBidCommand(c);
    EXPECT_FALSE(c.button("Bid"));
    EnableDealCommand(c);
    EXPECT_TRUE(c.button("Deal"));
    EXPECT_TRUE(c.menu("mnuDealRandom"));
    EXPECT_EQ(changes, 3);
}

// The commands' own names are kept as flags, any other name by its text; a
// button and a menu item of the same name are two things, and a copy keeps both.
TEST(CommandStates, NamesOutsideTheCommandsAreKeptByText) {
    CommandStates c;
    c.setButton("Exit", false);
    c.setButton("Rotate", false);
    c.setMenu("mnuRotate", false);
    c.setMenu("Deal", false);
    EXPECT_FALSE(c.button("Exit"));
    EXPECT_FALSE(c.button("Rotate"));
    EXPECT_TRUE(c.menu("Rotate"));
    EXPECT_FALSE(c.menu("mnuRotate"));
    // Button and menu entries are separate maps: turning off menu mnuRotate leaves a button of
    // that name enabled.
    EXPECT_TRUE(c.button("mnuRotate"));
    EXPECT_FALSE(c.menu("Deal"));
    EXPECT_TRUE(c.button("Deal")) << "the menu item named Deal is not the Deal button";
    EXPECT_TRUE(c.button("Rotat")) << "a name is matched whole";
    c.setButton("Deal", false);
    c.setMenu("mnuShow", false);
    // The copy must keep both the text-kept Rotate and the flag-kept Deal off after the original
    // turns them on, so both kinds of entry are copied by value.
    const CommandStates copy = c;
    c.setButton("Rotate", true);
    c.setButton("Deal", true);
    EXPECT_FALSE(copy.button("Rotate"));
    EXPECT_FALSE(copy.button("Deal"));
    EXPECT_FALSE(copy.menu("mnuShow"));
    EXPECT_TRUE(c.button("Rotate"));
    EXPECT_TRUE(c.button("Deal"));
    EnableShowCommand(c);
    // A menu set by the name mnuShow is the Show command's own flag, so EnableShowCommand turns it
    // back on.
    EXPECT_TRUE(c.menu("mnuShow")) << "a menu set by name is the command's own";
}

}  // namespace
