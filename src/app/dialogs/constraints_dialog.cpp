/*
 * Builds the constrained-deal dialog. Four frames hold drop-down lists: a shape and a losers list
 * for each seat, a line list for each side, and a strong-side list and a points list. Two text
 * boxes next to the frames hold the loop limit and the moves per loop. Every list is filled from
 * the dealer_choices entry functions and starts on its first entry. OK collects every selection as
 * text, converts it with ConvertDealerChoices, shows the converted numbers and stores the result
 * in the game. Cancel leaves the game's constraints as they were.
 */
#include "app/dialogs/constraints_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/dialog_frame.h"
#include "flow/session.h"
#include "table/dealer_choices.h"

namespace quorv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A read-only drop-down list placed at r, showing the first of the given entries.
QComboBox* List(QWidget* parent, const std::vector<std::string>& entries, const QRect& r) {
    auto* c = new QComboBox(parent);
    for (const std::string& e : entries) c->addItem(Q(e));
    c->setEditable(false);
    c->setCurrentIndex(0);
    c->setGeometry(r);
    return c;
}

}  // namespace

frmDealer::frmDealer(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    SetUpFixedDialog(*this, 7560, 5505, true);
    // Needed so that the light-grey Window colour set below is actually painted behind the dialog.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    const Language lang = s.language();
    const DealerDialogTexts& t = DealerDialogTextsFor(lang);
    setWindowTitle(Q(t.window));
    // Captions in the order of the rectangles below: the top, the middle, then the bottom left and
    // bottom right.
    const std::array<std::string, 4> frameCaptions{t.shapes, t.losers, t.lineDistributions,
                                                   t.strength};
    const QRect frameRects[4] = {TwipsRect(120, 120, 5775, 1695), TwipsRect(120, 1920, 5775, 1695),
                                 TwipsRect(120, 3720, 2775, 1695),
                                 TwipsRect(3120, 3720, 2775, 1695)};
    // Frame1 shapes, Frame4 losers, Frame2 lines, Frame3 strength.
    const int frameNumber[4] = {0, 3, 1, 2};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QGroupBox(Q(frameCaptions[i]), this);
        box->setGeometry(frameRects[i]);
        frames_[frameNumber[i]] = box;
    }
    // Four columns 1440 twips apart, one per seat.
    const int lefts[4] = {120, 1560, 3000, 4440};
    const auto shapes = ShapeEntries(lang);
    const auto losers = LosersEntries();
    for (int seat = 0; seat < 4; ++seat) {
        // label1_ 0..3 sit in the shapes frame and 4..7 in the losers frame; both rows show the
        // same seat names.
        label1_[seat] = new QLabel(Q(t.seats[seat]), frames_[0]);
        label1_[seat]->setGeometry(TwipsRect(lefts[seat], 360, 1215, 255));
        combo1_[seat] = List(frames_[0], shapes, TwipsRect(lefts[seat], 600, 1215, 315));
        label1_[4 + seat] = new QLabel(Q(t.seats[seat]), frames_[3]);
        label1_[4 + seat]->setGeometry(TwipsRect(lefts[seat], 360, 1215, 255));
        combo5_[seat] = List(frames_[3], losers, TwipsRect(lefts[seat], 600, 1215, 315));
    }
    const auto lines = LineEntries();
    for (int side = 0; side < 2; ++side) {
        const int left = side == 0 ? 120 : 1440;
        label2_[side] = new QLabel(Q(t.sides[side]), frames_[1]);
        label2_[side]->setGeometry(TwipsRect(left, 360, 1215, 255));
        combo2_[side] = List(frames_[1], lines, TwipsRect(left, 600, 1215, 315));
    }
    label3_ = new QLabel(Q(t.bestLine), frames_[2]);
    label3_->setGeometry(TwipsRect(120, 360, 1215, 255));
    combo3_ = List(frames_[2], BestLineEntries(), TwipsRect(120, 600, 1215, 315));
    label4_ = new QLabel(Q(t.points), frames_[2]);
    label4_->setGeometry(TwipsRect(1440, 360, 1215, 255));
    combo4_ = List(frames_[2], PointsEntries(lang), TwipsRect(1440, 600, 1215, 315));

    label6_ = new QLabel(Q(t.maxLoops), this);
    label6_->setGeometry(TwipsRect(6000, 600, 1455, 495));
    label6_->setWordWrap(true);
    // Defaults of 200 loops and 50 moves. The typed text is only read and converted on OK.
    text2_ = new QLineEdit("200", this);
    text2_->setGeometry(TwipsRect(6000, 1080, 1335, 375));
    label5_ = new QLabel(Q(t.moves), this);
    label5_->setGeometry(TwipsRect(6000, 2400, 1575, 495));
    label5_->setWordWrap(true);
    text5_ = new QLineEdit("50", this);
    text5_->setGeometry(TwipsRect(6000, 2880, 1335, 375));

    // Help stands first, at the top: the tab order runs Help, Cancel, OK.
    DialogButtons& b = buttons_;
    b.help = new QPushButton(Q(t.help), this);
    b.help->setGeometry(TwipsRect(6000, 3720, 1335, 495));
    b.cancel = new QPushButton(Q(t.cancel), this);
    b.cancel->setGeometry(TwipsRect(6000, 4320, 1335, 495));
    b.ok = new QPushButton(Q(t.ok), this);
    b.ok->setGeometry(TwipsRect(6000, 4920, 1335, 495));
    // Enter presses OK.
    b.ok->setDefault(true);
    ConnectDialogButtons(*this, b);
}

void frmDealer::cmdOK_Click() {
    DealerChoices c;
    for (int seat = 0; seat < 4; ++seat) {
        // The lists pass on their shown text, not their indexes.
        c.shapes[seat] = combo1_[seat]->currentText().toStdString();
        c.losers[seat] = combo5_[seat]->currentText().toStdString();
    }
    for (int side = 0; side < 2; ++side) c.lines[side] = combo2_[side]->currentText().toStdString();
    c.bestLine = combo3_->currentText().toStdString();
    c.points = combo4_->currentText().toStdString();
    c.maxLoopsText = text2_->text().toStdString();
    c.movesText = text5_->text().toStdString();
    // The conversion receives the session's random generator along with the texts.
    const ConvertedChoices k = ConvertDealerChoices(c, s_.rng);
    // The boxes are rewritten with the numbers actually stored, whatever was typed in them.
    text2_->setText(QString::number(k.constraints.maxLoops));
    text5_->setText(QString::number(k.constraints.movesPerLoop));
    // Both results are stored before the dialog closes.
    s_.game.constraints = k.constraints;
    s_.game.noConstraints = k.noConstraints;
    accept();
}

// Cancel keeps the constraints in force as they are.
void frmDealer::cmdCancel_Click() { reject(); }

// The help key depends on the language in force.
void frmDealer::cmdHelp_Click() { ShowDialogHelp(s_, DealerHelpKey(s_.language())); }

}  // namespace quorv
