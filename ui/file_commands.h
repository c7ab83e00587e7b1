#pragma once

// What the window does with files: the picture menu's entries that ask for
// a file, a magnet picture dropped on the window, and the file named on the
// command line. Asks for names in the last folder used, reads
// and writes through the file tasks, and tells why a file could not be
// used, over the window once it shows.
//
// A regular file is read or written at once, as it takes no time worth
// noticing. A file that may make the program wait (a named pipe, a
// terminal, a device) is read or written on a thread of its own within
// kWaitLimit, while the window goes on; its outcome shows when it comes.
// The animation of the beam in motion is made and written on a thread of
// its own too, whatever the file: making it takes longer than a window may
// stand still. Meanwhile no other file is read or written: asking for one
// gets a message that says why.

#include "scene/scene_animation.h"
#include "sim/field_picture.h"
#include "texts/lesson_view_texts.h"
#include "texts/translation.h"
#include "ui/file_dialogs.h"
#include "ui/file_tasks.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDropEvent;
class QWidget;

namespace quorastel {

class FileWorker;
class WaitLimit;

class FileCommands : public QObject
{
    Q_OBJECT
public:
    // How long the window waits for a file that makes it wait.
    static constexpr std::chrono::milliseconds kWaitLimit{10'000};

    // What the commands read from the window and change in it.
    struct Window
    {
        QWidget *widget = nullptr;             // the window: over it the dialogs, onto it the drops
        std::function<QImage()> pictureArea;   // as "Bild speichern" saves it
        std::function<QImage()> magnetPicture; // as "Magnetbild speichern" saves it
        // What "Animation speichern" makes its file from, and the name it
        // suggests for it.
        std::function<SceneAnimation()> animation;
        std::function<QString()> animationName;
        std::function<void(FieldPicture magnet, const QString &name)> showMagnet;
        std::function<bool()> takesFiles; // false while the info page covers the picture
    };

    // A child of `window.widget`, with the standard file dialogs over it.
    explicit FileCommands(Window window);
    ~FileCommands() override;

    // The menu's entries: each asks for a file, unless a file task still
    // runs, and then saves or opens it.
    void askToSavePicture();
    void askToOpenMagnet();
    void askToSaveMagnet();
    void askToSaveAnimation();
    // Asks where to save a lesson's file of `kind`, offering its name, and
    // saves `content()` there, made once the name is chosen.
    void askToSaveLessonFile(LessonFile kind, const std::function<QByteArray()> &content);

    // Each takes a file's name as its bytes (from a QString, through
    // QFile::encodeName). Returns true once the file has been read or
    // written; false if that failed, and a message says why (once the
    // window shows), or if it goes on on a thread of its own, and then
    // finished() tells when it ends.
    bool openMagnet(const std::string &path);
    bool savePicture(const std::string &path);
    bool saveMagnet(const std::string &path);
    bool saveAnimation(const std::string &path);
    // `content()` in `path`, for `task`: made here, written through the
    // safe writer.
    bool saveFile(FileTask task, const std::string &path,
                  const std::function<QByteArray()> &content);

    // A file that made the window wait is still being read or written.
    bool isWaiting() const;

    // The file dialogs and message boxes; a test puts its own in their place.
    void setFileDialogs(FileDialogs dialogs);
    // In place of kWaitLimit, for the file tasks that start from now on.
    void setWaitLimit(std::chrono::milliseconds limit);

signals:
    // A file task has ended, at once or on its own thread; any message
    // about it has been told or waits for the window to show.
    void finished(bool succeeded);

protected:
    // Drops and the window's showing.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reads or writes the file, within the limit where one is given.
    using Work = std::function<void(const WaitLimit *limit)>;

    // Runs `work` for `task` on `path`: at once, or on its own thread if
    // the file may make it wait or the work is `long`. On success, `done`
    // runs and the folder is remembered; on failure a message tells why.
    bool run(FileTask task, const std::string &path, Work work, std::function<void()> done,
             bool isLong = false);
    bool conclude(const std::string &path, const std::optional<WindowMessage> &failure,
                  const std::function<void()> &done);
    bool savePng(FileTask task, const std::string &path, const std::function<QImage()> &draw);
    // Asks where to save a PNG, offering `name` in `files`, and saves it
    // there.
    void askToSave(const QString &caption, const QString &name, const QString &files,
                   bool (FileCommands::*save)(const std::string &));
    // True, with a message, while a file task runs on its own thread.
    bool refusedWhileWaiting();
    // Asks for a file with `question` in the last folder used; empty if cancelled.
    std::string askFileName(FileQuestion question);
    void tell(const WindowMessage &message); // now, or once the window shows
    void rememberFolder(const std::string &path);
    // The one magnet picture that a drop brings; empty if the window takes none.
    QString droppedMagnet(const QDropEvent *event) const;
    bool takesDrops() const;

    Window m_window;
    FileDialogs m_dialogs;
    QString m_folder; // where the file dialogs start: the last folder used, if any
    std::optional<WindowMessage> m_untoldMessage; // until the window shows
    std::chrono::milliseconds m_waitLimit = kWaitLimit;
    std::unique_ptr<FileWorker> m_worker; // the file task on its own thread, if one runs
    std::string m_waitingFor;             // and its file
};

} // namespace quorastel
