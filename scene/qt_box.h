#pragma once

// The window design's boxes in Qt's form.

#include "view/window_design.h"

#include <QRect>

namespace quorastel {

inline QRect ToQRect(const design::Box &box)
{
    return {box.left, box.top, box.width, box.height};
}

} // namespace quorastel
