#pragma once

#include <stdexcept>
#include <string>

namespace quorastel {

// Why a file's bytes are not a picture this program can use.
enum class PictureProblem
{
    NotAPicture, // neither a BMP nor a PNG
    Unsupported, // a BMP or PNG of a kind that is not read (bit depth,
                 // compression, transparency)
    Damaged,     // truncated, or its contents contradict its header
    TooLarge,    // more pixels than are read, or more bytes than its size needs
    WrongSize,   // not the size the caller requires
};

// A file that is not a usable picture. what() is one line of English,
// "not a usable picture: 16 bits per channel; ...", or with the file's name
// in front once it is known, "magnet.png: not a usable picture: ...". A
// front end that words its own messages uses problem(), and reason() as the
// detail.
class PictureError : public std::runtime_error
{
public:
    PictureError(PictureProblem problem, const std::string &reason);
    // A picture of `width` x `height` pixels that is not the size required.
    PictureError(const std::string &reason, int width, int height);

    PictureProblem problem() const { return m_problem; }
    // The picture's own size for a WrongSize problem, else 0 x 0.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // What is wrong, in English, without the file's name.
    const std::string &reason() const { return m_reason; }
    // The file's name as given to named(), or empty.
    const std::string &path() const { return m_path; }

    // The same error, saying which file it is about.
    PictureError named(const std::string &path) const;

private:
    PictureError(PictureProblem problem, const std::string &reason, const std::string &path,
                 int width, int height);

    PictureProblem m_problem;
    std::string m_reason;
    std::string m_path;
    int m_width = 0;
    int m_height = 0;
};

// Throws the PictureError for `problem` with `reason`: what a reader does on
// the first thing that makes a file unusable.
[[noreturn]] void RejectPicture(PictureProblem problem, const std::string &reason);

} // namespace quorastel
