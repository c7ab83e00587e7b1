#include "ui/hit_curve_plot.h"

#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "scene/scene_font.h"
#include "texts/control_texts.h"
#include "translations/languages.h"
#include "ui/designed_controls.h"
#include "view/hit_curve_plot.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace quorastel {

namespace {

void PaintFills(QPainter &painter, const std::vector<hitcurveplot::Fill> &fills)
{
    for (const hitcurveplot::Fill &fill : fills)
        painter.fillRect(ToQRect(fill.box), ToQColor(fill.colour));
}

Qt::Alignment AlignmentOf(hitcurveplot::Align align)
{
    switch (align) {
    case hitcurveplot::Align::Left:
        return Qt::AlignLeft;
    case hitcurveplot::Align::Centre:
        return Qt::AlignHCenter;
    case hitcurveplot::Align::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// What the marker at `position` covers, and a pixel more round it, so that
// at a fractional scale factor the device pixels that its edges cut
// through are painted anew too.
QRect MarkerBounds(int position)
{
    QRect bounds;
    for (const hitcurveplot::Fill &fill : hitcurveplot::MarkerFills(position))
        bounds |= ToQRect(fill.box);
    return bounds.adjusted(-1, -1, 1, 1);
}

// The column of pixels that the pointer is over; on a denser screen it lies
// anywhere within the pixel.
int PixelColumn(const QMouseEvent &event)
{
    return static_cast<int>(std::floor(event.position().x()));
}

} // namespace

HitCurvePlot::HitCurvePlot(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void HitCurvePlot::setCurve(std::vector<HitMask> curve)
{
    m_curve = std::move(curve);
    m_pending = false;
    m_plot = QPixmap();
    update();
}

void HitCurvePlot::setPending()
{
    if (m_pending)
        return;
    m_pending = true;
    m_plot = QPixmap();
    update();
}

// Only where the marker was and where it goes is painted anew: the plot's
// cached picture under it stays, and a dozen positions share a column,
// where a new position changes no pixel.
void HitCurvePlot::setMarker(int position)
{
    if (position == m_marker)
        return;
    const QRect was = MarkerBounds(m_marker);
    m_marker = position;
    const QRect goes = MarkerBounds(m_marker);
    if (goes == was)
        return;
    update(was);
    update(goes);
}

void HitCurvePlot::paintPlot()
{
    const qreal ratio = devicePixelRatioF();
    m_plot = QPixmap(size() * ratio);
    m_plot.setDevicePixelRatio(ratio);
    m_plot.fill(Qt::transparent);
    QPainter painter(&m_plot);
    PaintFills(painter,
               hitcurveplot::PlotFills(m_curve, m_pending ? hitcurveplot::CurveState::Pending
                                                          : hitcurveplot::CurveState::Current));
    for (const hitcurveplot::LabelPlace &place : hitcurveplot::kLabels) {
        painter.setFont(ToQFont(place.font));
        painter.setPen(ToQColor(place.ink));
        painter.drawText(ToQRect(place.box),
                         AlignmentOf(place.align) | Qt::AlignVCenter | Qt::TextSingleLine,
                         ToQString(HitCurvePlotLabel(place.label, CurrentWords())));
    }
}

void HitCurvePlot::paintEvent(QPaintEvent *)
{
    if (m_plot.isNull() || m_plot.devicePixelRatio() != devicePixelRatioF())
        paintPlot();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_plot);
    PaintFills(painter, hitcurveplot::MarkerFills(m_marker));
}

void HitCurvePlot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_plot = QPixmap(); // its words anew
        update();
    }
    QWidget::changeEvent(event);
}

void HitCurvePlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit mouseDown(PixelColumn(*event));
}

void HitCurvePlot::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    emit mouseMove(PixelColumn(*event));
}

} // namespace quorastel
