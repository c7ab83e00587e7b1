#include "scene/read_out.h"

#include "scene/qt_text.h"
#include "scene/scene_font.h"
#include "texts/control_texts.h"

#include <QFontMetrics>
#include <QPainter>

namespace quorastel {

QString DispersionText(double percent, const Language &language)
{
    return ToQString(DispersionReadOut(percent, language));
}

QFont ReadOutFont()
{
    return ToQFont(design::kLabel5.font);
}

QSize ReadOutSize(const QString &text)
{
    return QFontMetrics(ReadOutFont()).size(Qt::TextSingleLine, text);
}

void PaintReadOut(QPainter &painter, const QPoint &topLeft, const QString &text)
{
    PaintReadOut(painter, QRect(topLeft, ReadOutSize(text)), text);
}

void PaintReadOut(QPainter &painter, const QRect &area, const QString &text)
{
    // Keeps the font and pen set below from reaching the caller's later drawing.
    painter.save();
    painter.fillRect(area, kReadOutBackground);
    painter.setFont(ReadOutFont());
    painter.setPen(kReadOutText);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace quorastel
