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

TEST(HitCurve, TheWidestBandLeavesTheLoopsOut)
{
    const std::vector<HitMask> curve = CurveWith({
        {{1641, 2809}, kAllHit},
        {{2811, 2811}, kAllHit},
        {{3100, 3500}, ParticleBit(2)},
    });
    std::vector<HitMask> loops(kFieldPositions, 0);
    EXPECT_EQ(WidestBand(curve, loops), (FieldBand{1641, 2809}));
    // Above 3.1 every hit loops here; where the loops are wider than the
    // band they do not count, and a band is cut where all of its hits loop.
    const std::vector<HitMask> wideLoops = CurveWith({{{2000, 3500}, kAllHit}});
    EXPECT_EQ(WidestBand(CurveWith({{{1000, 1100}, kAllHit}, {{1900, 3500}, kAllHit}}), wideLoops),
              (FieldBand{1000, 1100}));
    std::fill(loops.begin() + 1641, loops.begin() + 2000, ParticleBit(0));
    EXPECT_EQ(WidestBand(curve, loops), (FieldBand{1641, 2809})) << "others still hit cleanly";
    // Of two as wide, the first.
    EXPECT_EQ(WidestBand(CurveWith({{{10, 19}, kAllHit}, {{30, 39}, kAllHit}}), {}),
              (FieldBand{10, 19}));
    EXPECT_EQ(WidestBand(std::vector<HitMask>(kFieldPositions, 0), {}), std::nullopt);
}
