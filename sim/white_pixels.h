#pragma once

// How a picture stands to the field rule's white. Only a pixel that is
// exactly white is free of field; a picture saved with fewer colours (a
// 16-colour PNG turns white into 254, 254, 254) or blurred keeps its free
// space only in near white, which the rule counts as field like any other
// colour, and the beam then circles in a picture that looks as before. A
// front end tells the user so, and still shows the picture as it is.

#include "sim/field_picture.h"

#include <cstddef>
#include <string>

namespace quorastel {

// A pixel whose channels are all at least this, but not all 255, is near
// white: too light for the eye to tell from white on a projector.
inline constexpr int kNearWhiteLeast = 240;

struct WhiteCount
{
    std::size_t pixels = 0;
    std::size_t white = 0;     // exactly white: free of field
    std::size_t nearWhite = 0; // near white, and so field
};

WhiteCount CountWhite(const FieldPicture &picture);

// True where the picture has no exactly white pixel at all, or almost none
// while many are near white: its free space is most likely lost.
bool LacksExactWhite(const WhiteCount &count);

// One line of English on the counts, for the tracer's warning and the
// window's detail: "0 of 410400 pixels are exactly white, 310878 near
// white (...); only exactly white pixels are free of field".
std::string WhiteCountText(const WhiteCount &count);

} // namespace quorastel
