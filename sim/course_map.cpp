#include "sim/course_map.h"

#include <algorithm>

namespace quorastel {

// Cells start at zero, meaning no stop and no field. columns() and rows() read the four bounds, so
// these must be initialised before m_cells.
CourseMap::CourseMap(const FieldPicture &picture, const TargetRect &target)
    : m_left(std::min(0, target.left))
    , m_top(std::min(0, target.top))
    , m_right(std::max(picture.width() + 1, target.left + target.width))
    , m_bottom(std::max(picture.height() + 1, target.top + target.height))
    , m_cells(kPadding + static_cast<std::size_t>(columns()) * static_cast<std::size_t>(rows()))
{
    std::uint8_t *cell = m_cells.data() + kPadding;
    for (int y = m_top; y <= m_bottom; ++y) {
        // A pixel at x = width() is not yet edge, but the picture's own columns end at width() -
        // 1, so IsField makes it field.
        for (int x = m_left; x <= m_right; ++x, ++cell) {
            // The rules in the order a step applies them.
            if (target.top < y && y < target.top + target.height && target.left < x &&
                x < target.left + target.width)
                *cell = kTarget;
            else if (x < 1 || x > picture.width() || y < 1 || y > picture.height())
                *cell = kEdge;
            else if (picture.IsField(x, y))
                *cell = kField;
        }
    }
}

} // namespace quorastel
