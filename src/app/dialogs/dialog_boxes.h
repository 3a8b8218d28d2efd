// The title bar of every dialog of the program: no minimise or maximise box
// (minimising a modal dialog takes every window of the program with it), and
// a close box only where the dialog asks for one.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace quorv {

// Sets the dialog's window flags: a dialog (a tool window stays one) with a
// title and, for `closeBox`, a close box; nothing else. Under a window manager
// that draws minimise and maximise whatever the flags say, the window is made
// now and marked as one that cannot be minimised.
void SetDialogBoxes(QWidget& dialog, bool closeBox = false);

// What a window manager's title bar takes besides the title: the window's
// icon and up to three boxes, with their gaps.
constexpr int kTitleBarRoom = 128;

// The width a window needs for its whole title in a title bar, the title
// measured in the bold of the program's font.
int TitleBarWidth(const QWidget& w);

// Keeps the window at least as wide as its title bar needs, whenever its
// title changes and when it is shown; when shown, a caption wider than its
// control is drawn in a smaller font.
void KeepTitleWhole(QWidget& w);

// The width a control leaves its caption: what its frames leave in view,
// less what its style draws beside the text.
int CaptionRoom(QWidget* w);

// The control's caption as drawn (one line of plain text, shortcut marks
// gone); empty for a control with no such caption.
QString Caption(QWidget* w);

// A message box of the program: the given buttons, a close box, no others.
QMessageBox::StandardButton RunMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                          const QString& title, const QString& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace quorv
