/*
 * The hand editor window: a modeless dialog kept above the others, with 52 card buttons in four
 * suit rows of 13, four seat buttons and Random, Reset and Exit. Each button runs one editor
 * function on the session through clicked(), which then calls afterClick so the main window can
 * redraw. Form_Load places the window, sets the captions for the current language and calls sync,
 * which mirrors the session editor's free cards and chosen seat. Escape and the close box do
 * nothing.
 */
#include "app/dialogs/hand_editor_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "app/dialogs/dialog_boxes.h"
#include "app/dialogs/dialog_frame.h"
#include "flow/hand_editor.h"
#include "flow/session.h"

namespace quorv {

namespace {

constexpr int kWidth = 5130, kHeight = 1785;             // twips
constexpr int kSeatPlace[4] = {2280, 3000, 3720, 1560};  // N, E, S, W from the left

// Works on a copy, so the dialog's own font stays unchanged.
QFont SizedFont(const QFont& base, int points, bool bold) {
    QFont f = base;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

}  // namespace

std::array<QString, 13> RankCaptions(Language lang) {
    // Honour letters by language; any language other than Italian or French gets the English
    // letters.
    const char* honours = lang == Language::Italian  ? "ARDF"
                          : lang == Language::French ? "ARDV"
                                                     : "AKQJ";
    std::array<QString, 13> c;
    for (int r = 0; r < 4; ++r) c[r] = QString(QChar(honours[r]));
    // Index 0..3 take the honour letters, 4..12 the numbers from FaceValue.
    for (int r = 4; r < 13; ++r) c[r] = QString::number(FaceValue(r));
    return c;
}

frmEdit::frmEdit(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("frmEdit");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetDialogBoxes(*this);
    setModal(false);
    // The bottom row of buttons reaches a little past the window's nominal size.
    setFixedSize(std::max(kWidth, 4440 + 732) / 15, std::max(kHeight, 1440 + 372) / 15);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setWindowTitle("Edit");

    static const char* symbols[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    for (int suit = 0; suit < 4; ++suit) {
        auto* l = new QLabel(QString::fromUtf8(symbols[suit]), this);
        l->setGeometry(TwipsRect(0, 360 * suit, 492, 372));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFont(SizedFont(font(), 15, false));
        // A suit label is red only for the Hearts and Diamonds constants and black otherwise.
        const bool red = suit == Hearts || suit == Diamonds;
        l->setStyleSheet(QString("QLabel { background-color: #c0c0c0; color: %1; }")
                             .arg(red ? "#ff0000" : "#000000"));
        suits_[suit] = l;
        for (int r = 0; r < 13; ++r) {
            auto* b = new QPushButton(this);
            b->setGeometry(TwipsRect(480 + 360 * r, 360 * suit, 375, 375));
            b->setFont(SizedFont(font(), 9, true));
            b->setObjectName(QString("cmdCard%1").arg(13 * suit + r));
            // Card number is 13 * suit + rank column: the second button of the second row is card
            // 14.
            const int card = 13 * suit + r;
            connect(b, &QPushButton::clicked, this,
                    [this, card] { clicked([this, card] { EditorGiveCard(s_, card); }); });
            cards_[card] = b;
        }
    }
    random_ = new QPushButton("Rando&m", this);
    random_->setGeometry(TwipsRect(0, 1440, 852, 372));
    connect(random_, &QPushButton::clicked, this,
            [this] { clicked([this] { EditorRandom(s_); }); });
    reset_ = new QPushButton("&Reset", this);
    reset_->setGeometry(TwipsRect(840, 1440, 732, 372));
    connect(reset_, &QPushButton::clicked, this, [this] { clicked([this] { EditorReset(s_); }); });
    for (Seat seat = 0; seat < 4; ++seat) {
        auto* b = new QPushButton(this);
        b->setGeometry(TwipsRect(kSeatPlace[seat], 1440, 732, 372));
        b->setAutoFillBackground(true);
        connect(b, &QPushButton::clicked, this, [this, seat] {
            // The title names the seat before the editor acts on the choice.
            setWindowTitle("Edit " + QString::fromStdString(s_.words().seatNames[seat]));
            clicked([this, seat] { EditorChooseSeat(s_, seat); });
        });
        players_[seat] = b;
    }
    exit_ = new QPushButton("E&xit", this);
    exit_->setGeometry(TwipsRect(4440, 1440, 732, 372));
    connect(exit_, &QPushButton::clicked, this, [this] { clicked([this] { EditorExit(s_); }); });
}

void frmEdit::clicked(const std::function<void()>& action) {
    // The action always runs first, so afterClick sees the updated editor state.
    action();
    if (afterClick) afterClick();
}

void frmEdit::place() {
    QWidget* main = parentWidget();
    // The parent's screen is used when there is one, otherwise the primary screen. With neither,
    // the window is not moved.
    QScreen* sc = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!sc) return;
    // The frame is known once the window manager has framed the window; before
    // that a title bar and a border are allowed for.
    QMargins frame(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    // Null margins mean the window has no frame yet. The fallback title height is the style's, but
    // never below 24 pixels.
    if (frame.isNull()) {
        const int border = 4;
        const int title = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 24);
        frame = QMargins(border, title + border, border, border);
    }
    const QSize outer = size().grownBy(frame);
    // Centred across the work area, 20 twips above its bottom (the task bar
    // stays clear) ...
    const QRect work = sc->availableGeometry();
    // 20 / 15 is 1 pixel in integer division. The + 1 allows for QRect::bottom() being inclusive:
    // with bottom 1039 and outer height 150, the top is 1039 - 1 - 150 + 1 = 889.
    QRect at(QPoint(work.left() + (work.width() - outer.width()) / 2,
                    work.bottom() - 20 / 15 - outer.height() + 1),
             outer);
    // ... and above the main window's status bar, which it would hide.
    if (auto* window = qobject_cast<QMainWindow*>(main)) {
        const QStatusBar* bar = window->findChild<QStatusBar*>();
        if (bar && bar->isVisible()) {
            const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            // The window's bottom edge sits one pixel above the status bar, so the two no longer
            // overlap.
            if (at.intersects(barRect)) at.moveBottom(barRect.top() - 1);
        }
    }
    // A window taller than the space left is pinned to the top of the work area.
    at.moveTop(std::max(at.top(), work.top()));
    move(at.topLeft());
}

void frmEdit::Form_Load() {
    // place() comes first, before captions change; the title returns to the plain "Edit" a seat
    // click may have changed.
    place();
    setWindowTitle("Edit");
    const Words& w = s_.words();
    const auto ranks = RankCaptions(s_.language());
    for (Seat seat = 0; seat < 4; ++seat)
        players_[seat]->setText("&" + QString::fromStdString(w.seatNames[seat]));
    // card % 13 gives the rank column: card 27 shows ranks[1].
    for (int card = 0; card < 52; ++card) cards_[card]->setText(ranks[card % 13]);
    sync();
}

void frmEdit::sync() {
    const HandEditor& ed = s_.editor;
    // A card button is enabled exactly when the editor marks that card free.
    for (int card = 0; card < 52; ++card) cards_[card]->setEnabled(ed.cardFree[card]);
    for (Seat seat = 0; seat < 4; ++seat) {
        const bool chosen = seat == ed.editSeat;
        QPushButton* b = players_[seat];
        // The chosen seat is drawn bold on red and the other three normal on grey, all at 8
        // points.
        b->setFont(SizedFont(font(), 8, chosen));
        b->setStyleSheet(
            QString("QPushButton { background-color: %1; }").arg(chosen ? "#ff0000" : "#c0c0c0"));
    }
}

void frmEdit::closeEvent(QCloseEvent* e) {
    // No close box: Exit and the 52nd card end the edit.
    e->ignore();
}

}  // namespace quorv
