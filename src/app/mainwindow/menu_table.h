// The menu tree and the toolbar of the main window, with their built-in captions.
#pragma once

#include <string>
#include <vector>

namespace quorv {

struct MenuItemDef {
    std::string name;     // control name; "-" a separator
    std::string caption;  // built-in caption (before the language is applied)
};

struct MenuDef {
    std::string name;
    std::string caption;
    std::vector<MenuItemDef> items;
};

const std::vector<MenuDef>& MenuTree();

struct ToolButtonDef {
    int position;         // 1..30
    std::string key;      // empty for a separator
    int picture;          // designed picture
    std::string command;  // the menu item it repeats, if any
};

constexpr int kToolbarButtons = 30;
const std::vector<ToolButtonDef>& ToolbarButtons();

// The six recent-file items.
std::string RecentFileItemName(int n);  // "mnuFileRecentFileItem(n)"

}  // namespace quorv
