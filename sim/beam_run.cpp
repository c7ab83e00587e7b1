#include "sim/beam_run.h"

#include "sim/beam_launch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorastel {

namespace {

// Reserved up front: a particle over the built-in picture takes at most
// about 7,200 steps, so a run normally never reallocates.
constexpr std::size_t kReservedPoints = 8192;

// One particle between two steps.
struct Particle
{
    Motion motion;
    int px = kFirstFieldTest.x; // the pixel of the next field test
    int py = kFirstFieldTest.y;
    std::size_t steps = 0;
    Trajectory *trajectory = nullptr;
};

// A run that nobody watches: the steps cost nothing more.
struct Unwatched
{
    void stepped(const Particle &) const {}
    void copied(int, int) const {}
};

// A run told to a StepObserver; a particle is known by its path's place in
// the run.
struct Watched
{
    StepObserver *observer;
    const Trajectory *firstPath;

    void stepped(const Particle &p) const
    {
        observer->stepped(static_cast<int>(p.trajectory - firstPath), p.motion);
    }
    void copied(int index, int twin) const { observer->copied(index, twin); }
};

// What stays the same for every step of a run.
template<typename Watch>
struct Course
{
    const FieldPicture &picture;
    double field;
    TargetRect target;
    std::size_t stepLimit;
    [[no_unique_address]] Watch watch;
};

Particle Launch(int particle, const BeamSettings &settings, Trajectory &trajectory)
{
    Particle p;
    p.motion = LaunchMotion(particle, settings);
    p.trajectory = &trajectory;
    trajectory.points.clear();
    trajectory.points.reserve(kReservedPoints);
    trajectory.points.push_back(kBeamStart);
    return p;
}

// One Euler step. Returns true when the particle has stopped, with the
// reason recorded in its trajectory.
template<typename Watch>
inline bool Advance(Particle &p, const Course<Watch> &course)
{
    const bool inField = course.picture.IsField(p.px, p.py);
    EulerStep(p.motion, inField ? LorentzAcceleration(p.motion, course.field) : Acceleration{});
    course.watch.stepped(p);
    const PixelPoint pixel = PixelOf(p.motion.x, p.motion.y);
    p.px = pixel.x;
    p.py = pixel.y;
    // Appended from the particle's own fields rather than from `pixel`:
    // GCC then keeps them in registers, 4 % fewer instructions per run.
    p.trajectory->points.push_back({p.px, p.py});
    ++p.steps;

    const TargetRect &target = course.target;
    if (target.top < p.py && p.py < target.top + target.height && target.left < p.px &&
        p.px < target.left + target.width) {
        p.trajectory->stop = StopReason::Target;
        return true;
    }
    if (p.px < 1 || p.px > course.picture.width() || p.py < 1 || p.py > course.picture.height()) {
        p.trajectory->stop = StopReason::Edge;
        return true;
    }
    if (p.steps == course.stepLimit) {
        p.trajectory->stop = StopReason::Limit;
        return true;
    }
    return false;
}

// Steps N particles side by side until one of them stops, and returns its
// index. The particles are independent, so their steps overlap in the
// processor; one particle alone would wait on each step's multiplications.
template<typename Watch, int N>
int AdvanceTogether(Particle *particles, const Course<Watch> &course)
{
    Particle group[N];
    std::copy_n(particles, N, group);
    int stopped = -1;
    const auto stepEach = [&]<int... K>(std::integer_sequence<int, K...>)
    {
        // Each particle takes its step in turn, up to the first that stops.
        return ((Advance(group[K], course) && (stopped = K, true)) || ...);
    };
    while (!stepEach(std::make_integer_sequence<int, N>())) {
    }
    std::copy_n(group, N, particles);
    return stopped;
}

// AdvanceTogether<N> for N = 1 to 5, picked by the number still running.
template<typename Watch>
using GroupAdvance = int (*)(Particle *, const Course<Watch> &);
template<typename Watch, std::size_t... I>
constexpr std::array<GroupAdvance<Watch>, sizeof...(I)> GroupAdvances(std::index_sequence<I...>)
{
    return {&AdvanceTogether<Watch, static_cast<int>(I) + 1>...};
}
template<typename Watch>
constexpr auto kAdvanceGroup = GroupAdvances<Watch>(std::make_index_sequence<kParticleCount>());

template<typename Watch>
void Run(const BeamSettings &settings, const FieldPicture &picture, BeamRun &run,
         std::size_t stepLimit, Watch watch)
{
    const Course<Watch> course{picture, settings.field, settings.target, stepLimit, watch};
    const std::array<int, kParticleCount> twins = FirstTwins(settings);
    Particle running[kParticleCount];
    int runningCount = 0;
    for (int i = 0; i < kParticleCount; ++i) {
        if (twins[i] == i)
            running[runningCount++] = Launch(i + 1, settings, run[i]);
    }

    while (runningCount > 0) {
        const int stopped = kAdvanceGroup<Watch>[runningCount - 1](running, course);
        running[stopped] = running[--runningCount];
    }

    // A twin's path is copied rather than computed again.
    for (int i = 0; i < kParticleCount; ++i) {
        if (twins[i] != i) {
            run[i].points = run[twins[i]].points;
            run[i].stop = run[twins[i]].stop;
            watch.copied(i, twins[i]);
        }
    }
}

} // namespace

void RunBeam(const BeamSettings &settings, const FieldPicture &picture, BeamRun &run,
             std::size_t stepLimit)
{
    Run(settings, picture, run, stepLimit, Unwatched{});
}

void RunBeam(const BeamSettings &settings, const FieldPicture &picture, BeamRun &run,
             std::size_t stepLimit, StepObserver &observer)
{
    Run(settings, picture, run, stepLimit, Watched{&observer, run.data()});
}

BeamRun RunBeam(const BeamSettings &settings, const FieldPicture &picture, std::size_t stepLimit)
{
    BeamRun run;
    RunBeam(settings, picture, run, stepLimit);
    return run;
}

} // namespace quorastel
