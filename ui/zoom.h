#pragma once

// Scaling the whole window for projectors and screens of high density,
// through Qt's scale factor: the layout keeps its logical pixels, and every
// logical pixel becomes that many device pixels.

#include "view/window_design.h"

#include <QSize>

#include <optional>

class QWidget;

namespace quorastel {

// What the window's layout takes from its client area's top-left corner:
// the picture and both panels (the info page covers exactly these).
inline constexpr QSize kLayoutExtent(design::kLayoutExtent.width, design::kLayoutExtent.height);

// Room for the title bar of a maximised window, which the window manager
// draws outside the client area.
inline constexpr int kTitleBarAllowance = 32;

// The largest scale factor, a multiple of kZoomStep from kMinZoom to kMaxZoom,
// at which the layout and a title bar fit an area of `available` logical
// pixels; kMinZoom if none fits.
double FittingZoom(QSize available);

// `wanted` if the layout and a title bar fit `available` at it, else the
// largest factor that fits as FittingZoom finds it (kMinZoom if none does).
double ZoomThatFits(double wanted, QSize available);

// Asks the display for its primary screen's available area, in logical
// pixels at the platform's own scale, unscaled by QT_SCALE_FACTOR. Qt takes
// its scale factor only when its application object is made, and the
// screen is known only after that; so this makes a short-lived one of its
// own, which must be gone before the program makes its own. Empty where no
// screen answers.
QSize AvailableScreenSize(int argc, char **argv);

// The scale factor that QT_SCALE_FACTOR asks for, 1 without one; nothing
// for one that is no number of at least kMinZoom (0, -1, 0.0001, "big"):
// Qt would show no window, or one too small to see or to use.
std::optional<double> EnvironmentScaleFactor();

// Sets Qt's scale factor for the application object still to be made.
void SetScaleFactor(double factor);

// Moves and shrinks `window`'s normal bounds into its screen's available area
// where they do not fit it, as on a zoomed or a small screen; bounds that
// fit stay as they are.
void KeepOnScreen(QWidget &window);

} // namespace quorastel
