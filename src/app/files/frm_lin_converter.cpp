/*
 * Builds the LIN converter dialog from fixed layout tables given in twips, and acts as the
 * LinConverterUi through which conv_ reads and fills the boxes and checks, sets captions, asks
 * questions and reports. Each button hands its click to the matching conv_ handler. While a run
 * waits for Convert, waitForConvert spins a nested event loop that convert and exit quit through
 * wait_. Exit during a run only sets exiting_ and frees the waiting run; load then closes the
 * dialog once the run returns. Otherwise closeEvent refuses every close that exit did not start.
 */
#include "app/files/frm_lin_converter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/dialogs/dialog_boxes.h"
#include "model/version.h"

namespace quorv {

namespace {

// Turns twips into pixels at 15 twips a pixel by integer division, so remainders are dropped; e.g.
// a width of 7095 gives 473.
QRect Twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// One text box, placed in twips; its label sits 255 twips above `top`, and `readOnly` boxes only
// show what the converter writes.
struct BoxPlace {
    LinBox box;
    const char* label;
    int left, top, width;
    bool readOnly;
};

// Each box with its label just above it; all 375 twips high.
constexpr BoxPlace kBoxes[] = {
    {LinBox::LinPath, "LIN Path", 120, 360, 7095, true},
    {LinBox::LinFileName, "LIN File Name", 120, 1080, 1815, true},
    {LinBox::Header1, "Lin header field1", 2040, 1080, 2535, true},
    {LinBox::Header2, "Lin header field2", 4680, 1080, 2535, true},
    {LinBox::FileName, "PBN File Name", 120, 2040, 7095, true},
    {LinBox::Event, "Event", 3000, 2760, 4215, false},
    {LinBox::Site, "Site", 3000, 3480, 4215, false},
    {LinBox::Date, "Date (yyyy.mm.dd)", 3000, 4320, 2295, false},
    {LinBox::Round, "Round", 5400, 4320, 1815, false},
    {LinBox::Section, "Section", 120, 5040, 2775, false},
    {LinBox::Stage, "Stage", 120, 5760, 2775, false},
    {LinBox::HomeTeam, "HomeTeam", 3000, 5040, 4215, false},
    {LinBox::VisitTeam, "VisitTeam", 3000, 5760, 4215, false},
};

// One check box in twips; for the name checks the position is relative to the group box they are
// parented to.
struct CheckPlace {
    LinCheck check;
    const char* caption;
    int left, top;
};

// The checks inside the group box that pick the parts of the PBN file name; clicking any of them
// rebuilds the name.
constexpr CheckPlace kNameChecks[] = {
    {LinCheck::FileName, "lin file name", 240, 480},
    {LinCheck::Event, "event", 240, 840},
    {LinCheck::Stage, "stage/round", 240, 1200},
    {LinCheck::Teams, "teams", 240, 1560},
};

// The Keep checks sit on the dialog itself and have no click handler; the converter reads them
// through checked().
constexpr CheckPlace kKeepChecks[] = {
    {LinCheck::KeepEvent, "Keep", 6360, 2520}, {LinCheck::KeepSite, "Keep", 6360, 3240},
    {LinCheck::KeepDate, "Keep", 4440, 4080},  {LinCheck::KeepSection, "Keep", 2040, 4800},
    {LinCheck::KeepStage, "Keep", 2040, 5520},
};

}  // namespace

frmLinConverter::frmLinConverter(const std::string& linFolder, const std::string& linFileName,
                                 QWidget* parent)
    : QDialog(parent), conv_(*this) {
    SetDialogBoxes(*this);
    setWindowTitle("Lin converter");
    // 487 by 472 pixels, fixed so the twip layout stays valid.
    setFixedSize(7305 / 15, 7080 / 15);
    // Centred on the primary screen; with no screen the window stays where Qt puts it.
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        const QSize scr = sc->size();
        move((scr.width() - width()) / 2, (scr.height() - height()) / 2);
    }

    for (const BoxPlace& p : kBoxes) {
        auto* label = new QLabel(p.label, this);
        // The date's label ends where its Keep box starts.
        const int width = p.box == LinBox::Date ? 4440 - p.left : p.width;
        label->setGeometry(Twips(p.left, p.top - 255, width, 255));
        // Shrinks the font by 0.5 point steps until the label text fits its width, stopping once
        // the size is at or below 6 points.
        QFont f = label->font();
        while (QFontMetrics(f).horizontalAdvance(label->text()) > label->width() &&
               f.pointSizeF() > 6)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
        auto* edit = new QLineEdit(this);
        edit->setGeometry(Twips(p.left, p.top, p.width, 375));
        edit->setReadOnly(p.readOnly);
        // Indexed by the enum value, so box() and text() find the edit by its LinBox.
        boxes_[static_cast<int>(p.box)] = edit;
    }
    auto* frame = new QGroupBox("Include in the PBN FileName:", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(Twips(120, 2640, 2775, 2055));
    for (const CheckPlace& p : kNameChecks) {
        auto* c = new QCheckBox(p.caption, frame);
        c->setGeometry(Twips(p.left, p.top, 2400, 255));
        // Only the name checks are connected here; each click makes the converter recompute the
        // PBN file name box.
        connect(c, &QCheckBox::clicked, this, [this] { conv_.modify_file_name(); });
        checks_[static_cast<int>(p.check)] = c;
    }
    for (const CheckPlace& p : kKeepChecks) {
        auto* c = new QCheckBox(p.caption, this);
        c->setGeometry(Twips(p.left, p.top, 855, 255));
        checks_[static_cast<int>(p.check)] = c;
    }

    // All four buttons share one row at 6360 twips; autoDefault is off so Enter in a box does not
    // press one.
    auto button = [this](const char* caption, int left, void (frmLinConverter::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(Twips(left, 6360, 1695, 615));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    cmdLoad = button("Load", 120, &frmLinConverter::load);
    cmdConvert = button("Convert", 1920, &frmLinConverter::convert);
    cmdConvertAll = button("Convert all", 3720, &frmLinConverter::convertAll);
    cmdExit = button("Exit", 5520, &frmLinConverter::exit);
    // Hidden until the converter calls showRunButtons.
    cmdConvert->hide();
    cmdConvertAll->hide();

    // Runs last because the converter fills the boxes and checks back through this UI, so they
    // must all exist first.
    conv_.Form_Load(linFolder, linFileName);
}

frmLinConverter::~frmLinConverter() = default;

std::string frmLinConverter::text(LinBox b) const { return box(b)->text().toStdString(); }

void frmLinConverter::setText(LinBox b, const std::string& value) {
    box(b)->setText(QString::fromStdString(value));
}

bool frmLinConverter::checked(LinCheck c) const { return check(c)->isChecked(); }

void frmLinConverter::setChecked(LinCheck c, bool on) { check(c)->setChecked(on); }

void frmLinConverter::setCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void frmLinConverter::setConvertCaption(const std::string& caption) {
    cmdConvert->setText(QString::fromStdString(caption));
}

void frmLinConverter::showRunButtons() {
    cmdConvert->show();
    cmdConvertAll->show();
}

// Each call with true pushes a wait cursor and each call with false pops one, so calls must come
// in pairs.
void frmLinConverter::setRunning(bool running) {
    cmdLoad->setEnabled(!running);
    cmdConvertAll->setEnabled(!running);
    if (running)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The wait cursor is lifted while the user is expected to act, and put back before the run
// resumes.
void frmLinConverter::waitForConvert(const LinConverterState& state) {
    QApplication::restoreOverrideCursor();
    QEventLoop loop;
    wait_ = &loop;
    while (state.waitingForConvert && !state.stopRequested) loop.exec();
    wait_ = nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// askUser, when set, replaces the Yes/No message box.
bool frmLinConverter::ask(const std::string& question) {
    if (askUser) return askUser(question);
    return RunMessageBox(this, QMessageBox::Question, QString::fromStdString(ProductTitle()),
                         QString::fromStdString(question),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void frmLinConverter::report(const std::string& text) {
    if (showReport) {
        showReport(text);
        return;
    }
    RunMessageBox(this, QMessageBox::Information, QString::fromStdString(ProductTitle()),
                  QString::fromStdString(text));
}

// The Load run goes on inside this call; if Exit was pressed meanwhile, the dialog closes once the
// run returns.
void frmLinConverter::load() {
    conv_.cmdLoad_Click();
    if (exiting_) done(0);
}

void frmLinConverter::convert() {
    conv_.cmdConvert_Click();
    // Wakes a waiting run so waitForConvert checks the state its handler changed.
    if (wait_) wait_->quit();
}

void frmLinConverter::convertAll() { conv_.cmdConvertAll_Click(); }

void frmLinConverter::exit() {
    conv_.cmdExit_Click();
    if (conv_.running()) {
        // The waiting run gives up first; Load closes the dialog after it.
        exiting_ = true;
        if (wait_) wait_->quit();
        return;
    }
    // Lets closeEvent accept the close that done() starts.
    closing_ = true;
    done(0);
}

void frmLinConverter::closeEvent(QCloseEvent* e) {
    // A close from the title bar is ignored; only Exit sets closing_.
    if (closing_)
        e->accept();
    else
        e->ignore();
}

}  // namespace quorv
