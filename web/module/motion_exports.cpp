// The beam in motion, for the page: the player (view/motion_player.h) over
// the run on show, its frames on the paths' drawing surface, its words, and
// the saved animation's frames, whose rows the browser compresses.

#include "files/apng_recorder.h"
#include "texts/file_names.h"
#include "texts/motion_control_texts.h"
#include "texts/motion_texts.h"
#include "view/animation_frames.h"
#include "view/controls.h"
#include "view/motion_picture.h"
#include "view/motion_player.h"
#include "view/motion_raster.h"
#include "view/path_colours.h"
#include "web/module/boundary.h"
#include "web/module/linac_on_show.h"
#include "web/module/motion_on_show.h"
#include "web/module/page_language.h"
#include "web/module/paths_on_show.h"
#include "web/module/returned.h"
#include "web/module/saved_pictures.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quorastel;
using namespace quorastel::module;

namespace {

struct MotionOnShow
{
    MotionPlayer player{LastRun()};
    std::unique_ptr<MotionRaster> raster; // of the surface's size
    // The stops taken at the last change of the time on show, for the live
    // region.
    std::vector<ParticleStop> told;
};

MotionOnShow &TheMotion()
{
    static MotionOnShow motion;
    return motion;
}

// The run on show's motion from now on: its polylines for the frames.
void FollowRun(MotionOnShow &motion)
{
    const PathLayer *layer = PathsOnShow();
    if (!layer)
        return;
    const RasterSize size = layer->size();
    motion.raster = std::make_unique<MotionRaster>(size);
    motion.raster->follow(LastRun());
}

// What the time on show shows, on the surface: its frame, or the still
// picture's paths. The stops the change passed are taken.
const boundary::PageRects *Show(MotionOnShow &motion)
{
    motion.told = motion.player.takeStops();
    static constexpr boundary::PageRects kNothing;
    if (!motion.raster)
        return &kNothing;
    // The still picture, where a play has ended, is the ended motion's
    // frame: every path whole, pixel for pixel.
    const BeamRun &run = LastRun();
    const ParticlePaces &paces = motion.player.units().paces;
    motion.raster->draw(motion.player.showsMotion() ? motion.player.frame()
                                                    : FrameAt(run, MotionEnd(run, paces), paces));
    return ShowOnSurface(motion.raster->pixels(), motion.raster->groups());
}

// After a change that may have taken the motion from the still picture.
const boundary::PageRects *ShowAfter(MotionOnShow &motion, bool wasShowing)
{
    if (!wasShowing && motion.player.showsMotion())
        FollowRun(motion);
    return Show(motion);
}

ClockUnit UnitOf(const MotionOnShow &motion)
{
    return ClockUnitOf(motion.player.units());
}

// The saved animation in the making, of the run on show when it began: a
// run meanwhile (a slider moved while the browser compresses) leaves it as
// it is.
struct Animation
{
    BeamRun run;
    RasterSize size;
    std::unique_ptr<MotionPicture> picture;
    std::unique_ptr<ApngRecorder> recorder;
    std::vector<AnimationFrame> frames;
    ParticlePaces paces = kModelPaces;
    std::vector<std::uint8_t> compressedStill;
    std::string error;
};

Animation &TheAnimation()
{
    static Animation animation;
    return animation;
}

// A real accelerator's units while the linac view shows the run, the
// model's otherwise.
MotionUnits UnitsOnShow()
{
    const std::optional<LinacQuantities> quantities = LinacQuantitiesOnShow();
    return quantities ? RealMotionUnits(LastRun(), *quantities) : MotionUnits{};
}

} // namespace

namespace quorastel::module {

const boundary::PageRects *MotionInUnitsOnShow()
{
    MotionOnShow &motion = TheMotion();
    const bool wasShowing = motion.player.showsMotion();
    motion.player.setUnits(UnitsOnShow());
    return ShowAfter(motion, wasShowing);
}

const boundary::PageRects *MotionOfNewRun()
{
    MotionOnShow &motion = TheMotion();
    motion.player.setUnits(UnitsOnShow()); // and the player follows the run
    if (!motion.player.showsMotion())
        return nullptr;
    FollowRun(motion);
    return Show(motion);
}

} // namespace quorastel::module

extern "C" {

// The play control, a single step (0 back, 1 forward) and the speed (0
// slow, 1 normal, 2 fast), as MotionPlayer has them. Each returns the parts
// of the drawing surface that changed.
EMSCRIPTEN_KEEPALIVE const boundary::PageRects *qs_motion_play_or_pause()
{
    MotionOnShow &motion = TheMotion();
    const bool wasShowing = motion.player.showsMotion();
    motion.player.playOrPause();
    return ShowAfter(motion, wasShowing);
}

EMSCRIPTEN_KEEPALIVE const boundary::PageRects *qs_motion_step(int direction)
{
    MotionOnShow &motion = TheMotion();
    const bool wasShowing = motion.player.showsMotion();
    motion.player.step(direction == 0 ? StepDirection::Back : StepDirection::Forward);
    return ShowAfter(motion, wasShowing);
}

EMSCRIPTEN_KEEPALIVE void qs_motion_set_speed(int speed)
{
    if (speed >= 0 && speed < static_cast<int>(kPlaySpeeds.size()))
        TheMotion().player.setSpeed(kPlaySpeeds[static_cast<std::size_t>(speed)]);
}

// A frame of the browser's: moves a play on by `seconds` of the wall clock.
// Returns the parts that changed, or null when nothing did.
EMSCRIPTEN_KEEPALIVE const boundary::PageRects *qs_motion_advance(double seconds)
{
    MotionOnShow &motion = TheMotion();
    if (!motion.player.advance(seconds))
        return nullptr;
    return Show(motion);
}

// 0 while the still picture shows, 1 while it plays, 2 paused (MotionState).
EMSCRIPTEN_KEEPALIVE int qs_motion_state()
{
    return static_cast<int>(TheMotion().player.clock().state());
}

// The words of the time on show, in one call, as each run and each frame
// wants them all: the clock, "t = 2,34"; each electron's time of flight
// once it has stopped, "Target: 4,67", empty while it flies; and what the
// play control tells a screen reader, "Spielt ab, t = 2,34. Hält die
// Elektronen an, wo sie gerade sind."
EMSCRIPTEN_KEEPALIVE const boundary::PageMotionWords *qs_motion_words()
{
    static std::array<std::string, kParticleCount> flightTimes;
    static std::string clock;
    static std::string playDescription;
    static boundary::PageMotionWords words;
    const MotionOnShow &motion = TheMotion();
    const ClockUnit unit = UnitOf(motion);
    const Language &language = PageLanguage();
    clock = ClockText(motion.player.clock().time(), unit, language);
    for (std::string &time : flightTimes)
        time.clear();
    for (const ParticleStop &stop : motion.player.stopsShown())
        flightTimes.at(static_cast<std::size_t>(stop.particle - 1)) =
            FlightTimeText(stop, unit, language);
    playDescription = PlayControlDescription(motion.player.clock(), unit, language);
    words.clock = clock.c_str();
    for (std::size_t i = 0; i < kParticleCount; ++i)
        words.flightTimes[i] = flightTimes[i].c_str();
    words.playDescription = playDescription.c_str();
    return &words;
}

// The sentence for the live region about the stops that the last change
// passed, "Elektron 5 im Target nach 4,67."; empty for none.
EMSCRIPTEN_KEEPALIVE const char *qs_motion_stops_told()
{
    const MotionOnShow &motion = TheMotion();
    return Returned(StopAnnouncement(motion.told, UnitOf(motion), PageLanguage()));
}

// A control's words (MotionCommand: 0 play, 1 step back, 2 step forward,
// 3 speed) in a state of the motion (as qs_motion_state gives it): its
// caption, and its tooltip with its key.
EMSCRIPTEN_KEEPALIVE const char *qs_motion_caption(int command, int state)
{
    return Returned(MotionCaption(static_cast<MotionCommand>(command),
                                  static_cast<MotionState>(state), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_motion_tool_tip(int command, int state)
{
    return Returned(MotionToolTip(static_cast<MotionCommand>(command),
                                  static_cast<MotionState>(state), PageLanguage()));
}

// Speed `speed`'s word, "langsam"; the times of flight's name; the menu's
// entry that saves the animation.
EMSCRIPTEN_KEEPALIVE const char *qs_speed_caption(int speed)
{
    return Returned(SpeedCaption(kPlaySpeeds.at(static_cast<std::size_t>(speed)), PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_flight_times_name()
{
    return Returned(FlightTimesName(PageLanguage()));
}

EMSCRIPTEN_KEEPALIVE const char *qs_save_animation_entry()
{
    return Returned(SaveAnimationEntry(PageLanguage()));
}

// The saved animation, frame by frame: begun for the picture area as it
// shows (the target at `targetTop`, window coordinates, the read-out of the
// dispersion slider's `dispersion` in the page's language, the legend while
// the paths are coloured by speed), it has qs_animation_frames() frames and
// then the default image, the still picture. qs_animation_rows(i) gives the
// rows of frame i (or of the default image, for i = frames) to compress,
// qs_animation_compressed(i, ...) takes them back compressed, and
// qs_animation_file() puts the file together. Each returns 0 or null, with
// qs_animation_error() telling why, on failure.
EMSCRIPTEN_KEEPALIVE int qs_animation_begin(int dispersion, int targetTop)
{
    Animation &animation = TheAnimation();
    try {
        const std::vector<std::uint8_t> under = PictureAreaUnderPaths(dispersion, targetTop);
        const PathLayer &layer = *PathsOnShow();
        animation.run = LastRun();
        animation.size = layer.size();
        const BeamRun &run = animation.run;
        animation.paces = TheMotion().player.units().paces;
        animation.picture = std::make_unique<MotionPicture>(
            under, layer.size(), PathColours(PathsColouredBySpeed()), run);
        animation.recorder =
            std::make_unique<ApngRecorder>(layer.size().width, layer.size().height);
        animation.frames = AnimationFramesOf(MotionEnd(run, animation.paces));
        animation.compressedStill.clear();
        return static_cast<int>(animation.frames.size());
    } catch (const std::exception &error) {
        animation.error = error.what();
        return 0;
    }
}

EMSCRIPTEN_KEEPALIVE const boundary::PageBytes *qs_animation_rows(int index)
{
    Animation &animation = TheAnimation();
    try {
        if (!animation.recorder || index < 0 || index > static_cast<int>(animation.frames.size()))
            throw std::logic_error("no such frame of the animation");
        const BeamRun &run = animation.run;
        if (index == static_cast<int>(animation.frames.size())) {
            const std::span<const std::uint8_t> still = animation.picture->show(
                FrameAt(run, MotionEnd(run, animation.paces), animation.paces));
            return ReturnedBytes(PngRowsOfRgba(still, animation.size.width, animation.size.height));
        }
        const AnimationFrame &frame = animation.frames[static_cast<std::size_t>(index)];
        return ReturnedBytes(animation.recorder->addFrame(
            animation.picture->show(FrameAt(run, frame.time, animation.paces)), frame.ticks));
    } catch (const std::exception &error) {
        animation.error = error.what();
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE int qs_animation_compressed(int index, const std::uint8_t *bytes,
                                                 std::size_t size)
{
    Animation &animation = TheAnimation();
    try {
        if (!animation.recorder)
            throw std::logic_error("no animation is being made");
        std::vector<std::uint8_t> compressed(bytes, bytes + size);
        if (index == static_cast<int>(animation.frames.size()))
            animation.compressedStill = std::move(compressed);
        else
            animation.recorder->setCompressed(static_cast<std::size_t>(index),
                                              std::move(compressed));
        return 1;
    } catch (const std::exception &error) {
        animation.error = error.what();
        return 0;
    }
}

EMSCRIPTEN_KEEPALIVE const boundary::PageBytes *qs_animation_file()
{
    Animation &animation = TheAnimation();
    try {
        if (!animation.recorder)
            throw std::logic_error("no animation is being made");
        const boundary::PageBytes *file =
            ReturnedBytes(animation.recorder->file(animation.compressedStill));
        animation = {};
        return file;
    } catch (const std::exception &error) {
        animation.error = error.what();
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE const char *qs_animation_error()
{
    return Returned(TheAnimation().error);
}

// The name that saving the animation suggests, after the settings that
// made it (the sliders' positions, the target's top in window coordinates).
EMSCRIPTEN_KEEPALIVE const char *qs_animation_file_name(int field, int dispersion, int divergence,
                                                        int targetTop)
{
    return Returned(AnimationFileName(
        {field, dispersion, divergence, TargetTopInPicture(targetTop), PathsColouredBySpeed()},
        PageLanguage()));
}

} // extern "C"
