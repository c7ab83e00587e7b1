#pragma once

// The legend of the paths' colours by speed (view/path_colours.h), PaintBox3
// of the window's design, drawn into any QPainter: the window's legend and
// the tracer's picture paint it alike.

#include "texts/translation.h"
#include "view/controls.h"
#include "view/path_colours.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace quorastel {

// The legend's words: for the slowest colour, for the fastest.
using SpeedLegendWords = std::array<QString, 2>;

// The legend's words in `language`.
SpeedLegendWords SpeedLegendWordsIn(const Language &language);

// Where the legend's top-left corner lies, in picture coordinates.
constexpr QPoint kSpeedLegendTopLeft{design::kPaintBox3.box.left - kPictureOffset,
                                     design::kPaintBox3.box.top - kPictureOffset};

// The legend with `words`, laid out for their widths in its font.
SpeedLegend SpeedLegendOf(const SpeedLegendWords &words);

QSize SpeedLegendSize(const SpeedLegendWords &words);

// Draws the legend with `words`, its top-left corner at `topLeft`.
void PaintSpeedLegend(QPainter &painter, const QPoint &topLeft, const SpeedLegendWords &words);

} // namespace quorastel
