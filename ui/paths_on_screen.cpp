#include "ui/paths_on_screen.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdint>

namespace quorastel {

namespace {

// Whether no visible widget stacked above `widget`, or above one of its
// ancestors within its window, overlaps it.
bool IsTopmost(const QWidget &widget)
{
    QRect area = widget.geometry(); // in the parent's coordinates
    for (const QWidget *child = &widget; !child->isWindow(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        const QObjectList &siblings = parent->children(); // from the bottom up
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
            if (sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().intersects(area))
                return false;
        }
        area = area.translated(parent->pos()) & parent->geometry();
    }
    return true;
}

// Formats in which an opaque colour is the one value 0xFFRRGGBB, as a path's
// pixel in the layer is.
bool HasOpaque32BitPixels(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Writes each pixel of `rows` (one row each, in the coordinates of `layer`
// and `under`) as the square of `scale` device pixels that it covers in
// `device`, whose pixel (0, 0) lies at `origin` of the layer's coordinates
// times `scale`: the layer's pixel where a path lies, what lies under the
// paths elsewhere.
void WritePixels(QImage &device, QPoint origin, int scale, const std::vector<QRect> &rows,
                 const PathLayer &layer, const QImage &under)
{
    const std::uint32_t *paths = layer.bits();
    const auto layerWidth = static_cast<std::size_t>(layer.size().width);
    uchar *deviceBits = device.bits();
    const auto deviceLine = static_cast<std::size_t>(device.bytesPerLine());
    const uchar *underBits = under.constBits();
    const auto underLine = static_cast<std::size_t>(under.bytesPerLine());
    const auto pixels = static_cast<std::size_t>(scale);
    for (const QRect &row : rows) {
        const std::uint32_t *path = paths + static_cast<std::size_t>(row.y()) * layerWidth +
                                    static_cast<std::size_t>(row.x());
        const auto left = static_cast<std::size_t>(row.x()) * pixels;
        const auto shownLeft = static_cast<std::size_t>(row.x() + origin.x()) * pixels;
        for (std::size_t dy = 0; dy < pixels; ++dy) {
            const auto underRow = static_cast<std::size_t>(row.y()) * pixels + dy;
            const auto shownRow = static_cast<std::size_t>(row.y() + origin.y()) * pixels + dy;
            const auto *from =
                reinterpret_cast<const std::uint32_t *>(underBits + underRow * underLine) + left;
            auto *to =
                reinterpret_cast<std::uint32_t *>(deviceBits + shownRow * deviceLine) + shownLeft;
            for (std::size_t x = 0; x < static_cast<std::size_t>(row.width()); ++x)
                for (std::size_t dx = 0; dx < pixels; ++dx, ++from, ++to)
                    *to = path[x] != 0 ? path[x] : *from;
        }
    }
}

} // namespace

bool PathsOnScreen::show(QWidget &view, const PathLayer &layer)
{
    QWidget *window = view.window();
    const qreal ratio = view.devicePixelRatio();
    if (ratio != std::floor(ratio) || !view.isVisible() || window->windowHandle() == nullptr ||
        !window->windowHandle()->isExposed() || !IsTopmost(view))
        return false;
    QBackingStore *store = window->backingStore();
    if (store == nullptr)
        return false;
    const auto scale = static_cast<int>(ratio);
    const QPoint origin = view.mapTo(window, QPoint(0, 0));
    // The view's pixels that the window has, in the view's coordinates.
    const QRect shown = view.rect() & QRect(-origin, store->size());

    m_runs.clear();
    layer.appendChangedRuns(m_runs);
    m_rects.clear();
    const bool allShown = shown == view.rect(); // nothing to cut, the common case
    for (const PixelRun &run : m_runs) {
        const QRect row = allShown ? QRect(run.left, run.y, run.width, 1)
                                   : QRect(run.left, run.y, run.width, 1) & shown;
        if (!row.isEmpty())
            m_rects.push_back(row.translated(origin));
    }
    if (m_rects.empty())
        return true;
    // The rows come from the top, and from the left within a row, and never
    // touch: as a region keeps its rectangles, so they make one as they are.
    QRegion region;
    region.setRects(m_rects.data(), static_cast<int>(m_rects.size()));

    store->beginPaint(region);
    QPaintDevice *device = store->paintDevice();
    QImage *image = device != nullptr && device->devType() == QInternal::Image
                        ? static_cast<QImage *>(device)
                        : nullptr;
    if (image == nullptr || !HasOpaque32BitPixels(image->format()) ||
        image->devicePixelRatio() != ratio || image->size() != store->size() * scale ||
        !renderUnder(view, shown, image->format(), scale)) {
        store->endPaint();
        return false;
    }
    for (QRect &row : m_rects)
        row.translate(-origin);
    WritePixels(*image, origin, scale, m_rects, layer, m_under);
    store->endPaint();

    // Shown in the parts round the changes: the backing store holds what the
    // window shows all over, and a platform that sends each rectangle on its
    // own (X11) would take far longer over single rows.
    QRegion parts;
    for (const PixelRect &part : layer.changedParts())
        parts += QRect(part.left, part.top, part.width, part.height) & shown;
    store->flush(parts.translated(origin), window->windowHandle());
    return true;
}

void PathsOnScreen::underChanged(const QRegion &region)
{
    if (!m_rendering)
        m_underValid -= region;
}

bool PathsOnScreen::renderUnder(QWidget &view, const QRect &shown, QImage::Format format, int scale)
{
    const QSize size = view.size() * scale;
    if (m_under.size() != size || m_under.format() != format) {
        m_under = QImage(size, format);
        m_underValid = QRegion();
        if (m_under.isNull())
            return false;
        m_under.setDevicePixelRatio(scale);
    }
    const QRegion stale = QRegion(shown) - m_underValid;
    if (stale.isEmpty())
        return true;
    // The window's own painting of the stale part, as on the screen, but for
    // the view, which paints no paths meanwhile (rendersUnder).
    QWidget *window = view.window();
    m_rendering = true;
    window->render(&m_under, stale.boundingRect().topLeft(),
                   stale.translated(view.mapTo(window, QPoint(0, 0))),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    m_rendering = false;
    m_underValid += stale;
    return true;
}

} // namespace quorastel
