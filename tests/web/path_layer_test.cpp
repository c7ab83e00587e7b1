// The browser edition's drawing surface: each run's paths replace the last
// run's, and the rectangle it reports holds every pixel that changed.

#include "path_layer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorastel;

namespace {

constexpr Colour kBlue = Rgb(0, 0, 255);

// The pixels of `layer` that are not transparent.
std::vector<PixelPoint> Shown(const PathLayer &layer)
{
    std::vector<PixelPoint> shown;
    const RasterSize size = layer.size();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint8_t *rgba = layer.rgba() + (y * size.width + x) * 4;
            if (rgba[3] != 0) {
                EXPECT_EQ(rgba[0] | rgba[1] << 8 | rgba[2] << 16, static_cast<int>(kBlue));
                shown.push_back({x, y});
            }
        }
    }
    return shown;
}

TEST(PathLayer, StartsTransparent)
{
    const PathLayer layer({8, 6}, kBlue);
    EXPECT_TRUE(Shown(layer).empty());
}

TEST(PathLayer, EachRunReplacesTheLastAndReportsWhatChanged)
{
    PathLayer layer({8, 6}, kBlue);
    EXPECT_EQ(layer.show(std::vector<PixelPoint>{{1, 1}, {2, 1}, {2, 1}}), (PixelRect{1, 1, 2, 1}));
    EXPECT_EQ(Shown(layer), (std::vector<PixelPoint>{{1, 1}, {2, 1}}));

    // The old pixels go, the new ones come: the rectangle holds both.
    EXPECT_EQ(layer.show(std::vector<PixelPoint>{{6, 4}, {2, 1}}), (PixelRect{1, 1, 6, 4}));
    EXPECT_EQ(Shown(layer), (std::vector<PixelPoint>{{2, 1}, {6, 4}}));

    EXPECT_EQ(layer.show({}), (PixelRect{2, 1, 5, 4}));
    EXPECT_TRUE(Shown(layer).empty());
    EXPECT_TRUE(layer.show({}).isEmpty());
}

} // namespace
