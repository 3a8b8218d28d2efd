/*
 * Lets the user pick one of nine card-back designs shown as clickable pictures. The constructor
 * lays out five pictures in a top row and four in a bottom row set one place in, and it stores
 * each picture under its design number. Each click goes to Image5_Click, which moves a box frame
 * to that picture and writes its number into the caller's selection. cmdOK_Click applies a
 * changed, in-range selection to the table, saves, closes, and resets the help key that the
 * constructor set.
 */
#include "app/dialogs/card_back_dialog.h"

#include <QMouseEvent>
#include <QPushButton>

#include "app/dialogs/dialog_frame.h"
#include "app/table/card_pictures.h"
#include "flow/session.h"
#include "model/words.h"
#include "table/table_controls.h"

namespace quorv {

namespace {

// A picture that reports a left click.
class Picture : public QLabel {
  public:
    Picture(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Only a left click reports, and only if a callback was given.
        if (e->button() == Qt::LeftButton && onClick_) onClick_();
    }

  private:
    std::function<void()> onClick_;
};

struct Texts {
    const char* window;
    const char* label;
};

const Texts& TextsFor(Language lang) {
    static const Texts it{"Scegli il mazzo di carte", "Mazzo"};
    static const Texts fr{"Choisir le jeu de cartes", "Jeu"};
    static const Texts en{"Set deck", "Deck"};
    // InLanguage chooses among the Italian, French and English texts.
    return InLanguage(lang, it, fr, en);
}

constexpr int kWidth = 6150, kHeight = 4200;
// kStep is the picture width plus a 120-twip gap.
constexpr int kPictureWidth = 1065, kPictureHeight = 1350, kStep = 1185;

}  // namespace

frmOptions::frmOptions(Session& s, int& selection, std::function<void()> save, QWidget* parent)
    : QDialog(parent), s_(s), selection_(selection), save_(std::move(save)) {
    setObjectName("frmOptions");
    SetUpFixedDialog(*this, kWidth, kHeight, true);
    s_.game.helpKey = "OPTIONS";

    const Texts t = TextsFor(s.language());
    setWindowTitle(Utf8(t.window));
    label_ = new QLabel(Utf8(t.label), this);
    label_->setObjectName("Label2");
    label_->setGeometry(TwipsRect(120, 120, 2400, 255));

    // Top row 8, 0, 2, 1, 3; the bottom row one place in: 7, 6, 5, 4.
    constexpr int kTopRow[5] = {8, 0, 2, 1, 3};
    constexpr int kBottomRow[4] = {7, 6, 5, 4};
    CardPictures backs(s.paths.programDir / "cards");
    // images_ is indexed by design number, not by place on screen, so images_[8] is the first
    // picture of the top row.
    auto place = [&](int design, int column, int top) {
        auto* p = new Picture(this, [this, design] { Image5_Click(design); });
        p->setObjectName(QString("Image5_%1").arg(design));
        p->setGeometry(TwipsRect(120 + kStep * column, top, kPictureWidth, kPictureHeight));
        p->setPixmap(backs.back(design));
        p->setScaledContents(true);
        p->setLineWidth(1);
        p->setFrameStyle(QFrame::NoFrame);
        p->setVisible(true);
        p->setEnabled(true);
        images_[design] = p;
    };
    for (int c = 0; c < 5; ++c) place(kTopRow[c], c, 480);
    // The bottom row starts one column in, at top 480 + 1350 + 120 = 1950 twips.
    for (int c = 0; c < 4; ++c) place(kBottomRow[c], c + 1, 480 + kPictureHeight + 120);

    ok_ = new QPushButton("OK", this);
    // Centred: (6150 - 1215) / 2 = 2467 twips from the left.
    ok_->setGeometry(TwipsRect((kWidth - 1215) / 2, 3480, 1215, 435));
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

bool frmOptions::bordered(int i) const { return images_[i]->frameShape() != QFrame::NoFrame; }

void frmOptions::Image5_Click(int index) {
    // Indexes outside 0..8 change nothing.
    if (index < 0 || index > 8) return;
    // A selection outside 0..8 has no picture whose frame could be removed.
    if (selection_ >= 0 && selection_ <= 8) images_[selection_]->setFrameStyle(QFrame::NoFrame);
    selection_ = index;
    images_[index]->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void frmOptions::cmdOK_Click() {
    // The table changes only for a new, valid design. The save below runs either way.
    if (selection_ != s_.settings.cardBack && selection_ >= 0 && selection_ <= 8) {
        s_.settings.cardBack = selection_;
        SetCardBack(s_.table, selection_);
        s_.view->tableChanged();
    }
    if (save_) save_();
    accept();
    // Set after accept, which undoes the constructor's "OPTIONS" key.
    s_.game.helpKey = "Main window";
}

}  // namespace quorv
