/*
 * Paints the hit plot in two layers: a cached pixmap holding the curve and its labels, and the
 * marker, filled in over it at each paint. The setters only change state, drop the pixmap when its
 * content is stale and ask for a repaint; paintEvent() then finds it null and has paintPlot()
 * rebuild it. Moving the marker therefore never redraws the curve. Left presses and drags leave as
 * signals carrying a pixel column, and the marker moves only when setMarker() is called.
 */
#include "band_plot.h"

#include "control_texts.h"
#include "designed_controls.h"
#include "hit_plot.h"
#include "languages.h"
#include "qt_colour.h"
#include "qt_text.h"
#include "scene_font.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace quorastel {

namespace {

void PaintFills(QPainter &painter, const std::vector<hitplot::Fill> &fills)
{
    for (const hitplot::Fill &fill : fills)
        painter.fillRect(ToQRect(fill.box), ToQColor(fill.colour));
}

Qt::Alignment AlignmentOf(hitplot::Align align)
{
    switch (align) {
    case hitplot::Align::Left:
        return Qt::AlignLeft;
    case hitplot::Align::Centre:
        return Qt::AlignHCenter;
    case hitplot::Align::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The column of pixels that the pointer is over; on a denser screen it lies
// anywhere within the pixel.
int PixelColumn(const QMouseEvent &event)
{
    // floor() rather than a bare cast, which rounds towards zero: a drag to x = -0.5, just left of
    // the plot, gives column -1, where the cast would give 0.
    return static_cast<int>(std::floor(event.position().x()));
}

} // namespace

BandPlot::BandPlot(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void BandPlot::setCurve(std::vector<HitMask> curve)
{
    m_curve = std::move(curve);
    m_pending = false;
    m_plot = QPixmap();
    update();
}

void BandPlot::setPending()
{
    if (m_pending)
        return;
    m_pending = true;
    m_plot = QPixmap();
    update();
}

void BandPlot::setMarker(int position)
{
    if (position == m_marker)
        return;
    m_marker = position;
    update();
}

void BandPlot::paintPlot()
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels but painted in logical ones: at ratio 2, a widget 300
    // wide gets 600 columns, and the boxes keep their coordinates.
    m_plot = QPixmap(size() * ratio);
    m_plot.setDevicePixelRatio(ratio);
    m_plot.fill(Qt::transparent);
    QPainter painter(&m_plot);
    PaintFills(painter, hitplot::PlotFills(m_curve, m_pending ? hitplot::CurveState::Pending
                                                              : hitplot::CurveState::Current));
    for (const hitplot::LabelPlace &place : hitplot::kLabels) {
        painter.setFont(ToQFont(place.font));
        painter.setPen(ToQColor(place.ink));
        painter.drawText(ToQRect(place.box),
                         AlignmentOf(place.align) | Qt::AlignVCenter | Qt::TextSingleLine,
                         ToQString(HitPlotLabel(place.label, CurrentWords())));
    }
}

void BandPlot::paintEvent(QPaintEvent *)
{
    if (m_plot.isNull() || m_plot.devicePixelRatio() != devicePixelRatioF())
        paintPlot();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_plot);
    PaintFills(painter, hitplot::MarkerFills(m_marker));
}

void BandPlot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_plot = QPixmap(); // its words anew
        update();
    }
    QWidget::changeEvent(event);
}

void BandPlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit mouseDown(PixelColumn(*event));
}

void BandPlot::mouseMoveEvent(QMouseEvent *event)
{
    // A move event's button() is always NoButton, so the buttons held down are tested instead.
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    emit mouseMove(PixelColumn(*event));
}

} // namespace quorastel
