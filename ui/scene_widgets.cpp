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

PathView::PathView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PathView::setPaths(const BeamRun &run)
{
    ToPolylines(run, m_paths);
    m_pixelRunsCurrent = false;
}

bool PathView::hasPaths() const
{
    return std::any_of(m_paths.begin(), m_paths.end(),
                       [](const std::vector<QPoint> &path) { return !path.empty(); });
}

void PathView::paintEvent(QPaintEvent *)
{
    if (!hasPaths())
        return;
    QPainter painter(this);
    // At one device pixel per picture pixel the pen draws them directly.
    if (devicePixelRatio() <= 1) {
        PaintBeam(painter, m_paths);
        return;
    }
    // On a denser screen its lines would be thinner than a picture pixel
    // and, were the pen widened, off the picture's pixels. So the pixels
    // that it draws at scale 1 are filled, each as large as a picture pixel.
    if (!m_pixelRunsCurrent) {
        FindBeamPixels(m_paths, size(), m_canvas, m_pixelRuns);
        m_pixelRunsCurrent = true;
    }
    PaintBeamPixels(painter, m_pixelRuns);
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
