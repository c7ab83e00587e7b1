// The prepared experiments: what each sets, and that each run shows what
// its task card promises.

#include "sim/beam_loops.h"
#include "sim/builtin_field.h"
#include "sim/hit_curve.h"
#include "sim/hit_curve_scan.h"
#include "view/experiments.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quorastel;

namespace {

constexpr ScreenOrientation kRow = ScreenOrientation::Horizontal;

} // namespace

TEST(Experiments, EachShowsWhatItPromises)
{
    // What an experiment's run shows.
    struct Shown
    {
        int hits = 0;
        int loops = 0;
        std::optional<int> spotWidth;
        std::optional<int> screenWidth = std::nullopt; // where it has a screen
    };
    const struct
    {
        std::string_view name;
        BuiltinMagnet magnet;
        BeamSettings settings;
        ExperimentViews views;
        Shown shown;
    } cases[] = {
        // One speed, one direction: five paths as one, into one column.
        {"band", BuiltinMagnet::ThreeSectors, SettingsAt(2011, 0, 0, 492), {}, {5, 0, 1}},
        // 8 % dispersion: one sector fans the beam out to 88 pixels and
        // misses the target; three bring it together in 2 pixels on row
        // 361, to spread again to the spot of 41 pixels in the target.
        {"single-sector",
         BuiltinMagnet::SingleSector,
         SettingsAt(2011, 240, 0, 492),
         {true, Screen{kRow, 160}},
         {0, 0, std::nullopt, 88}},
        {"achromatic",
         BuiltinMagnet::ThreeSectors,
         SettingsAt(2011, 240, 0, 492),
         {true, Screen{kRow, 361}},
         {5, 0, 41, 2}},
        // Five directions, entering 51 rows apart: crossed again in 3 pixels.
        {"divergence",
         BuiltinMagnet::ThreeSectors,
         SettingsAt(2011, 0, 100, 492),
         {false, Screen{kRow, 262}},
         {5, 0, 81, 3}},
        // The target in that focus, 132 rows higher than at start-up: a spot of 2 pixels.
        {"focus",
         BuiltinMagnet::ThreeSectors,
         SettingsAt(2011, 240, 0, 360),
         {true, std::nullopt},
         {5, 0, 2}},
        // Every hit after a loop.
        {"loops", BuiltinMagnet::ThreeSectors, SettingsAt(3150, 0, 0, 492), {}, {5, 5, 1}},
    };
    ASSERT_EQ(std::size(cases), kExperiments.size());
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        const Experiment &experiment = kExperiments[i];
        const auto &c = cases[i];
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(experiment.name, c.name);
        EXPECT_EQ(experiment.magnet, c.magnet);
        EXPECT_EQ(experiment.settings.field, c.settings.field);
        EXPECT_EQ(experiment.settings.dispersion, c.settings.dispersion);
        EXPECT_EQ(experiment.settings.divergence, c.settings.divergence);
        EXPECT_EQ(experiment.settings.target, c.settings.target);
        EXPECT_EQ(experiment.views, c.views);
        EXPECT_EQ(&ExperimentOf(experiment.id), &experiment);
        EXPECT_EQ(FindExperiment(c.name), &experiment);

        const BeamSettings &settings = experiment.settings;
        const FieldPicture &magnet = BuiltinFieldPicture(experiment.magnet);
        const BeamRun run = RunBeam(settings, magnet);
        EXPECT_EQ(TargetHitsOf(run), (TargetHits{c.shown.hits, c.shown.spotWidth}));
        EXPECT_EQ(HitCount(LoopMaskOf(run, magnet, settings.field)), c.shown.loops);
        if (experiment.views.screen) {
            EXPECT_EQ(CrossingsOf(run, *experiment.views.screen).width, c.shown.screenWidth);
        }
    }
    EXPECT_EQ(FindExperiment("Band"), nullptr);
    EXPECT_EQ(FindExperiment(""), nullptr);
}

TEST(Experiments, TheirFieldsLieInTheBandsTheyAreAbout)
{
    // band and loops differ in their field alone, so one curve serves both.
    const Experiment &band = ExperimentOf(ExperimentId::Band);
    const Experiment &loops = ExperimentOf(ExperimentId::Loops);
    EXPECT_EQ(band.settings.dispersion, loops.settings.dispersion);
    EXPECT_EQ(band.settings.divergence, loops.settings.divergence);
    EXPECT_EQ(band.settings.target, loops.settings.target);
    const HitCurveScan scan(band.settings, BuiltinFieldPicture(band.magnet));
    std::vector<HitMask> hits(kFieldPositionMax + 1);
    std::vector<HitMask> looped(hits.size());
    scan.scan(0, 1, hits, looped);

    // The beam hits from 1.641 to 2.809, with the start-up field inside.
    EXPECT_EQ(WidestBand(hits, looped), (FieldBand{1641, 2809}));
    // Above 3.1 it hits only after loops, in narrow bands, 3.150 in one of
    // them; 3.154 misses.
    for (int position = 0; position < kFieldPositions; ++position)
        ASSERT_EQ(looped[position], position < 3100 ? 0 : hits[position]) << position;
    EXPECT_GT(FieldBands(looped, 1).size(), 20u);
    EXPECT_EQ(looped[NearestPosition(loops.settings.field)], kAllHit);
    EXPECT_EQ(hits[3154], 0);
}

TEST(Experiments, NamesAreTheirOwnAndFitALink)
{
    std::set<std::string_view> names;
    for (const Experiment &experiment : kExperiments) {
        EXPECT_TRUE(names.insert(experiment.name).second) << experiment.name;
        EXPECT_EQ(experiment.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"),
                  std::string_view::npos)
            << experiment.name;
    }
}
