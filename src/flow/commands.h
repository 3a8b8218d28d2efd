// Which commands of the main window may be used now: one toolbar button and the
// menu items that run the same command, switched together.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quorv {

class CommandStates {
  public:
    // Toolbar buttons by Key ("Deal", "ReDeal", ...) and menu items by name
    // ("mnuDealRandom", ...). Anything never switched is enabled.
    bool button(std::string_view key) const;
    bool menu(std::string_view name) const;
    void setButton(std::string_view key, bool on);
    void setMenu(std::string_view name, bool on);
    // Called after every change, so a window can follow.
    std::function<void()> onChange;

  private:
    // Looked up by the names' text, with no string made: the loops switch
    // them many times a deal.
    std::map<std::string, bool, std::less<>> buttons_;
    std::map<std::string, bool, std::less<>> menus_;
};

void EnableDealCommand(CommandStates& c);
void DisableDealCommand(CommandStates& c);
void EnableReDealCommand(CommandStates& c);
void DisableReDealCommand(CommandStates& c);
void EnableBidCommand(CommandStates& c);
void DisableBidCommand(CommandStates& c);
void EnablePlayCommand(CommandStates& c);
void DisablePlayCommand(CommandStates& c);
void EnableConditionedCommands(CommandStates& c);
void DisableConditionedCommands(CommandStates& c);
void EnableClaimCommand(CommandStates& c);
void DisableClaimCommand(CommandStates& c);
void EnableShowCommand(CommandStates& c);
void DisableShowCommand(CommandStates& c);
void EnableEditCommand(CommandStates& c);
void DisableEditCommand(CommandStates& c);
void EnableModifyCommand(CommandStates& c);
void DisableModifyCommand(CommandStates& c);
void EnableHumanCommand(CommandStates& c);
void DisableHumanCommand(CommandStates& c);
void EnableLoadPbnCommand(CommandStates& c);
void DisableLoadPbnCommand(CommandStates& c);
void EnableSavePbnCommand(CommandStates& c);
void DisableSavePbnCommand(CommandStates& c);
void EnableCardLayoutCommands(CommandStates& c);
void DisableCardLayoutCommands(CommandStates& c);
void EnableCardSizeCommands(CommandStates& c);
void DisableCardSizeCommands(CommandStates& c);

// While an auction or a play runs: no new deal, no conditioned deal, no Bid,
// Edit, Play or Human.
void DisableCommandsWhileRunning(CommandStates& c);

}  // namespace quorv
