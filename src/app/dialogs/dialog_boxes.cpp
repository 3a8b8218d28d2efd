#include "app/dialogs/dialog_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef QUORV_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <memory>
#endif

namespace quorv {

namespace {

#ifdef QUORV_HAVE_XCB

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name),
                              nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The value of a property of `w`, as bytes.
std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr),
        &std::free);
    if (!r) return {};
    const auto* data = static_cast<const char*>(xcb_get_property_value(r.get()));
    const int bytes = xcb_get_property_value_length(r.get());
    return bytes > 0 ? std::string(data, static_cast<size_t>(bytes)) : std::string();
}

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The name the running window manager gives itself, empty without one.
std::string WindowManagerName(xcb_connection_t* c, xcb_window_t root) {
    const std::string check =
        Property(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < sizeof(xcb_window_t)) return {};
    xcb_window_t wm = 0;
    std::memcpy(&wm, check.data(), sizeof wm);
    return Property(c, wm, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"));
}

// Openbox gives a new toolbar no focus: the dialog asks for it when shown, as
// a dialog gets it.
class ActivateOnShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) static_cast<QWidget*>(watched)->activateWindow();
        return false;
    }
};

// Openbox draws minimise and maximise on every dialog and tool window, whatever
// their motif hints; it leaves them off a toolbar. The window's own type stays
// second, for anything that reads past the first.
void MarkUnminimisable(QWidget& dialog) {
    xcb_connection_t* c = X11Connection();
    if (!c) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (WindowManagerName(c, root) != "Openbox") return;
    const xcb_window_t w = static_cast<xcb_window_t>(dialog.winId());
    const xcb_atom_t types[] = {
        Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
        Atom(c, dialog.windowType() == Qt::Tool ? "_NET_WM_WINDOW_TYPE_UTILITY"
                                                : "_NET_WM_WINDOW_TYPE_DIALOG"),
        Atom(c, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                        32, 3, types);
    xcb_flush(c);
    dialog.installEventFilter(new ActivateOnShow(&dialog));
}

#else

void MarkUnminimisable(QWidget&) {}

#endif

// A caption wider than its control is drawn in a smaller font, down to 6
// points, so it shows whole in every language.
void FitCaptions(QWidget& dialog) {
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const QString text = Caption(w);
        if (text.isEmpty()) continue;
        QFont f = w->font();
        while (QFontMetrics(f).horizontalAdvance(text) > CaptionRoom(w) && f.pointSizeF() > 6)
            f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.5));
        if (f != w->font()) w->setFont(f);
    }
}

class TitleWhole : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) FitCaptions(*static_cast<QWidget*>(watched));
        if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(watched);
            const int need = TitleBarWidth(*w);
            if (w->width() < need) {
                if (w->minimumWidth() == w->maximumWidth())
                    w->setFixedWidth(need);
                else
                    w->resize(need, w->height());
            }
        }
        return false;
    }
};

}  // namespace

// The room a control gives its caption: its width less what its style draws
// beside the text (a button draws it over its margins if need be).
int CaptionRoom(QWidget* w) {
    QStyle* st = w->style();
    // The part of the control its frames leave in view.
    QRect shown = w->rect();
    for (QWidget* c = w; c->parentWidget() && !c->isWindow(); c = c->parentWidget())
        shown = shown.intersected(
            c->parentWidget()->rect().translated(-w->mapTo(c->parentWidget(), QPoint())));
    const int width = shown.width();
    if (qobject_cast<QCheckBox*>(w))
        return width - st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
               st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    if (qobject_cast<QRadioButton*>(w))
        return width - st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) -
               st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    if (qobject_cast<QPushButton*>(w))
        return width - 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return width;
}

// The caption as drawn: one-line plain text without its shortcut marks.
QString Caption(QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
        text = l->text();
    if (text.contains(QLatin1Char('\n')) || Qt::mightBeRichText(text)) return {};
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int TitleBarWidth(const QWidget& w) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(w.windowTitle()) + kTitleBarRoom;
}

void KeepTitleWhole(QWidget& w) {
    // Once per window (the summary window passes here twice).
    static const char* const kKept = "quorvTitleKeptWhole";
    if (w.property(kKept).toBool()) return;
    w.setProperty(kKept, true);
    w.installEventFilter(new TitleWhole(&w));
}

void SetDialogBoxes(QWidget& dialog, bool closeBox) {
    Qt::WindowFlags f = (dialog.windowType() == Qt::Tool ? Qt::Tool : Qt::Dialog) |
                        Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) f |= Qt::WindowCloseButtonHint;
    f |= dialog.windowFlags() & Qt::WindowStaysOnTopHint;
    dialog.setWindowFlags(f);
    MarkUnminimisable(dialog);
    // Message boxes size themselves.
    if (!closeBox) KeepTitleWhole(dialog);
}

QMessageBox::StandardButton RunMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                          const QString& title, const QString& text,
                                          QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    SetDialogBoxes(box, true);
    // The box sizes itself to its text and buttons: a row as wide as the title
    // bar needs keeps a short message's title whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins m = grid->contentsMargins();
        grid->addItem(new QSpacerItem(std::max(0, TitleBarWidth(box) - m.left() - m.right()), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace quorv
