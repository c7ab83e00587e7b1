#include "files/file_error.h"

#include "files/printable_text.h"

#include <cstring>
#include <utility>

namespace quorastel {

namespace {

std::string Message(FileError::Action action, const std::string &path, const std::string &reason)
{
    const char *verb = action == FileError::Action::Read ? "cannot read " : "cannot write ";
    return verb + Printable(path) + ": " + reason;
}

} // namespace

FileError::FileError(Action action, std::string path, int errorNumber)
    : FileError(action, std::move(path), errorNumber, SystemErrorText(errorNumber))
{}

FileError::FileError(Action action, std::string path, const std::string &reason)
    : FileError(action, std::move(path), 0, reason)
{}

// The base is initialized before the members, so Message() reads `path` before it is moved into
// m_path.
FileError::FileError(Action action, std::string path, int errorNumber, const std::string &reason)
    : std::runtime_error(Message(action, path, reason))
    , m_action(action)
    , m_path(std::move(path))
    , m_errorNumber(errorNumber)
    , m_reason(reason)
{}

std::string SystemErrorText(int errorNumber)
{
#if defined(__GLIBC__)
    // Untranslated, unlike strerror() once a program has set its locale.
    if (const char *text = strerrordesc_np(errorNumber))
        return text;
    // Reached when glibc knows no such error and returns null: 9999 gives "error 9999".
    return "error " + std::to_string(errorNumber);
#else
    return std::strerror(errorNumber);
#endif
}

} // namespace quorastel
