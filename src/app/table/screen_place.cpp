#include "app/table/screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace quorv {

QRect AvailableArea(const QWidget* window, QPoint at) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen && window) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize OuterSize(const QWidget* window) {
    if (window->isVisible()) {
        const QRect frame = window->frameGeometry();
        if (frame.size() != window->size()) return frame.size();
    }
    // Not framed yet: take the margins of the window that owns it.
    QSize margins(0, 0);
    if (const QWidget* parent = window->parentWidget()) {
        const QWidget* owner = parent->window();
        margins = owner->frameGeometry().size() - owner->size();
    }
    return window->size() + margins.expandedTo(QSize(0, 0));
}

QPoint FitOnScreen(const QWidget* window, QPoint wanted) {
    const QSize size = OuterSize(window);
    const QRect area = AvailableArea(window, wanted + QPoint(size.width() / 2, size.height() / 2));
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

QPoint ClearOf(const QWidget* window, QPoint wanted, const QRect& avoid) {
    const QSize size = OuterSize(window);
    if (avoid.isEmpty() || !QRect(wanted, size).intersects(avoid)) return wanted;
    const QRect area = AvailableArea(window, wanted + QPoint(size.width() / 2, size.height() / 2));
    constexpr int kGap = 4;
    // Beside, above or below what it would cover, keeping the other coordinate.
    const std::array<QPoint, 4> tries = {QPoint(avoid.right() + 1 + kGap, wanted.y()),
                                         QPoint(avoid.left() - kGap - size.width(), wanted.y()),
                                         QPoint(wanted.x(), avoid.bottom() + 1 + kGap),
                                         QPoint(wanted.x(), avoid.top() - kGap - size.height())};
    QPoint best = wanted;
    int bestDistance = -1;
    for (QPoint p : tries) {
        // Slid along the edge into the screen where the window would stick out.
        const QPoint fitted(
            std::max(area.left(), std::min(p.x(), area.right() + 1 - size.width())),
            std::max(area.top(), std::min(p.y(), area.bottom() + 1 - size.height())));
        const QRect r(fitted, size);
        if (!area.contains(r) || r.intersects(avoid)) continue;
        const int distance = (fitted - wanted).manhattanLength();
        if (bestDistance < 0 || distance < bestDistance) {
            best = fitted;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

class FitWhenShown : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched == parent()) {
            auto* w = static_cast<QWidget*>(watched);
            const QPoint at = FitOnScreen(w, w->pos());
            if (at != w->pos()) w->move(at);
        }
        return false;
    }
};

}  // namespace

void FitOnScreenWhenShown(QWidget* window) { window->installEventFilter(new FitWhenShown(window)); }

}  // namespace quorv
