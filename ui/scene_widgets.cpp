#include "scene_widgets.h"

#include "read_out.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quorastel {

PictureView::PictureView(QWidget *parent)
    : QWidget(parent)
{}

void PictureView::setImage(QImage image)
{
    m_image = std::move(image);
    // Qt then skips the background under the picture.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_image.isNull() && !m_image.hasAlphaChannel());
    update();
}

void PictureView::paintEvent(QPaintEvent *event)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    PaintPicture(painter, m_image, event->rect());
}

PathView::PathView(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_raster({size.width(), size.height()})
    , m_layer(QtPathLayer(size))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size);
}

QRect PathView::setPaths(const BeamRun &run)
{
    m_raster.draw(run);
    const PixelRect changed = m_layer.show(m_raster.pixels());
    return QRect(changed.left, changed.top, changed.width, changed.height);
}

bool PathView::hasPaths() const
{
    return std::any_of(m_raster.polylines().begin(), m_raster.polylines().end(),
                       [](const std::vector<PixelPoint> &path) { return !path.empty(); });
}

void PathView::paintEvent(QPaintEvent *event)
{
    if (!hasPaths())
        return;
    QPainter painter(this);
    PaintPaths(painter, m_layer, event->rect());
}

TargetShape::TargetShape(QWidget *parent)
    : QWidget(parent)
{}

void TargetShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintTarget(painter, rect());
}

ReadOutLabel::ReadOutLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // What it paints, also for those who ask the label for its look.
    setFont(ReadOutFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kReadOutBackground);
    colours.setColor(QPalette::WindowText, kReadOutText);
    setPalette(colours);
}

QSize ReadOutLabel::sizeHint() const
{
    return ReadOutSize(text());
}

QSize ReadOutLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ReadOutLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintReadOut(painter, QPoint(0, 0), text());
}

} // namespace quorastel
