#include "scene/scene.h"

#include "scene/read_out.h"

#include <QPainter>

namespace quorastel {

void PaintScene(QPainter &painter, const Scene &scene)
{
    const QRect area(QPoint(0, 0), scene.picture.size());
    painter.save();
    // The window's drawing surface lies exactly over the picture, so paths
    // beyond its edges are cut off there.
    painter.setClipRect(area);
    PaintPicture(painter, scene.picture, area);
    PaintTarget(painter, scene.target);
    PaintReadOut(painter, kReadOutTopLeft, scene.readOut);
    if (scene.speedLegend)
        PaintSpeedLegend(painter, kSpeedLegendTopLeft, *scene.speedLegend);
    PaintPaths(painter, scene.paths, area);
    painter.restore();
}

QImage RenderScene(const Scene &scene)
{
    QImage image(scene.picture.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    PaintScene(painter, scene);
    return image;
}

} // namespace quorastel
