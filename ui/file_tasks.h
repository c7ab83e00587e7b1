#pragma once

// Reading and writing the window's files, and the words for a failure in
// the application's language: each task runs through TryFileTask, which
// turns the errors of the loader and the safe writer into a message for the
// user.

#include "sim/white_pixels.h"
#include "ui/file_dialogs.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace quorastel {

enum class FileTask
{
    OpenMagnet,     // a magnet picture of the user's own
    SavePicture,    // the picture area as the window shows it, as a PNG
    SaveMagnet,     // the magnet picture, as a PNG to draw on
    SaveAnimation,  // the run in motion, as an animated PNG
    SaveLessonFile, // a lesson's file: the record or the hit curve as CSV, the worksheet
};

// Runs `work`, which reads or writes the file `path` (its name as bytes)
// for `task`. Returns nothing if it succeeded, or, if it threw a FileError,
// a PictureError or std::bad_alloc, the message that tells the user why
// not. Any other exception passes through.
std::optional<WindowMessage> TryFileTask(FileTask task, const std::string &path,
                                         const std::function<void()> &work);

// The warning about the magnet picture `path`, opened and shown, that
// lacks exact white (LacksExactWhite) by `count`.
WindowMessage NoExactWhiteMessage(const std::string &path, const WhiteCount &count);

// Why a file task cannot start now: the window still waits, for at most
// `limit`, for the file `path`.
WindowMessage StillWaitingMessage(const std::string &path, std::chrono::milliseconds limit);

// The last part of `path`, as a window shows it: its control characters
// and bytes that are not UTF-8 escaped as in the tracer's messages.
QString DisplayName(const std::string &path);

} // namespace quorastel
