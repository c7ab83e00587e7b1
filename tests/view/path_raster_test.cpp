// The plain C++ path rasteriser sets exactly the pixels that Qt's raster
// engine sets with its pen: on real runs of the beam, drawn by Qt through
// every integration step, and on polylines made to find the corners of the
// rule.

#include "sim/builtin_field.h"
#include "tests/support/qt_pen_paths.h"
#include "view/controls.h"
#include "view/path_raster.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace quorastel;

namespace {

using fixtures::kQtPenBlank;

// Every pixel that is no longer blank, row by row.
std::vector<bool> SetPixels(const QImage &image)
{
    std::vector<bool> set(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            set[static_cast<std::size_t>(y) * image.width() + x] = line[x] != kQtPenBlank;
    }
    return set;
}

std::vector<bool> SetPixels(const std::vector<PixelPoint> &pixels, RasterSize size)
{
    std::vector<bool> set(static_cast<std::size_t>(size.width) * size.height);
    for (const PixelPoint &pixel : pixels) {
        EXPECT_TRUE(pixel.x >= 0 && pixel.x < size.width && pixel.y >= 0 && pixel.y < size.height)
            << "pixel outside the picture at (" << pixel.x << ", " << pixel.y << ")";
        set[static_cast<std::size_t>(pixel.y) * size.width + pixel.x] = true;
    }
    return set;
}

// The pixels set by only one of the two, for a readable failure.
std::string Differences(const std::vector<bool> &actual, const std::vector<bool> &expected,
                        RasterSize size)
{
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < expected.size() && shown < 12; ++i) {
        if (actual[i] != expected[i]) {
            out << (actual[i] ? " extra " : " missing ") << "(" << i % size.width << ", "
                << i / size.width << ")";
            ++shown;
        }
    }
    return out.str();
}

// Qt's polyline with the pen that draws the paths.
QImage QtPolyline(const std::vector<PixelPoint> &points, RasterSize size)
{
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(kQtPenBlank);
    QPainter painter(&image);
    fixtures::PaintWithQtPen(painter, points);
    return image;
}

std::string Describe(const std::vector<PixelPoint> &points)
{
    std::ostringstream out;
    for (const PixelPoint &point : points)
        out << " (" << point.x << ", " << point.y << ")";
    return out.str();
}

// Each path through the points where it moves on sets the pixels that Qt
// sets through every step.
TEST(PathRaster, BeamRunsDrawQtsPixels)
{
    const FieldPicture &picture = BuiltinFieldPicture();
    const RasterSize size{picture.width(), picture.height()};
    // The start-up settings; a sweep of the field, with equal paths, fanned
    // ones and both spreads, the target here and there; then anything.
    std::vector<BeamSettings> settings{StartupSettings()};
    for (int field = 0; field <= kFieldPositionMax; field += 97)
        for (const auto &[dispersion, divergence] :
             {std::pair{0, 0}, {240, 0}, {0, 200}, {120, 100}})
            settings.push_back(SettingsFromControls(field, dispersion, divergence,
                                                    field % 2 ? kTargetPositionStartup : 400));
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> field(0, kFieldPositionMax);
    std::uniform_int_distribution<int> dispersion(0, kDispersionPositionMax);
    std::uniform_int_distribution<int> divergence(0, kDivergencePositionMax);
    std::uniform_int_distribution<int> target(kTargetPositionMin, kTargetPositionMax);
    for (int i = 0; i < 300; ++i)
        settings.push_back(SettingsFromControls(field(random), dispersion(random),
                                                divergence(random), target(random)));

    BeamRun run;
    BeamRaster raster(size);
    for (const BeamSettings &setting : settings) {
        RunBeam(setting, picture, run);
        raster.draw(run);
        const std::vector<bool> expected =
            SetPixels(fixtures::QtPenPathsOfEveryStep(run, QSize(size.width, size.height)));
        const std::vector<bool> actual = SetPixels(raster.pixels(), size);
        ASSERT_EQ(actual, expected)
            << "B = " << setting.field << ", b = " << setting.dispersion
            << ", c = " << setting.divergence << ", target top " << setting.target.top << ":"
            << Differences(actual, expected, size);
    }
}

// A path that stays on its first pixel is that one pixel.
TEST(PathRaster, APathOnOnePixelIsADot)
{
    BeamRun run;
    for (Trajectory &trajectory : run)
        trajectory.points = {{5, 7}, {5, 7}};
    BeamRaster raster({720, 570});
    raster.draw(run);
    EXPECT_EQ(raster.pixels(), (std::vector<PixelPoint>{{5, 7}}));
}

struct PolylineCase
{
    const char *name;
    std::vector<PixelPoint> points;
};

// Corners of the rule, on a small picture so that its edges are near.
TEST(PathRaster, ChosenPolylinesDrawQtsPixels)
{
    const RasterSize size{40, 30};
    const PolylineCase cases[] = {
        {"flat", {{2, 3}, {30, 8}}},
        {"steep", {{3, 2}, {9, 27}}},
        {"diagonal", {{1, 1}, {20, 20}}},
        {"backwards", {{30, 8}, {2, 3}}},
        {"upwards", {{9, 27}, {3, 2}}},
        {"one-pixel steps", {{5, 5}, {6, 5}, {7, 6}, {7, 7}, {6, 8}, {5, 8}, {4, 7}, {4, 6}}},
        {"turning back", {{5, 5}, {15, 5}, {8, 5}, {8, 15}, {8, 9}}},
        {"repeated points", {{5, 5}, {5, 5}, {9, 6}, {9, 6}, {9, 6}, {12, 12}, {12, 12}}},
        {"closed", {{5, 5}, {20, 5}, {20, 15}, {5, 5}}},
        {"closed by one step", {{5, 5}, {6, 6}, {5, 5}}},
        {"leaving through row 0", {{10, 5}, {11, 2}, {12, 0}, {13, -1}}},
        {"leaving through column 0", {{5, 10}, {1, 11}, {0, 12}, {-1, 12}}},
        {"leaving at the far edges", {{35, 25}, {39, 29}, {40, 29}, {41, 30}}},
        {"ending on the edge", {{20, 20}, {39, 29}}},
        {"crossing the picture", {{-20, 15}, {60, 16}}},
        {"outside throughout", {{-5, -5}, {-5, 40}, {50, 40}}},
        {"far outside", {{-3000, 15}, {3000, 16}, {20, -4000}}},
    };
    for (const PolylineCase &c : cases) {
        std::vector<PixelPoint> pixels;
        RasterisePolyline(c.points, size, pixels);
        const std::vector<bool> expected = SetPixels(QtPolyline(c.points, size));
        const std::vector<bool> actual = SetPixels(pixels, size);
        EXPECT_EQ(actual, expected) << c.name << ":" << Describe(c.points) << " gives"
                                    << Differences(actual, expected, size);
    }
}

// Random polylines: paths of one-pixel steps like the beam's, long lines of
// every slope, repeated points, and points well off the picture.
TEST(PathRaster, RandomPolylinesDrawQtsPixels)
{
    const RasterSize size{48, 36};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> length(2, 24);
    std::uniform_int_distribution<int> step(-1, 1);
    std::uniform_int_distribution<int> jump(-12, 12);
    std::uniform_int_distribution<int> anywhereX(-10, size.width + 10);
    std::uniform_int_distribution<int> anywhereY(-10, size.height + 10);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const int k = kind(random);
        std::vector<PixelPoint> points{{anywhereX(random), anywhereY(random)}};
        const int count = length(random);
        while (static_cast<int>(points.size()) < count) {
            const PixelPoint last = points.back();
            switch (k) {
            case 0: // the beam's kind: to a neighbouring pixel
            case 1: // the same, sometimes staying put
                points.push_back({last.x + step(random), last.y + step(random)});
                if (k == 0 && points.back() == last)
                    points.pop_back();
                break;
            case 2: // short jumps of any slope
                points.push_back({last.x + jump(random), last.y + jump(random)});
                break;
            default: // anywhere, also far off the picture
                points.push_back({anywhereX(random), anywhereY(random)});
                break;
            }
        }
        std::vector<PixelPoint> pixels;
        RasterisePolyline(points, size, pixels);
        const std::vector<bool> expected = SetPixels(QtPolyline(points, size));
        const std::vector<bool> actual = SetPixels(pixels, size);
        if (actual != expected) {
            ++failures;
            ADD_FAILURE() << Describe(points) << " gives" << Differences(actual, expected, size);
        }
    }
}

} // namespace
