#pragma once

// The whole picture area as the window shows it, for painting off the screen.

#include "scene/scene_painter.h"
#include "scene/speed_legend.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace quorastel {

// What the picture area shows, in picture coordinates, from the bottom up:
// the field picture, the target, the dispersion read-out, the legend of the
// paths' colours while they are coloured by speed, and the paths of the
// last run.
struct Scene
{
    QImage picture; // opaque, as PictureImage makes it
    QRect target;
    QString readOut;
    PathLayer paths; // made by QtPathLayer; transparent or without pixels before the first run
    std::optional<SpeedLegendWords> speedLegend; // under the paths; none while they are all blue
};

// Draws `scene` with the picture's top-left corner at the painter's origin,
// clipped to the picture, exactly as the window's widgets draw their parts.
void PaintScene(QPainter &painter, const Scene &scene);

// The scene as an opaque image of the picture's size (QImage::Format_RGB32);
// a null image if there is not memory enough for it.
QImage RenderScene(const Scene &scene);

} // namespace quorastel
