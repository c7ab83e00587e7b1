// The paths' drawing surface: each run's paths replace the last run's, and
// the rectangle it reports holds every pixel that changed and no more.

#include "view/path_layer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quorastel;

namespace {

constexpr std::uint32_t kPath = 0xFF0000FF;

// The pixels of `layer` that are not transparent.
std::vector<PixelPoint> Shown(const PathLayer &layer)
{
    std::vector<PixelPoint> shown;
    const RasterSize size = layer.size();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t pixel = layer.bits()[y * size.width + x];
            if (pixel != 0) {
                EXPECT_EQ(pixel, kPath) << "at (" << x << ", " << y << ")";
                shown.push_back({x, y});
            }
        }
    }
    return shown;
}

TEST(PathLayer, StartsTransparent)
{
    const PathLayer layer({8, 6}, kPath);
    EXPECT_TRUE(Shown(layer).empty());
    EXPECT_TRUE(Shown(PathLayer()).empty());
}

TEST(PathLayer, EachRunReplacesTheLastAndReportsWhatChanged)
{
    PathLayer layer({8, 6}, kPath);
    EXPECT_EQ(layer.show(std::vector<PixelPoint>{{1, 1}, {2, 1}, {2, 1}}), (PixelRect{1, 1, 2, 1}));
    EXPECT_EQ(Shown(layer), (std::vector<PixelPoint>{{1, 1}, {2, 1}}));

    // (2, 1) stays: only (1, 1), which goes, and (6, 4), which comes, changed.
    EXPECT_EQ(layer.show(std::vector<PixelPoint>{{6, 4}, {2, 1}}), (PixelRect{1, 1, 6, 4}));
    EXPECT_EQ(Shown(layer), (std::vector<PixelPoint>{{2, 1}, {6, 4}}));

    // A pixel that stays widens nothing.
    EXPECT_EQ(layer.show(std::vector<PixelPoint>{{6, 4}, {5, 3}, {2, 1}}), (PixelRect{5, 3, 1, 1}));
    EXPECT_EQ(layer.show(std::vector<PixelPoint>{{2, 1}, {5, 3}, {6, 4}, {5, 3}}), PixelRect{});
    EXPECT_EQ(Shown(layer), (std::vector<PixelPoint>{{2, 1}, {5, 3}, {6, 4}}));

    EXPECT_EQ(layer.show({}), (PixelRect{2, 1, 5, 4}));
    EXPECT_TRUE(Shown(layer).empty());
    EXPECT_TRUE(layer.show({}).isEmpty());
}

// Paths that cross the layer change pixels here and there: the parts hold
// each square's changes, and the rectangle round all holds the parts.
TEST(PathLayer, ChangesAreToldInParts)
{
    constexpr int kSquare = PathLayer::kPartSize;
    PathLayer layer({3 * kSquare, 2 * kSquare + 5}, kPath);
    layer.show(std::vector<PixelPoint>{{5, 5}, {kSquare + 3, 7}, {2 * kSquare + 9, kSquare}});
    const PixelRect changed = layer.show(std::vector<PixelPoint>{
        {5, 6}, {kSquare + 3, 7}, {kSquare - 1, kSquare - 2}, {2 * kSquare + 9, 2 * kSquare + 4}});
    // (kSquare + 3, 7) stays; the square at the top right had no change.
    EXPECT_EQ(layer.changedParts(),
              (std::vector<PixelRect>{{5, 5, kSquare - 5, kSquare - 6},
                                      {2 * kSquare + 9, kSquare, 1, 1},
                                      {2 * kSquare + 9, 2 * kSquare + 4, 1, 1}}));
    EXPECT_EQ(changed, (PixelRect{5, 5, 2 * kSquare + 5, 2 * kSquare}));

    layer.show(std::vector<PixelPoint>{
        {5, 6}, {kSquare + 3, 7}, {kSquare - 1, kSquare - 2}, {2 * kSquare + 9, 2 * kSquare + 4}});
    EXPECT_TRUE(layer.changedParts().empty());
}

// The paths' own value may be anything but transparent, also the one that
// marks new pixels while a run is shown.
TEST(PathLayer, AnyPathValueWorks)
{
    for (const std::uint32_t path : {1u, 2u, 0xFFFFFFFFu}) {
        PathLayer layer({4, 4}, path);
        layer.show(std::vector<PixelPoint>{{0, 0}, {1, 1}});
        EXPECT_EQ(layer.show(std::vector<PixelPoint>{{1, 1}, {3, 3}}), (PixelRect{0, 0, 4, 4}));
        EXPECT_EQ(layer.bits()[0], 0u);
        EXPECT_EQ(layer.bits()[5], path);
        EXPECT_EQ(layer.bits()[15], path);
    }
}

// Each particle's pixels in its own value, the later particle's where paths
// cross; a pixel that stays in another colour is a change too, also when
// only the colours changed.
TEST(PathLayer, EachParticleInItsOwnColour)
{
    PathLayer layer({8, 4}, kPath);
    layer.setPathPixels({11, 12, 13, 14, 15});
    const std::vector<PixelPoint> pixels{{0, 0}, {1, 0}, {2, 0}, {1, 0}, {5, 3}};
    // Particle 1 takes (0, 0) and (1, 0), particle 2 none (a twin of 1),
    // particle 3 (2, 0) and (1, 0), particle 5 (5, 3).
    const PathEnds ends{2, 2, 4, 4, 5};
    EXPECT_EQ(layer.show(pixels, ends), (PixelRect{0, 0, 6, 4}));
    const auto at = [&layer](int x, int y) { return layer.bits()[y * 8 + x]; };
    EXPECT_EQ(at(0, 0), 11u);
    EXPECT_EQ(at(1, 0), 13u);
    EXPECT_EQ(at(2, 0), 13u);
    EXPECT_EQ(at(5, 3), 15u);
    EXPECT_TRUE(layer.show(pixels, ends).isEmpty());

    layer.setPathPixels({21, 12, 13, 14, 15});
    EXPECT_EQ(layer.show(pixels, ends), (PixelRect{0, 0, 1, 1}));
    EXPECT_EQ(at(0, 0), 21u);
    // All in one colour again: every pixel of another colour changes.
    layer.setPathPixels({kPath, kPath, kPath, kPath, kPath});
    EXPECT_EQ(layer.show(pixels), (PixelRect{0, 0, 6, 4}));
    EXPECT_EQ(at(1, 0), kPath);
}

// The stretches of pixels along each row that differ between two states of
// a layer's pixels.
std::vector<PixelRun> DifferingRuns(const std::vector<std::uint32_t> &before,
                                    const PathLayer &after)
{
    std::vector<PixelRun> runs;
    const RasterSize size = after.size();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * size.width + x);
            if (before[at] == after.bits()[at])
                continue;
            if (!runs.empty() && runs.back().y == y && runs.back().left + runs.back().width == x)
                ++runs.back().width;
            else
                runs.push_back({y, x, 1});
        }
    }
    return runs;
}

// The runs hold exactly the pixels that changed, as a comparison of the
// layer's pixels before and after finds them: runs that cross from one
// 64-pixel word of the mask into the next, that fill a whole row, that
// touch the edges, pixels that only change colour, and paths that grow or
// shrink pixel by pixel.
TEST(PathLayer, ChangedRunsAreThePixelsThatChanged)
{
    const RasterSize size{200, 40};
    PathLayer layer(size, kPath);
    std::mt19937 random(2011);
    std::uniform_int_distribution<int> column(0, size.width - 1);
    std::uniform_int_distribution<int> row(0, size.height - 1);
    std::uniform_int_distribution<int> length(1, 150);
    std::bernoulli_distribution bySpeed(0.3);
    std::vector<PixelPoint> pixels;
    for (int round = 0; round < 300; ++round) {
        if (round % 3 == 0)
            pixels.clear();
        // Lines along the rows, clipped to the layer, and single pixels.
        for (int line = 0; line < 4; ++line) {
            const int y = row(random);
            const int left = column(random);
            const int right = std::min(size.width - 1, left + length(random));
            for (int x = left; x <= right; ++x)
                pixels.push_back({x, y});
            pixels.push_back({column(random), row(random)});
        }
        if (round == 100)
            for (int x = 0; x < size.width; ++x)
                pixels.push_back({x, 7});
        layer.setPathPixels(
            bySpeed(random)
                ? std::array<std::uint32_t, kParticleCount>{1, 2, 3, 4, 5}
                : std::array<std::uint32_t, kParticleCount>{kPath, kPath, kPath, kPath, kPath});
        const std::vector<std::uint32_t> before(layer.bits(),
                                                layer.bits() + size.width * size.height);
        const std::size_t third = pixels.size() / 3;
        layer.show(pixels, {third, third, 2 * third, 2 * third, pixels.size()});
        std::vector<PixelRun> runs{{-1, -1, -1}}; // appended to, not replaced
        layer.appendChangedRuns(runs);
        runs.erase(runs.begin());
        ASSERT_EQ(runs, DifferingRuns(before, layer)) << "round " << round;
    }
    layer.show({});
    std::vector<PixelRun> runs;
    layer.appendChangedRuns(runs);
    EXPECT_FALSE(runs.empty());
    runs.clear();
    layer.show({});
    layer.appendChangedRuns(runs);
    EXPECT_TRUE(runs.empty());
}

} // namespace
