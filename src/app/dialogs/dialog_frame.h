// What the option dialogs share: measures in twips, the centred place, the
// bold caption font, the OK/Cancel/Help buttons, the frames of option buttons
// and the help button's round trip.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <span>
#include <string>

class QGroupBox;
class QRadioButton;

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

struct DialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};

// Where the buttons stand, in twips: the first at (left, top), each next one
// dx further right and dy further down.
struct ButtonPlaces {
    int left, top, width, height, dx, dy;
};

// Clicks on OK, Cancel and Help run the dialog's cmdOK_Click, cmdCancel_Click
// and cmdHelp_Click.
template <class D>
void ConnectDialogButtons(D& d, const DialogButtons& b) {
    QObject::connect(b.ok, &QPushButton::clicked, &d, [&d] { d.cmdOK_Click(); });
    QObject::connect(b.cancel, &QPushButton::clicked, &d, [&d] { d.cmdCancel_Click(); });
    QObject::connect(b.help, &QPushButton::clicked, &d, [&d] { d.cmdHelp_Click(); });
}

// The three buttons made and placed, not yet connected.
DialogButtons MakeDialogButtons(QDialog& d, const QString& ok, const QString& cancel,
                                const QString& help, const ButtonPlaces& at);

// OK, Cancel and Help made in that order (their tab order) and connected.
template <class D>
DialogButtons AddDialogButtons(D& d, const QString& ok, const QString& cancel, const QString& help,
                               const ButtonPlaces& at) {
    const DialogButtons b = MakeDialogButtons(d, ok, cancel, help, at);
    ConnectDialogButtons(d, b);
    return b;
}

// A group box of the dialog; `name` may be null.
QGroupBox* AddFrame(QWidget* parent, const char* caption, const char* name, const QRect& place);

// Where a column of option buttons stands in its frame, in twips: the i-th at
// (left, top + pitch * i).
struct OptionColumn {
    int left, top, pitch, width, height;
};

// Fills `options` with option buttons in `frame`, one a row: the i-th
// captioned captions[i] and named `name` followed by i (unnamed for a null
// `name`).
void AddOptionColumn(QGroupBox* frame, std::span<QRadioButton*> options,
                     std::span<const char* const> captions, const char* name,
                     const OptionColumn& at);

// The index of the checked one of `options`, or `none` when none is.
int CheckedIndex(std::span<QRadioButton* const> options, int none);

}  // namespace quorv
