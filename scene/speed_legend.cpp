#include "scene/speed_legend.h"

#include "scene/qt_box.h"
#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "scene/scene_font.h"
#include "texts/control_texts.h"

#include <QFontMetrics>
#include <QPainter>

namespace quorastel {

SpeedLegendWords SpeedLegendWordsIn(const Language &language)
{
    const std::array<std::string, 2> words = SpeedLegendText(language);
    return {ToQString(words[0]), ToQString(words[1])};
}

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
    // The layout's boxes count from the legend's own corner, so shifting the origin places them
    // all; restore() takes back the shift, font and pen together.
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
