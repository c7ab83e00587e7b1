#include "files/file_writer.h"

#include "files/file_error.h"
#include "files/unique_descriptor.h"
#include "files/wait_limit.h"
#include "files/write_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>

namespace quorastel {

namespace {

[[noreturn]] void Fail(const std::string &path, int errorNumber)
{
    throw FileFailure(FileError::Action::Write, path, errorNumber);
}

// How often a named pipe without a reader is tried again while a limit
// allows the wait: the system tells no writer when a reader comes.
constexpr auto kReaderPoll = std::chrono::milliseconds(20);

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

// The signals that remove the hidden file of a write in progress, once
// RemoveUnfinishedFileOnTermination has been called: every signal that
// ends a process unless it is caught, but those of a fault in the program
// itself, after which nothing more should run, and SIGPIPE, which the
// writes hold off.
constexpr int kTerminationSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,  SIGUSR1,
                                       SIGUSR2, SIGALRM, SIGXCPU, SIGXFSZ,  SIGVTALRM,
                                       SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};
std::atomic<bool> g_removeOnTermination{false};

// That file, for the signal handler: its folder and name, and whether they
// are set. One write at a time, from one thread.
struct UnfinishedFile
{
    std::atomic<int> folder{-1};
    char name[NAME_MAX + 1] = {};
    std::atomic<bool> set{false};
};
UnfinishedFile g_unfinished;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "read in a signal handler");

extern "C" void RemoveUnfinishedFileAndEnd(int signal)
{
    const int savedErrno = errno;
    if (g_unfinished.set.load())
        ::unlinkat(g_unfinished.folder.load(), g_unfinished.name, 0);
    // Ended as the signal would have ended it, so that the parent sees it.
    struct sigaction standard
    {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal); // delivered as this handler returns
    errno = savedErrno;
}

// Holds the termination signals off the calling thread while it lives, so
// that a file cannot be made and left without the handler knowing it.
class TerminationHeld
{
public:
    TerminationHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kTerminationSignals)
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~TerminationHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    TerminationHeld(const TerminationHeld &) = delete;
    TerminationHeld &operator=(const TerminationHeld &) = delete;

private:
    sigset_t m_previous;
};

// The letters of a hidden file's random suffix.
constexpr char kSuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;

// Whether `name` is a hidden new file's name for a target whose hidden
// files start with `stem`.
bool IsHiddenNameOf(std::string_view name, std::string_view stem)
{
    if (name.size() != stem.size() + kSuffixLength || !name.starts_with(stem))
        return false;
    return name.substr(stem.size()).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

// Removes the hidden new files that writes to the same target left in
// `folder` when they were ended where no handler could remove them
// (SIGKILL, a power cut): those of the process's user that no write holds
// its lock on. A write in progress holds its file's lock until its file
// takes the target's place or is removed.
void RemoveLeftHiddenFiles(int folder, std::string_view stem)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        if (!IsHiddenNameOf(entry->d_name, stem))
            continue;
        const UniqueDescriptor left(
            ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status
        {};
        if (left.isOpen() && ::fstat(left.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && ::flock(left.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// A new file beside the one it will replace, removed again unless kept.
class ReplacementFile
{
public:
    // `mode` is the new file's permissions before the umask.
    ReplacementFile(int folder, const std::string &target, const std::string &shownName,
                    mode_t mode)
        : m_folder(folder)
    {
        // Hidden, and short enough that the name fits where the target's does.
        std::string stem(1, '.');
        stem.append(target, 0, kLongestStem).push_back('.');
        RemoveLeftHiddenFiles(folder, stem);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::string candidate = stem + randomSuffix();
            const TerminationHeld held;
            m_descriptor = UniqueDescriptor(
                ::openat(folder, candidate.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (m_descriptor.isOpen()) {
                // Held until the file is gone or has become the target:
                // a file without its lock is one that a write left.
                (void)::flock(m_descriptor.get(), LOCK_EX | LOCK_NB);
                m_name = std::move(candidate);
                record();
                return;
            }
            if (errno != EEXIST)
                Fail(shownName, errno);
        }
        Fail(shownName, EEXIST);
    }

    ~ReplacementFile()
    {
        if (!m_name.empty()) {
            const TerminationHeld held;
            ::unlinkat(m_folder, m_name.c_str(), 0);
            forget();
        }
    }

    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    int descriptor() const { return m_descriptor.get(); }

    // Returns 0, or the error number of a close that failed. The data is on
    // the disk already, since fsync came first.
    int close() { return m_descriptor.close(); }

    // Takes the target's place; returns 0 or the error number.
    int replace(const std::string &target)
    {
        const TerminationHeld held;
        if (::renameat(m_folder, m_name.c_str(), m_folder, target.c_str()) != 0)
            return errno;
        m_name.clear();
        forget();
        return 0;
    }

private:
    static constexpr std::size_t kLongestStem = 240; // of 255 bytes for a name
    static constexpr int kAttempts = 100;

    static std::string randomSuffix()
    {
        thread_local std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kSuffixLetters - 2);
        std::string suffix(kSuffixLength, ' ');
        for (char &letter : suffix)
            letter = kSuffixLetters[pick(generator)];
        return suffix;
    }

    // Tells the termination handler, if there is one, which file to remove.
    void record() const
    {
        if (!g_removeOnTermination.load())
            return;
        std::memcpy(g_unfinished.name, m_name.c_str(), m_name.size() + 1);
        g_unfinished.folder.store(m_folder);
        g_unfinished.set.store(true);
    }
    static void forget() { g_unfinished.set.store(false); }

    int m_folder;
    UniqueDescriptor m_descriptor;
    std::string m_name; // in m_folder; empty once it has become the target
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
void SyncFolder(int folder)
{
    const UniqueDescriptor opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.isOpen())
        (void)::fsync(opened.get());
}

// Replaces (or creates) the regular file `name` in `folder`; errors name
// `shownName`, the name the caller gave. `replaced` describes an existing
// target.
void ReplaceRegularFile(const std::string &shownName, int folder, const std::string &name,
                        std::span<const std::uint8_t> content, const struct stat *replaced)
{
    if (replaced && ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(shownName, errno);
    ReplacementFile file(folder, name, shownName, replaced ? S_IRUSR | S_IWUSR : 0666);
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
    if (const int error = file.replace(name))
        Fail(shownName, error);
    SyncFolder(folder);
}

// What an open descriptor leads to, in words.
std::string KindOf(const struct stat &status)
{
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    if (S_ISCHR(status.st_mode))
        return "a terminal or device";
    if (S_ISFIFO(status.st_mode))
        return "a pipe";
    if (S_ISREG(status.st_mode))
        return "a file";
    return "neither a file nor a pipe";
}

// Writes into an open descriptor that is not the program's own file, such
// as its standard output, leaving it open.
void WriteIntoDescriptor(const std::string &path, int descriptor,
                         std::span<const std::uint8_t> content, const WaitLimit *limit,
                         OwnDescriptors own)
{
    struct stat status
    {};
    if (::fstat(descriptor, &status) != 0)
        Fail(path, errno);
    const bool output = descriptor == STDOUT_FILENO || descriptor == STDERR_FILENO;
    if (own == OwnDescriptors::OutputsToFilesOrPipes &&
        (!output || !(S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode))))
        throw OwnDescriptorRefusal(FileError::Action::Write, path, descriptor);
    if (S_ISDIR(status.st_mode))
        Fail(path, EISDIR);
    const PipeSignalHeld held;
    if (const int error = WriteAll(descriptor, content, S_ISREG(status.st_mode) ? nullptr : limit))
        Fail(path, error);
}

// Writes into the existing file `name` of `folder`, which is not a regular
// file.
void WriteThrough(const std::string &path, int folder, const std::string &name,
                  std::span<const std::uint8_t> content, const WaitLimit *limit)
{
    // Without a limit, opening a named pipe waits for a reader as the
    // shell's > does; with one, it is tried again until a reader is there.
    const int flags = O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC | (limit ? O_NONBLOCK : 0);
    UniqueDescriptor file(::openat(folder, name.c_str(), flags));
    while (!file.isOpen() && errno == ENXIO && limit) {
        if (const int error = limit->pause(kReaderPoll))
            Fail(path, error);
        file = UniqueDescriptor(::openat(folder, name.c_str(), flags));
    }
    if (!file.isOpen())
        Fail(path, errno);
    struct stat opened
    {};
    if (::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode)) {
        // A regular file took its place since it was looked at.
        file.close();
        ReplaceRegularFile(path, folder, name, content, &opened);
        return;
    }
    int error = 0;
    {
        const PipeSignalHeld held;
        error = WriteAll(file.get(), content, limit);
    }
    const int closed = file.close();
    if (error || closed)
        Fail(path, error ? error : closed);
}

} // namespace

int WriteAll(int descriptor, std::span<const std::uint8_t> content, const WaitLimit *limit)
{
    // Linux writes at most about 2 GiB in one call. With a limit, a pipe
    // that polls as writable takes PIPE_BUF bytes without waiting, even
    // through a descriptor that waits.
    const std::size_t largestWrite = limit ? PIPE_BUF : std::size_t{1} << 30;
    while (!content.empty()) {
        if (limit) {
            if (const int error = limit->waitFor(descriptor, POLLOUT))
                return error;
        }
        const ssize_t written =
            ::write(descriptor, content.data(), std::min(content.size(), largestWrite));
        if (written > 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (written == 0) {
            return EIO;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Not ready after all, or a descriptor left non-blocking by the
            // program that passed it: with a limit the next round waits.
            if (!limit) {
                pollfd ready{descriptor, POLLOUT, 0};
                (void)::poll(&ready, 1, -1);
            }
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

FileError OwnDescriptorRefusal(FileError::Action action, const std::string &path, int descriptor)
{
    struct stat status
    {};
    const std::string kind =
        ::fstat(descriptor, &status) == 0 ? KindOf(status) : std::string("closed");
    const std::string which = descriptor == STDIN_FILENO    ? "standard input"
                              : descriptor == STDOUT_FILENO ? "standard output"
                              : descriptor == STDERR_FILENO
                                  ? "standard error"
                                  : "descriptor " + std::to_string(descriptor);
    return {action, path, EBADF,
            "it names the program's own " + which + " (" + kind + "), not a file of the user's"};
}

void WriteFileSafely(const std::string &path, std::span<const std::uint8_t> content,
                     const WaitLimit *limit, OwnDescriptors own)
{
    // The system would read the name only up to the NUL: another file.
    if (path.find('\0') != std::string::npos)
        Fail(path, EINVAL);
    // A name ending in a slash can only be a folder's.
    if (!path.empty() && path.back() == '/') {
        struct stat status
        {};
        Fail(path, ::stat(path.c_str(), &status) == 0 || errno == ENOENT ? EISDIR : errno);
    }

    const WriteTarget target = FindWriteTarget(path);
    if (target.descriptor) {
        WriteIntoDescriptor(path, *target.descriptor, content, limit, own);
    } else if (!target.existing) {
        if (target.throughLink)
            throw FileError(FileError::Action::Write, path,
                            "it is a symbolic link to a missing file");
        ReplaceRegularFile(path, target.folder.get(), target.name, content, nullptr);
    } else if (S_ISDIR(target.existing->st_mode)) {
        Fail(path, EISDIR);
    } else if (S_ISREG(target.existing->st_mode)) {
        ReplaceRegularFile(path, target.folder.get(), target.name, content, &*target.existing);
    } else {
        WriteThrough(path, target.folder.get(), target.name, content, limit);
    }
}

std::optional<int> DescriptorNamed(const std::string &path)
{
    try {
        return FindWriteTarget(path).descriptor;
    } catch (const FileError &) {
        return std::nullopt;
    }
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

void RemoveUnfinishedFileOnTermination()
{
    g_removeOnTermination.store(true);
    for (const int signal : kTerminationSignals) {
        struct sigaction present
        {};
        if (::sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_IGN)
            continue; // as nohup and a shell's background jobs want it
        struct sigaction removing
        {};
        removing.sa_handler = &RemoveUnfinishedFileAndEnd;
        sigemptyset(&removing.sa_mask);
        for (const int other : kTerminationSignals)
            sigaddset(&removing.sa_mask, other);
        ::sigaction(signal, &removing, nullptr);
    }
}

} // namespace quorastel
