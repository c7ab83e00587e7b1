#include "files/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorastel {

namespace {

// True if `descriptor` was closed and now holds /dev/null.
bool Occupy(int descriptor, int flags)
{
    if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
        return false;
    // The lowest free number: this one, as those below it are open.
    const int null = ::open("/dev/null", flags);
    if (null >= 0 && null != descriptor) {
        ::dup2(null, descriptor);
        ::close(null);
    }
    return true;
}

} // namespace

ClosedStandardDescriptors OccupyClosedStandardDescriptors()
{
    ClosedStandardDescriptors closed;
    // In order, so that each lowest free number is the one to fill.
    closed.input = Occupy(STDIN_FILENO, O_RDONLY);
    closed.output = Occupy(STDOUT_FILENO, O_WRONLY);
    closed.error = Occupy(STDERR_FILENO, O_WRONLY);
    return closed;
}

} // namespace quorastel
