#pragma once

// Named pipes that make a reader or a writer wait for good: one whose
// writer never writes, and one that nobody reads.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace quorastel::fixtures {

// A named pipe at `path` that someone holds open for writing, as long as
// this lives, and never writes to: `(exec sleep 30 > path) &`. A reader
// waits on it, neither reading anything nor reaching its end.
class SilentPipe
{
public:
    explicit SilentPipe(const std::string &path)
    {
        // Open for reading too, which Linux allows without waiting for a
        // reader; what the holder writes it never reads, as it writes none.
        if (::mkfifo(path.c_str(), 0600) == 0)
            m_held = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~SilentPipe()
    {
        if (m_held >= 0)
            ::close(m_held);
    }
    SilentPipe(const SilentPipe &) = delete;
    SilentPipe &operator=(const SilentPipe &) = delete;

    bool isReady() const { return m_held >= 0; }

private:
    int m_held = -1;
};

// A named pipe at `path` that nobody opens for reading: a writer waits for
// a reader that never comes.
inline bool MakeUnreadPipe(const std::string &path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}

} // namespace quorastel::fixtures
