#include "files/wait_limit.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorastel {

WaitLimit::WaitLimit(Clock::duration limit)
    : m_deadline(Clock::now() + limit)
{
    int ends[2];
    // Without the pipe nothing can cancel, but the limit still holds.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_cancelRead = ends[0];
        m_cancelWrite = ends[1];
    }
}

WaitLimit::~WaitLimit()
{
    if (m_cancelRead >= 0)
        ::close(m_cancelRead);
    if (m_cancelWrite >= 0)
        ::close(m_cancelWrite);
}

void WaitLimit::cancel()
{
    if (m_cancelWrite < 0)
        return;
    // The byte stays unread, so that every later wait sees it too. A write
    // that fails finds the pipe full, and so readable already.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_cancelWrite, &byte, 1);
}

int WaitLimit::waitFor(int descriptor, short events) const
{
    return waitUntil(descriptor, events, m_deadline);
}

int WaitLimit::pause(Clock::duration pause) const
{
    const Clock::time_point end = Clock::now() + pause;
    const int waited = waitUntil(-1, 0, std::min(end, m_deadline));
    return waited == ETIMEDOUT && end < m_deadline ? 0 : waited;
}

int WaitLimit::waitUntil(int descriptor, short events, Clock::time_point end) const
{
    pollfd watched[] = {{m_cancelRead, POLLIN, 0}, {descriptor, events, 0}};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        const int timeout = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
            left.count(), 0, 60'000)); // within an int; a longer wait goes round again
        const int ready = ::poll(watched, descriptor >= 0 ? 2 : 1, timeout);
        if (ready < 0 && errno != EINTR)
            return errno;
        if (watched[0].revents != 0)
            return ECANCELED;
        // An error or a hang-up on the file is for the read or write to report.
        if (ready > 0 && watched[1].revents != 0)
            return 0;
        if (Clock::now() >= end)
            return ETIMEDOUT;
    }
}

bool MayMakeWait(const std::string &path)
{
    struct stat status
    {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
}

FileError FileFailure(FileError::Action action, const std::string &path, int errorNumber)
{
    switch (errorNumber) {
    case ETIMEDOUT:
        return {action, path, errorNumber, "the file did not answer in time"};
    case ECANCELED:
        return {action, path, errorNumber, "the program stopped waiting for the file"};
    default:
        return {action, path, errorNumber};
    }
}

} // namespace quorastel
