// What the option dialogs share: measures in twips, the centred place, the
// bold caption font and the help button's round trip.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <string>

namespace quorv {

struct Session;

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A fixed dialog of the given size in twips, centred on the screen, closed only
// by its own buttons; `bold` gives the bold default UI font.
void SetUpFixedDialog(QDialog& d, int widthTwips, int heightTwips, bool bold);

// helpKey := keyword, the help opens there, then helpKey := "MAIN WINDOW".
void ShowDialogHelp(Session& s, const std::string& keyword);

}  // namespace quorv
