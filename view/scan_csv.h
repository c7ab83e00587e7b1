#pragma once

// The hit curve as CSV, as the tracer's --scan prints it and the front ends
// save it: one row for each field slider position.

#include "sim/beam_hits.h"

#include <iosfwd>
#include <span>
#include <string>

namespace quorastel {

// A slider position's value in thousandths, with a decimal point and three
// decimals, written from the whole number so that no rounding of a double
// shows: "2.011", "0.240".
std::string ThousandthsText(int position);

// The hits at consecutive field slider positions from `firstPosition`, and
// which of them looped (`loops`, as long as `hits`), as CSV with the header
// field,hits,p1,p2,p3,p4,p5,loops: the field strength (ThousandthsText),
// the number of hits, 1 or 0 for each particle, and the number of hits
// that came after a loop.
void WriteScan(std::ostream &out, int firstPosition, std::span<const HitMask> hits,
               std::span<const HitMask> loops);

// The same as one text, for a file that a front end saves.
std::string ScanCsv(int firstPosition, std::span<const HitMask> hits,
                    std::span<const HitMask> loops);

} // namespace quorastel
