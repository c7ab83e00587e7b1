#include "speed_legend.h"

#include "qt_box.h"
#include "qt_colour.h"
#include "scene_font.h"

#include <QFontMetrics>
#include <QPainter>

namespace quorastel {

SpeedLegend SpeedLegendOf(const SpeedLegendWords &words)
{
    const QFontMetrics metrics(ToQFont(kSpeedLegendFont));
    return SpeedLegendFor(metrics.horizontalAdvance(words[0]), metrics.horizontalAdvance(words[1]));
}

QSize SpeedLegendSize(const SpeedLegendWords &words)
{
    const design::Size size = SpeedLegendOf(words).size;
    return {size.width, size.height};
}

void PaintSpeedLegend(QPainter &painter, const QPoint &topLeft, const SpeedLegendWords &words)
{
    const SpeedLegend legend = SpeedLegendOf(words);
    painter.save();
    painter.translate(topLeft);
    for (const design::Fill &fill : legend.fills)
        painter.fillRect(ToQRect(fill.box), ToQColor(fill.colour));
    painter.setFont(ToQFont(kSpeedLegendFont));
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < words.size(); ++i)
        painter.drawText(ToQRect(legend.words[i]),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, words[i]);
    painter.restore();
}

} // namespace quorastel
