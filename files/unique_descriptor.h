#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quorastel {

// An open file descriptor, closed with its owner.
class UniqueDescriptor
{
public:
    UniqueDescriptor() = default;
    explicit UniqueDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {}
    ~UniqueDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    UniqueDescriptor(UniqueDescriptor &&other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {}
    UniqueDescriptor &operator=(UniqueDescriptor &&other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }

    // Closes it now; returns 0 or the error number of a close that failed.
    // After EINTR the descriptor is closed on Linux, so that is no failure.
    int close()
    {
        const int result = ::close(std::exchange(m_descriptor, -1));
        return result == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int m_descriptor = -1;
};

} // namespace quorastel
