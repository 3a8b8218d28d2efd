/*
 * Non-modal dialog for editing the PBN tags of the current game and appending it to the session's
 * PBN file. The constructor lays out one labelled field per entry of Places() on a twip grid,
 * reached later by tag through find(). Form_Load must run before use: it takes the file name,
 * keeps a copy of the game and fills the fields from SaveDialogValues. OK copies every field into
 * a PbnSaveTags, stores it in the session's save tags, reports rejected entries, and only then
 * builds and appends the game text. The dialog closes only through finish, since closeEvent
 * ignores every other close.
 */
#include "app/files/frm_savepbn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/dialogs/dialog_boxes.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "model/helpers.h"
#include "model/version.h"
#include "model/words.h"

namespace quorv {

namespace {

// `tag` is both the label and the lookup key; `value` points at the PbnSaveTags member the field
// reads and writes, so fields are filled and collected in one loop; a non-empty `items` makes the
// field a combo box.
struct Place {
    const char* tag;
    const char* control;
    std::string PbnSaveTags::*value;
    int row, column;                 // 1-based, as the grid reads
    std::vector<const char*> items;  // a combo box's list
};

// Built once, on the first call, and shared by every dialog.
const std::vector<Place>& Places() {
    static const std::vector<Place> kPlaces{
        {"Event", "txtEvent", &PbnSaveTags::saveTagEvent, 1, 1, {}},
        {"Site", "txtSite", &PbnSaveTags::saveTagSite, 1, 2, {}},
        {"Date", "txtDate", &PbnSaveTags::saveTagDate, 1, 3, {}},
        {"Competition", "txtCompetition", &PbnSaveTags::saveTagCompetition, 1, 4, {}},
        {"Section", "txtSection", &PbnSaveTags::saveTagSection, 2, 3, {}},
        {"Stage", "txtStage", &PbnSaveTags::saveTagStage, 2, 4, {}},
        {"Round", "txtRound", &PbnSaveTags::saveTagRound, 3, 1, {}},
        {"Board", "txtBoard", &PbnSaveTags::saveTagBoard, 3, 2, {}},
        {"Table", "txtTable", &PbnSaveTags::saveTagTable, 3, 3, {}},
        {"Room", "cmbRoom", &PbnSaveTags::saveTagRoom, 3, 4, {"Open", "Closed"}},
        {"West", "txtWest", &PbnSaveTags::saveTagWest, 4, 1, {}},
        {"North", "txtNorth", &PbnSaveTags::saveTagNorth, 4, 2, {}},
        {"East", "txtEast", &PbnSaveTags::saveTagEast, 4, 3, {}},
        {"South", "txtSouth", &PbnSaveTags::saveTagSouth, 4, 4, {}},
        {"Dealer", "cmbDealer", &PbnSaveTags::saveTagDealer, 5, 1, {"N", "E", "S", "W"}},
        {"Vulnerable",
         "cmbVulnerable",
         &PbnSaveTags::saveTagVulnerable,
         5,
         2,
         {"None", "EW", "NS", "All"}},
        {"HomeTeam", "txtHomeTeam", &PbnSaveTags::saveTagHomeTeam, 5, 3, {}},
        {"VisitTeam", "txtVisitTeam", &PbnSaveTags::saveTagVisitTeam, 5, 4, {}},
        {"Declarer", "cmbDeclarer", &PbnSaveTags::saveTagDeclarer, 6, 3, {"N", "E", "S", "W"}},
        {"Contract", "txtContract", &PbnSaveTags::saveTagContract, 6, 4, {}},
        {"Result", "txtResult", &PbnSaveTags::saveTagResult, 7, 1, {}},
        {"Score", "txtScore", &PbnSaveTags::saveTagScore, 7, 2, {}},
        {"ScoreIMP", "txtScoreimp", &PbnSaveTags::saveTagScoreImp, 7, 3, {}},
    };
    return kPlaces;
}

// The grid in twips: four columns, eight rows of a label over its field.
constexpr int kLeft = 120, kColumn = 2520, kWidth = 2385;
// Row pitch 660 is a 240 label plus a 330 field plus a 90 gap; column pitch 2520 is a 2385 field
// plus a 135 gap.
constexpr int kTop = 120, kRow = 660, kLabel = 240, kField = 330;

// Sums in twips before dividing, so rounding happens once; column 3 gives (120 + 2 * 2520) / 15 =
// 344 pixels.
int ColumnLeft(int column) { return (kLeft + (column - 1) * kColumn) / 15; }
// Row 8 gives (120 + 7 * 660) / 15 = 316 pixels.
int RowTop(int row) { return (kTop + (row - 1) * kRow) / 15; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmSavepbn::frmSavepbn(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("frmSavepbn");
    SetDialogBoxes(*this);
    setModal(false);
    // 688 by 368 pixels: four columns and eight rows with a 120 twip margin on each side.
    setFixedSize((2 * kLeft + 4 * kColumn) / 15, (2 * kTop + 8 * kRow) / 15);
    for (const Place& p : Places()) {
        auto* label = new QLabel(p.tag, this);
        label->setGeometry(ColumnLeft(p.column), RowTop(p.row), kWidth / 15, kLabel / 15);
        const QRect box(ColumnLeft(p.column), RowTop(p.row) + kLabel / 15, kWidth / 15,
                        kField / 15);
        // Exactly one of text and combo is set below, and the accessors test text first.
        Field f{p.tag, p.value};
        if (p.items.empty()) {
            f.text = new QLineEdit(this);
            f.text->setObjectName(p.control);
            f.text->setGeometry(box);
        } else {
            f.combo = new QComboBox(this);
            f.combo->setObjectName(p.control);
            // The user may type a value not in the list, but typing does not add it to the list.
            f.combo->setEditable(true);
            f.combo->setInsertPolicy(QComboBox::NoInsert);
            for (const char* item : p.items) f.combo->addItem(item);
            f.combo->setGeometry(box);
        }
        // fields_ keeps the order of Places(), which is the order fields are filled and read.
        fields_.push_back(f);
    }
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("cmdOK");
    // OK and Cancel take the field slots of columns 3 and 4 on row 8, which no tag uses.
    ok_->setGeometry(ColumnLeft(3), RowTop(8) + kLabel / 15, kWidth / 15, 375 / 15);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cmdCancel");
    cancel_->setGeometry(ColumnLeft(4), RowTop(8) + kLabel / 15, kWidth / 15, 375 / 15);
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSavepbn::Form_Load() {
    // Taken from the session on each call, so a dialog opened again writes to the current file.
    file_ = s_.pbn.fileName;
    const std::string name = file_.string();
    setWindowTitle(
        Q(s_.language() == Language::Italian ? "Salva PBN: " + name : "Save PBN:" + name));
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        const QSize scr = sc->size();
        move((scr.width() - width()) / 2, (scr.height() - height()) / 2);
    }
    const PbnSaveTags values = SaveDialogValues(s_.game, s_.saveTags);
    // OK writes this copy, the game as it stood when the dialog was filled.
    game_ = s_.game;
    fileGame_ = game_.tags.fileGame.has_value();
    for (const Field& f : fields_) setFieldText(f.tag, values.*f.value);
}

// Linear search by tag; an unknown tag gives null, so field returns null, fieldText an empty
// string and setFieldText does nothing.
const frmSavepbn::Field* frmSavepbn::find(const std::string& tag) const {
    for (const Field& f : fields_)
        if (f.tag == tag) return &f;
    return nullptr;
}

QWidget* frmSavepbn::field(const std::string& tag) const {
    const Field* f = find(tag);
    if (!f) return nullptr;
    return f->text ? static_cast<QWidget*>(f->text) : f->combo;
}

std::string frmSavepbn::fieldText(const std::string& tag) const {
    const Field* f = find(tag);
    if (!f) return {};
    return (f->text ? f->text->text() : f->combo->currentText()).toStdString();
}

void frmSavepbn::setFieldText(const std::string& tag, const std::string& text) {
    const Field* f = find(tag);
    if (!f) return;
    if (f->text)
        f->text->setText(Q(text));
    else
        f->combo->setEditText(Q(text));
}

void frmSavepbn::cmdOK_Click() {
    PbnSaveTags entered;
    // Each field's text goes into the same PbnSaveTags member it was filled from.
    for (const Field& f : fields_) entered.*f.value = fieldText(f.tag);
    // Kept so KeepProgramIdentity can put back the program's own names.
    const PbnSaveTags before = s_.saveTags;
    const std::vector<std::string> failed = StoreSaveTags(entered, s_.saveTags);
    // Taken before KeepProgramIdentity, so the written game carries the entered names even when
    // the stored tags get the program's back.
    const PbnSaveTags toWrite = s_.saveTags;
    // A file's game is written under its own names; they are not the program's.
    if (fileGame_) KeepProgramIdentity(s_.saveTags, before);
    for (const std::string& m : failed) s_.ui().message(m, ProductTitle());
    // On any rejected entry every message is shown, nothing is written and the dialog stays open.
    if (!failed.empty()) return;

    const SavedGameText game = PbnSavedGameText(game_, toWrite);
    // An incomplete deal is reported and the dialog closes without writing.
    if (game.incompleteDeal) {
        const SaveTexts& texts = SaveTextsFor(s_.language());
        s_.ui().message(texts.incompleteDeal, texts.title);
        finish();
        return;
    }
    // A missing deal only warns; the game is still written.
    if (game.noDeal) s_.ui().message("no deal", "Save PBN");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FileRefusal refused;
    const Status written = AppendPbnGame(file_, game.text, &refused);
    QApplication::restoreOverrideCursor();
    // A failed write leaves the dialog open so the user can try again.
    if (!written.ok()) {
        // What stands at the name, else why the write failed, after its name.
        s_.ui().message(CannotWriteText(s_.language(), file_.string(),
                                        refused.any() ? refused : RefusalOf(written)),
                        ProductTitle());
        return;
    }
    setWindowTitle("Game saved");
    // No second save from the same dialog during the pause.
    ok_->setEnabled(false);
    cancel_->setEnabled(false);
    // The dialog stays on screen for one second under the title "Game saved", then closes.
    Delay(s_, 1.0);
    finish();
}

void frmSavepbn::cmdCancel_Click() { finish(); }

void frmSavepbn::finish() {
    // Set first so closeEvent accepts the close it triggers.
    closing_ = true;
    close();
}

void frmSavepbn::closeEvent(QCloseEvent* e) {
    // A title-bar close is ignored; only OK and Cancel close the dialog, through finish.
    if (closing_)
        e->accept();
    else
        e->ignore();
}

}  // namespace quorv
