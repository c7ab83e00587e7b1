#pragma once

// Writing files so that none is ever lost: the one way this program writes
// a file, whichever front end asks.

#include "files/file_error.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorastel {

class WaitLimit;

// Which of the process's own open descriptors a name may lead to.
enum class OwnDescriptors
{
    // Any: `--png /dev/stdout >> log.txt` appends to the shell's file.
    Any,
    // Only the standard output or error, and only where it leads to a
    // regular file or a pipe: for a window, whose other descriptors are its
    // own connections (its display's socket, its wake-up pipes), and whose
    // standard streams, where it was started from a desktop, lead to no
    // terminal of the user's but to a log or a socket.
    OutputsToFilesOrPipes,
};

// Writes `content` as the whole of the file `path`, or leaves everything as
// it was and throws FileError (Action::Write) saying what failed.
//
// `path` is taken as the bytes the user gave, with no round trip through a
// text encoding, so a name that is not valid UTF-8 names exactly that file.
//
// - A name of one of the process's open descriptors (/dev/stdout,
//   /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a link to one) is written
//   into that descriptor, if `own` allows it, whatever it leads to:
//   appended where it was opened for appending, as `>> log.txt` opens it,
//   and never replaced. One that `own` does not allow is refused (EBADF).
// - An existing file that is not a regular file (a character device such as
//   /dev/null, a named pipe) is written straight through and never
//   replaced; a pipe without a reader waits for one, as the shell's > does.
//   Every short write and error is reported.
// - Otherwise the content goes to a new hidden file in the target's folder,
//   every write checked, which is flushed to the disk and closed, and only
//   then renamed over the target in one step. An existing target keeps its
//   permissions and, where the process may set them (as root), its owner
//   and group. On any failure the new file is removed and the target is
//   left byte for byte as it was.
// - A symbolic link is followed, and the file it leads to is replaced;
//   refused are a link to a missing file, a link that another user made in
//   a shared folder with the sticky bit such as /tmp (see write_target.h),
//   an existing file the process may not write, a folder and a name
//   holding a NUL byte.
//
// With a `limit`, a file that makes the write wait (a pipe without a reader
// or whose reader takes nothing, a terminal, a device) is waited for only
// until the limit passes or is cancelled; the write then fails with
// ETIMEDOUT or ECANCELED. Regular files are never waited for.
//
// A pipe whose reader has gone is reported as "Broken pipe" rather than
// ending the process with SIGPIPE. A program that wants a size limit
// (ulimit -f) reported as an error rather than ending it must ignore
// SIGXFSZ itself.
void WriteFileSafely(const std::string &path, std::span<const std::uint8_t> content,
                     const WaitLimit *limit = nullptr, OwnDescriptors own = OwnDescriptors::Any);

// The refusal of a name `path` that leads to the process's own descriptor
// `descriptor`, for reading or writing: EBADF, with a reason that says
// what the descriptor leads to.
FileError OwnDescriptorRefusal(FileError::Action action, const std::string &path, int descriptor);

// Writes all of `content` to the open file `descriptor`, going on after
// short writes and interruptions, and waiting no longer than `limit` allows
// for a file that makes it wait. Returns 0, or the error number of the
// write that failed (ETIMEDOUT or ECANCELED for a wait that `limit` ended).
int WriteAll(int descriptor, std::span<const std::uint8_t> content,
             const WaitLimit *limit = nullptr);

// The open descriptor of this process that `path` names, as
// WriteFileSafely takes it: 1 for /dev/stdout, /dev/fd/1, /proc/self/fd/1
// or a link to one of them; nothing for any other name.
std::optional<int> DescriptorNamed(const std::string &path);

// True if both names lead to one existing file (the same device and inode),
// through links or different spellings; false if either does not exist.
bool SameFile(const std::string &first, const std::string &second);

// From now on SIGINT, SIGTERM, SIGHUP and every other signal that ends a
// process unless caught (SIGUSR1, SIGALRM, SIGXCPU ...; not those of a
// fault) first remove the hidden new file of a write in progress, then end
// the process as they would have (a signal that the process ignores stays
// ignored). For a program that writes from one thread, such as the tracer.
// SIGKILL cannot be caught: the file it leaves, as any a write left, is
// removed by the next write to the same target.
void RemoveUnfinishedFileOnTermination();

} // namespace quorastel
