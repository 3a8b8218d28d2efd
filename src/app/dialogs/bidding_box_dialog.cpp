/*
 * Builds the bidding box and keeps it in step with the session. The constructor creates 35 bid
 * buttons and five command buttons, and each click hands the session to a flow function. Form_Load
 * sets the captions, the fixed size, the remembered place and the bid pictures, lays the bids out
 * in a five-column grid over the left five sevenths of the box with the commands in a column over
 * the right two sevenths, and leaves the box hidden. sync mirrors the session's BiddingBoxModel on
 * each call, and Form_Unload stores the box's place in the settings.
 */
#include "app/dialogs/bidding_box_dialog.h"

#include <QCloseEvent>
#include <QPushButton>

#include "app/dialogs/dialog_boxes.h"
#include "app/table/screen_place.h"
#include "app/table/side_windows_qt.h"
#include "flow/bidding_box.h"
#include "flow/session.h"
#include "table/side_windows.h"

namespace quorv {

namespace {
// The fixed size of the box in twips, turned into pixels in Form_Load, where the grid divides it
// into sevenths.
constexpr int kBoxWidth = 3700, kBoxHeight = 3000;  // twips
}  // namespace

frmHumanBid::frmHumanBid(Session& s, QWidget* parent)
    // A tool window of the main window: above the table, under the program's dialogs.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      s_(s) {
    setObjectName("frmHumanBid");
    // The window's own type is Tool, so SetDialogBoxes keeps it a tool window when it rewrites the
    // flags.
    SetDialogBoxes(*this);
    // Non-modal, so the rest of the program keeps taking input while the box is up.
    setModal(false);
    // Each button captures its own index k by value, and PressBidButton receives that index rather
    // than a bid.
    for (int k = 0; k < kBidButtons; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("cmd3DBid%1").arg(k));
        // Without this, a focused button in a QDialog would become the default and be pressed by
        // Enter.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, k] { PressBidButton(s_, k); });
        bids_[k] = b;
    }
    // Makes a named command button whose click passes the session to the given flow function; the
    // function pointer is captured by value.
    auto command = [this](const char* name, void (*press)(Session&)) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, press] { press(s_); });
        return b;
    };
    hint_ = command("cmdHint", PressBidHint);
    double_ = command("cmdDouble", PressDouble);
    redouble_ = command("cmdReDouble", PressRedouble);
    pass_ = command("cmdPass", PressPass);
    allPass_ = command("cmdAllpass", PressAllPass);
}

void frmHumanBid::Form_Load() {
    const BiddingBoxCaptions c = BiddingBoxButtonCaptions(s_.language(), false);
    // The title ends with the name of the seat to call, for example "<window> - <seat name>".
    setWindowTitle(
        QString::fromStdString(c.window + " - " + s_.words().seatNames[s_.game.currentSeat]));
    hint_->setText(QString::fromStdString(c.hint));
    double_->setText(QString::fromStdString(c.doubleCall));
    redouble_->setText(QString::fromStdString(c.redouble));
    pass_->setText(QString::fromStdString(c.pass));
    allPass_->setText(QString::fromStdString(c.allPass));

    setFixedSize(TwipsToPixels(kBoxWidth), TwipsToPixels(kBoxHeight));
    // The remembered top-left, kept in twips, is first adjusted by FitOnScreen and then used as
    // the frame's corner, the same corner Form_Unload reads back with FrameTopLeft.
    PlaceFrameAt(this, FitOnScreen(this, QPoint(TwipsToPixels(s_.settings.biddingBox.left),
                                                TwipsToPixels(s_.settings.biddingBox.top))));

    // A seventh of each side: bids fill columns 0 to 4 and rows 0 to 6, and the commands fill
    // columns 5 and 6.
    const float w = static_cast<float>(width()) / 7;
    const float h = static_cast<float>(height()) / 7;
    // Truncates. Each geometry is px(end) - px(start), so neighbouring buttons meet exactly. With
    // w = 37.3, button 0 spans 0 to 37 and button 1 spans 37 to 74.
    auto px = [](float v) { return static_cast<int>(v); };
    // The strip is loaded again at each Form_Load.
    strip_.load(s_.paths.programDir);
    for (int k = 0; k < kBidButtons; ++k) {
        QPushButton* b = bids_[k];
        const Call bid = BidOfButton(k);
        const QPixmap picture = strip_.cell(bid);
        // A null picture means the strip gave no cell for this bid.
        if (picture.isNull()) {
            // Without the strip the button says its bid in words.
            b->setText(QString::number(bid.bidLevel()) +
                       (bid.strain == StrainNotrump
                            ? QString("NT")
                            : QString::fromUtf8(SuitSymbol(SuitOfStrain(bid.strain)))));
        } else {
            // Clears any text so that only the picture shows.
            b->setText(QString());
            b->setIcon(picture);
            b->setIconSize(picture.size());
        }
        // Column and row of bid k: k = 12 gives column 2, row 2, and k = 34 gives column 4, row 6,
        // the last cell.
        const int i = k % 5, j = k / 5;
        b->setGeometry(px(w * i), px(h * j), px(w * (i + 1)) - px(w * i),
                       px(h * (j + 1)) - px(h * j));
        // No padding, so the picture can fill the button.
        b->setStyleSheet("QPushButton { padding: 0; }");
        b->setVisible(true);
    }
    // The five commands share the full height. With a height of 200, h is about 28.57 and each
    // step is 40.
    const float step = 7 * h / 5;
    QPushButton* commands[] = {hint_, double_, redouble_, pass_, allPass_};
    for (int n = 0; n < 5; ++n)
        commands[n]->setGeometry(px(5 * w), px(step * n), px(7 * w) - px(5 * w),
                                 px(step * (n + 1)) - px(step * n));
    // The box stays hidden until sync shows it.
    hide();
}

void frmHumanBid::Form_Unload() {
    // Stored back in twips, the unit Form_Load reads.
    const QPoint at = FrameTopLeft(this);
    s_.settings.biddingBox.top = PixelsToTwips(at.y());
    s_.settings.biddingBox.left = PixelsToTwips(at.x());
}

void frmHumanBid::sync() {
    const BiddingBoxModel& m = s_.biddingBox;
    // When the model is hidden, nothing else is updated.
    if (!m.visible) {
        if (isVisible()) hide();
        return;
    }
    setWindowTitle(QString::fromStdString(m.caption));
    for (int k = 0; k < kBidButtons; ++k) {
        // Hidden bids are disabled as well, so they can't be pressed.
        bids_[k]->setVisible(m.bidShown(k));
        bids_[k]->setEnabled(m.bidShown(k));
    }
    double_->setEnabled(m.doubleEnabled);
    redouble_->setEnabled(m.redoubleEnabled);
    allPass_->setEnabled(m.allPassEnabled);
    // Pass and Hint are enabled on every sync while the box shows.
    pass_->setEnabled(true);
    hint_->setEnabled(true);
    // Placement happens only when the box goes from hidden to shown, so later syncs never move a
    // box that is already showing.
    if (!isVisible()) {
        // Beside the player's hand and dummy, never over them.
        const QPoint now = FrameTopLeft(this);
        // ClearOf gives a corner clear of the area TableToKeepClear returns, and the frame moves
        // only if that corner differs.
        const QPoint at = ClearOf(this, now, TableToKeepClear(s_, parentWidget(), false, false));
        if (at != now) PlaceFrameAt(this, at);
        show();
        raise();
        // Focus starts on Hint, not on a bid button.
        hint_->setFocus();
    }
}

// Title-bar close and system close requests are ignored; only sync hides the box.
void frmHumanBid::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace quorv
