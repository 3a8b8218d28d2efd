#include "flow/commands.h"

#include <gtest/gtest.h>

using namespace quorv;

namespace {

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
            if (other.key == op.key) continue;
            EXPECT_TRUE(c.button(other.key)) << op.key << " moved " << other.key;
            for (const char* m : other.menus) EXPECT_TRUE(c.menu(m)) << op.key << " moved " << m;
        }
        op.on(c);
        EXPECT_TRUE(c.button(op.key));
        for (const char* m : op.menus) EXPECT_TRUE(c.menu(m));
    }
    EXPECT_EQ(kOps.size() * 2, 28u);
}

TEST(CommandStates, PartlyCoveredCommands) {
    CommandStates c;
    DisableLoadPbnCommand(c);
    DisableSavePbnCommand(c);
    EXPECT_FALSE(c.button("LoadPBN"));
    EXPECT_FALSE(c.button("SavePBN"));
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
    DisableBidCommand(c);
    DisableBidCommand(c);
    EXPECT_FALSE(c.button("Bid"));
    EnableDealCommand(c);
    EXPECT_TRUE(c.button("Deal"));
    EXPECT_TRUE(c.menu("mnuDealRandom"));
    EXPECT_EQ(changes, 3);
}

}  // namespace
