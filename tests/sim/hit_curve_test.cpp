// The bands of field strengths in which a hit curve hits.

#include "sim/hit_curve.h"

#include "tests/support/test_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace quorastel;
using quorastel::test::CurveWith;

TEST(HitCurve, FieldBands)
{
    const std::vector<HitMask> curve = CurveWith({
        {{0, 0}, ParticleBit(1)},
        {{1641, 1700}, ParticleBit(1) | ParticleBit(2)},
        {{1701, 2809}, kAllHit},
        {{2811, 2811}, ParticleBit(2)},
        {{kFieldPositionMax, kFieldPositionMax}, kAllHit},
    });
    EXPECT_EQ(FieldBands(curve, 1),
              (std::vector<FieldBand>{{0, 0}, {1641, 2809}, {2811, 2811}, {3600, 3600}}));
    EXPECT_EQ(FieldBands(curve, 2), (std::vector<FieldBand>{{1641, 2809}, {3600, 3600}}));
    EXPECT_EQ(FieldBands(curve, kParticleCount),
              (std::vector<FieldBand>{{1701, 2809}, {3600, 3600}}));
    EXPECT_TRUE(FieldBands(std::vector<HitMask>(kFieldPositions, 0), 1).empty());
}
