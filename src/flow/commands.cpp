/*
 * Keeps the enabled state of the main window's toolbar buttons and menu items. Names in the two
 * fixed tables below live in flat arrays indexed by their place in the table. Any other name is
 * kept in a map by its text, and a name never switched reads as enabled. The generated
 * EnableX/DisableX functions go through switchCommand, which sets one button and its menu items
 * together, counts the button's switch and then calls onChange once. setButton counts a switch
 * too, but neither it nor setMenu calls onChange.
 */
#include "flow/commands.h"

#include <algorithm>
#include <iterator>

namespace quorv {

namespace {

// Order matters: a button's place here is its slot in buttons_ and switches_. The static_asserts
// below tie the table's length to kButtonCount.
constexpr std::string_view kButtons[] = {
    "Deal",    "ReDeal",     "Bid",    "Play",       "Conditioned", "Claim",
    "Show",    "Edit",       "Modify", "Human",      "LoadPBN",     "SavePBN",
    "TopDown", "LargeSmall", "Exit",   "BidOptions", "PlayOptions", "Help"};
// Same rule for menu items: a name's place here is its slot in menus_.
constexpr std::string_view kMenus[] = {"mnuDealRandom", "mnuReDeal",      "mnuStartBid",
                                       "mnuStartPlay",  "mnuConditioned", "mnuChangeConstraints",
                                       "mnuClaim",      "mnuShow",        "mnuEdit",
                                       "mnuModify",     "mnuHuman",       "mnuLeftRight",
                                       "mnuTopDown",    "mnuLargeCards",  "mnuSmallCards"};
// Adding a name to a table without changing the count in commands.h, or the reverse, stops the
// build here.
static_assert(std::size(kButtons) == CommandStates::kButtonCount);
static_assert(std::size(kMenus) == CommandStates::kMenuCount);

// Linear search by exact text, usable at compile time by the macros below; -1 when the name is
// absent. For example, IndexOf(kButtons, "Play") is 3.
template <size_t N>
constexpr int IndexOf(const std::string_view (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// A name missing from the map reads as enabled.
bool Get(const std::map<std::string, bool, std::less<>>& states, std::string_view name) {
    auto it = states.find(name);
    return it == states.end() || it->second;
}

// Updates the entry in place when present, otherwise inserts it. The transparent std::less<> lets
// find take a string_view without building a string.
void Set(std::map<std::string, bool, std::less<>>& states, std::string_view name, bool on) {
    if (auto it = states.find(name); it != states.end())
        it->second = on;
    else
        states.emplace(name, on);
}

}  // namespace

bool CommandStates::button(std::string_view key) const {
    const int i = IndexOf(kButtons, key);
    // A table name always reads from the array and never from the map.
    return i >= 0 ? buttons_[i] : Get(otherButtons_, key);
}

bool CommandStates::menu(std::string_view name) const {
    const int i = IndexOf(kMenus, name);
    return i >= 0 ? menus_[i] : Get(otherMenus_, name);
}

void CommandStates::setButton(std::string_view key, bool on) {
    if (const int i = IndexOf(kButtons, key); i >= 0) {
        buttons_[i] = on;
        // Every set of a table button is counted, even one that leaves the value unchanged.
        ++switches_[i];
    } else {
        Set(otherButtons_, key, on);
    }
}

void CommandStates::setMenu(std::string_view name, bool on) {
    if (const int i = IndexOf(kMenus, name); i >= 0)
        menus_[i] = on;
    else
        Set(otherMenus_, name, on);
}

unsigned CommandStates::switches(std::string_view key) const {
    const int i = IndexOf(kButtons, key);
    // Names outside the button table have no counter and read 0.
    return i >= 0 ? switches_[i] : 0;
}

// button and the menus are raw indices with no range check; the macros below compute them from the
// tables at compile time. onChange fires once, after the button and every menu item are set.
void CommandStates::switchCommand(int button, std::initializer_list<int> menus, bool on) {
    buttons_[button] = on;
    ++switches_[button];
    for (int m : menus) menus_[m] = on;
    if (onChange) onChange();
}

// Each command's places, found when compiled: a misspelt name does not build.
#define QUORV_BUTTON(Key)                                     \
    [] {                                                      \
        constexpr int i = IndexOf(kButtons, Key);             \
        static_assert(i >= 0, "a button of the table above"); \
        return i;                                             \
    }()
// Each macro call is an immediately invoked lambda, so the static_assert checks the constexpr
// index where the name is used.
#define QUORV_MENU(Name)                                    \
    [] {                                                    \
        constexpr int i = IndexOf(kMenus, Name);            \
        static_assert(i >= 0, "a menu of the table above"); \
        return i;                                           \
    }()
// Expands to an EnableName/DisableName pair. The trailing arguments are menu indices and may be
// absent, as for LoadPBN and SavePBN, which switch only their button.
#define QUORV_COMMAND(Name, Key, ...)                             \
    void Enable##Name(CommandStates& c) {                         \
        c.switchCommand(QUORV_BUTTON(Key), {__VA_ARGS__}, true);  \
    }                                                             \
    void Disable##Name(CommandStates& c) {                        \
        c.switchCommand(QUORV_BUTTON(Key), {__VA_ARGS__}, false); \
    }

// Exit, BidOptions, PlayOptions and Help get no pair here; they are reached only through setButton
// and button.
QUORV_COMMAND(DealCommand, "Deal", QUORV_MENU("mnuDealRandom"))
QUORV_COMMAND(ReDealCommand, "ReDeal", QUORV_MENU("mnuReDeal"))
QUORV_COMMAND(BidCommand, "Bid", QUORV_MENU("mnuStartBid"))
QUORV_COMMAND(PlayCommand, "Play", QUORV_MENU("mnuStartPlay"))
QUORV_COMMAND(ConditionedCommands, "Conditioned", QUORV_MENU("mnuConditioned"),
              QUORV_MENU("mnuChangeConstraints"))
QUORV_COMMAND(ClaimCommand, "Claim", QUORV_MENU("mnuClaim"))
QUORV_COMMAND(ShowCommand, "Show", QUORV_MENU("mnuShow"))
QUORV_COMMAND(EditCommand, "Edit", QUORV_MENU("mnuEdit"))
QUORV_COMMAND(ModifyCommand, "Modify", QUORV_MENU("mnuModify"))
QUORV_COMMAND(HumanCommand, "Human", QUORV_MENU("mnuHuman"))
QUORV_COMMAND(LoadPbnCommand, "LoadPBN")
QUORV_COMMAND(SavePbnCommand, "SavePBN")
QUORV_COMMAND(CardLayoutCommands, "TopDown", QUORV_MENU("mnuLeftRight"), QUORV_MENU("mnuTopDown"))
QUORV_COMMAND(CardSizeCommands, "LargeSmall", QUORV_MENU("mnuLargeCards"),
              QUORV_MENU("mnuSmallCards"))

#undef QUORV_COMMAND
#undef QUORV_MENU
#undef QUORV_BUTTON

void DisableCommandsWhileRunning(CommandStates& c) {
    // Each call fires onChange, so this gives six notifications. ReDeal, Claim, Show and Modify
    // are left as they were.
    DisableDealCommand(c);
    DisableConditionedCommands(c);
    DisableBidCommand(c);
    DisableEditCommand(c);
    DisablePlayCommand(c);
    DisableHumanCommand(c);
}

}  // namespace quorv
