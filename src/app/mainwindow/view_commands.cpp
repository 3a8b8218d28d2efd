// The View commands: the menu pairs act in one direction only, the toolbar
// buttons switch; the table colour; the Windows-menu toggles live with the options.
#include <QAction>
#include <QColorDialog>
#include <QToolBar>

#include "app/mainwindow/frm_quorvant.h"
#include "flow/table_display.h"
#include "table/table_controls.h"

namespace quorv {

// Each menu item calls the shared toggle only when the current state differs from its own choice,
// so Large cards chosen while cards are already large does nothing. The toolbar buttons call the
// toggle unconditionally and flip the state each time.
void frmQuorvant::wireViewCommands() {
    Session& s = session_;
    auto largeSmall = [this] {
        LargeSmall(session_, metrics());
        syncFromModel();
    };
    auto topDown = [this] {
        TopDown(session_);
        syncFromModel();
    };
    auto showCards = [this] {
        ShowCards(session_);
        syncFromModel();
    };
    onMenu("mnuLargeCards", [&s, largeSmall] {
        if (!s.settings.largeCards) largeSmall();
    });
    onMenu("mnuSmallCards", [&s, largeSmall] {
        if (s.settings.largeCards) largeSmall();
    });
    onButton("LargeSmall", largeSmall);
    onMenu("mnuTopDown", [&s, topDown] {
        if (!s.settings.cardsTopDown) topDown();
    });
    onMenu("mnuLeftRight", [&s, topDown] {
        if (s.settings.cardsTopDown) topDown();
    });
    onButton("TopDown", topDown);
    onMenu("mnuShow", [&s, showCards] {
        if (!AllHandsShown(s.table)) showCards();
    });
    onMenu("mnuHide", [&s, showCards] {
        if (AllHandsShown(s.table)) showCards();
    });
    onButton("Show", showCards);
    // The menu entry saves the settings after choosing a colour; the Desktop button does not save
    // here.
    onMenu("mnuDesktop", [this] {
        set_color();
        saveSettings();
    });
    onButton("Desktop", [this] { set_color(); });
}

// After SwapRedBlue the stored colour has red in bits 16-23, green in 8-15 and blue in 0-7, which
// is how the QColor is built. The picked colour is packed in that order and swapped back before it
// is stored.
void frmQuorvant::set_color() {
    Session& s = session_;
    const uint32_t rgb = SwapRedBlue(static_cast<uint32_t>(s.settings.desktopColor));
    const QColor current((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    std::optional<QColor> chosen;
    // A hook, when set, replaces the colour dialog, for example so the choice can be supplied
    // without a window.
    if (hooks.pickColor) {
        chosen = hooks.pickColor(current);
    } else {
        QColor c = QColorDialog::getColor(current, this);
        if (c.isValid()) chosen = c;
    }
    // A cancelled dialog, or a hook returning nullopt, keeps the current colour, and that colour
    // still goes to SetTableColor.
    const QColor picked = chosen.value_or(current);
    const uint32_t bgr = SwapRedBlue((static_cast<uint32_t>(picked.red()) << 16) |
                                     (static_cast<uint32_t>(picked.green()) << 8) |
                                     static_cast<uint32_t>(picked.blue()));
    // When SetTableColor returns false, nothing is redrawn.
    if (!SetTableColor(s, static_cast<int>(bgr))) return;
    toolbar_->update();
    syncFromModel();
}

}  // namespace quorv
