// The lanes in pairs of doubles: SSE2 on every x86-64 processor, SIMD128 in
// the WebAssembly build, and plain code elsewhere, all from the compiler's
// generic vectors.

#include "sim/hit_lanes.h"

namespace quorastel::lanes {

namespace {

struct PortablePack : LaneVectors<2>
{
    // WebAssembly converts a double to an integer slowly and compares 64-bit
    // integers fast; SSE2 the other way round.
#if defined(__wasm__)
    using CellNumbers = Words;
#else
    using CellNumbers = Doubles;
#endif

    // The cells one by one; their field bits pick the mask from a table,
    // cheaper than building it lane by lane.
    static Words look(Indices at, const std::uint8_t *cells, unsigned &stops)
    {
        static constexpr std::int64_t kMasks[4][kWidth] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}};
        const unsigned first = cells[at[0]];
        const unsigned second = cells[at[1]];
        stops |= first | second;
        const unsigned fieldBits =
            (first & CourseMap::kField ? 1 : 0) | (second & CourseMap::kField ? 2 : 0);
        Words mask;
        std::memcpy(&mask, kMasks[fieldBits], sizeof mask);
        return mask;
    }
};

// Eight lanes: fewer leave the processor waiting on each step's chain of
// operations, more no longer fit its 16 vector registers.
constexpr int kGroups = 4;

} // namespace

void RunLanesPortable(const LaneWork &work)
{
    RunLanes<PortablePack, kGroups>(work);
}

} // namespace quorastel::lanes
