#pragma once

#include <stdexcept>
#include <string>

namespace quorastel {

// A file that could not be read or written. what() is one line of English
// for a terminal or a log, "cannot write b.png: No space left on device",
// with the name made printable (see Printable). A front end that words its
// own messages uses the parts: which action failed, the name as the bytes
// it was given, and the system's error number (0 when the reason is not a
// system error, such as a link to a missing file; reason() says it then).
class FileError : public std::runtime_error
{
public:
    enum class Action
    {
        Read,
        Write,
    };

    FileError(Action action, std::string path, int errorNumber);
    FileError(Action action, std::string path, const std::string &reason);
    // A system error worded for this program's case, such as ETIMEDOUT
    // after a file that made the program wait too long.
    FileError(Action action, std::string path, int errorNumber, const std::string &reason);

    Action action() const { return m_action; }
    const std::string &path() const { return m_path; }
    int errorNumber() const { return m_errorNumber; }
    // Why, in English, without the file's name: "No space left on device".
    const std::string &reason() const { return m_reason; }

private:
    Action m_action;
    std::string m_path;
    int m_errorNumber;
    std::string m_reason;
};

// The system's English description of an error number, whatever the
// locale: "No space left on device" for ENOSPC.
std::string SystemErrorText(int errorNumber);

} // namespace quorastel
