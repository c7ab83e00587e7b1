#pragma once

// The info page's figure: the bending magnet as the program shows it, with
// the paths of five electrons of different speeds as the beam run computes
// them, fanning out in the sectors and meeting again in one focus.

#include <QFont>
#include <QPainter>
#include <QRectF>

namespace quorastel {

// Draws the figure with the three sectors fitted into `magnetsBox` on the
// page. The accelerator's label and the straight beam line lie to the left
// of the box; the paths are cut off at the box's bottom edge.
void DrawMagnetFigure(QPainter &painter, const QRectF &magnetsBox, const QFont &labelFont);

} // namespace quorastel
