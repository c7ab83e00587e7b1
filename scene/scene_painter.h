#pragma once

// The picture, the target and the beam's paths, drawn into any QPainter: the
// window's widgets paint their parts with these, and PaintScene (scene.h)
// paints them all, so that the window and an export show the same pixels.

#include "beam_run.h"
#include "field_picture.h"
#include "magnet_design.h"
#include "qt_colour.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

class QPainter;

namespace quorastel {

inline const QColor kPathColour = ToQColor(design::kPathColour);
inline const QColor kTargetFill = ToQColor(design::kTargetFill);
inline const QColor kTargetOutline = ToQColor(design::kTargetOutline);

// The picture as an opaque image (QImage::Format_RGB32) for the screen, or
// a null image if there is not memory enough for it. Converts every pixel,
// so it is made once, not per run.
QImage PictureImage(const FieldPicture &picture);

// A run's five paths as polylines in picture coordinates, particle 1 first.
// A path holds one point per integration step and most steps stay on the
// same pixel; a polyline keeps only the points where the path moves on,
// which draws the same pixels with far fewer segments.
using BeamPolylines = std::array<std::vector<QPoint>, kParticleCount>;

// Refills `polylines` from `run`, reusing their storage.
void ToPolylines(const BeamRun &run, BeamPolylines &polylines);

// Draws the paths with a solid blue 1-pixel cosmetic pen, without
// antialiasing, in the painter's current coordinates and clip.
void PaintBeam(QPainter &painter, const BeamPolylines &polylines);

// The pixels that PaintBeam draws onto a picture of `size` at one device
// pixel per pixel, as runs along the rows: rectangles one pixel high, in
// picture coordinates. `canvas` is drawn on to find them and keeps its
// storage for the next call.
void FindBeamPixels(const BeamPolylines &polylines, QSize size, QImage &canvas,
                    std::vector<QRect> &runs);

// Fills `runs` in the paths' colour. On a screen of any density this covers
// exactly the device pixels that PaintPicture gives the same pixels of the
// picture: a path stays one picture pixel wide, on the pixels it takes at
// scale 1.
void PaintBeamPixels(QPainter &painter, const std::vector<QRect> &runs);

// Draws the target: `rect` filled in its colour inside a black outline
// along its outermost rows and columns.
void PaintTarget(QPainter &painter, const QRect &rect);

// Draws `image` unscaled with its top-left corner at the painter's origin,
// only its part `area` (in the image's own coordinates), without smoothing,
// so that on a high-density screen each pixel stays sharp.
void PaintPicture(QPainter &painter, const QImage &image, const QRect &area);

} // namespace quorastel
