#include "ui/file_worker.h"

#include "files/wait_limit.h"

#include <QMetaObject>

#include <condition_variable>
#include <mutex>

namespace quorastel {

namespace {

// How long the window waits, as it closes, for work that it has cancelled.
constexpr auto kLongestEnd = std::chrono::milliseconds(500);

} // namespace

// What the window's thread and the worker share; it lives as long as
// either needs it.
struct FileWorker::Shared
{
    Shared(std::chrono::milliseconds duration, QObject *context, Finished finished)
        : limit(duration)
        , context(context)
        , finished(std::move(finished))
    {}

    WaitLimit limit;
    QObject *const context;
    const Finished finished;
    std::mutex mutex;
    std::condition_variable endedChanged;
    bool ended = false;     // the work has returned and its end is told
    bool abandoned = false; // the FileWorker is gone: nobody to tell
};

FileWorker::FileWorker(QObject *context, std::chrono::milliseconds limit, Work work,
                       Finished finished)
    : m_shared(std::make_shared<Shared>(limit, context, std::move(finished)))
{
    m_thread = std::thread([shared = m_shared, work = std::move(work)] {
        std::exception_ptr thrown;
        try {
            work(shared->limit);
        } catch (...) {
            thrown = std::current_exception();
        }
        // Under the lock, the context is alive: its FileWorker goes first,
        // and takes the lock to do so.
        const std::lock_guard lock(shared->mutex);
        if (!shared->abandoned) {
            QMetaObject::invokeMethod(
                shared->context,
                [shared, thrown] {
                    if (!shared->abandoned)
                        shared->finished(thrown);
                },
                Qt::QueuedConnection);
        }
        shared->ended = true;
        shared->endedChanged.notify_all();
    });
}

FileWorker::~FileWorker()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->abandoned = true;
    m_shared->limit.cancel();
    const bool ended =
        m_shared->endedChanged.wait_for(lock, kLongestEnd, [this] { return m_shared->ended; });
    lock.unlock();
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

} // namespace quorastel
