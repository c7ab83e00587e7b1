#pragma once

// The linac view's words in a lesson (context "LinacRecord"): the
// measuring screen's crossings in millimetres while the view is on, and the
// headings of the record's columns that a row taken in the view adds. For
// every front end, in the language that the caller passes.

#include "sim/screen_crossings.h"
#include "texts/translation.h"
#include "view/measurement_record.h"

#include <string>

namespace quorastel {

// The crossings' table's place heading in millimetres: from the picture's
// left edge for a horizontal screen (where each path crosses it is a
// column), from its top edge for a vertical one.
std::string CrossingsMillimetresHeading(const Screen &screen, const Language &language);

// A number of the picture's pixels in millimetres, one decimal and the
// unit: "85,5 mm" for 285 (a pixel is 0.3 mm).
std::string MillimetresText(int pixels, const Language &language);

// The heading of one of the record's columns of the linac view, from
// RecordColumn::CrossingInMillimetres1 on: "Elektron 3 am Schirm (mm)",
// "Energie (MeV)", "B (T)", "Fleckbreite (mm)", "Flugzeit Elektron 3 (ns)".
std::string LinacRecordHeading(RecordColumn column, const Language &language);

} // namespace quorastel
