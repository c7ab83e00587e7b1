#pragma once

// Reading or writing a file that may make the program wait (a named pipe
// without a writer or a reader, a terminal, a device) on a thread of its
// own, so that the window's event loop never waits with it: the window
// goes on answering, and Ctrl+Q ends it at any time.

#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace quorastel {

class WaitLimit;

class FileWorker
{
public:
    // Reads or writes, within the limit it is given.
    using Work = std::function<void(const WaitLimit &limit)>;
    // Runs on the window's thread: with the exception that the work threw,
    // if any, to be thrown again there.
    using Finished = std::function<void(std::exception_ptr thrown)>;

    // Starts `work` at once on a thread of its own, with a limit that ends
    // its waits after `limit`. Once the work has returned, `finished` runs
    // on the thread of `context`, unless this object is gone by then.
    // Throws std::system_error where the system gives no thread.
    FileWorker(QObject *context, std::chrono::milliseconds limit, Work work, Finished finished);

    // Cancels the work's waits, which then end at once, and waits for the
    // work to return, but never long: a system call that does not heed the
    // cancelling is left to end by itself, or with the process.
    ~FileWorker();

    FileWorker(const FileWorker &) = delete;
    FileWorker &operator=(const FileWorker &) = delete;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

} // namespace quorastel
