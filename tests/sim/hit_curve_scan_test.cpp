// A scan of the hits along the field slider gives, position by position,
// exactly what a single run there gives, with either set of vector
// instructions, over the built-in magnets and over pictures of one's own
// with their step limit; and so do the loops it tells among the hits.

#include "sim/beam_loops.h"
#include "sim/beam_settings.h"
#include "sim/builtin_field.h"
#include "sim/hit_curve_scan.h"
#include "sim/hit_curve_threads.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace quorastel;
using quorastel::fixtures::UniformPicture;

namespace {

constexpr int kPositions = kFieldPositionMax + 1;

std::string Describe(const BeamSettings &settings, std::size_t stepLimit)
{
    return "b=" + std::to_string(settings.dispersion) +
           " c=" + std::to_string(settings.divergence) + " target top " +
           std::to_string(settings.target.top) + " step limit " + std::to_string(stepLimit);
}

const LaneSet kLaneSets[] = {LaneSet::Fastest, LaneSet::Portable};

// How the single runs of a table's scans ended: the particles' stops, and
// the hits that looped.
struct Endings
{
    std::map<StopReason, int> stops;
    int loops = 0;
};

// The scan of all positions against single runs, both lane sets, with and
// without its loops.
void ExpectWholeScanMatchesRuns(const BeamSettings &settings, const FieldPicture &picture,
                                std::size_t stepLimit, Endings &endings)
{
    SCOPED_TRACE(Describe(settings, stepLimit));
    const HitCurveScan scan(settings, picture, stepLimit);
    std::vector<HitMask> runs(kPositions);
    std::vector<HitMask> runLoops(kPositions);
    for (int position = 0; position < kPositions; ++position) {
        BeamSettings single = settings;
        single.field = SliderValue(position);
        const BeamRun run = RunBeam(single, picture, stepLimit);
        runs[position] = HitMaskOf(run);
        runLoops[position] = LoopMaskOf(run, picture, single.field);
        for (const Trajectory &path : run)
            ++endings.stops[path.stop];
        endings.loops += HitCount(runLoops[position]);
    }
    for (const LaneSet lanes : kLaneSets) {
        const char *set = lanes == LaneSet::Portable ? ", portable" : "";
        std::vector<HitMask> scanned(kPositions);
        std::vector<HitMask> loops(kPositions, 0xFF);
        scan.scan(0, 1, scanned, loops, lanes);
        std::vector<HitMask> alone(kPositions);
        scan.scan(0, 1, alone, lanes);
        for (int position = 0; position < kPositions; ++position) {
            ASSERT_EQ(scanned[position], runs[position]) << "at position " << position << set;
            ASSERT_EQ(loops[position], runLoops[position]) << "loops at " << position << set;
            ASSERT_EQ(alone[position], runs[position]) << "without loops at " << position << set;
        }
    }
}

// A magnet of one's own in which particles circle: a field everywhere but
// along the beam's first stretch, so that they run free before they meet it.
FieldPicture StorageRing()
{
    FieldPicture picture = UniformPicture(720, 570, Rgb(184, 184, 184));
    for (int y = 410; y < 440; ++y)
        for (int x = 0; x < 400; ++x)
            picture.setPixel(x, y, kWhite);
    return picture;
}

} // namespace

TEST(HitCurveScan, EqualsSingleRunsForSeededRandomSettings)
{
    std::mt19937 random(2011);
    const auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto randomSettings = [&] {
        return SettingsAt(0, uniform(0, kDispersionPositionMax), uniform(0, kDivergencePositionMax),
                          uniform(kMinTargetTop, kMaxTargetTop));
    };
    Endings endings;

    // The built-in magnets, the first without dispersion and divergence,
    // where the particles are twins.
    const FieldPicture &magnets = BuiltinFieldPicture();
    ExpectWholeScanMatchesRuns(SettingsAt(0, 0, 0, uniform(kMinTargetTop, kMaxTargetTop)), magnets,
                               kNoStepLimit, endings);
    for (int i = 0; i < 5; ++i)
        ExpectWholeScanMatchesRuns(randomSettings(), magnets, kNoStepLimit, endings);

    // Magnets of one's own, where the step limit ends the particles that
    // circle: the built-in ones loaded as one's own (strong fields take
    // long paths), a storage ring, a field everywhere (the very first field
    // test is in it, so no stretch of free flight is shared).
    const struct
    {
        const char *what;
        FieldPicture picture;
    } ownMagnets[] = {
        {"the built-in magnets as one's own", BuiltinFieldPicture()},
        {"a storage ring", StorageRing()},
        {"a field everywhere", UniformPicture(720, 570, Rgb(184, 184, 184))},
    };
    for (const auto &[what, picture] : ownMagnets) {
        SCOPED_TRACE(what);
        for (int i = 0; i < 2; ++i)
            ExpectWholeScanMatchesRuns(randomSettings(), picture, uniform(500, 3000), endings);
    }
    // The table meets every way a run ends, and hits after loops.
    EXPECT_GT(endings.stops[StopReason::Target], 0);
    EXPECT_GT(endings.stops[StopReason::Edge], 0);
    EXPECT_GT(endings.stops[StopReason::Limit], 0);
    EXPECT_GT(endings.loops, 0);
}

TEST(HitCurveScan, CatchesParticlesInFreeSpaceAndBeyondTheEdge)
{
    // Field-free space with the target across the beam's row: every
    // particle is caught on its way, whatever the field strength, and the
    // scan settles that without a run; a step limit that ends them before
    // the target leaves none caught. Over a picture smaller than the start
    // point the particles start in the field (outside counts as field), and
    // the target beyond the picture's edge catches them, since the target
    // rule comes first.
    const struct
    {
        const char *what;
        FieldPicture picture;
        TargetRect target;
        std::size_t stepLimit;
        HitMask hits;
        std::size_t runsPerPosition;
    } cases[] = {
        {"target in free space",
         UniformPicture(720, 570, kWhite),
         {300, 420, 97, 12},
         kNoStepLimit,
         kAllHit,
         0},
        {"limit before the target",
         UniformPicture(720, 570, kWhite),
         {300, 420, 97, 12},
         200,
         0,
         0},
        {"target beyond the edge",
         UniformPicture(100, 100, kWhite),
         {90, 420, 97, 12},
         kNoStepLimit,
         kAllHit,
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BeamSettings settings = SettingsAt(0, 0, 0, kStartupTargetTop);
        settings.target = c.target;
        const HitCurveScan scan(settings, c.picture, c.stepLimit);
        EXPECT_EQ(scan.runsPerPosition(), c.runsPerPosition);
        for (const int position : {0, 2011, kFieldPositionMax}) {
            settings.field = SliderValue(position);
            EXPECT_EQ(scan.at(position), c.hits);
            EXPECT_EQ(HitMaskOf(RunBeam(settings, c.picture, c.stepLimit)), c.hits);
        }
    }
}

TEST(HitCurveScan, TheBeamAlongTheTargetsBorderIsAMiss)
{
    const HitCurveScan scan(StartupSettings(), BuiltinFieldPicture());
    HitMask hits[4] = {};
    scan.scan(2809, 1, hits);
    EXPECT_EQ(hits[0], kAllHit);
    EXPECT_EQ(hits[1], 0) << "2.810 runs down the target's right border";
    EXPECT_EQ(hits[2], kAllHit) << "2.811";
    EXPECT_EQ(hits[3], 0);
}

TEST(HitCurveScan, StridesAndPassesGiveTheSameHits)
{
    const BeamSettings settings = SettingsAt(0, 120, 60, 412);
    const HitCurveScan scan(settings, BuiltinFieldPicture());
    std::vector<HitMask> whole(kPositions);
    scan.scan(0, 1, whole);

    // Coarse to fine: every position once, the coarsest pass first.
    const std::vector<ScanPass> passes = CoarseToFinePasses(kPositions, 64);
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.front(), (ScanPass{0, 64, 57}));
    EXPECT_EQ(passes.back().stride, 2);
    std::vector<int> visits(kPositions);
    for (const ScanPass &pass : passes) {
        std::vector<HitMask> hits(pass.count);
        scan.scan(pass.first, pass.stride, hits, LaneSet::Portable);
        for (int i = 0; i < pass.count; ++i) {
            const int position = pass.first + i * pass.stride;
            ASSERT_LT(position, kPositions);
            ++visits[position];
            EXPECT_EQ(hits[i], whole[position]) << position;
        }
    }
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), kPositions);
}

TEST(HitCurveOnAllCores, EqualsTheScanOnOneThread)
{
    const HitCurveScan scan(SettingsAt(0, 240, 200, kStartupTargetTop), BuiltinFieldPicture());
    std::vector<HitMask> expected(kPositions);
    std::vector<HitMask> expectedLoops(kPositions);
    scan.scan(0, 1, expected, expectedLoops);
    ASSERT_NE(std::count(expectedLoops.begin(), expectedLoops.end(), 0), kPositions);
    for (const unsigned threads : {0u, 1u, 2u, 3u}) {
        std::vector<HitMask> hits(kPositions, 0xFF);
        EXPECT_TRUE(ScanOnAllCores(scan, 0, hits, {}, threads));
        EXPECT_EQ(hits, expected) << threads << " threads";
        std::vector<HitMask> loops(kPositions, 0xFF);
        EXPECT_TRUE(ScanOnAllCores(scan, 0, hits, loops, {}, threads));
        EXPECT_EQ(loops, expectedLoops) << threads << " threads";
    }
}

TEST(HitCurveOnAllCores, AStopLeavesTheRestAlone)
{
    const HitCurveScan scan(StartupSettings(), BuiltinFieldPicture());
    std::stop_source stop;
    stop.request_stop();
    std::vector<HitMask> hits(kPositions, 0xFF);
    EXPECT_FALSE(ScanOnAllCores(scan, 0, hits, stop.get_token()));
    EXPECT_EQ(std::count(hits.begin(), hits.end(), 0xFF), kPositions);
}
