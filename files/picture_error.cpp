#include "picture_error.h"

#include "printable_text.h"

namespace quorastel {

namespace {

std::string Message(const std::string &reason, const std::string &path)
{
    const std::string message = "not a usable picture: " + reason;
    return path.empty() ? message : Printable(path) + ": " + message;
}

} // namespace

PictureError::PictureError(PictureProblem problem, const std::string &reason)
    : PictureError(problem, reason, std::string())
{}

PictureError::PictureError(PictureProblem problem, const std::string &reason,
                           const std::string &path)
    : std::runtime_error(Message(reason, path))
    , m_problem(problem)
    , m_reason(reason)
    , m_path(path)
{}

PictureError PictureError::named(const std::string &path) const
{
    return PictureError(m_problem, m_reason, path);
}

} // namespace quorastel
