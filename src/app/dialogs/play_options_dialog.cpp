/*
 * The play options dialog. It has four team columns (We/They of tables A and B); each has a
 * bidding system, who plays and who bids (Quorvantile or GIB, with GIB's seconds), and two carding
 * flags. It also holds the game type and the pairs scoring method. build lays the widgets out
 * once, fill loads them from the settings, and showForGameType hides what the chosen type does not
 * use. cmdOK_Click checks GIB's time, writes every control back, resets scores when the mode or
 * method changes, then saves and closes.
 */
#include "app/dialogs/play_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/dialogs/dialog_frame.h"
#include "flow/score_flow.h"
#include "flow/session.h"
#include "model/numbers.h"
#include "model/version.h"
#include "model/words.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

struct Texts {
    const char* window;
    std::array<const char*, 4> headings;
    const char* game;
    const char* play;
    const char* bidding;
    const char* teams;
    const char* scoring;
    const char* defence;
    const char* carding;
    const char* systems;
    const char* attitude;
    const char* suitPreference;
    const char* rubber;
    const char* duplicate;
    const char* pairs;
    const char* cancel;
    const char* help;
    const char* gibTime;  // the label of the seconds
    const char* timeRefused1;
    const char* timeRefused2;
};

const Texts& TextsFor(Language lang) {
    static const Texts en{"Options",
                          {"We/A", "They/A", "We/B", "They/B"},
                          "&Rubber",
                          "&Play",
                          "&Bidding",
                          "&Teams",
                          "&Scoring",
                          "&Defensive play",
                          "&Carding",
                          "&Systems",
                          "&High: encouraging",
                          "S&uit Preference",
                          "Ru&bber",
                          "Dup&licate",
                          "P&airs",
                          "Cancel",
                          "Help",
                          "GIB time",
                          "GIB time",
                          "must be greater than 0"};
    static const Texts it{"Opzioni di gioco",
                          {"Noi/A", "Loro/A", "Noi/B", "Loro/B"},
                          "&Partita",
                          "&Gioco",
                          "&Licita",
                          "S&quadre",
                          "P&unteggio",
                          "Gio&co difensivo",
                          "&Scarto",
                          "S&istemi",
                          "&Alta: chiama",
                          "P&referenziale",
                          "Partita &libera",
                          "&Duplicato",
                          "&Torneo a coppie",
                          "Annulla",
                          "Aiuto",
                          "GIB time",
                          "Il tempo per GIB",
                          "deve essere maggiore di 0"};
    static const Texts fr{"Options de jeu",
                          {"Nous/A", "Eux/A", "Nous/B", "Eux/B"},
                          "&Partie",
                          "&Jeu",
                          "&Enchères",
                          "E&quipes",
                          "P&oints",
                          "Jeu en &défense",
                          "&Signalisation",
                          "S&ystèmes",
                          "&Haute: invite",
                          "P&référentiel",
                          "&Partie libre",
                          "Partie &bis",
                          "&Tour.par paires",
                          "Annuler",
                          "Aide",
                          "GIB time",
                          "Le temps de GIB",
                          "doit être plus grande que 0"};
    return InLanguage(lang, it, fr, en);
}

// The column groups stand side by side right of the row labels.
constexpr int kColumnLeft = 840, kColumnPitch = 2040, kColumnWidth = 1920;
// 11760 x 5940 twips is 784 x 396 pixels.
constexpr int kWidth = 11760, kHeight = 5940;

// Column k's left edge in twips; ColumnLeft(4) = 840 + 8160 = 9000 also serves as the width of
// both big frames.
int ColumnLeft(int k) { return kColumnLeft + kColumnPitch * k; }

}  // namespace

int GibSecondsFromText(const std::string& text) {
    // Text is clamped to 0..600 and rounded half to even: "2.5" gives 2, "3.5" gives 4, "-5" gives
    // 0 and "900" gives 600.
    const double v = std::clamp(Val(text), 0.0, 600.0);
    return static_cast<int>(RoundHalfEven(v));
}

frmOptions3::frmOptions3(Session& s, std::function<void()> save,
                         std::function<void()> closeScoreWindow, QWidget* parent)
    : QDialog(parent),
      s_(s),
      save_(std::move(save)),
      closeScoreWindow_(std::move(closeScoreWindow)) {
    setObjectName("frmOptions3");
    // Unlike the other option dialogs, this one keeps the normal, non-bold font.
    SetUpFixedDialog(*this, kWidth, kHeight, false);
    build();
    fill();
}

void frmOptions3::build() {
    const Texts& t = TextsFor(s_.language());
    setWindowTitle(Utf8(t.window));

    teams_ = new QGroupBox(Utf8(t.teams), this);
    teams_->setGeometry(TwipsRect(120, 0, ColumnLeft(4), 4320));
    // Headings 0..3 sit in the teams frame and 4..7 in the defence frame; i % 4 picks the column
    // and its text.
    auto heading = [&](QWidget* parent, int i, int top) {
        auto* l = new QLabel(Utf8(t.headings[i % 4]), parent);
        l->setObjectName(QString("Label6_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(TwipsRect(ColumnLeft(i % 4), top, kColumnWidth, 255));
        headings_[i] = l;
    };
    auto group = [&](QWidget* parent, int k, int top, int height, const char* caption) {
        // Only column 0's group boxes carry a caption; the others are blank boxes.
        auto* g = new QGroupBox(k == 0 ? Utf8(caption) : QString(), parent);
        g->setGeometry(TwipsRect(ColumnLeft(k), top, kColumnWidth, height));
        return g;
    };
    auto option = [](QWidget* parent, const QString& caption, int top) {
        auto* o = new QRadioButton(caption, parent);
        o->setGeometry(TwipsRect(120, top, kColumnWidth - 180, 255));
        return o;
    };

    // Rows "1", "2", "3", "random" show the systems 2, 1, 0 and 3.
    const char* rows[4] = {"1", "2", "3", "random"};
    // Row r shows system kSystemOfRow[r], and the button is stored at 4 * column + system. Column
    // 1, row "1" is systems_[6].
    constexpr int kSystemOfRow[4] = {2, 1, 0, 3};
    for (int r = 0; r < 4; ++r) {
        rowLabels_[r] = new QLabel(rows[r], teams_);
        rowLabels_[r]->setObjectName(QString("Label7_%1").arg(r));
        // Row labels start at 480 + 270, level with the option rows, which sit at 270 + 285 * r
        // inside groups that start at 480.
        rowLabels_[r]->setGeometry(TwipsRect(120, 480 + 270 + 285 * r, 690, 255));
    }
    for (int k = 0; k < 4; ++k) {
        heading(teams_, k, 240);
        systemsGroups_[k] = group(teams_, k, 480, 1500, t.systems);
        for (int r = 0; r < 4; ++r) {
            const int sys = kSystemOfRow[r];
            // Each column's systems group is the parent of its buttons, so the four columns'
            // choices exclude only within a column.
            auto* o = option(systemsGroups_[k], QString(), 270 + 285 * r);
            o->setObjectName(QString("Option39_%1").arg(4 * k + sys));
            systems_[4 * k + sys] = o;
        }
        // Play and bidding each get their own group box, so the two GIB choices of a column are
        // independent. own_ and gib_ hold play at 0..3 and bidding at 4..7.
        playGroups_[k] = group(teams_, k, 2040, 1200, t.play);
        own_[k] = option(playGroups_[k], "Quorvantile", 270);
        gib_[k] = option(playGroups_[k], "GIB", 555);
        // Free text, parsed only when OK is clicked.
        seconds_[k] = new QLineEdit(playGroups_[k]);
        seconds_[k]->setObjectName(QString("Text1_%1").arg(k));
        seconds_[k]->setGeometry(TwipsRect(120, 840, 900, 285));
        biddingGroups_[k] = group(teams_, k, 3300, 900, t.bidding);
        own_[k + 4] = option(biddingGroups_[k], "Quorvantile", 270);
        gib_[k + 4] = option(biddingGroups_[k], "GIB", 555);
    }
    gibTimeLabel_ = new QLabel(Utf8(t.gibTime), teams_);
    gibTimeLabel_->setObjectName("Label5");
    gibTimeLabel_->setWordWrap(true);
    // Sits left of the columns, at 2820 twips, beside the seconds boxes (2040 + 840 = 2880).
    gibTimeLabel_->setGeometry(TwipsRect(60, 2040 + 780, 750, 480));

    defence_ = new QGroupBox(Utf8(t.defence), this);
    defence_->setGeometry(TwipsRect(120, 4380, ColumnLeft(4), 1440));
    for (int k = 0; k < 4; ++k) {
        heading(defence_, k + 4, 240);
        cardingGroups_[k] = group(defence_, k, 480, 900, t.carding);
        attitude_[k] = new QCheckBox(k == 0 ? Utf8(t.attitude) : QString(), cardingGroups_[k]);
        attitude_[k]->setGeometry(TwipsRect(60, 270, kColumnWidth - 90, 255));
        suitPreference_[k] =
            new QCheckBox(k == 0 ? Utf8(t.suitPreference) : QString(), cardingGroups_[k]);
        suitPreference_[k]->setGeometry(TwipsRect(60, 555, kColumnWidth - 90, 255));
    }

    // right = 120 + 9000 + 120 = 9240 twips, leaving gameWidth = 11760 - 9240 - 120 = 2400 for the
    // game frame.
    const int right = 120 + ColumnLeft(4) + 120;
    const int gameWidth = kWidth - right - 120;
    game_ = new QGroupBox(Utf8(t.game), this);
    game_->setGeometry(TwipsRect(right, 0, gameWidth, 2880));
    rubber_ = new QRadioButton(Utf8(t.rubber), game_);
    duplicate_ = new QRadioButton(Utf8(t.duplicate), game_);
    pairs_ = new QRadioButton(Utf8(t.pairs), game_);
    QRadioButton* types[3] = {rubber_, duplicate_, pairs_};
    // The scoring buttons stand inside the game frame: each set gets its own
    // group, or the game type and the method would clear each other.
    auto* typeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        typeGroup->addButton(types[i]);
        types[i]->setGeometry(TwipsRect(120, 300 + 315 * i, gameWidth - 240, 255));
        // Fires only on user clicks, not on setChecked, so fill calls showForGameType itself.
        connect(types[i], &QRadioButton::clicked, this, [this] { showForGameType(); });
    }
    scoringFrame_ = new QGroupBox(Utf8(t.scoring), game_);
    scoringFrame_->setGeometry(TwipsRect(120, 1320, gameWidth - 240, 1440));
    const char* methods[3] = {"IMPs", "MPs: +1/+0.5/+0", "MPs: +2/+1/+0"};
    auto* methodGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        scoring_[i] = new QRadioButton(methods[i], scoringFrame_);
        methodGroup->addButton(scoring_[i]);
        scoring_[i]->setGeometry(TwipsRect(120, 300 + 345 * i, gameWidth - 480, 255));
    }

    buttons_ = AddDialogButtons(*this, "OK", Utf8(t.cancel), Utf8(t.help),
                                {right + 240, 3240, gameWidth - 480, 435, 0, 600});
}

void frmOptions3::fill() {
    const Settings& o = s_.settings;
    for (int k = 0; k < 4; ++k) {
        const TeamColumnOptions& c = o.columns[k];
        (c.playByGib ? gib_[k] : own_[k])->setChecked(true);
        (c.bidByGib ? gib_[k + 4] : own_[k + 4])->setChecked(true);
        seconds_[k]->setText(QString::number(c.gibSeconds));
        attitude_[k]->setChecked(c.attitudeCarding != 0);
        suitPreference_[k]->setChecked(c.suitPreferenceCarding != 0);
    }
    // When several mode flags are set, pairs wins over rubber, and duplicate is the fallback.
    if (o.mitchellMode)
        pairs_->setChecked(true);
    else if (o.rubberMode)
        rubber_->setChecked(true);
    else
        duplicate_->setChecked(true);
    // Required here because setChecked does not emit clicked.
    showForGameType();
    const int systems[4] = {o.systemWeA, o.systemTheyA, o.systemWeB, o.systemTheyB};
    for (int k = 0; k < 4; ++k)
        if (systems[k] >= 0 && systems[k] <= 3) systems_[4 * k + systems[k]]->setChecked(true);
    if (o.pairsScoring >= 0 && o.pairsScoring <= 2) scoring_[o.pairsScoring]->setChecked(true);
}

void frmOptions3::showForGameType() {
    // Only duplicate shows the B columns (2 and 3). Duplicate and pairs both show the scoring
    // frame.
    const bool bColumns = duplicate_->isChecked();
    const bool scoring = duplicate_->isChecked() || pairs_->isChecked();
    for (int k = 2; k < 4; ++k) {
        systemsGroups_[k]->setVisible(bColumns);
        playGroups_[k]->setVisible(bColumns);
        biddingGroups_[k]->setVisible(bColumns);
        cardingGroups_[k]->setVisible(bColumns);
        headings_[k]->setVisible(bColumns);
        headings_[k + 4]->setVisible(bColumns);
    }
    scoringFrame_->setVisible(scoring);
}

void frmOptions3::resetRunningScore() {
    // Zeroes the running score, shows "0" in the status bar's score panel and tells the view the
    // table changed.
    s_.score.runningScore = 0;
    SetStatus(s_.table, PanelScore, "0");
    s_.view->tableChanged();
}

void frmOptions3::cmdOK_Click() {
    Session& s = s_;
    Settings& o = s.settings;
    const Language lang = s.language();

    // GIB needs time to play: judged on the whole seconds that will be stored.
    std::array<int, 4> seconds{};
    // Every column is checked before any setting is written, so a refusal returns with the
    // settings untouched and the dialog still open. Only the play choice is tested: GIB bidding
    // with 0 seconds passes.
    for (int k = 0; k < 4; ++k) {
        seconds[k] = GibSecondsFromText(seconds_[k]->text().toStdString());
        if (gib_[k]->isChecked() && seconds[k] <= 0) {
            const Texts& t = TextsFor(lang);
            s.view->message(std::string("\n") + t.timeRefused1 + "\n" + t.timeRefused2,
                            ProductTitle());
            return;
        }
    }

    for (int k = 0; k < 4; ++k) {
        TeamColumnOptions& c = o.columns[k];
        c.attitudeCarding = attitude_[k]->isChecked() ? 1 : 0;
        c.suitPreferenceCarding = suitPreference_[k]->isChecked() ? 1 : 0;
        // Stored as "not own", so a column with neither button checked counts as GIB.
        c.playByGib = !own_[k]->isChecked();
        c.bidByGib = !own_[k + 4]->isChecked();
        c.gibSeconds = seconds[k];
    }
    int* systems[4] = {&o.systemWeA, &o.systemTheyA, &o.systemWeB, &o.systemTheyB};
    for (int k = 0; k < 4; ++k)
        *systems[k] = CheckedIndex(std::span(systems_).subspan(4 * k, 4), *systems[k]);

    bool closeScore = false;
    bool newSheet = false;
    if (rubber_->isChecked()) {
        o.duplicateMode = o.mitchellMode = false;
        // A mode's reset runs only when switching into it. Choosing the mode already in force
        // changes nothing.
        if (!o.rubberMode) {
            // A new rubber: every seat not vulnerable, the rubber score and the below-the-line
            // totals cleared, and the running score zeroed.
            s.game.seatNotVulnerable = {true, true, true, true};
            s.score.rubber = RubberScore{};
            s.game.rubberBelowNS = s.game.rubberBelowEW = 0;
            resetRunningScore();
            o.rubberMode = true;
            closeScore = newSheet = true;
        }
    } else if (duplicate_->isChecked()) {
        o.rubberMode = o.mitchellMode = false;
        if (!o.duplicateMode) {
            resetRunningScore();
            o.duplicateMode = true;
            closeScore = newSheet = true;
        }
    } else if (pairs_->isChecked()) {
        o.rubberMode = o.duplicateMode = false;
        if (!o.mitchellMode) {
            // A rubber under way, part scores included, is not the pairs' business.
            ResetPairsSeries(s);
            o.mitchellMode = true;
            closeScore = newSheet = true;
        }
    }
    // -1 when no method is checked. The method is read even while its frame is hidden in rubber
    // mode.
    const int method = CheckedIndex(scoring_, -1);
    if (method >= 0 && method != o.pairsScoring) {
        o.pairsScoring = method;
        // A new method resets the pairs series and closes the score window in any mode. Only pairs
        // mode gets a new sheet.
        ResetPairsSeries(s);
        closeScore = true;
        // The pairs sheet's columns follow the method; another mode's sheet stays.
        if (o.mitchellMode) newSheet = true;
    }
    // Runs after all mode and method changes, so at most one new sheet is started.
    if (newSheet) StartNewScoreSheet(s.score);
    if (closeScore && closeScoreWindow_) closeScoreWindow_();

    // Saved after every setting is written, and only on a successful OK.
    if (save_) save_();
    accept();
    // Written after accept(), in this letter case, unlike the "MAIN WINDOW" set by ShowDialogHelp.
    s.game.helpKey = "Main window";
}

void frmOptions3::cmdCancel_Click() { reject(); }

// Opens the help at "PLAY OPTIONS", then resets the help key through ShowDialogHelp.
void frmOptions3::cmdHelp_Click() { ShowDialogHelp(s_, "PLAY OPTIONS"); }

}  // namespace quorv
