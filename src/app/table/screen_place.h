// Where the program's own windows open: at their remembered places when they
// fit on the screen, else moved just inside the screen's available area, so a
// window saved on a larger screen, or at a damaged place, can still be reached.
// A place is always the top-left corner of the window's frame, as saved and as
// restored, so a window opened and closed again stays where it was.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

#include "settings/settings.h"

class QWidget;

namespace quorv {

// The area of the screen that holds `at` (else the window's own screen, else
// the primary one) left free by panels and docks.
QRect AvailableArea(const QWidget* window, QPoint at);

// The frame round the window: the window manager's once it has framed the
// window; before that the frame last seen round a window of the same kind and
// the same owner (a main window learns the frames of its own windows, so a
// program started again learns them afresh), else the frame of the owner.
// The frame is asked of the window system each time: the one a widget keeps
// can stay unframed when the window manager frames the window late.
QMargins FrameOf(const QWidget* window);

// The window's outer size, its frame included.
QSize OuterSize(const QWidget* window);

// Where the top-left corner of the window's frame lies, or will lie once the
// window manager has framed it.
QPoint FrameTopLeft(const QWidget* window);

// The window with its frame on the screen, framed or about to be.
QRect FrameRect(const QWidget* window);

// Puts the top-left corner of the window's frame at `at`, whether the window
// manager has framed it yet or not: a frame other than the one expected is
// made up for as soon as it shows.
void PlaceFrameAt(QWidget* window, QPoint at);

// The nearest place to `wanted` (the frame's top-left corner) at which the
// whole window lies inside the available area; a window larger than the area
// keeps its top-left corner inside it.
QPoint FitOnScreen(const QWidget* window, QPoint wanted);

// What a window leaves in view on the screen (screen pixels): each part of
// `keep`, most needed first, then as much of `others` (the other windows) as
// it can; and, where it has to move anyway, as little of each part of
// `rather` as it can, the first first. The part `anyOf` of `keep`, if any,
// counts only by whether the window covers some of it: any place that leaves
// all of it in view beats every place that does not. `key` is what the parts
// of `keep` may take as the deal goes on, for telling when they change.
struct KeepInView {
    std::vector<QRegion> keep;
    int anyOf = -1;
    QRegion others;
    std::vector<QRegion> rather;
    std::vector<QRect> key;
};

// A place inside the available area for the window that leaves every part of
// `view.keep` and `view.others` uncovered, as near to `wanted` as it can be:
// `wanted` itself when it already does. Where no place leaves them all clear,
// the earlier parts of `keep` come first: the place covers as little of the
// first as it can, then of the second, and so on, then as little of `others`.
// Among places that cover as little of them, the one that covers least of the
// first part of `rather` wins, then of the next, then the nearest.
QPoint ClearOf(const QWidget* window, QPoint wanted, const KeepInView& view);

// What a window keeps clear of on the screen, asked each time it is placed.
using KeepClear = std::function<KeepInView()>;

// Keeps a window at its remembered place: its first show puts it at `place`
// (the frame's corner, in twips) inside the screen and clear of `keepClear`, a
// later show where it was left (inside the screen and clear again), and
// hiding or closing it writes its place back. A window that is not modal also
// keeps clear of the other shown windows of its owner that a keeper places,
// after everything `keepClear` names; one that the program makes larger while
// it is shown moves clear again.
class PlaceKeeper : public QObject {
  public:
    PlaceKeeper(QWidget* window, WindowPos& place, KeepClear keepClear = {});
    // The shown window moves inside the screen and clear of what it keeps
    // clear of, where it must; true when it moved.
    bool clearAgain();
    // What it keeps clear of has changed: the shown window moves as
    // clearAgain does, but only where something to keep in view has come up
    // under it since it was last placed (a part it covers ranks higher, or
    // another window lies on it), or where the player has moved it since. A
    // window never goes back merely because something went away.
    bool clearOfWhatCameUp();
    // The keeper of the window, if it has one.
    static PlaceKeeper* of(const QWidget* window);
    // Every shown window of `owner` that a keeper places moves clear of what
    // came up under it (clearOfWhatCameUp).
    static void clearAgainAll(const QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void store();
    KeepInView toKeepInView() const;
    // The place it would open at now.
    QPoint placeToOpen(const KeepInView& view) const;
    bool clearOf(const KeepInView& view);
    void remember(QPoint at, const KeepInView& view);
    QWidget* window_;
    WindowPos& place_;
    KeepClear keepClear_;
    bool placed_ = false;
    // Where the keeper last left the window, and all it kept in view then.
    QPoint leftAt_;
    std::vector<QRegion> kept_;
};

}  // namespace quorv
