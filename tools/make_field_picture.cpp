// Draws a built-in magnet picture and writes it as a 24-bit BMP.
//
//   make_field_picture [--single-sector] OUTPUT.bmp
//
// By default the 270-degree magnet of three sectors (assets/field.bmp);
// with --single-sector the first of its sectors alone
// (assets/single_sector.bmp, see DrawSingleSectorPicture).
//
// The picture is also the map of the field (every pixel that is not exactly
// white lies in the field), so every mark here, visible or not, is physics.
// Everything is drawn from geometry in plain C++, without fonts, so the
// output is the same byte for byte on every machine.

#include "files/bmp_codec.h"
#include "sim/beam_run.h"
#include "sim/field_picture.h"
#include "sim/magnet_design.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

using namespace quorastel;

namespace {

// Pixel (i, j) covers the square of side 1 centred on (i, j); a shape's
// coverage of a pixel is measured on a grid of kSamples x kSamples points.
constexpr int kSamples = 16;

using design::Point;

// What a shape paints at a sample point: a colour, or nothing.
using Shader = std::function<bool(Point, Colour &)>;

// Paints a shader over the pixels of a box, blending each pixel's coverage
// with what is already there (anti-aliasing).
void Paint(FieldPicture &picture, int left, int top, int right, int bottom, const Shader &shader)
{
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const Colour below = picture.pixel(column, row);
            double red = 0, green = 0, blue = 0;
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Point at{column - 0.5 + (sx + 0.5) / kSamples,
                                   row - 0.5 + (sy + 0.5) / kSamples};
                    Colour colour = below;
                    if (shader(at, colour))
                        ++hits;
                    red += RedOf(colour);
                    green += GreenOf(colour);
                    blue += BlueOf(colour);
                }
            }
            if (hits == 0)
                continue;
            constexpr double kN = kSamples * kSamples;
            picture.setPixel(column, row,
                             Rgb(static_cast<int>(std::lround(red / kN)),
                                 static_cast<int>(std::lround(green / kN)),
                                 static_cast<int>(std::lround(blue / kN))));
        }
    }
}

void FillRect(FieldPicture &picture, int left, int top, int right, int bottom, Colour colour)
{
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            picture.setPixel(column, row, colour);
}

double Distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// --- The three 90-degree sector magnets -----------------------------------

// A quarter ring about `centre`, cut off by a vertical and a horizontal
// straight edge that lie on pixel boundaries, so the straight edges are
// crisp while the arcs are anti-aliased. Here pixel (i, j) is centred on
// (i, j), half a pixel from the design's coordinates.
struct Sector
{
    Point centre;
    double edgeX; // the vertical straight edge
    bool rightOfEdge;
    double edgeY; // the horizontal straight edge
    bool belowEdge;
    design::PixelBox extent;
};

Sector FromDesign(const design::Sector &sector)
{
    return {{sector.arcCentre.x - 0.5, sector.arcCentre.y - 0.5},
            sector.corner.x - 0.5,
            sector.rightOfCorner,
            sector.corner.y - 0.5,
            sector.belowCorner,
            sector.extent};
}

bool ShadeSector(const Sector &sector, Point at, Colour &colour)
{
    using namespace design;
    const double fromEdgeX = sector.rightOfEdge ? at.x - sector.edgeX : sector.edgeX - at.x;
    const double fromEdgeY = sector.belowEdge ? at.y - sector.edgeY : sector.edgeY - at.y;
    const double radius = Distance(at, sector.centre);
    if (fromEdgeX < 0 || fromEdgeY < 0 || radius < kSectorInnerRadius ||
        radius > kSectorOuterRadius)
        return false;
    const bool onOutline = fromEdgeX < kSectorOutlineWidth || fromEdgeY < kSectorOutlineWidth ||
                           radius - kSectorInnerRadius < kSectorOutlineWidth ||
                           kSectorOuterRadius - radius < kSectorOutlineWidth;
    colour = onOutline ? kSectorOutline : kSectorFill;
    return true;
}

void DrawSector(FieldPicture &picture, const design::Sector &designed)
{
    const Sector sector = FromDesign(designed);
    const design::PixelBox &box = sector.extent;
    Paint(picture, box.left, box.top, box.right, box.bottom,
          [&sector](Point at, Colour &colour) { return ShadeSector(sector, at, colour); });
}

// --- Near-white marks: invisible on screen, field all the same ------------

constexpr Colour kNearWhite = Rgb(254, 254, 254);
constexpr Colour kNearWhiteBlue = Rgb(254, 254, 255);

// A sliver of near-white against the upper-right sector's outer arc: the
// part of a ring of radius 219 about (488.5, 241) that lies outside the one
// about (474.5, 241), 14 pixels wide on row 241 and thinning out upwards.
// Drawn before the sectors, which then cover it where they overlap.
void DrawCrescent(FieldPicture &picture)
{
    const Point outer{488.5, 241};
    const Point sector{474.5, 241};
    for (int row = 23; row <= 241; ++row)
        for (int column = 474; column < design::kPictureWidth; ++column) {
            const Point at{double(column), double(row)};
            if (Distance(at, outer) <= design::kSectorOuterRadius &&
                Distance(at, sector) > design::kSectorOuterRadius)
                picture.setPixel(column, row, kNearWhite);
        }
}

// One-pixel lines that close each sector's white cut-out along its straight
// edges, for each sector of design::kSectors in turn: columns or rows of
// pixels, first and last included.
const std::vector<design::PixelBox> kCutOutClosingLines[] = {
    {{434, 165, 434, 241}, {358, 241, 434, 241}},                       // upper left
    {{475, 165, 475, 241}, {489, 166, 489, 241}, {475, 241, 551, 241}}, // upper right
    {{475, 280, 475, 356}, {475, 280, 551, 280}},                       // lower right
};
static_assert(std::size(kCutOutClosingLines) == design::kSectors.size());

void DrawCutOutClosingLines(FieldPicture &picture, const design::Sector &sector)
{
    const auto index = static_cast<std::size_t>(&sector - design::kSectors.data());
    for (const design::PixelBox &line : kCutOutClosingLines[index])
        FillRect(picture, line.left, line.top, line.right, line.bottom, kNearWhite);
}

// --- The "LINAC" label -------------------------------------------------------

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kNearBlack = Rgb(1, 1, 1);

bool InsidePolygon(const std::vector<Point> &polygon, Point at)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<Point> Box(double left, double top, double right, double bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

bool InsideEllipse(Point at, Point centre, double rx, double ry)
{
    const double dx = (at.x - centre.x) / rx;
    const double dy = (at.y - centre.y) / ry;
    return dx * dx + dy * dy <= 1;
}

// Sans-serif capitals 17 pixels high (rows 421 to 437) with 2-pixel stems,
// drawn as polygons and an elliptic ring in pixel-boundary coordinates,
// filling columns 22 to 86. The letters are spaced by eye, as type is: the
// white between two neighbours, averaged over their height and counted at
// most 4 pixels into an open side (the L's, the A's slopes, the C's
// curve), is about the same, 5 to 6 pixels, for every pair; so two
// straight stems stand furthest apart and the A and the C closest.
bool InsideLabel(Point at)
{
    constexpr double kTop = 420.5;
    constexpr double kBottom = 437.5;
    static const std::vector<std::vector<Point>> strokes = {
        Box(21.5, kTop, 23.5, kBottom),                                 // L stem
        Box(21.5, 435.5, 31.5, kBottom),                                // L foot
        Box(33.5, kTop, 35.5, kBottom),                                 // I
        Box(40.5, kTop, 42.5, kBottom),                                 // N left stem
        Box(51.5, kTop, 53.5, kBottom),                                 // N right stem
        {{40.5, kTop}, {42.9, kTop}, {53.5, kBottom}, {51.1, kBottom}}, // N diagonal
        {{56.5, kBottom}, {62.3, kTop}, {64.7, kTop}, {58.9, kBottom}}, // A left leg
        {{68.1, kBottom}, {62.3, kTop}, {64.7, kTop}, {70.5, kBottom}}, // A right leg
        Box(58.5, 430.5, 68.5, 432.5),                                  // A bar
    };
    for (const auto &stroke : strokes)
        if (InsidePolygon(stroke, at))
            return true;

    // C: an elliptic ring open to the right.
    const Point centre{80, 429};
    const bool inRing = InsideEllipse(at, centre, 8.5, 8.5) && !InsideEllipse(at, centre, 6.3, 6.3);
    const double angle = std::atan2(std::abs(at.y - centre.y), at.x - centre.x);
    return inRing && angle > 0.55 && at.x >= 71.5 && at.x <= 86.5;
}

void DrawLabel(FieldPicture &picture)
{
    // The frame round the label area, near-white.
    FillRect(picture, 1, 409, 99, 410, kNearWhite);
    FillRect(picture, 1, 445, 99, 446, kNearWhite);
    for (int column : {1, 16, 91, 98})
        FillRect(picture, column, 409, column + 1, 446, kNearWhite);

    // Letters: black where a pixel is mostly covered, near-black where about
    // half; no grey, so the letters stay crisp.
    std::vector<PixelPoint> letterPixels;
    for (int row = 418; row <= 440; ++row) {
        for (int column = 18; column <= 90; ++column) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += InsideLabel(
                        {column - 0.5 + (sx + 0.5) / kSamples, row - 0.5 + (sy + 0.5) / kSamples});
            const double coverage = hits / double(kSamples * kSamples);
            if (coverage >= 0.7)
                picture.setPixel(column, row, kBlack);
            else if (coverage >= 0.45)
                picture.setPixel(column, row, kNearBlack);
            else
                continue;
            letterPixels.push_back({column, row});
        }
    }

    // A one-pixel near-white fringe round the letters.
    for (const PixelPoint letter : letterPixels)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.pixel(letter.x + dx, letter.y + dy) == kWhite)
                    picture.setPixel(letter.x + dx, letter.y + dy, kNearWhite);
}

// --- Centre mark and the beam's start ----------------------------------------

void DrawCentreMark(FieldPicture &picture)
{
    // A near-white cross through the magnets' common centre ...
    FillRect(picture, 454, 245, 455, 287, kNearWhiteBlue);
    FillRect(picture, 450, 260, 459, 261, kNearWhiteBlue);
    // ... under a round blue dot: a 4 x 4 square less its corners.
    FillRect(picture, 453, 260, 456, 261, Rgb(1, 1, 255));
    FillRect(picture, 454, 259, 455, 262, Rgb(1, 1, 255));
    FillRect(picture, 454, 260, 455, 261, design::kCentreMarkColour);
}

void DrawBeamStartStroke(FieldPicture &picture)
{
    FillRect(picture, 93, 428, 97, 428, kNearWhiteBlue);
}

FieldPicture DrawFieldPicture()
{
    FieldPicture picture(design::kPictureWidth, design::kPictureHeight);
    DrawCrescent(picture);
    for (const design::Sector &sector : design::kSectors)
        DrawSector(picture, sector);
    for (const design::Sector &sector : design::kSectors)
        DrawCutOutClosingLines(picture, sector);
    DrawLabel(picture);
    DrawCentreMark(picture);
    DrawBeamStartStroke(picture);
    return picture;
}

// The first sector that the beam meets, alone, drawn as in the 270-degree
// magnet with everything that belongs to it or to the accelerator: its
// cut-out's closing lines, the label with its near-white frame and fringe,
// the stroke on the beam's start. So up to the sector's exit a run is the
// same, step for step, as over the three sectors, and what differs after it
// is the bend's alone. The other two sectors go, and with them the marks
// that belong to them: their closing lines, the crescent against the
// upper-right sector's arc, and the centre mark with its near-white cross,
// which marks the centre that the three share and one sector has not.
FieldPicture DrawSingleSectorPicture()
{
    FieldPicture picture(design::kPictureWidth, design::kPictureHeight);
    DrawSector(picture, design::kFirstSector);
    DrawCutOutClosingLines(picture, design::kFirstSector);
    DrawLabel(picture);
    DrawBeamStartStroke(picture);
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    const bool singleSector = argc == 3 && std::string_view(argv[1]) == "--single-sector";
    if (argc != 2 && !singleSector) {
        std::fprintf(stderr, "usage: %s [--single-sector] OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    const char *output = argv[argc - 1];
    const FieldPicture picture = singleSector ? DrawSingleSectorPicture() : DrawFieldPicture();
    const std::vector<std::uint8_t> bytes =
        EncodeBmp({picture.width(), picture.height(), picture.pixels()});
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output);
        return 1;
    }
    return 0;
}
