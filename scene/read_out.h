#pragma once

// The dispersion read-out over the picture, Label5 of the window's design:
// its words, its look and its size.

#include "scene/qt_colour.h"
#include "texts/translation.h"
#include "view/window_design.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace quorastel {

inline const QColor kReadOutBackground = ToQColor(*design::kLabel5.fill);
inline const QColor kReadOutText = ToQColor(*design::kLabel5.ink);

// Where the read-out's top-left corner lies, in picture coordinates.
constexpr QPoint kReadOutTopLeft{design::kLabel5.box.left - kPictureOffset,
                                 design::kLabel5.box.top - kPictureOffset};

// "monoenergetisch" for a beam without dispersion; otherwise the speed step
// between neighbouring particles as a percentage of the central speed, with
// one decimal, in `language`.
QString DispersionText(double percent, const Language &language);

// The read-out's font: the program's face at the design's size.
QFont ReadOutFont();

// The size of the read-out showing `text`: one line in its font, on its
// background, with nothing around it.
QSize ReadOutSize(const QString &text);

// Draws the read-out with its top-left corner at `topLeft`: black text on
// its white background of ReadOutSize(text).
void PaintReadOut(QPainter &painter, const QPoint &topLeft, const QString &text);
// The same in `area`, which a caller that keeps ReadOutSize(text) passes
// as QRect(topLeft, that size): measuring the text costs as much as half
// of drawing it.
void PaintReadOut(QPainter &painter, const QRect &area, const QString &text);

} // namespace quorastel
