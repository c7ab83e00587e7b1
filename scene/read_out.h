#pragma once

// The dispersion read-out over the picture: its words, its look and its size.

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace quorastel {

inline const QColor kReadOutBackground{Qt::white};
inline const QColor kReadOutText{Qt::black};

// Where the read-out's top-left corner lies, in picture coordinates.
constexpr QPoint kReadOutTopLeft{20, 440};

// "monoenergetisch" for a beam without dispersion; otherwise the speed step
// between neighbouring particles as a percentage of the central speed, with
// one decimal in `locale`'s notation (a comma on a German system).
QString DispersionText(double percent, const QLocale &locale);

// The read-out's font: the program's face at 13 pixels, regular.
QFont ReadOutFont();

// The size of the read-out showing `text`: one line in its font, on its
// background, with nothing around it.
QSize ReadOutSize(const QString &text);

// Draws the read-out with its top-left corner at `topLeft`: black text on
// its white background of ReadOutSize(text).
void PaintReadOut(QPainter &painter, const QPoint &topLeft, const QString &text);

} // namespace quorastel
