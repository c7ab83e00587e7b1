#include "ui/scene_widgets.h"

#include "scene/read_out.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorastel {

namespace {

QRect ToQRect(const PixelRect &rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

// Whether each logical pixel covers whole device pixels. Where it does not,
// two rectangles side by side each paint the device pixels that their
// common edge cuts through as their own, unlike one paint of both.
bool WholeDevicePixels(const QPaintDevice &device)
{
    const qreal ratio = device.devicePixelRatio();
    return ratio == std::floor(ratio);
}

// Paints the region of `event` with `paint(rect)`, rectangle by rectangle,
// each under a clip of its own: under a clip of several rectangles Qt
// would draw an image span by span instead of in one block. Where the
// rectangles' edges cut through device pixels, the region's bounding
// rectangle is painted once, under Qt's clip.
template<typename Paint>
void PaintRectangles(QPainter &painter, const QPaintEvent &event, Paint paint)
{
    if (!WholeDevicePixels(*painter.device())) {
        paint(event.rect());
        return;
    }
    for (const QRect &rect : event.region()) {
        painter.setClipRect(rect);
        paint(rect);
    }
}

} // namespace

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
    PaintRectangles(painter, *event,
                    [&](const QRect &rect) { PaintPicture(painter, m_image, rect); });
}

PathView::PathView(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_raster({size.width(), size.height()})
    , m_motion({size.width(), size.height()})
    , m_layer(QtPathLayer(size))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size);
}

void PathView::showPaths(const BeamRun &run)
{
    // What waits to be painted (the slider's thumb and value, a moved
    // target) is painted now, before the paths are shown over it.
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    takePaths(run);
    showChanges();
}

void PathView::followMotion(const BeamRun &run)
{
    m_motion.follow(run);
    m_inMotion = true;
}

void PathView::showFrame(const MotionFrame &frame)
{
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    m_motion.draw(frame);
    m_changed = m_layer.show(m_motion.pixels(), m_motion.groups());
    showChanges();
}

void PathView::showChanges()
{
    if (!m_screen.show(*this, m_layer))
        repaint(changedRegion());
}

void PathView::takePaths(const BeamRun &run)
{
    m_inMotion = false;
    m_raster.draw(run);
    m_changed = m_layer.show(m_raster.pixels(), m_raster.pathEnds());
}

QRegion PathView::changedRegion() const
{
    // Parts side by side must not cut through device pixels.
    if (!WholeDevicePixels(*this))
        return ToQRect(m_changed);
    QRegion parts;
    for (const PixelRect &part : m_layer.changedParts())
        parts += ToQRect(part);
    return parts;
}

void PathView::setColoursBySpeed(bool bySpeed)
{
    m_layer.setPathPixels(QtPathPixels(bySpeed));
}

bool PathView::hasPaths() const
{
    return std::any_of(paths().begin(), paths().end(),
                       [](const std::vector<PixelPoint> &path) { return !path.empty(); });
}

void PathView::paintEvent(QPaintEvent *event)
{
    if (m_screen.rendersUnder())
        return;
    // Qt paints the widgets under the view before the view.
    m_screen.underChanged(event->region());
    if (!hasPaths())
        return;
    QPainter painter(this);
    PaintRectangles(painter, *event,
                    [&](const QRect &rect) { PaintPaths(painter, m_layer, rect); });
}

TargetShape::TargetShape(QWidget *parent)
    : QWidget(parent)
{}

void TargetShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintTarget(painter, rect());
}

SpeedLegendView::SpeedLegendView(QWidget *parent)
    : QWidget(parent)
{}

void SpeedLegendView::setWords(const SpeedLegendWords &words)
{
    m_words = words;
    resize(SpeedLegendSize(words));
    update();
}

void SpeedLegendView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintSpeedLegend(painter, QPoint(0, 0), m_words);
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

QSize ReadOutLabel::textSize() const
{
    if (m_textSize.isEmpty() || m_measuredText != text()) {
        m_measuredText = text();
        m_textSize = ReadOutSize(m_measuredText);
    }
    return m_textSize;
}

QSize ReadOutLabel::sizeHint() const
{
    return textSize();
}

QSize ReadOutLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ReadOutLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintReadOut(painter, QRect(QPoint(0, 0), textSize()), text());
}

} // namespace quorastel
