#include "sim/hit_curve_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace quorastel {

namespace {

// Runs in a chunk: enough that the lanes rarely wait for the last runs of
// a chunk to end, few enough that the cores share the work evenly.
constexpr std::size_t kRunsPerChunk = 384;

} // namespace

bool ScanOnAllCores(const HitCurveScan &scan, int firstPosition, std::span<HitMask> hits,
                    std::stop_token stop, unsigned threads)
{
    return ScanOnAllCores(scan, firstPosition, hits, {}, stop, threads);
}

bool ScanOnAllCores(const HitCurveScan &scan, int firstPosition, std::span<HitMask> hits,
                    std::span<HitMask> loops, std::stop_token stop, unsigned threads)
{
    if (!loops.empty() && loops.size() != hits.size())
        throw std::invalid_argument("a scan's loops take one mask for each of its hits");
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t chunk =
        std::max<std::size_t>(1, kRunsPerChunk / std::max<std::size_t>(1, scan.runsPerPosition()));

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto work = [&] {
        try {
            while (!stop.stop_requested() && !failed) {
                const std::size_t begin = next.fetch_add(chunk);
                if (begin >= hits.size())
                    return;
                const std::size_t count = std::min(chunk, hits.size() - begin);
                scan.scan(firstPosition + static_cast<int>(begin), 1, hits.subspan(begin, count),
                          loops.empty() ? loops : loops.subspan(begin, count));
                done += count;
            }
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            failed = true;
        }
    };

    {
        std::vector<std::jthread> helpers;
        const std::size_t chunks = (hits.size() + chunk - 1) / chunk;
        try {
            for (std::size_t i = 1; i < threads && i < chunks; ++i)
                helpers.emplace_back(work);
        } catch (const std::system_error &) {
            // No more threads to be had: those there are do the work.
        }
        work();
    } // joins the helpers
    if (failure)
        std::rethrow_exception(failure);
    return done == hits.size();
}

} // namespace quorastel
