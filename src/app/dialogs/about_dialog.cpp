/*
 * Builds the fixed-size About window: a painted fan of four cards on the left, and on the right
 * the program title in bold, a subtitle, a wrapped description and an OK button that accepts the
 * dialog. The title label and the button stay reachable through productLine and okButton.
 */
#include "app/dialogs/about_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "app/dialogs/dialog_boxes.h"
#include "app/dialogs/dialog_frame.h"
#include "flow/startup.h"

namespace quorv {

namespace {

// The picture on the left: a fan of four aces of our own drawing.
QPixmap AboutPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(QColor(0x28, 0x17, 0x00));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const char* suits[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    const QColor colors[4] = {Qt::black, QColor(200, 0, 0), QColor(200, 0, 0), Qt::black};
    QFont f("DejaVu Sans");
    // The suit glyph is a fifth of the picture's width high, so it scales with whatever size the
    // caller passes.
    f.setPixelSize(size.width() / 5);
    p.setFont(f);
    for (int i = 0; i < 4; ++i) {
        // Each card turns about a pivot at the horizontal middle and 80% of the height, by -30,
        // -10, 10 and 30 degrees; save and restore reset the transform each time, so the turns do
        // not add up.
        p.save();
        p.translate(size.width() / 2, size.height() * 0.8);
        p.rotate(-30 + 20 * i);
        // The card runs from 55% to 5% of the height above the pivot and is centred on it
        // horizontally, so every card of the fan stays above the pivot point.
        QRectF card(-size.width() * 0.2, -size.height() * 0.55, size.width() * 0.4,
                    size.height() * 0.5);
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 6, 6);
        p.setPen(colors[i]);
        p.drawText(card, Qt::AlignCenter, QString::fromUtf8(suits[i]));
        p.restore();
    }
    return pm;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    SetDialogBoxes(*this);
    setWindowTitle("About Quorvantile");
    // The twip sizes divided by 15, giving a window of 537 by 298 pixels.
    setFixedSize(8055 / 15, 4470 / 15);
    // Centres the window on the whole primary screen; with no primary screen it keeps its default
    // position.
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        QSize scr = sc->size();
        move((scr.width() - width()) / 2, (scr.height() - height()) / 2);
    }
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x28, 0x17, 0x00));
    pal.setColor(QPalette::WindowText, QColor(0, 255, 0));
    setPalette(pal);

    auto* picture = new QLabel(this);
    picture->setGeometry(TwipsRect(0, 0, 3615, 4455));
    // The geometry must be set before this line because the pixmap is painted to the label's
    // resulting size.
    picture->setPixmap(AboutPicture(picture->size()));

    label2_ = new QLabel(QString::fromStdString(ProgramTitle()), this);
    label2_->setGeometry(TwipsRect(3960, 240, 3495, 375));
    label2_->setAlignment(Qt::AlignCenter);
    QFont big = label2_->font();
    big.setBold(true);
    label2_->setFont(big);

    auto* label1 = new QLabel("A contract bridge program", this);
    label1->setGeometry(TwipsRect(3960, 600, 3495, 375));
    label1->setAlignment(Qt::AlignCenter);

    auto* label3 = new QLabel(
        "Bidding, play, scoring and PBN files for one human player and three computer "
        "players.\n\nCard pictures, sounds and music are the program's own.\n\n"
        "Built with Qt 6.",
        this);
    label3->setGeometry(TwipsRect(3840, 1200, 3855, 2535));
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(TwipsRect(5280, 3960, 1452, 372));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quorv
