// The window half of SetLanguage, and the settings file as the window uses it.
#include "flow/language.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTranslator>

#include "app/mainwindow/frm_quorvant.h"
#include "flow/settings_io.h"
#include "flow/startup.h"
#include "settings/captions.h"
#include "table/table_texts.h"

namespace quorv {

void frmQuorvant::applyLanguage() {
    Session& s = session_;
    SetLanguage(s);
    // Picks the column of each caption row: 0 Italian, 1 French, 2 any other language.
    const int index = s.language() == Language::Italian  ? 0
                      : s.language() == Language::French ? 1
                                                         : 2;
    // Menu rows go by control name and tooltip rows by button Key; rows whose control is not in
    // this window are skipped.
    for (const CaptionRow& row : CaptionRows()) {
        const QString text = QString::fromStdString(row.text[index]);
        if (row.target == CaptionTarget::Menu) {
            if (QAction* a = menuItem(row.control)) a->setText(text);
        } else if (row.target == CaptionTarget::ToolTip) {
            if (QAction* a = button(row.key)) a->setToolTip(text);
        }
    }
    // The viewer item names the command that undoes the viewer's present state.
    if (s.run.pbnViewerOn)
        menuItem("mnuViewerON")->setText(QString::fromStdString(ViewerCaption(true, s.language())));
    // Qt's own words change before the sync, so status panels, caption and table are redrawn in
    // the new language last.
    applyQtLanguage();
    syncFromModel();
}

void frmQuorvant::applyQtLanguage() {
    // The previous translator is removed before a new one is made, so at most one is installed;
    // English installs none.
    if (qtWords_) QCoreApplication::removeTranslator(qtWords_.get());
    qtWords_.reset();
    const Language lang = session_.language();
    if (lang == Language::English) return;
    auto words = std::make_unique<QTranslator>();
    const QString name = lang == Language::French ? "qtbase_fr" : "qtbase_it";
    // Missing files leave Qt's own English words.
    if (!words->load(name, QString::fromStdString(qtTranslations.string()))) return;
    QCoreApplication::installTranslator(words.get());
    // qtWords_ owns the translator for as long as it stays installed.
    qtWords_ = std::move(words);
}

void frmQuorvant::loadSettings() {
    LoadSettings(session_);
    // Places saved on another screen, or damaged, would open windows out of sight.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // availableGeometry leaves out areas the system reserves; with no screen a 1024 by 768 area is
    // assumed.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    BringWindowsOnScreen(session_.settings, PixelsToTwips(area.x()), PixelsToTwips(area.y()),
                         PixelsToTwips(area.width()), PixelsToTwips(area.height()));
}

bool frmQuorvant::saveSettings() { return SaveSettings(session_, liveWindowState()).ok(); }

void frmQuorvant::mnuDefaultPositions_Click() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Default positions use the whole screen size, unlike loadSettings, which uses the available
    // area.
    const QSize px = screen ? screen->size() : QSize(1024, 768);
    SetDefaultPositions(session_, PixelsToTwips(px.width()), PixelsToTwips(px.height()),
                        liveWindowState());
}

}  // namespace quorv
