#include "ui/hit_curve_plot.h"

#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "scene/scene_font.h"
#include "texts/control_texts.h"
#include "texts/lesson_texts.h"
#include "translations/languages.h"
#include "ui/designed_controls.h"
#include "view/hit_curve_plot.h"

#include <QEvent>
#include <QGuiApplication>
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

void DrawText(QPainter &painter, const design::Box &box, hitcurveplot::Align align,
              design::Font font, Colour ink, const QString &text)
{
    painter.setFont(ToQFont(font));
    painter.setPen(ToQColor(ink));
    painter.drawText(ToQRect(box), AlignmentOf(align) | Qt::AlignVCenter | Qt::TextSingleLine,
                     text);
}

constexpr design::Box kCaptionRow = hitcurveplot::kPointerPlace.box;

} // namespace

HitCurvePlot::HitCurvePlot(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true); // the value under the pointer, also without a press
}

void HitCurvePlot::setCurve(std::vector<HitMask> curve, std::vector<HitMask> loops)
{
    m_curve = std::move(curve);
    m_loops = std::move(loops);
    m_widestBand = WidestBand(m_curve, m_loops);
    m_pending = false;
    m_plot = QPixmap();
    update();
}

// While the pointer is over a position of a curve that is there, the
// caption's row shows the hits there.
bool HitCurvePlot::showsPointerValue() const
{
    return !m_pending && m_pointer && static_cast<std::size_t>(*m_pointer) < m_curve.size();
}

QString HitCurvePlot::captionRowText() const
{
    const Language &words = CurrentWords();
    if (showsPointerValue()) {
        const auto at = static_cast<std::size_t>(*m_pointer);
        return ToQString(PlotPointerText(*m_pointer, m_curve[at],
                                         at < m_loops.size() ? m_loops[at] : HitMask{0}, words));
    }
    QString text = ToQString(HitCurvePlotLabel(hitcurveplot::Label::Caption, words));
    if (m_widestBand && !m_pending)
        text += QStringLiteral("  ") + ToQString(BandEdgesLabel(*m_widestBand, words));
    return text;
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
    PaintFills(painter, hitcurveplot::PlotFills(m_curve,
                                                m_pending ? hitcurveplot::CurveState::Pending
                                                          : hitcurveplot::CurveState::Current,
                                                m_loops));
    for (const hitcurveplot::LabelPlace &place : hitcurveplot::kLabels) {
        if (place.label == hitcurveplot::Label::Caption)
            continue; // on the caption's row, which the pointer may take
        DrawText(painter, place.box, place.align, place.font, place.ink,
                 ToQString(HitCurvePlotLabel(place.label, CurrentWords())));
    }
}

// The caption's row is painted at every paint, over the cached plot, so
// that the pointer's value follows the mouse without the plot being made
// anew.
void HitCurvePlot::paintCaptionRow()
{
    QPainter painter(this);
    const Language &words = CurrentWords();
    if (showsPointerValue()) {
        const hitcurveplot::TextPlace &place = hitcurveplot::kPointerPlace;
        DrawText(painter, place.box, place.align, place.font, place.ink, captionRowText());
        return;
    }
    const hitcurveplot::LabelPlace &caption = hitcurveplot::kLabels[0];
    DrawText(painter, caption.box, caption.align, caption.font, caption.ink,
             ToQString(HitCurvePlotLabel(hitcurveplot::Label::Caption, words)));
    if (m_widestBand && !m_pending) {
        const hitcurveplot::TextPlace &place = hitcurveplot::kBandEdgesPlace;
        DrawText(painter, place.box, place.align, place.font, place.ink,
                 ToQString(BandEdgesLabel(*m_widestBand, words)));
    }
}

void HitCurvePlot::paintEvent(QPaintEvent *event)
{
    if (m_plot.isNull() || m_plot.devicePixelRatio() != devicePixelRatioF())
        paintPlot();
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_plot);
        PaintFills(painter, hitcurveplot::MarkerFills(m_marker));
    }
    // A moved marker repaints only where it was and goes, under the row.
    const QRect captionRow = ToQRect(hitcurveplot::kLabels[0].box) | ToQRect(kCaptionRow) |
                             ToQRect(hitcurveplot::kBandEdgesPlace.box);
    if (event->rect().intersects(captionRow))
        paintCaptionRow();
}

void HitCurvePlot::point(int x)
{
    const int position = hitcurveplot::PositionAt(x);
    if (m_pointer == position)
        return;
    m_pointer = position;
    update(ToQRect(kCaptionRow));
}

void HitCurvePlot::stopPointing()
{
    if (!m_pointer)
        return;
    m_pointer.reset();
    update(ToQRect(kCaptionRow));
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
    point(PixelColumn(*event));
    emit mouseDown(PixelColumn(*event));
}

void HitCurvePlot::mouseMoveEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (inside || event->buttons() & Qt::LeftButton)
        point(PixelColumn(*event));
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    emit mouseMove(PixelColumn(*event));
}

// A drag that ends outside the plot leaves no value behind.
void HitCurvePlot::mouseReleaseEvent(QMouseEvent *event)
{
    if (!rect().contains(event->position().toPoint()))
        stopPointing();
    QWidget::mouseReleaseEvent(event);
}

void HitCurvePlot::leaveEvent(QEvent *event)
{
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
        stopPointing();
    QWidget::leaveEvent(event);
}

} // namespace quorastel
