#include "ui/hit_curve_worker.h"

#include "sim/hit_curve_threads.h"
#include "view/hit_curve_plot.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <exception>
#include <span>
#include <system_error>
#include <utility>

namespace quorastel {

namespace {

// How long a slice of the curve on the window's thread may take: well
// under a frame, so that a slider's runs and paints come between them.
constexpr auto kSliceTime = std::chrono::milliseconds(4);
// Positions scanned between two looks at the clock.
constexpr std::size_t kPositionsPerLook = 32;

} // namespace

HitCurveWorker::HitCurveWorker(QObject *parent)
    : QObject(parent)
{
    m_nextSlice.setSingleShot(true);
    m_nextSlice.setInterval(0);
    connect(&m_nextSlice, &QTimer::timeout, this, &HitCurveWorker::computeSlice);
    try {
        m_thread = std::jthread([this](std::stop_token stop) { work(std::move(stop)); });
    } catch (const std::system_error &) {
        // No thread to be had: the curve is computed in slices.
    }
}

// The thread is told first: a request that it takes after this is not
// begun, and the one it has taken is stopped.
HitCurveWorker::~HitCurveWorker()
{
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    {
        const std::lock_guard lock(m_mutex);
        m_stopCurrent.request_stop();
    }
    m_thread.join();
}

void HitCurveWorker::compute(const BeamSettings &settings,
                             std::shared_ptr<const FieldPicture> picture, std::size_t stepLimit)
{
    m_computing = true;
    Request request{settings, std::move(picture), stepLimit, ++m_generation};
    if (!m_thread.joinable()) {
        m_slices = Slices{std::move(request), std::nullopt, {}, {}, 0};
        m_nextSlice.start();
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_stopCurrent.request_stop();
        m_next = std::move(request);
    }
    m_wake.notify_one();
}

// One slice of the curve on the window's thread: the scan is prepared in
// the first, and each scans positions until its time is up.
void HitCurveWorker::computeSlice()
{
    if (!m_slices)
        return;
    Slices &slices = *m_slices;
    const auto end = std::chrono::steady_clock::now() + kSliceTime;
    try {
        if (!slices.scan) {
            slices.scan.emplace(slices.request.settings, *slices.request.picture,
                                slices.request.stepLimit);
            slices.curve.resize(kFieldPositions);
            slices.loops.resize(kFieldPositions);
        }
        while (slices.done < slices.curve.size() && std::chrono::steady_clock::now() < end) {
            const std::size_t count =
                std::min(kPositionsPerLook, slices.curve.size() - slices.done);
            slices.scan->scan(static_cast<int>(slices.done), 1,
                              std::span(slices.curve).subspan(slices.done, count),
                              std::span(slices.loops).subspan(slices.done, count));
            slices.done += count;
        }
    } catch (const std::exception &) {
        slices.curve.clear(); // not memory enough: no curve for these settings
        slices.loops.clear();
        slices.done = 0;
    }
    if (!slices.curve.empty() && slices.done < slices.curve.size()) {
        m_nextSlice.start();
        return;
    }
    const std::uint64_t generation = slices.request.generation;
    const std::vector<HitMask> curve = std::move(slices.curve);
    const std::vector<HitMask> loops = std::move(slices.loops);
    m_slices.reset();
    deliver(generation, curve, loops);
}

namespace {

// Below the window's thread in the processor's favour, so that the
// window's paint and its slider's runs come first while a curve is
// computed: on Linux each thread has its own nice value, and the scan's
// threads, started from this one, take it over.
void LowerThisThreadsPriority()
{
#if defined(__linux__)
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
}

} // namespace

void HitCurveWorker::work(std::stop_token stop)
{
    LowerThisThreadsPriority();
    for (;;) {
        Request request;
        std::stop_token stopThis;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, stop, [this] { return m_next.has_value(); });
            if (stop.stop_requested())
                return;
            request = std::move(*m_next);
            m_next.reset();
            m_stopCurrent = std::stop_source();
            stopThis = m_stopCurrent.get_token();
        }
        std::vector<HitMask> curve;
        std::vector<HitMask> loops;
        try {
            curve.resize(kFieldPositions);
            loops.resize(kFieldPositions);
            const HitCurveScan scan(request.settings, *request.picture, request.stepLimit);
            if (!ScanOnAllCores(scan, 0, curve, loops, stopThis))
                continue; // a newer request, or the window closes
        } catch (const std::exception &) {
            curve.clear(); // not memory enough: no curve for these settings
            loops.clear();
        }
        request.picture.reset();
        QMetaObject::invokeMethod(
            this,
            [this, generation = request.generation, curve = std::move(curve),
             loops = std::move(loops)] { deliver(generation, curve, loops); },
            Qt::QueuedConnection);
    }
}

// A curve that a newer request overtook on its way is dropped here.
void HitCurveWorker::deliver(std::uint64_t generation, const std::vector<HitMask> &curve,
                             const std::vector<HitMask> &loops)
{
    if (generation != m_generation)
        return;
    m_computing = false;
    emit computed(curve, loops);
}

} // namespace quorastel
