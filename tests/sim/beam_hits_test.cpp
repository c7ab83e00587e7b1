// What a run shows at the target: the number of particles in it and the
// width of their spot, for the settings a teacher tries.

#include "sim/beam_hits.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace quorastel;

namespace {

BeamRun RunOverMagnets(int fieldPosition, int dispersionPosition, int divergencePosition)
{
    return RunBeam(
        SettingsAt(fieldPosition, dispersionPosition, divergencePosition, kStartupTargetTop),
        BuiltinFieldPicture());
}

} // namespace

TEST(TargetHits, CountTheParticlesInTheTargetAndTheirSpot)
{
    const struct
    {
        const char *what;
        int field, dispersion, divergence;
        HitMask hits;
        std::optional<int> spotWidth;
    } cases[] = {
        {"start-up: five identical paths in one column", 2011, 0, 0, kAllHit, 1},
        {"widest dispersion: columns 262 to 302", 2011, 240, 0, kAllHit, 41},
        {"widest divergence: the outer two miss, columns 248 to 328", 2011, 0, 200, 0b01110, 81},
        {"no field: straight out of the picture", 0, 0, 0, 0, std::nullopt},
        {"the strongest field of the band", 2809, 0, 0, kAllHit, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const BeamRun run = RunOverMagnets(c.field, c.dispersion, c.divergence);
        EXPECT_EQ(HitMaskOf(run), c.hits);
        EXPECT_EQ(TargetHitsOf(run), (TargetHits{HitCount(c.hits), c.spotWidth}));
    }
}

TEST(TargetHits, APathDownTheTargetsBorderIsAMiss)
{
    // At B = 2.810 the drawn path runs down the target's right border,
    // column 335, through its rows, yet never strictly inside: a miss. At
    // 2.811 the beam is in again, alone between misses.
    const TargetRect target = TargetAt(kStartupTargetTop);
    const int rightBorder = target.left + target.width;
    const BeamRun border = RunOverMagnets(2810, 0, 0);
    const auto &points = border[2].points;
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](PixelPoint p) {
        return p.x == rightBorder && target.top < p.y && p.y < target.top + target.height;
    }));
    EXPECT_EQ(TargetHitsOf(border), (TargetHits{0, std::nullopt}));
    EXPECT_EQ(TargetHitsOf(RunOverMagnets(2811, 0, 0)), (TargetHits{5, 1}));
    EXPECT_EQ(TargetHitsOf(RunOverMagnets(2812, 0, 0)), (TargetHits{0, std::nullopt}));
}

TEST(TargetHits, ASpotIsMeasuredFromTheHitsAlone)
{
    // Misses may end far left and right of the spot; they do not widen it.
    BeamRun run;
    const int ends[kParticleCount] = {5, 300, 280, 295, 700};
    for (int i = 0; i < kParticleCount; ++i) {
        run[i].points = {kBeamStart, {ends[i], 493}};
        run[i].stop = i == 0 || i == 4 ? StopReason::Edge : StopReason::Target;
    }
    run[3].stop = StopReason::Limit;
    EXPECT_EQ(HitMaskOf(run), 0b00110);
    EXPECT_EQ(TargetHitsOf(run), (TargetHits{2, 21}));
}
