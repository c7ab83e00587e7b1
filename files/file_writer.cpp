#include "file_writer.h"

#include "file_error.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

namespace quorastel {

namespace {

[[noreturn]] void Fail(const std::string &path, int errorNumber)
{
    throw FileError(FileError::Action::Write, path, errorNumber);
}

// Keeps a write to a pipe whose reader has gone from ending the process with
// SIGPIPE, so that it fails with EPIPE like any other write. Only the calling
// thread's mask changes: the signal is blocked while the writes run, and one
// that they raised is taken off again before the old mask returns.
class PipeSignalHeld
{
public:
    PipeSignalHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }

    ~PipeSignalHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec noWait{};
            sigtimedwait(&m_pipe, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }

    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

// A new file beside the one it will replace, removed again unless kept.
class ReplacementFile
{
public:
    // `mode` is the new file's permissions before the umask.
    ReplacementFile(const std::string &target, const std::string &shownName, mode_t mode)
    {
        const std::size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        // Hidden, and short enough that the name fits where the target's does.
        const std::string stem =
            folder + "." + target.substr(folder.size()).substr(0, kLongestStem) + ".";
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::string candidate = stem + randomSuffix();
            m_descriptor = ::open(candidate.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (m_descriptor >= 0) {
                m_path = std::move(candidate);
                return;
            }
            if (errno != EEXIST)
                Fail(shownName, errno);
        }
        Fail(shownName, EEXIST);
    }

    ~ReplacementFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }

    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    int descriptor() const { return m_descriptor; }
    const std::string &path() const { return m_path; }

    // Returns 0, or the error number of a close that failed.
    int close()
    {
        const int result = ::close(m_descriptor);
        m_descriptor = -1;
        // After EINTR the descriptor is closed on Linux; the data is on the
        // disk already, since fsync came first.
        return result == 0 || errno == EINTR ? 0 : errno;
    }

    // It has become the target: nothing to remove.
    void keep() { m_path.clear(); }

private:
    static constexpr std::size_t kLongestStem = 240; // of 255 bytes for a name
    static constexpr int kAttempts = 100;

    static std::string randomSuffix()
    {
        static constexpr char kLetters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        thread_local std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        std::string suffix(6, ' ');
        for (char &letter : suffix)
            letter = kLetters[pick(generator)];
        return suffix;
    }

    int m_descriptor = -1;
    std::string m_path;
};

// Gives the file the owner and group of the one it replaces, where the
// process may: root may set both, another user only a group of its own.
void KeepOwner(int descriptor, const struct stat &replaced)
{
    struct stat created
    {};
    if (::fstat(descriptor, &created) != 0 ||
        (created.st_uid == replaced.st_uid && created.st_gid == replaced.st_gid))
        return;
    if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0 &&
        ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
        // Neither: the file is the process's own, as any file it makes.
    }
}

// Makes the rename itself durable. A folder that cannot be synced loses
// nothing that the program could still save, so a failure is not reported.
void SyncFolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        (void)::fsync(descriptor);
        ::close(descriptor);
    }
}

// Replaces (or creates) the regular file `target`; errors name `shownName`,
// the name the caller gave. `replaced` describes an existing target.
void ReplaceRegularFile(const std::string &shownName, const std::string &target,
                        std::span<const std::uint8_t> content, const struct stat *replaced)
{
    if (replaced && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(shownName, errno);
    ReplacementFile file(target, shownName, replaced ? S_IRUSR | S_IWUSR : 0666);
    if (const int error = WriteAll(file.descriptor(), content))
        Fail(shownName, error);
    if (replaced) {
        KeepOwner(file.descriptor(), *replaced);
        // After the owner: changing it clears the set-user-ID bit.
        if (::fchmod(file.descriptor(), replaced->st_mode & 07777) != 0)
            Fail(shownName, errno);
    }
    // EINVAL: a file system that has nothing to flush.
    if (::fsync(file.descriptor()) != 0 && errno != EINVAL)
        Fail(shownName, errno);
    if (const int error = file.close())
        Fail(shownName, error);
    if (::rename(file.path().c_str(), target.c_str()) != 0)
        Fail(shownName, errno);
    file.keep();
    SyncFolderOf(target);
}

// The name of the regular file `path` leads to, through a symbolic link in
// its last part, so that the file rather than the link is replaced.
std::string FileBehindLinks(const std::string &path, const struct stat &file)
{
    struct stat own
    {};
    if (::lstat(path.c_str(), &own) != 0 || !S_ISLNK(own.st_mode))
        return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    struct stat behind
    {};
    // A link of /proc, such as /dev/stdout, may lead to a file whose name
    // is gone; that file cannot be replaced by name.
    if (!resolved || ::stat(resolved.get(), &behind) != 0 || behind.st_dev != file.st_dev ||
        behind.st_ino != file.st_ino)
        throw FileError(FileError::Action::Write, path,
                        "cannot find the file that the link leads to");
    return resolved.get();
}

// Writes into an existing file that is not a regular file.
void WriteThrough(const std::string &path, std::span<const std::uint8_t> content)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        Fail(path, errno);
    struct stat opened
    {};
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)) {
        // A regular file took its place since it was looked at.
        ::close(descriptor);
        ReplaceRegularFile(path, FileBehindLinks(path, opened), content, &opened);
        return;
    }
    int error = 0;
    {
        const PipeSignalHeld held;
        error = WriteAll(descriptor, content);
    }
    const int closed = ::close(descriptor) == 0 || errno == EINTR ? 0 : errno;
    if (error || closed)
        Fail(path, error ? error : closed);
}

} // namespace

int WriteAll(int descriptor, std::span<const std::uint8_t> content)
{
    // Linux writes at most about 2 GiB in one call.
    constexpr std::size_t kLargestWrite = std::size_t{1} << 30;
    while (!content.empty()) {
        const ssize_t written =
            ::write(descriptor, content.data(), std::min(content.size(), kLargestWrite));
        if (written > 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (written == 0) {
            return EIO;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor left non-blocking by the program that passed it.
            pollfd ready{descriptor, POLLOUT, 0};
            (void)::poll(&ready, 1, -1);
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

void WriteFileSafely(const std::string &path, std::span<const std::uint8_t> content)
{
    if (path.empty())
        Fail(path, ENOENT);
    // The system would read the name only up to the NUL: another file.
    if (path.find('\0') != std::string::npos)
        Fail(path, EINVAL);

    struct stat target
    {};
    if (::stat(path.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            Fail(path, EISDIR);
        if (!S_ISREG(target.st_mode))
            WriteThrough(path, content);
        else
            ReplaceRegularFile(path, FileBehindLinks(path, target), content, &target);
        return;
    }
    if (errno != ENOENT)
        Fail(path, errno);
    if (path.back() == '/')
        Fail(path, EISDIR);
    struct stat link
    {};
    if (::lstat(path.c_str(), &link) == 0)
        throw FileError(FileError::Action::Write, path, "it is a symbolic link to a missing file");
    ReplaceRegularFile(path, path, content, nullptr);
}

bool SameFile(const std::string &first, const std::string &second)
{
    struct stat a
    {};
    struct stat b
    {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace quorastel
