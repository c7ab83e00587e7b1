#include "files/picture_error.h"

#include "files/printable_text.h"

namespace quorastel {

namespace {

std::string Message(const std::string &reason, const std::string &path)
{
    const std::string message = "not a usable picture: " + reason;
    // Only the path is made printable; the reason goes in as given.
    return path.empty() ? message : Printable(path) + ": " + message;
}

} // namespace

PictureError::PictureError(PictureProblem problem, const std::string &reason)
    : PictureError(problem, reason, std::string(), 0, 0)
{}

PictureError::PictureError(const std::string &reason, int width, int height)
    : PictureError(PictureProblem::WrongSize, reason, std::string(), width, height)
{}

PictureError::PictureError(PictureProblem problem, const std::string &reason,
                           const std::string &path, int width, int height)
    : std::runtime_error(Message(reason, path))
    , m_problem(problem)
    , m_reason(reason)
    , m_path(path)
    , m_width(width)
    , m_height(height)
{}

// The text of what() is fixed at construction, so a new error is built, from m_reason because
// what() already holds the prefix.
PictureError PictureError::named(const std::string &path) const
{
    return PictureError(m_problem, m_reason, path, m_width, m_height);
}

void RejectPicture(PictureProblem problem, const std::string &reason)
{
    throw PictureError(problem, reason);
}

} // namespace quorastel
