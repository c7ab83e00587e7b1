#include "ui/flight_times_view.h"

#include "scene/qt_box.h"
#include "view/window_design.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorastel {

namespace {

QRect RowRect(std::size_t row, int width)
{
    return {0, static_cast<int>(row) * design::kFlightTimeRowHeight, width,
            design::kFlightTimeRowHeight};
}

} // namespace

FlightTimesView::FlightTimesView(QWidget *parent)
    : QWidget(parent)
{}

void FlightTimesView::setRows(const Rows &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != m_rows[i])
            update(RowRect(i, width()));
    m_rows = rows;
}

void FlightTimesView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const design::FlightTimeRow &layout = design::kFlightTimeRow;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const QRect row = RowRect(i, width());
        if (!event->rect().intersects(row))
            continue;
        const QPoint origin = row.topLeft();
        painter.drawText(ToQRect(layout.number).translated(origin),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        const QRect swatch = ToQRect(layout.swatch).translated(origin);
        painter.fillRect(swatch, Qt::white);
        painter.fillRect(swatch.adjusted(1, 1, -1, -1), m_rows[i].colour);
        painter.drawText(QRect(origin.x() + layout.textLeft, origin.y(),
                               row.width() - layout.textLeft, row.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_rows[i].text);
    }
}

} // namespace quorastel
