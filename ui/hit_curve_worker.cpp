#include "ui/hit_curve_worker.h"

#include "sim/hit_curve_threads.h"
#include "view/hit_curve_plot.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <exception>
#include <utility>

namespace quorastel {

HitCurveWorker::HitCurveWorker(QObject *parent)
    : QObject(parent)
    , m_thread([this](std::stop_token stop) { work(std::move(stop)); })
{}

// The thread is told first: a request that it takes after this is not
// begun, and the one it has taken is stopped.
HitCurveWorker::~HitCurveWorker()
{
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
    {
        const std::lock_guard lock(m_mutex);
        m_stopCurrent.request_stop();
        m_next = Request{settings, std::move(picture), stepLimit, ++m_generation};
    }
    m_wake.notify_one();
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
        try {
            curve.resize(kFieldPositions);
            const HitCurveScan scan(request.settings, *request.picture, request.stepLimit);
            if (!ScanOnAllCores(scan, 0, curve, stopThis))
                continue; // a newer request, or the window closes
        } catch (const std::exception &) {
            curve.clear(); // not memory enough: no curve for these settings
        }
        request.picture.reset();
        QMetaObject::invokeMethod(
            this,
            [this, generation = request.generation, curve = std::move(curve)] {
                deliver(generation, curve);
            },
            Qt::QueuedConnection);
    }
}

// A curve that a newer request overtook on its way is dropped here.
void HitCurveWorker::deliver(std::uint64_t generation, const std::vector<HitMask> &curve)
{
    if (generation != m_generation)
        return;
    m_computing = false;
    emit computed(curve);
}

} // namespace quorastel
