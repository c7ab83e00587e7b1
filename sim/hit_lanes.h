#pragma once

// The inner loop of the hit curve's scan (hit_curve_scan.h): many runs, each one particle at
// one field strength, stepped side by side in the lanes of vector
// registers. Runs are independent, so a step of one lane never waits for
// another's: the processor overlaps them, where a single run would wait on
// each step's chain of multiplications. A lane whose run stops takes the
// next run, so the lanes stay full.
//
// Each step is RunBeam's step, operation for operation (beam_frame.h), with
// the field test and both stop rules read from a CourseMap in one look-up.
// Only the pixel's arithmetic is rearranged, and only where it is exact; see
// PixelCells.
//
// Included by one source file for each instruction set. Each defines its
// vector types, its look-up and its way to a pixel's cell (a "pack") in an
// unnamed namespace, so that every function made from these templates stays
// inside the file that was compiled for that instruction set.

#include "sim/beam_frame.h"
#include "sim/beam_hits.h"
#include "sim/course_map.h"
#include "sim/round_half_even.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace quorastel::lanes {

// A particle where it first meets the field. Its flight through free space
// up to there does not depend on the field strength, so a scan computes it
// once for all its runs.
struct LaneStart
{
    Motion motion;
    bool inField = false; // whether its next step is in the field
    std::size_t steps = 0;
    HitMask particles = 0; // the particles that start like it
};

// A run of one particle: the field strength, the index of its LaneStart and
// the index of the hit mask it adds to.
struct LaneRun
{
    double field = 0.0;
    int start = 0;
    int slot = 0;
};

struct LaneWork
{
    const CourseMap *map = nullptr;
    const LaneStart *starts = nullptr;
    std::size_t stepLimit = kNoStepLimit;
    const LaneRun *runs = nullptr;
    std::size_t runCount = 0;
    HitMask *hits = nullptr;
    // Where the square of the speed goes at which each run, by its index,
    // ended in the target, to tell its loops (beam_loops.h); none: not asked.
    double *endSpeedsSquared = nullptr;
};

// The instruction sets, each in its own source file.
void RunLanesPortable(const LaneWork &work);
#if QUORASTEL_AVX2_LANES
void RunLanesAvx2(const LaneWork &work);
#endif

constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

// The vectors of a pack of `width` lanes: the compiler's generic vectors,
// which it turns into the instructions it compiles for.
template<int width>
struct LaneVectors
{
    static constexpr int kWidth = width;
    typedef double Doubles __attribute__((vector_size(width * sizeof(double))));
    typedef std::int64_t Words __attribute__((vector_size(width * sizeof(std::int64_t))));
    typedef std::int32_t Indices __attribute__((vector_size(width * sizeof(std::int32_t))));
};

// The lanes in memory, between the bursts of steps that the loop keeps in
// registers.
template<class Pack, int kGroups>
struct LaneMemory
{
    static constexpr int kLanes = Pack::kWidth * kGroups;

    alignas(64) double x[kLanes];
    alignas(64) double y[kLanes];
    alignas(64) double vx[kLanes];
    alignas(64) double vy[kLanes];
    alignas(64) double field[kLanes];
    alignas(64) double negativeField[kLanes];
    alignas(64) std::int64_t inField[kLanes]; // all bits set in the field
    std::size_t remaining[kLanes];            // steps to the step limit
    std::size_t run[kLanes];                  // index into LaneWork::runs

    void start(int lane, const LaneWork &work, std::size_t runIndex)
    {
        const LaneRun &next = work.runs[runIndex];
        const LaneStart &from = work.starts[next.start];
        x[lane] = from.motion.x;
        y[lane] = from.motion.y;
        vx[lane] = from.motion.vx;
        vy[lane] = from.motion.vy;
        field[lane] = next.field;
        negativeField[lane] = -next.field;
        inField[lane] = from.inField ? -1 : 0;
        remaining[lane] = work.stepLimit == kNoStepLimit ? kUnlimited : work.stepLimit - from.steps;
        run[lane] = runIndex;
    }

    // Once every run has a lane, a lane that is left over repeats another's
    // run in step with it: the same arithmetic, the same stop, no branch in
    // the loop for idle lanes.
    void copy(int lane, int from)
    {
        x[lane] = x[from];
        y[lane] = y[from];
        vx[lane] = vx[from];
        vy[lane] = vy[from];
        field[lane] = field[from];
        negativeField[lane] = negativeField[from];
        inField[lane] = inField[from];
        remaining[lane] = remaining[from];
        run[lane] = run[from];
    }
};

template<class Pack, int kGroups>
struct LaneRegisters
{
    using Doubles = typename Pack::Doubles;
    using Words = typename Pack::Words;
    using Memory = LaneMemory<Pack, kGroups>;

    Doubles x[kGroups];
    Doubles y[kGroups];
    Doubles vx[kGroups];
    Doubles vy[kGroups];
    Doubles field[kGroups];
    Doubles negativeField[kGroups];
    Words inField[kGroups];

    void load(const Memory &m)
    {
        std::memcpy(x, m.x, sizeof x);
        std::memcpy(y, m.y, sizeof y);
        std::memcpy(vx, m.vx, sizeof vx);
        std::memcpy(vy, m.vy, sizeof vy);
        std::memcpy(field, m.field, sizeof field);
        std::memcpy(negativeField, m.negativeField, sizeof negativeField);
        std::memcpy(inField, m.inField, sizeof inField);
    }

    // The field strengths never change within a run.
    void store(Memory &m) const
    {
        std::memcpy(m.x, x, sizeof x);
        std::memcpy(m.y, y, sizeof y);
        std::memcpy(m.vx, vx, sizeof vx);
        std::memcpy(m.vy, vy, sizeof vy);
        std::memcpy(m.inField, inField, sizeof inField);
    }
};

// PixelOf as a cell of the CourseMap, from x * 100 + kRoundingShifter and
// y * 100 + kRoundingShifter. Such a sum has no bits below the units: it is
// the whole number kRoundingShifter + round(x * 100), exactly as in
// RoundHalfEven. The pixel's offsets are subtracted with the shifter at
// once, in either of two kinds of number, each exact, each the faster on
// some processors; the pack picks one as its CellNumbers:
//  - doubles (Pack::Doubles), where vectors of doubles are fast (SSE2,
//    AVX2): the shifter and the offsets are whole numbers between 2^52 and
//    2^53, where every whole number is a double;
//  - 64-bit integers (Pack::Words) on the doubles' bits, where converting a
//    double to an integer is slow (WebAssembly): the sum's exponent is the
//    shifter's, so its bits are the shifter's plus round(x * 100).
template<class Pack, class Numbers>
class PixelCells
{
public:
    explicit PixelCells(const CourseMap &map)
        : m_columnShift(all(kShifter - kOriginPixel.x + map.left()))
        , m_rowShift(all(kShifter + kOriginPixel.y - map.top()))
        , m_lastColumn(all(map.columns() - 1))
        , m_lastRow(all(map.rows() - 1))
        , m_columns(all(map.columns()))
    {}

    typename Pack::Indices index(typename Pack::Doubles shiftedX,
                                 typename Pack::Doubles shiftedY) const
    {
        const Numbers zero{};
        Numbers column = Numbers(shiftedX) - m_columnShift;
        Numbers row = m_rowShift - Numbers(shiftedY);
        column = column < zero ? zero : column;
        column = column > m_lastColumn ? m_lastColumn : column;
        row = row < zero ? zero : row;
        row = row > m_lastRow ? m_lastRow : row;
        return __builtin_convertvector(row * m_columns + column, typename Pack::Indices);
    }

private:
    using Scalar = std::remove_cvref_t<decltype(Numbers{}[0])>;
    // The shifter as a Scalar: itself, or its bits. (std::bit_cast, which
    // Emscripten's library lacks.)
    static constexpr Scalar kShifter = __builtin_bit_cast(Scalar, kRoundingShifter);

    static Numbers all(Scalar value) { return Numbers{} + value; }

    Numbers m_columnShift;
    Numbers m_rowShift;
    Numbers m_lastColumn;
    Numbers m_lastRow;
    Numbers m_columns;
};

// One Euler step of one group of lanes, and the look-up of the cell it
// reaches. Returns the cells' indices; Pack::look ORs the cells' stop bits
// into `stops`.
template<class Pack, int kGroups, class Cells>
inline typename Pack::Indices StepGroup(LaneRegisters<Pack, kGroups> &r, int g,
                                        const Cells &pixelCells, const std::uint8_t *cells,
                                        unsigned &stops)
{
    using Doubles = typename Pack::Doubles;
    using Words = typename Pack::Words;
    const Doubles dt = Doubles{} + kTimeStep;
    const Doubles scale = Doubles{} + kPixelsPerUnit;
    const Doubles shifter = Doubles{} + kRoundingShifter;

    // LorentzAcceleration where the cell was field, else +0 as RunBeam's
    // Acceleration{}. -vy * B is formed as vy * (-B): a product's sign is
    // independent of its rounding, so the two are the same double.
    const Doubles ax = Doubles(Words(r.vy[g] * r.negativeField[g]) & r.inField[g]);
    const Doubles ay = Doubles(Words(r.vx[g] * r.field[g]) & r.inField[g]);
    // EulerStep.
    r.vx[g] = ax * dt + r.vx[g];
    r.vy[g] = ay * dt + r.vy[g];
    r.x[g] = r.vx[g] * dt + r.x[g];
    r.y[g] = r.vy[g] * dt + r.y[g];
    // PixelOf.
    const auto at = pixelCells.index(r.x[g] * scale + shifter, r.y[g] * scale + shifter);
    r.inField[g] = Pack::look(at, cells, stops);
    return at;
}

template<class Pack, int kGroups>
void RunLanes(const LaneWork &work)
{
    using Memory = LaneMemory<Pack, kGroups>;
    constexpr int kLanes = Memory::kLanes;
    if (work.runCount == 0)
        return;
    const std::uint8_t *cells = work.map->cells();
    const PixelCells<Pack, typename Pack::CellNumbers> pixelCells(*work.map);

    Memory lanes;
    std::size_t nextRun = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
        if (nextRun < work.runCount)
            lanes.start(lane, work, nextRun++);
        else
            lanes.copy(lane, 0);
    }
    LaneRegisters<Pack, kGroups> registers;
    typename Pack::Indices at[kGroups];
    for (;;) {
        // A burst of steps, up to the first stop in any lane.
        std::size_t budget = kUnlimited;
        for (const std::size_t remaining : lanes.remaining)
            budget = remaining < budget ? remaining : budget;
        registers.load(lanes);
        std::size_t steps = 0;
        unsigned stops = 0;
        do {
            stops = 0;
            // Unrolled at compile time, so that the lanes stay in registers
            // (or WebAssembly's locals) rather than in memory.
            [&]<int... g>(std::integer_sequence<int, g...>)
            {
                ((at[g] = StepGroup(registers, g, pixelCells, cells, stops)), ...);
            }
            (std::make_integer_sequence<int, kGroups>());
            ++steps;
        } while ((stops & CourseMap::kStop) == 0 && steps != budget);
        registers.store(lanes);

        // The lanes that stopped: the target rule first, then the edge, then
        // the step limit, as in RunBeam.
        bool stopped[kLanes];
        int running = -1;
        for (int lane = 0; lane < kLanes; ++lane) {
            const std::uint8_t cell = cells[at[lane / Pack::kWidth][lane % Pack::kWidth]];
            lanes.remaining[lane] -= steps;
            stopped[lane] = (cell & CourseMap::kStop) != 0 || lanes.remaining[lane] == 0;
            if (!stopped[lane])
                running = lane;
            else if (cell & CourseMap::kTarget) {
                const LaneRun &run = work.runs[lanes.run[lane]];
                work.hits[run.slot] |= work.starts[run.start].particles;
                // Only stored here: the loops are told once the lanes are
                // done, so that no call holds up the lanes' stops.
                if (work.endSpeedsSquared)
                    work.endSpeedsSquared[lanes.run[lane]] =
                        lanes.vx[lane] * lanes.vx[lane] + lanes.vy[lane] * lanes.vy[lane];
            }
        }
        for (int lane = 0; lane < kLanes; ++lane) {
            if (!stopped[lane])
                continue;
            if (nextRun < work.runCount) {
                lanes.start(lane, work, nextRun++);
                running = lane;
            } else if (running >= 0) {
                lanes.copy(lane, running);
            }
        }
        if (running < 0)
            return;
    }
}

} // namespace quorastel::lanes
