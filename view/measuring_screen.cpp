#include "view/measuring_screen.h"

namespace quorastel {

namespace measuringscreen {

namespace {

// `box` cut to the picture; empty where it lies outside.
design::Box InPicture(design::Box box)
{
    const int right = std::min(box.left + box.width, design::kPictureWidth);
    const int bottom = std::min(box.top + box.height, design::kPictureHeight);
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.width = std::max(right - box.left, 0);
    box.height = std::max(bottom - box.top, 0);
    return box;
}

} // namespace

std::vector<design::Fill> ScreenFills(const Screen &screen, const ScreenCrossings &crossings)
{
    const bool horizontal = screen.orientation == ScreenOrientation::Horizontal;
    std::vector<design::Fill> fills;
    fills.push_back({horizontal ? design::Box{0, screen.line, design::kPictureWidth, 1}
                                : design::Box{screen.line, 0, 1, design::kPictureHeight},
                     kLineColour});
    constexpr int kLength = 2 * kMarkReach + 1;
    for (const std::optional<int> &at : crossings.at) {
        if (!at)
            continue;
        const design::Box mark = horizontal
                                     ? design::Box{*at, screen.line - kMarkReach, 1, kLength}
                                     : design::Box{screen.line - kMarkReach, *at, kLength, 1};
        fills.push_back({InPicture(mark), kMarkColour});
    }
    return fills;
}

} // namespace measuringscreen
} // namespace quorastel
