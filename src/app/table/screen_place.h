// Where the program's own windows open: at their remembered places when they
// fit on the screen, else moved just inside the screen's available area, so a
// window saved on a larger screen, or at a damaged place, can still be reached.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorv {

// The area of the screen that holds `at` (else the window's own screen, else
// the primary one) left free by panels and docks.
QRect AvailableArea(const QWidget* window, QPoint at);

// The window's outer size, its frame included; before the window manager has
// framed it, the owner's frame stands in for its own.
QSize OuterSize(const QWidget* window);

// The nearest place to `wanted` (the frame's top-left corner) at which the
// whole window lies inside the available area; a window larger than the area
// keeps its top-left corner inside it.
QPoint FitOnScreen(const QWidget* window, QPoint wanted);

// A place for the window that leaves `avoid` (screen pixels) uncovered, as near
// to `wanted` as the available area allows; `wanted` itself when it already
// does, or when no place on the screen does.
QPoint ClearOf(const QWidget* window, QPoint wanted, const QRect& avoid);

// Brings the window inside the available area each time it is shown.
void FitOnScreenWhenShown(QWidget* window);

}  // namespace quorv
