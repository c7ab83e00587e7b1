#pragma once

// The picture, the target and the beam's paths, drawn into any QPainter: the
// window's widgets paint their parts with these, and PaintScene (scene.h)
// paints them all, so that the window and an export show the same pixels.
// Which pixels the paths take is decided in view/path_raster.h; Qt only
// shows them.

#include "scene/qt_colour.h"
#include "sim/beam_run.h"
#include "sim/field_picture.h"
#include "sim/magnet_design.h"
#include "view/path_colours.h"
#include "view/path_layer.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>

class QPainter;

namespace quorastel {

inline const QColor kPathColour = ToQColor(design::kPathColour);
inline const QColor kTargetFill = ToQColor(design::kTargetFill);
inline const QColor kTargetOutline = ToQColor(design::kTargetOutline);

// The picture as an opaque image (QImage::Format_RGB32) for the screen, or
// a null image if there is not memory enough for it. Converts every pixel,
// so it is made once, not per run.
QImage PictureImage(const FieldPicture &picture);

// A transparent layer of `size` for the paths, whose pixels PaintPaths
// draws: a path's pixel is the paths' colour as QImage's premultiplied
// 0xAARRGGBB holds it.
PathLayer QtPathLayer(QSize size);

// Each particle's path pixel, in the same form, for the design's blue or
// for the colours by speed (PathColours).
std::array<std::uint32_t, kParticleCount> QtPathPixels(bool bySpeed);

// Draws the part `area` of `layer` (in its own coordinates) over what the
// painter holds, as PaintPicture draws the picture: unsmoothed, so that on
// a screen of any density a path stays one picture pixel wide, on the
// pixels it takes at scale 1. `layer` is made by QtPathLayer.
void PaintPaths(QPainter &painter, const PathLayer &layer, const QRect &area);

// Draws the target: `rect` filled in its colour inside a black outline
// along its outermost rows and columns.
void PaintTarget(QPainter &painter, const QRect &rect);

// Draws `image` unscaled with its top-left corner at the painter's origin,
// only its part `area` (in the image's own coordinates), without smoothing,
// so that on a high-density screen each pixel stays sharp.
void PaintPicture(QPainter &painter, const QImage &image, const QRect &area);

} // namespace quorastel
