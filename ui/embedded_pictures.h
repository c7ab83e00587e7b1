#pragma once

// The pictures compiled into the program besides the field picture.

#include <QIcon>
#include <QImage>

namespace quorastel {

// The info page's picture, 988 x 577, decoded afresh at each call.
QImage InfoPageImage();

// The window's icon, 32 x 32 pixels in 16 colours.
QIcon ProgramIcon();

} // namespace quorastel
