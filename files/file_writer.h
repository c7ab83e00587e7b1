#pragma once

// Writing files so that none is ever lost: the one way this program writes
// a file, whichever front end asks.

#include <cstdint>
#include <span>
#include <string>

namespace quorastel {

// Writes `content` as the whole of the file `path`, or leaves everything as
// it was and throws FileError (Action::Write) saying what failed.
//
// `path` is taken as the bytes the user gave, with no round trip through a
// text encoding, so a name that is not valid UTF-8 names exactly that file.
//
// - An existing file that is not a regular file (a character device such as
//   /dev/null, a named pipe, /dev/stdout on a terminal or a pipe) is written
//   straight through and never replaced; a pipe without a reader waits for
//   one, as the shell's > does. Every short write and error is reported.
// - Otherwise the content goes to a new hidden file in the target's folder,
//   every write checked, which is flushed to the disk and closed, and only
//   then renamed over the target in one step. An existing target keeps its
//   permissions and, where the process may set them (as root), its owner
//   and group. On any failure the new file is removed and the target is
//   left byte for byte as it was.
// - A symbolic link is followed, and the file it leads to is replaced; a
//   link to a missing file is refused, as is an existing file the process
//   may not write, a folder and a name holding a NUL byte.
//
// A pipe whose reader has gone is reported as "Broken pipe" rather than
// ending the process with SIGPIPE. A program that wants a size limit
// (ulimit -f) reported as an error rather than ending it must ignore
// SIGXFSZ itself.
void WriteFileSafely(const std::string &path, std::span<const std::uint8_t> content);

// Writes all of `content` to the open file `descriptor`, going on after
// short writes and interruptions. Returns 0, or the error number of the
// write that failed.
int WriteAll(int descriptor, std::span<const std::uint8_t> content);

// True if both names lead to one existing file (the same device and inode),
// through links or different spellings; false if either does not exist.
bool SameFile(const std::string &first, const std::string &second);

} // namespace quorastel
