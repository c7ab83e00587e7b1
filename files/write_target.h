#pragma once

// Where a name given to the safe writer leads. The name is walked part by
// part, as the system walks it, so that the writer acts on the folder it
// found and not on a name that someone may have changed meanwhile, and so
// that two kinds of name get the care they need:
//
// - A name of one of the process's open descriptors (/dev/stdout,
//   /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a link to one) means that
//   descriptor: a shell's `>> log.txt` must be appended to, not replaced.
// - A symbolic link in a folder that everyone may write to and that has the
//   sticky bit, such as /tmp, is followed only if it belongs to the process's
//   user or to the folder's owner; otherwise another user could make the
//   program replace a file of their choice. The system's own guard against
//   this (fs.protected_symlinks) may be off; this one always holds. So too
//   for a named pipe or a regular file that another user made there
//   (fs.protected_fifos, fs.protected_regular): the pipe would hold the
//   writer for good, and root's picture over the file would stay theirs.

#include "files/unique_descriptor.h"

#include <sys/stat.h>

#include <optional>
#include <string>

namespace quorastel {

struct WriteTarget
{
    // The name is that of this open descriptor of the process.
    std::optional<int> descriptor;
    // Otherwise: the folder that holds the file, or will hold a new one,
    // opened, and the file's name in it, which is no symbolic link ...
    UniqueDescriptor folder;
    std::string name;
    // ... the file there, if there is one ...
    std::optional<struct stat> existing;
    // ... and whether a symbolic link in the last part of the name led there.
    bool throughLink = false;
};

// Walks `path` (the name as the bytes given). Throws FileError
// (Action::Write) naming `path` if a folder on the way cannot be entered or
// is missing, or a link may not be followed.
WriteTarget FindWriteTarget(const std::string &path);

} // namespace quorastel
