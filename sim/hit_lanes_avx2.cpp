// The lanes in fours, with AVX2's gather. Compiled with -mavx2 and run only
// on a processor that has it (HasFasterLanes); nothing made here is shared
// with the other files (see hit_lanes.h).

#include "sim/hit_lanes.h"

#include <immintrin.h>

namespace quorastel::lanes {

namespace {

struct Avx2Pack : LaneVectors<4>
{
    // AVX2 has no 64-bit integer product or minimum.
    using CellNumbers = Doubles;

    // One gather reads, for each lane, the 8 bytes that end at its cell, so
    // that the cell is the top byte and its field bit the word's sign.
    static Words look(Indices at, const std::uint8_t *cells, unsigned &stops)
    {
        static_assert(CourseMap::kPadding >= 7 && CourseMap::kField == 0x80);
        const __m256i words = _mm256_i32gather_epi64(reinterpret_cast<const long long *>(cells - 7),
                                                     reinterpret_cast<__m128i>(at), 1);
        const __m256i stopBits = _mm256_set1_epi64x(std::int64_t{CourseMap::kStop} << 56);
        if (!_mm256_testz_si256(words, stopBits))
            stops |= CourseMap::kStop;
        return reinterpret_cast<Words>(words) < 0;
    }
};

// 24 lanes: the gather's latency wants many in flight; they spill from the
// 16 registers, but cheaply.
constexpr int kGroups = 6;

} // namespace

void RunLanesAvx2(const LaneWork &work)
{
    RunLanes<Avx2Pack, kGroups>(work);
}

} // namespace quorastel::lanes
