#include "view/path_raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace quorastel {

namespace {

using Fixed16 = std::int64_t; // a position or slope in 1/65536 pixel

// The direction in which a segment's pixels were set.
enum Direction : int
{
    NoDirection = 0,
    Downwards = 0x1,
    Upwards = 0x2,
    Rightwards = 0x4,
    Leftwards = 0x8,
    Vertical = Downwards | Upwards,
    Horizontal = Rightwards | Leftwards,
};

// Which ends of a segment are lengthened by half a pixel.
enum Cap : int
{
    NoCap = 0,
    CapAtStart = 0x1,
    CapAtEnd = 0x2,
};

constexpr int kNoPixel = INT_MIN; // no previous pixel to join on to

struct Pixel
{
    int x = kNoPixel;
    int y = kNoPixel;
    friend bool operator==(const Pixel &, const Pixel &) = default;
};

int ToSubpixels(double coordinate) // 1/64 pixel, truncated as a cast does
{
    return static_cast<int>(coordinate * 64.0);
}

Fixed16 Slope(int minorDelta, int majorDelta)
{
    // Most segments of a path are one pixel long, and then the quotient is
    // exact: no division, which would cost more than the rest of the step.
    if (majorDelta == 64)
        return Fixed16(minorDelta) * 1024;
    return Fixed16(minorDelta) * 65536 / majorDelta;
}

int SwapCaps(int caps)
{
    return ((caps & CapAtStart) << 1) | ((caps & CapAtEnd) >> 1);
}

// A nearly axis-parallel segment: its minor coordinate moves less than a
// quarter pixel per step.
bool NearlyAxisParallel(Fixed16 slope)
{
    return std::abs(slope) < (Fixed16(1) << 14);
}

// What the stepper does for a step to a neighbouring pixel, joined on to a
// previous segment whose last pixel lies near the step's start. Most
// segments of a path are such steps, and for them the walk depends only on
// the step, on where that last pixel lies from the start, and on the last
// direction and slope, not on where in the picture it happens: so it is
// worked out once for each of them, by the stepper itself, and looked up.
struct UnitStep
{
    static constexpr int kMaxPixels = 4;
    // The pixels set, none or more; -1: not in the table.
    std::int8_t count = -1;
    std::uint8_t direction = NoDirection;
    bool nearlyAxisParallel = false;
    // The new last pixel, and the pixels set, from the step's start: small
    // numbers, so that the table is small enough to stay in the cache.
    std::int8_t lastX = 0;
    std::int8_t lastY = 0;
    std::array<std::int8_t, kMaxPixels> pixelX{};
    std::array<std::int8_t, kMaxPixels> pixelY{};
    // The state (UnitStepState) in which the next step starts, from the
    // pixel this one leads to; -1 if it is not in the table.
    std::int16_t next = -1;
};

// A last pixel at most this far from the step's start, on either axis, is
// in the table; one farther away is stepped as any segment is.
constexpr int kUnitStepReach = 2;
constexpr int kUnitStepSide = 2 * kUnitStepReach + 1;
// The last pixel's places, and one more for none.
constexpr int kUnitStepLasts = kUnitStepSide * kUnitStepSide + 1;
constexpr int kDirections = 5; // none and the four

int DirectionIndex(int direction)
{
    switch (direction) {
    case Downwards:
        return 1;
    case Upwards:
        return 2;
    case Rightwards:
        return 3;
    case Leftwards:
        return 4;
    default:
        return 0;
    }
}

constexpr std::array<int, kDirections> kDirectionOfIndex{NoDirection, Downwards, Upwards,
                                                         Rightwards, Leftwards};

constexpr int kUnitStepStates = kDirections * kUnitStepLasts * 2;
constexpr int kNoLast = kUnitStepLasts - 1;

// Indexed by UnitStepIndex.
using UnitStepTable = std::array<UnitStep, kUnitStepStates * 9>;

// What a step to a neighbouring pixel depends on, besides the step: the
// last direction, where the last pixel lies from the step's start,
// (lastX, lastY) (none: `hasLast` false), and whether the last segment was
// nearly axis-parallel. -1 where the last pixel lies too far for the table.
int UnitStepState(int direction, bool hasLast, int lastX, int lastY, bool nearlyAxisParallel)
{
    int last = kNoLast;
    if (hasLast) {
        if (std::abs(lastX) > kUnitStepReach || std::abs(lastY) > kUnitStepReach)
            return -1;
        last = (lastY + kUnitStepReach) * kUnitStepSide + lastX + kUnitStepReach;
    }
    return (DirectionIndex(direction) * kUnitStepLasts + last) * 2 + (nearlyAxisParallel ? 1 : 0);
}

// The entry for a step by (dx, dy), each -1, 0 or 1, in `state`.
int UnitStepIndex(int state, int dx, int dy)
{
    return state * 9 + (dy + 1) * 3 + dx + 1;
}

// One polyline's walk, with what the joins need of the previous segment.
class PolylineStepper
{
public:
    PolylineStepper(RasterSize size, std::vector<PixelPoint> &pixels)
        : m_size(size)
        , m_pixels(pixels)
        , m_xMin(-1)
        , m_xMax(size.width + 1)
        , m_yMin(-1)
        , m_yMax(size.height + 1)
    {}

    void drawPolyline(std::span<const PixelPoint> points);

private:
    static const UnitStepTable &unitSteps();
    static UnitStepTable makeUnitSteps();
    // Looks up the steps from `from` to points[i], points[i + 1] ... while
    // they are in the table, up to points[end - 1]; returns the index of
    // the first point not reached, with `from` where the steps stopped.
    std::size_t takeUnitSteps(PixelPoint &from, std::span<const PixelPoint> points, std::size_t i,
                              std::size_t end);

    bool clipAxis(double &a1, double &b1, double &a2, double &b2, double min, double max);
    bool clip(double &x1, double &y1, double &x2, double &y2);
    void findLastPixel(double x1, double y1, double x2, double y2);
    bool drawSegment(PixelPoint from, PixelPoint to, int caps);
    // (major, minor) coordinates in subpixels: (y, x) for a steep segment.
    bool stepAlong(int major1, int minor1, int major2, int minor2, int caps, bool steep);

    bool insideClip(PixelPoint point) const
    {
        return point.x >= m_xMin && point.x <= m_xMax && point.y >= m_yMin && point.y <= m_yMax;
    }

    void set(int x, int y)
    {
        if (x >= 0 && x < m_size.width && y >= 0 && y < m_size.height)
            m_pixels.push_back({x, y});
    }

    RasterSize m_size;
    std::vector<PixelPoint> &m_pixels;
    // Lines are cut one pixel beyond the picture before they are stepped.
    int m_xMin, m_xMax, m_yMin, m_yMax;

    int m_lastDirection = NoDirection;
    Pixel m_lastPixel;
    bool m_lastNearlyAxisParallel = false;
};

// Cuts the segment where its coordinate a leaves [min, max], moving its
// other coordinate b along with it. Returns true when nothing is left.
bool PolylineStepper::clipAxis(double &a1, double &b1, double &a2, double &b2, double min,
                               double max)
{
    if (a1 < min) {
        if (a2 <= min)
            return true;
        b1 += (b2 - b1) / (a2 - a1) * (min - a1);
        a1 = min;
    } else if (a1 > max) {
        if (a2 >= max)
            return true;
        b1 += (b2 - b1) / (a2 - a1) * (max - a1);
        a1 = max;
    }
    if (a2 < min || a2 > max) {
        // A segment whose end was cut does not join on to the previous one.
        m_lastPixel.x = kNoPixel;
        const double bound = a2 < min ? min : max;
        b2 += (b2 - b1) / (a2 - a1) * (bound - a2);
        a2 = bound;
    }
    return false;
}

// Cuts the segment to the rectangle one pixel beyond the picture, first
// across, then up and down. Returns true when nothing of it is left.
bool PolylineStepper::clip(double &x1, double &y1, double &x2, double &y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return true;
    if (clipAxis(x1, y1, x2, y2, m_xMin, m_xMax) || clipAxis(y1, x1, y2, x2, m_yMin, m_yMax)) {
        m_lastPixel.x = kNoPixel;
        return true;
    }
    return false;
}

// For a closed polyline: the last pixel and direction of its last segment,
// so that its first segment joins on to it.
void PolylineStepper::findLastPixel(double rx1, double ry1, double rx2, double ry2)
{
    m_lastPixel = {};
    if (clip(rx1, ry1, rx2, ry2))
        return;
    int x1 = ToSubpixels(rx1);
    int y1 = ToSubpixels(ry1);
    int x2 = ToSubpixels(rx2);
    int y2 = ToSubpixels(ry2);
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (!steep && x1 == x2)
        return;
    // (major, minor) coordinates
    int a1 = steep ? y1 : x1, b1 = steep ? x1 : y1, a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
    const bool backwards = a1 > a2;
    if (backwards) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const Fixed16 slope = Slope(b2 - b1, a2 - a1);
    const int first = (a1 + 32) >> 6;
    const int end = (a2 + 32) >> 6;
    if (first == end)
        return;
    const int round = slope > 0 ? 32 : 0;
    const Fixed16 minor = Fixed16(b1) * 1024 + (Fixed16(first * 64 + round - a1) * slope >> 6);
    const int lastMajor = backwards ? first : end - 1;
    const int lastMinor =
        static_cast<int>((backwards ? minor : minor + (end - first - 1) * slope) >> 16);
    m_lastPixel = steep ? Pixel{lastMinor, lastMajor} : Pixel{lastMajor, lastMinor};
    m_lastDirection =
        steep ? (backwards ? Upwards : Downwards) : (backwards ? Leftwards : Rightwards);
    m_lastNearlyAxisParallel = NearlyAxisParallel(slope);
}

UnitStepTable PolylineStepper::makeUnitSteps()
{
    UnitStepTable table;
    // Each step from the middle of a grid large enough for all it sets.
    constexpr int kMiddle = 8;
    const RasterSize size{2 * kMiddle, 2 * kMiddle};
    const PixelPoint start{kMiddle, kMiddle};
    std::vector<PixelPoint> pixels;
    for (const int direction : kDirectionOfIndex) {
        for (int last = 0; last < kUnitStepLasts; ++last) {
            const bool hasLast = last < kUnitStepLasts - 1;
            const int lastX = last % kUnitStepSide - kUnitStepReach;
            const int lastY = last / kUnitStepSide - kUnitStepReach;
            for (const bool nearlyAxisParallel : {false, true}) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (dx == 0 && dy == 0)
                            continue;
                        pixels.clear();
                        PolylineStepper stepper(size, pixels);
                        stepper.m_lastDirection = direction;
                        stepper.m_lastNearlyAxisParallel = nearlyAxisParallel;
                        if (hasLast)
                            stepper.m_lastPixel = {start.x + lastX, start.y + lastY};
                        stepper.drawSegment(start, {start.x + dx, start.y + dy}, NoCap);
                        if (pixels.size() > UnitStep::kMaxPixels)
                            continue; // left to the stepper
                        const int state =
                            UnitStepState(direction, hasLast, lastX, lastY, nearlyAxisParallel);
                        UnitStep &step =
                            table[static_cast<std::size_t>(UnitStepIndex(state, dx, dy))];
                        step.count = static_cast<std::int8_t>(pixels.size());
                        for (std::size_t i = 0; i < pixels.size(); ++i) {
                            step.pixelX[i] = static_cast<std::int8_t>(pixels[i].x - start.x);
                            step.pixelY[i] = static_cast<std::int8_t>(pixels[i].y - start.y);
                        }
                        step.lastX = static_cast<std::int8_t>(stepper.m_lastPixel.x - start.x);
                        step.lastY = static_cast<std::int8_t>(stepper.m_lastPixel.y - start.y);
                        step.direction = static_cast<std::uint8_t>(stepper.m_lastDirection);
                        step.nearlyAxisParallel = stepper.m_lastNearlyAxisParallel;
                        // A step sets its last pixel; the next one starts a
                        // pixel on.
                        step.next = static_cast<std::int16_t>(
                            UnitStepState(step.direction, true, step.lastX - dx, step.lastY - dy,
                                          step.nearlyAxisParallel));
                    }
                }
            }
        }
    }
    return table;
}

const UnitStepTable &PolylineStepper::unitSteps()
{
    static const UnitStepTable table = makeUnitSteps();
    return table;
}

std::size_t PolylineStepper::takeUnitSteps(PixelPoint &from, std::span<const PixelPoint> points,
                                           std::size_t i, std::size_t end)
{
    const bool hasLast = m_lastPixel.x != kNoPixel;
    // A cut segment forgets only the last pixel's column; its row, which a
    // cap may still meet, is not in the table.
    if ((!hasLast && m_lastPixel.y != kNoPixel) || !insideClip(from))
        return i;
    // Where the last pixel lies from here, if there is one: without it the
    // pixel holds kNoPixel, far from any difference to take.
    const int lastX = hasLast ? m_lastPixel.x - from.x : 0;
    const int lastY = hasLast ? m_lastPixel.y - from.y : 0;
    int state = UnitStepState(m_lastDirection, hasLast, lastX, lastY, m_lastNearlyAxisParallel);
    const UnitStepTable &table = unitSteps();
    // Each entry names the state of the step after it: the state stays in
    // a local, and the stepper's own is set from the last step taken.
    const UnitStep *taken = nullptr;
    PixelPoint takenFrom;
    for (; i < end && state >= 0; ++i) {
        const PixelPoint to = points[i];
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || (dx == 0 && dy == 0) || !insideClip(to))
            break;
        const UnitStep &step = table[static_cast<std::size_t>(UnitStepIndex(state, dx, dy))];
        if (step.count < 0)
            break;
        for (std::size_t k = 0; k < static_cast<std::size_t>(step.count); ++k)
            set(from.x + step.pixelX[k], from.y + step.pixelY[k]);
        taken = &step;
        takenFrom = from;
        state = step.next;
        from = to;
    }
    if (taken != nullptr) {
        m_lastPixel = {takenFrom.x + taken->lastX, takenFrom.y + taken->lastY};
        m_lastDirection = taken->direction;
        m_lastNearlyAxisParallel = taken->nearlyAxisParallel;
    }
    return i;
}

// Returns whether the segment counts as drawn, which decides where the
// next one starts.
bool PolylineStepper::drawSegment(PixelPoint from, PixelPoint to, int caps)
{
    const bool longEnough = from != to;
    int x1, y1, x2, y2; // in subpixels
    if (insideClip(from) && insideClip(to)) {
        // Nothing to cut, and whole pixels are whole subpixels: the common
        // case, without a detour through floating point.
        x1 = from.x * 64;
        y1 = from.y * 64;
        x2 = to.x * 64;
        y2 = to.y * 64;
    } else {
        double rx1 = from.x, ry1 = from.y, rx2 = to.x, ry2 = to.y;
        if (clip(rx1, ry1, rx2, ry2))
            return true;
        x1 = ToSubpixels(rx1);
        y1 = ToSubpixels(ry1);
        x2 = ToSubpixels(rx2);
        y2 = ToSubpixels(ry2);
    }
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (!steep && x1 == x2)
        return true; // no length in subpixels: nothing to step
    const bool stepped =
        steep ? stepAlong(y1, x1, y2, x2, caps, true) : stepAlong(x1, y1, x2, y2, caps, false);
    return longEnough || stepped;
}

// The walk along the major axis: one pixel per row of a steep segment or
// per column of a flat one, with the minor coordinate in 1/65536 pixel.
// Returns whether it set any pixel.
bool PolylineStepper::stepAlong(int a1, int b1, int a2, int b2, int caps, bool steep)
{
    const auto toPixel = [steep](int major, int minor) {
        return steep ? Pixel{minor, major} : Pixel{major, minor};
    };
    const int axis = steep ? Vertical : Horizontal;
    int direction = steep ? Downwards : Rightwards;
    const bool backwards = a1 > a2;
    if (backwards) {
        std::swap(a1, a2);
        std::swap(b1, b2);
        caps = SwapCaps(caps);
        direction = steep ? Upwards : Leftwards;
    }
    const Fixed16 slope = Slope(b2 - b1, a2 - a1);
    Fixed16 minor = Fixed16(b1) * 1024;

    // Turning back along the same axis caps the turning point.
    if ((m_lastDirection ^ axis) == direction)
        caps |= backwards ? CapAtEnd : CapAtStart;
    if (caps & CapAtStart) {
        a1 -= 32;
        minor -= slope >> 1;
    }
    if (caps & CapAtEnd)
        a2 += 32;

    int major = (a1 + 32) >> 6;
    int end = (a2 + 32) >> 6;
    const int round = slope > 0 ? 32 : 0;
    const int lastMajor = steep ? m_lastPixel.y : m_lastPixel.x;
    // A cap that rounded away from the previous segment's last pixel is
    // taken back.
    if ((caps & CapAtStart) && lastMajor == major + 1)
        ++major;
    if (major == end)
        return false;

    minor += Fixed16(major * 64 + round - a1) * slope >> 6;
    Pixel first = toPixel(major, static_cast<int>(minor >> 16));
    Pixel last = toPixel(end - 1, static_cast<int>((minor + (end - major - 1) * slope) >> 16));
    if (backwards)
        std::swap(first, last);

    const bool nearlyAxisParallel = NearlyAxisParallel(slope);
    const Pixel previous = m_lastPixel;
    if (previous.x != kNoPixel) {
        const int dx = std::abs(previous.x - first.x);
        const int dy = std::abs(previous.y - first.y);
        if (first == previous) {
            // The previous segment set this pixel already.
            if (backwards) {
                --end;
            } else {
                ++major;
                minor += slope;
            }
        } else if (m_lastDirection != direction &&
                   ((nearlyAxisParallel && m_lastNearlyAxisParallel && dx != 0 && dy != 0) ||
                    dx > 1 || dy > 1)) {
            // A turn would leave a gap: one more pixel towards the joint.
            if (backwards) {
                ++end;
            } else {
                --major;
                minor -= slope;
            }
        } else if (m_lastDirection == direction && dx <= 1 && dy > 1) {
            minor += slope >> 1;
            const Fixed16 lastMinor = backwards ? minor : minor + (end - major - 1) * slope;
            (steep ? last.x : last.y) = static_cast<int>(lastMinor >> 16);
        }
    }
    m_lastDirection = direction;
    m_lastNearlyAxisParallel = nearlyAxisParallel;

    // At least one pixel, even where the join took the only one back.
    do {
        const Pixel pixel = toPixel(major, static_cast<int>(minor >> 16));
        set(pixel.x, pixel.y);
        minor += slope;
    } while (++major < end);
    m_lastPixel = last;
    return true;
}

void PolylineStepper::drawPolyline(std::span<const PixelPoint> points)
{
    if (points.size() < 2)
        return;
    m_lastPixel = {};
    const PixelPoint front = points.front();
    const bool closed = front == points.back();
    if (closed) {
        // Its first segment joins on to its last.
        const PixelPoint beforeLast = points.size() > 2 ? points[points.size() - 2] : points.back();
        findLastPixel(beforeLast.x, beforeLast.y, front.x, front.y);
    }
    PixelPoint from = front;
    // The segments without caps: all of a closed polyline's, all but the
    // first and the last of an open one's.
    const std::size_t uncappedEnd = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const bool lastSegment = i + 1 == points.size();
        int caps = NoCap;
        if (!closed && i == 1)
            caps |= CapAtStart;
        if (!closed && lastSegment)
            caps |= CapAtEnd;
        if (caps == NoCap) {
            // Steps to neighbouring pixels draw, as any segment of length.
            const std::size_t reached = takeUnitSteps(from, points, i, uncappedEnd);
            if (reached > i) {
                i = reached - 1;
                continue;
            }
        }
        const PixelPoint to = points[i];
        const bool drawn = drawSegment(from, to, caps);
        // A segment too short to draw anything leaves the next one starting
        // where this one started, so that tiny steps add up.
        if (drawn || i == 1 || lastSegment)
            from = to;
    }
}

} // namespace

void RasterisePolyline(std::span<const PixelPoint> points, RasterSize size,
                       std::vector<PixelPoint> &pixels)
{
    PolylineStepper(size, pixels).drawPolyline(points);
}

void ToPolylines(const BeamRun &run, BeamPolylines &polylines)
{
    for (std::size_t i = 0; i < run.size(); ++i) {
        const std::vector<PixelPoint> &points = run[i].points;
        std::vector<PixelPoint> &polyline = polylines[i];
        polyline.resize(points.size());
        if (points.empty())
            continue;
        // Every point is written, and kept by counting it where it moves on:
        // whether a step moves on comes at random, and a branch on it would
        // be mispredicted at every other step.
        PixelPoint *kept = polyline.data();
        *kept++ = points.front();
        for (std::size_t k = 1; k < points.size(); ++k) {
            *kept = points[k];
            kept += points[k] != points[k - 1] ? 1 : 0;
        }
        polyline.resize(static_cast<std::size_t>(kept - polyline.data()));
    }
}

BeamRaster::BeamRaster(RasterSize size)
    : m_size(size)
{}

void BeamRaster::draw(const BeamRun &run)
{
    m_pixels.clear();
    ToPolylines(run, m_polylines);
    for (std::size_t i = 0; i < m_polylines.size(); ++i) {
        const std::vector<PixelPoint> &polyline = m_polylines[i];
        // Equal paths set the same pixels: the first one is enough.
        const auto earlier = m_polylines.begin();
        if (std::find(earlier, earlier + static_cast<std::ptrdiff_t>(i), polyline) ==
            earlier + static_cast<std::ptrdiff_t>(i)) {
            if (polyline.size() == 1) {
                const PixelPoint point = polyline.front();
                if (point.x >= 0 && point.x < m_size.width && point.y >= 0 &&
                    point.y < m_size.height)
                    m_pixels.push_back(point);
            } else {
                RasterisePolyline(polyline, m_size, m_pixels);
            }
        }
        m_pathEnds[i] = m_pixels.size();
    }
}

} // namespace quorastel
