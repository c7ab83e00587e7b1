#include "ui/file_tasks.h"

#include "files/file_error.h"
#include "files/picture_error.h"
#include "files/printable_text.h"
#include "scene/qt_text.h"
#include "sim/magnet_design.h"
#include "texts/lesson_view_texts.h"
#include "texts/motion_texts.h"
#include "texts/window_texts.h"
#include "translations/languages.h"

#include <new>

namespace quorastel {

namespace {

QString Heading(FileTask task, const std::string &path)
{
    switch (task) {
    case FileTask::OpenMagnet:
        return Translated(windowtext::kMagnetNotOpened).arg(DisplayName(path));
    case FileTask::SavePicture:
        return Translated(windowtext::kPictureNotSaved).arg(DisplayName(path));
    case FileTask::SaveMagnet:
        return Translated(windowtext::kMagnetNotSaved).arg(DisplayName(path));
    case FileTask::SaveAnimation:
        return ToQString(AnimationNotSaved(DisplayName(path).toStdString(), CurrentWords()));
    case FileTask::SaveLessonFile:
        return Translated(LessonFileNotSaved()).arg(DisplayName(path));
    }
    return {};
}

// What stays as it was: the magnet on show, or the file that was to be
// replaced.
QString Kept(FileTask task)
{
    return Translated(task == FileTask::OpenMagnet ? windowtext::kMagnetKept
                                                   : windowtext::kFileKept);
}

WindowMessage Message(FileTask task, const std::string &path, const QString &why,
                      const std::string &detail)
{
    return {Heading(task, path), why + QLatin1Char(' ') + Kept(task), ToQString(detail)};
}

QString Why(const FileError &error)
{
    return ToQString(error.action() == FileError::Action::Read
                         ? windowtext::ReadFailureText(error.errorNumber(), CurrentWords())
                         : windowtext::WriteFailureText(error.errorNumber(), CurrentWords()));
}

QString Why(const PictureError &error)
{
    return ToQString(windowtext::PictureProblemText(error, design::kPictureWidth,
                                                    design::kPictureHeight, CurrentWords()));
}

} // namespace

std::optional<WindowMessage> TryFileTask(FileTask task, const std::string &path,
                                         const std::function<void()> &work)
{
    try {
        work();
    } catch (const FileError &error) {
        return Message(task, path, Why(error), error.what());
    } catch (const PictureError &error) {
        // The usual message is built first; for a magnet only its heading is then replaced,
        // according to the problem, while reason and detail stay.
        WindowMessage message = Message(task, path, Why(error), error.what());
        // A file that is no picture at all was never a magnet picture.
        if (task == FileTask::OpenMagnet)
            message.text = Translated(windowtext::MagnetNotOpenedPhrase(error.problem()))
                               .arg(DisplayName(path));
        return message;
    } catch (const std::bad_alloc &) {
        return Message(task, path, Translated(windowtext::kOutOfMemory), "out of memory");
    }
    return std::nullopt;
}

WindowMessage NoExactWhiteMessage(const std::string &path, const WhiteCount &count)
{
    return {Translated(windowtext::kNoExactWhite).arg(DisplayName(path)),
            Translated(windowtext::kNoExactWhiteExplained),
            ToQString(Printable(path) + ": " + WhiteCountText(count))};
}

WindowMessage StillWaitingMessage(const std::string &path, std::chrono::milliseconds limit)
{
    // Rounded up, so that a short limit is never told as 0 seconds: 1500 ms gives 2, 10'000 ms
    // gives 10.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    return {Translated(windowtext::kStillWaiting).arg(DisplayName(path)),
            Translated(windowtext::kOneFileAtATime).arg(seconds),
            ToQString("still waiting for " + Printable(path))};
}

QString DisplayName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    // "/tmp/a.png" gives "a.png". A path that ends in a slash, such as "/tmp/", is kept whole, as
    // its last part would be empty.
    const std::string_view name = slash == std::string::npos || slash + 1 == path.size()
                                      ? std::string_view(path)
                                      : std::string_view(path).substr(slash + 1);
    return ToQString(Printable(name));
}

} // namespace quorastel
