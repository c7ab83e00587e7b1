#pragma once

// How long reading or writing may wait for a file that makes it wait: a
// named pipe whose writer sends nothing or that has no reader yet, a
// terminal, a device. Without such a limit the readers and the writer wait
// for as long as it takes, as a shell's redirection does; a window passes
// one, so that a file can never hold it up for good.

#include "files/file_error.h"

#include <chrono>
#include <string>

namespace quorastel {

class WaitLimit
{
public:
    using Clock = std::chrono::steady_clock;

    // Every wait ends `limit` from now at the latest.
    explicit WaitLimit(Clock::duration limit);
    ~WaitLimit();
    WaitLimit(const WaitLimit &) = delete;
    WaitLimit &operator=(const WaitLimit &) = delete;

    // Ends every wait, the present one and all later ones, at once: they
    // fail with ECANCELED. Safe from any thread.
    void cancel();

    // Waits until `descriptor` is ready for `events` (POLLIN, POLLOUT).
    // Returns 0 once it is, ETIMEDOUT when the limit has passed, ECANCELED
    // after cancel().
    int waitFor(int descriptor, short events) const;

    // Waits for `pause`, or less if the limit passes first. Returns 0, or
    // ETIMEDOUT or ECANCELED as waitFor() does.
    int pause(Clock::duration pause) const;

private:
    int waitUntil(int descriptor, short events, Clock::time_point end) const;

    Clock::time_point m_deadline;
    int m_cancelRead = -1; // readable once cancel() has written to its pipe
    int m_cancelWrite = -1;
};

// Whether reading or writing `path` may wait for something other than the
// disk: it leads to an existing file that is neither a regular file nor a
// folder (a named pipe, a socket, a terminal, another device), by any name,
// /dev/stdout and its like included.
bool MayMakeWait(const std::string &path);

// The FileError for a read or a write that failed with `errorNumber`: the
// end of a wait (ETIMEDOUT, ECANCELED) in words of its own, any other error
// in the system's.
FileError FileFailure(FileError::Action action, const std::string &path, int errorNumber);

} // namespace quorastel
