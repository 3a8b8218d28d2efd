#include "flow/commands.h"

#include <initializer_list>

namespace quorv {

namespace {

void Set(std::map<std::string, bool, std::less<>>& states, std::string_view name, bool on) {
    if (auto it = states.find(name); it != states.end())
        it->second = on;
    else
        states.emplace(name, on);
}

}  // namespace

bool CommandStates::button(std::string_view key) const {
    auto it = buttons_.find(key);
    return it == buttons_.end() || it->second;
}

bool CommandStates::menu(std::string_view name) const {
    auto it = menus_.find(name);
    return it == menus_.end() || it->second;
}

void CommandStates::setButton(std::string_view key, bool on) { Set(buttons_, key, on); }
void CommandStates::setMenu(std::string_view name, bool on) { Set(menus_, name, on); }

namespace {
void Switch(CommandStates& c, const char* key, std::initializer_list<const char*> menus, bool on) {
    c.setButton(key, on);
    for (const char* m : menus) c.setMenu(m, on);
    if (c.onChange) c.onChange();
}
}  // namespace

#define QUORV_COMMAND(Name, Key, ...)                                            \
    void Enable##Name(CommandStates& c) { Switch(c, Key, {__VA_ARGS__}, true); } \
    void Disable##Name(CommandStates& c) { Switch(c, Key, {__VA_ARGS__}, false); }

QUORV_COMMAND(DealCommand, "Deal", "mnuDealRandom")
QUORV_COMMAND(ReDealCommand, "ReDeal", "mnuReDeal")
QUORV_COMMAND(BidCommand, "Bid", "mnuStartBid")
QUORV_COMMAND(PlayCommand, "Play", "mnuStartPlay")
QUORV_COMMAND(ConditionedCommands, "Conditioned", "mnuConditioned", "mnuChangeConstraints")
QUORV_COMMAND(ClaimCommand, "Claim", "mnuClaim")
QUORV_COMMAND(ShowCommand, "Show", "mnuShow")
QUORV_COMMAND(EditCommand, "Edit", "mnuEdit")
QUORV_COMMAND(ModifyCommand, "Modify", "mnuModify")
QUORV_COMMAND(HumanCommand, "Human", "mnuHuman")
QUORV_COMMAND(LoadPbnCommand, "LoadPBN")
QUORV_COMMAND(SavePbnCommand, "SavePBN")
QUORV_COMMAND(CardLayoutCommands, "TopDown", "mnuLeftRight", "mnuTopDown")
QUORV_COMMAND(CardSizeCommands, "LargeSmall", "mnuLargeCards", "mnuSmallCards")

#undef QUORV_COMMAND

void DisableCommandsWhileRunning(CommandStates& c) {
    DisableDealCommand(c);
    DisableConditionedCommands(c);
    DisableBidCommand(c);
    DisableEditCommand(c);
    DisablePlayCommand(c);
    DisableHumanCommand(c);
}

}  // namespace quorv
