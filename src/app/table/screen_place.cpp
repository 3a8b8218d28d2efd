#include "app/table/screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>

#include "table/table_ids.h"

namespace quorv {

namespace {

// The frame the window manager has put round the shown window; null while it
// has put none (yet, or on a platform without frames). Asked of the window
// system: the frame a widget keeps is learned when the widget moves, so a
// window framed after its last move keeps none there.
QMargins ActualFrame(const QWidget* window) {
    if (!window->isVisible()) return {};
    const QWindow* handle = window->windowHandle();
    if (!handle) return {};
    const QMargins m = handle->frameMargins();
    // While the window is being mapped the window system can tell nonsense for a moment.
    for (int side : {m.left(), m.top(), m.right(), m.bottom()})
        if (side < 0 || side > 200) return {};
    return m;
}

constexpr const char* kFrameAt = "quorvFrameAt";
constexpr const char* kFrameExpected = "quorvFrameExpected";
constexpr const char* kFixerName = "quorvFrameFixer";
constexpr const char* kFramesSeenName = "quorvFramesSeen";
constexpr const char* kKeeperName = "quorvPlaceKeeper";

// The frames seen so far round the windows of one owner, by kind of window: a
// window not framed yet expects the one of its kind. They go with the owner,
// so the windows of a program started again expect nothing from the last.
class FramesSeen : public QObject {
  public:
    explicit FramesSeen(QObject* owner) : QObject(owner) { setObjectName(kFramesSeenName); }
    QHash<int, QMargins> byKind;
};

// A window the player can size may get a wider frame (a grip along its
// bottom) than one of a fixed size.
int KindOf(const QWidget* window) {
    const bool fixed = window->minimumSize() == window->maximumSize();
    return 2 * static_cast<int>(window->windowType()) + (fixed ? 1 : 0);
}

QWidget* OwnerOf(const QWidget* window) {
    const QWidget* parent = window->parentWidget();
    return const_cast<QWidget*>(parent ? parent->window() : window);
}

const FramesSeen* FramesSeenBy(const QWidget* owner) {
    return static_cast<const FramesSeen*>(
        owner->findChild<QObject*>(kFramesSeenName, Qt::FindDirectChildrenOnly));
}

QMargins Learn(const QWidget* window) {
    const QMargins m = ActualFrame(window);
    if (m.isNull()) return m;
    QWidget* owner = OwnerOf(window);
    auto* seen = const_cast<FramesSeen*>(FramesSeenBy(owner));
    if (!seen) seen = new FramesSeen(owner);
    seen->byKind[KindOf(window)] = m;
    return m;
}

QPoint Corner(const QMargins& m) { return {m.left(), m.top()}; }

// Makes up for a frame other than the one a placed window expected, once the
// window manager has framed it: the frame's corner goes where it was asked to.
// A window the player has moved meanwhile stays where it is.
class FrameFixer : public QObject {
  public:
    explicit FrameFixer(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kFixerName);
        window->installEventFilter(this);
        // The window manager frames a window a moment after it is mapped, and
        // says so by no event of its own: looked for until it has.
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (++ticks_ > 150 || !window_ || !window_->isVisible() || check()) timer_.stop();
        });
    }
    void expect() {
        ticks_ = 0;
        if (window_->isVisible()) timer_.start();
    }
    // True once nothing is left to make up for.
    bool check() {
        if (!window_ || !window_->isVisible()) return false;
        const QVariant at = window_->property(kFrameAt);
        if (!at.isValid()) return true;
        const QMargins actual = Learn(window_);
        if (actual.isNull()) return false;
        const QMargins expected = window_->property(kFrameExpected).value<QMargins>();
        window_->setProperty(kFrameAt, QVariant());
        window_->setProperty(kFrameExpected, QVariant::fromValue(actual));
        if (actual == expected) return true;
        if (window_->geometry().topLeft() != at.toPoint() + Corner(expected)) return true;
        // Framed otherwise than expected, it may stick out of the screen, and
        // its place was chosen for another size: the frame's corner goes
        // where it was asked to, inside the screen, and the window moves
        // clear again of what it keeps clear of where it must.
        const QPoint frame = FitOnScreen(window_, at.toPoint());
        if (FrameTopLeft(window_) != frame)
            window_->setGeometry(QRect(frame + Corner(actual), window_->size()));
        if (PlaceKeeper* keeper = PlaceKeeper::of(window_)) keeper->clearAgain();
        return true;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_) return false;
        switch (e->type()) {
            case QEvent::Show:
                ticks_ = 0;
                timer_.start();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
                if (check()) timer_.stop();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QPointer<QWidget> window_;
    QTimer timer_;
    int ticks_ = 0;
};

}  // namespace

QRect AvailableArea(const QWidget* window, QPoint at) {
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen && window) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins FrameOf(const QWidget* window) {
    const QMargins actual = Learn(window);
    if (!actual.isNull()) return actual;
    const QVariant expected = window->property(kFrameExpected);
    if (expected.isValid()) return expected.value<QMargins>();
    if (const FramesSeen* seen = FramesSeenBy(OwnerOf(window))) {
        const auto kind = seen->byKind.constFind(KindOf(window));
        if (kind != seen->byKind.constEnd()) return *kind;
    }
    // Not framed yet: take the frame of the window that owns it.
    if (const QWidget* parent = window->parentWidget()) return ActualFrame(parent->window());
    return {};
}

QSize OuterSize(const QWidget* window) {
    const QMargins m = FrameOf(window);
    return window->size().grownBy(m);
}

QPoint FrameTopLeft(const QWidget* window) {
    return window->geometry().topLeft() - Corner(FrameOf(window));
}

QRect FrameRect(const QWidget* window) { return {FrameTopLeft(window), OuterSize(window)}; }

void PlaceFrameAt(QWidget* window, QPoint at) {
    const QMargins frame = FrameOf(window);
    auto* fixer = static_cast<FrameFixer*>(
        window->findChild<QObject*>(kFixerName, Qt::FindDirectChildrenOnly));
    if (!fixer) fixer = new FrameFixer(window);
    // The inner corner, which every platform places as asked; the frame's
    // corner alone is placed differently before and after the window manager
    // has framed the window.
    window->setGeometry(QRect(at + Corner(frame), window->size()));
    window->setProperty(kFrameExpected, QVariant::fromValue(frame));
    window->setProperty(kFrameAt, ActualFrame(window).isNull() ? QVariant(at) : QVariant());
    fixer->expect();
}

QPoint FitOnScreen(const QWidget* window, QPoint wanted) {
    const QSize size = OuterSize(window);
    const QRect area = AvailableArea(window, wanted + QPoint(size.width() / 2, size.height() / 2));
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

QPoint ClearOf(const QWidget* window, QPoint wanted, const KeepInView& view) {
    const QSize size = OuterSize(window);
    // What the window covers at `at` of each part to keep in view, of the
    // other windows, and of each part it had rather leave in view.
    auto area = [](const QRegion& part, const QRect& r) {
        long long all = 0;
        for (const QRect& a : part) {
            const QRect both = a.intersected(r);
            if (!both.isEmpty()) all += 1LL * both.width() * both.height();
        }
        return all;
    };
    auto covered = [&](QPoint at) {
        std::vector<long long> areas;
        const QRect r(at, size);
        for (size_t i = 0; i < view.keep.size(); ++i) {
            const long long a = area(view.keep[i], r);
            areas.push_back(static_cast<int>(i) == view.anyOf ? a > 0 : a);
        }
        areas.push_back(area(view.others, r));
        for (const QRegion& part : view.rather) areas.push_back(area(part, r));
        return areas;
    };
    const size_t mustClear = view.keep.size() + 1;
    std::vector<long long> bestCovered = covered(wanted);
    if (std::all_of(bestCovered.begin(), bestCovered.begin() + mustClear,
                    [](long long a) { return a == 0; }))
        return wanted;
    const QRect free = AvailableArea(window, wanted + QPoint(size.width() / 2, size.height() / 2));
    constexpr int kGap = 4;
    // Beside each rectangle (a little apart, else touching), or lined up with
    // one of its edges, or at an edge of the free area, on either axis: the
    // least covered places lie at such edges.
    std::vector<int> xs = {wanted.x(), free.left(), free.right() + 1 - size.width()};
    std::vector<int> ys = {wanted.y(), free.top(), free.bottom() + 1 - size.height()};
    auto edges = [&](const QRegion& part) {
        for (const QRect& a : part) {
            for (int gap : {kGap, 0}) {
                xs.push_back(a.right() + 1 + gap);
                xs.push_back(a.left() - gap - size.width());
                ys.push_back(a.bottom() + 1 + gap);
                ys.push_back(a.top() - gap - size.height());
            }
            xs.push_back(a.left());
            xs.push_back(a.right() + 1 - size.width());
            ys.push_back(a.top());
            ys.push_back(a.bottom() + 1 - size.height());
        }
    };
    for (const QRegion& part : view.keep) edges(part);
    edges(view.others);
    for (const QRegion& part : view.rather) edges(part);
    // Slid into the free area where the window would stick out.
    for (int& x : xs) x = std::max(free.left(), std::min(x, free.right() + 1 - size.width()));
    for (int& y : ys) y = std::max(free.top(), std::min(y, free.bottom() + 1 - size.height()));
    for (auto* axis : {&xs, &ys}) {
        std::sort(axis->begin(), axis->end());
        axis->erase(std::unique(axis->begin(), axis->end()), axis->end());
    }
    QPoint best = wanted;
    int bestDistance = 0;
    for (int x : xs)
        for (int y : ys) {
            const QPoint at(x, y);
            const std::vector<long long> c = covered(at);
            const int distance = (at - wanted).manhattanLength();
            if (c < bestCovered || (c == bestCovered && distance < bestDistance)) {
                best = at;
                bestCovered = c;
                bestDistance = distance;
            }
        }
    return best;
}

PlaceKeeper::PlaceKeeper(QWidget* window, WindowPos& place, KeepClear keepClear)
    : QObject(window), window_(window), place_(place), keepClear_(std::move(keepClear)) {
    setObjectName(kKeeperName);
    window->installEventFilter(this);
}

PlaceKeeper* PlaceKeeper::of(const QWidget* window) {
    return static_cast<PlaceKeeper*>(
        window->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly));
}

KeepInView PlaceKeeper::toKeepInView() const {
    KeepInView view;
    if (keepClear_) view = keepClear_();
    // A modal window is read and closed before the player goes on: it may lie
    // over the others for that while.
    if (window_->isModal()) return view;
    const QWidget* owner = window_->parentWidget();
    if (!owner) return view;
    for (const QWidget* other : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != window_ && other->isWindow() && other->isVisible() && !other->isModal() &&
            of(other))
            view.others += FrameRect(other);
    return view;
}

QPoint PlaceKeeper::placeToOpen(const KeepInView& view) const {
    const QPoint wanted = placed_ ? FrameTopLeft(window_)
                                  : QPoint(TwipsToPixels(place_.left), TwipsToPixels(place_.top));
    return ClearOf(window_, FitOnScreen(window_, wanted), view);
}

namespace {

// What is kept in view down to each part: the first part, then it and the
// second, and so on; last of all with the other windows.
std::vector<QRegion> KeptDownTo(const KeepInView& view) {
    std::vector<QRegion> kept;
    QRegion all;
    for (const QRegion& part : view.keep) kept.push_back(all += part);
    kept.push_back(all + view.others);
    return kept;
}

}  // namespace

void PlaceKeeper::remember(QPoint at, const KeepInView& view) {
    leftAt_ = at;
    kept_ = KeptDownTo(view);
}

bool PlaceKeeper::clearOf(const KeepInView& view) {
    const QPoint now = FrameTopLeft(window_);
    const QPoint at = ClearOf(window_, FitOnScreen(window_, now), view);
    remember(at, view);
    if (at == now) return false;
    PlaceFrameAt(window_, at);
    return true;
}

bool PlaceKeeper::clearAgain() {
    if (!window_->isVisible()) return false;
    return clearOf(toKeepInView());
}

bool PlaceKeeper::clearOfWhatCameUp() {
    if (!window_->isVisible()) return false;
    const KeepInView view = toKeepInView();
    const QPoint now = FrameTopLeft(window_);
    // Something came up under it where a part it covers is now more needed
    // than when it was placed: kept down to a part where it was kept only
    // after it, or not at all; another window moved onto it counts too.
    std::vector<QRegion> kept = KeptDownTo(view);
    bool cameUp = now != leftAt_ || kept.size() != kept_.size();
    const QRect frame(now, OuterSize(window_));
    for (size_t i = 0; !cameUp && i < kept.size(); ++i)
        cameUp = !((kept[i] & frame) - kept_[i]).isEmpty();
    if (cameUp) return clearOf(view);
    // What went away leaves it where it is: going back where a button stood a
    // moment ago would put it under the player's pointer.
    kept_ = std::move(kept);
    return false;
}

void PlaceKeeper::clearAgainAll(const QWidget* owner) {
    if (!owner) return;
    // Again while one moved: a window moved early sees where the later ones
    // went (a few rounds; the screen may have no room for them all).
    std::vector<const PlaceKeeper*> moving;
    bool moved = true;
    for (int round = 0; moved && round < 4; ++round) {
        moved = false;
        for (const QWidget* w : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            PlaceKeeper* keeper = w->isWindow() && w->isVisible() ? of(w) : nullptr;
            if (!keeper) continue;
            const bool again = std::find(moving.begin(), moving.end(), keeper) != moving.end();
            if (again ? keeper->clearAgain() : keeper->clearOfWhatCameUp()) {
                if (!again) moving.push_back(keeper);
                moved = true;
            }
        }
    }
}

void PlaceKeeper::store() {
    if (!placed_) return;
    const QPoint at = FrameTopLeft(window_);
    place_.top = PixelsToTwips(at.y());
    place_.left = PixelsToTwips(at.x());
}

bool PlaceKeeper::eventFilter(QObject* watched, QEvent* e) {
    if (watched != window_) return false;
    switch (e->type()) {
        case QEvent::Show: {
            // Sent before the window is mapped: placed now, it opens there.
            const KeepInView view = toKeepInView();
            const QPoint at = placeToOpen(view);
            if (!placed_ || at != FrameTopLeft(window_)) PlaceFrameAt(window_, at);
            placed_ = true;
            remember(at, view);
            break;
        }
        case QEvent::Resize: {
            // Grown by the program (the auction window with its calls), not
            // by the player's hand on its border.
            const auto* r = static_cast<QResizeEvent*>(e);
            if (placed_ && !e->spontaneous() && r->oldSize().isValid() && r->oldSize() != r->size())
                clearAgain();
            break;
        }
        case QEvent::Hide:
        case QEvent::Close:
            store();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace quorv
