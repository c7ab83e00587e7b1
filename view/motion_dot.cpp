#include "view/motion_dot.h"

#include <algorithm>

namespace quorastel {

std::vector<design::Fill> DotFills(PixelPoint centre, Colour colour, RasterSize size)
{
    const design::Box disc[] = {
        {centre.x - kDotRadius, centre.y - 1, 2 * kDotRadius + 1, 3},
        {centre.x - 1, centre.y - kDotRadius, 3, 1},
        {centre.x - 1, centre.y + kDotRadius, 3, 1},
    };
    std::vector<design::Fill> fills;
    for (const design::Box &box : disc) {
        const int left = std::max(box.left, 0);
        const int top = std::max(box.top, 0);
        const int right = std::min(box.left + box.width, size.width);
        const int bottom = std::min(box.top + box.height, size.height);
        if (left < right && top < bottom)
            fills.push_back({{left, top, right - left, bottom - top}, colour});
    }
    return fills;
}

} // namespace quorastel
