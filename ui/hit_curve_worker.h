#pragma once

// The hits along the field slider, computed beside the window's thread: on
// a thread of its own, which spreads each scan over every core, while the
// window's thread stays free for the controls and their runs. The window
// asks for a curve whenever the settings it depends on change; a newer
// request stops the one in work, and only the curve of the newest request
// ever comes back. Where the system gives the program no thread, the
// curve is computed on the window's thread instead, a few milliseconds at
// a time between its events, so that the sliders stay live.

#include "sim/beam_hits.h"
#include "sim/field_picture.h"
#include "sim/hit_curve_scan.h"

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace quorastel {

class HitCurveWorker : public QObject
{
    Q_OBJECT
public:
    explicit HitCurveWorker(QObject *parent = nullptr);
    // Stops the curve in work and waits for its thread, a fraction of a
    // millisecond.
    ~HitCurveWorker() override;

    // Starts on the hits at every field slider position for `settings` (all
    // but the field, which the scan sets), over `picture` with `stepLimit`
    // as for RunBeam, dropping any curve still in work. Returns at once.
    void compute(const BeamSettings &settings, std::shared_ptr<const FieldPicture> picture,
                 std::size_t stepLimit);

    // Whether the curve of the last request has yet to come.
    bool isComputing() const { return m_computing; }

    // Whether it has a thread of its own; else it computes in slices.
    bool hasThread() const { return m_thread.joinable(); }

signals:
    // The curve of the last request, on this object's thread: the hits at
    // every field slider position from 0 and which of them came after a
    // loop (beam_loops.h), or both empty if it could not be computed (out
    // of memory).
    void computed(const std::vector<HitMask> &curve, const std::vector<HitMask> &loops);

private:
    struct Request
    {
        BeamSettings settings;
        std::shared_ptr<const FieldPicture> picture;
        std::size_t stepLimit = 0;
        std::uint64_t generation = 0;
    };

    // The curve of a request in work on the window's thread, where there
    // is no other.
    struct Slices
    {
        Request request;
        std::optional<HitCurveScan> scan;
        std::vector<HitMask> curve;
        std::vector<HitMask> loops;
        std::size_t done = 0;
    };

    void work(std::stop_token stop);
    void deliver(std::uint64_t generation, const std::vector<HitMask> &curve,
                 const std::vector<HitMask> &loops);
    void computeSlice();

    // Only on the window's thread.
    std::uint64_t m_generation = 0;
    bool m_computing = false;
    std::optional<Slices> m_slices;
    QTimer m_nextSlice;

    // Shared with the worker thread, under the mutex.
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::optional<Request> m_next;
    std::stop_source m_stopCurrent; // stops the scan in work

    std::jthread m_thread; // started last, once the rest is made
};

} // namespace quorastel
