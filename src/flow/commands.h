// Which commands of the main window may be used now: one toolbar button and the
// menu items that run the same command, switched together.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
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

    // The buttons and menu items the commands below switch, by their place in
    // the tables of commands.cpp (kButtonCount, kMenuCount long).
    static constexpr int kButtonCount = 18;
    static constexpr int kMenuCount = 15;
    // One command: its button and its menu items, then onChange.
    void switchCommand(int button, std::initializer_list<int> menus, bool on);
    // How often a button of the table has been switched, on or off: what
    // switched it off may tell whether anything has switched it since.
    unsigned switches(std::string_view key) const;

  private:
    // The loops switch these many times a deal: a flag each, no name looked
    // up. Any other name is kept by its text.
    std::array<bool, kButtonCount> buttons_ = Enabled<kButtonCount>();
    std::array<bool, kMenuCount> menus_ = Enabled<kMenuCount>();
    std::array<unsigned, kButtonCount> switches_{};
    std::map<std::string, bool, std::less<>> otherButtons_;
    std::map<std::string, bool, std::less<>> otherMenus_;

    template <int N>
    static constexpr std::array<bool, N> Enabled() {
        std::array<bool, N> a{};
        a.fill(true);
        return a;
    }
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
