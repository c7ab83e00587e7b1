#include "ui/file_commands.h"

#include "files/file_error.h"
#include "files/file_writer.h"
#include "files/wait_limit.h"
#include "picture_io/load_picture.h"
#include "picture_io/png_codec.h"
#include "scene/qt_text.h"
#include "sim/magnet_design.h"
#include "sim/white_pixels.h"
#include "texts/motion_texts.h"
#include "texts/window_texts.h"
#include "translations/languages.h"
#include "ui/file_worker.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <unistd.h>

#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

namespace quorastel {

namespace {

std::string FileNameBytes(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// The one local file that a drag brings, or an empty string: a magnet is
// one picture.
QString DraggedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

// Where the file dialogs start until the user has chosen a folder.
QString FirstFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system may name a pictures folder that does not exist; the home folder stands in for it
    // then.
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

// The base class reads `window.widget` before the move empties the parameter, and m_dialogs reads
// m_window, which is declared before it and so is already set.
FileCommands::FileCommands(Window window)
    : QObject(window.widget)
    , m_window(std::move(window))
    , m_dialogs(StandardFileDialogs(m_window.widget))
{
    m_window.widget->setAcceptDrops(true);
    // The filter sees the window's drag, drop and show events before the window does; those it
    // answers with true never get there.
    m_window.widget->installEventFilter(this);
}

// Cancels a file task on its own thread: the window is closing.
FileCommands::~FileCommands() = default;

void FileCommands::askToSavePicture()
{
    askToSave(Translated(windowtext::kSavePictureCaption), Translated(windowtext::kPictureFileName),
              Translated(windowtext::kPngFiles), &FileCommands::savePicture);
}

void FileCommands::askToOpenMagnet()
{
    if (refusedWhileWaiting())
        return;
    const std::string path =
        askFileName({FileQuestion::Purpose::Open,
                     Translated(windowtext::kOpenMagnetCaption),
                     {},
                     {},
                     {Translated(windowtext::kMagnetFiles), Translated(windowtext::kAllFiles)}});
    if (!path.empty())
        openMagnet(path);
}

void FileCommands::askToSaveMagnet()
{
    askToSave(Translated(windowtext::kSaveMagnetCaption), Translated(windowtext::kMagnetFileName),
              Translated(windowtext::kPngFiles), &FileCommands::saveMagnet);
}

void FileCommands::askToSaveAnimation()
{
    const Language &words = CurrentWords();
    askToSave(ToQString(SaveAnimationCaption(words)), m_window.animationName(),
              ToQString(AnimationFiles(words)), &FileCommands::saveAnimation);
}

void FileCommands::askToSave(const QString &caption, const QString &name, const QString &files,
                             bool (FileCommands::*save)(const std::string &))
{
    if (refusedWhileWaiting())
        return;
    const std::string path = askFileName({FileQuestion::Purpose::Save, caption, {}, name, {files}});
    if (!path.empty())
        (this->*save)(path);
}

void FileCommands::askToSaveLessonFile(LessonFile kind, const std::function<QByteArray()> &content)
{
    if (refusedWhileWaiting())
        return;
    const Language &words = CurrentWords();
    const std::string path = askFileName({FileQuestion::Purpose::Save,
                                          ToQString(LessonFileCaption(kind, words)),
                                          {},
                                          ToQString(LessonFileName(kind, words)),
                                          {ToQString(LessonFileFilter(kind, words))}});
    if (!path.empty())
        saveFile(FileTask::SaveLessonFile, path, content);
}

bool FileCommands::openMagnet(const std::string &path)
{
    if (refusedWhileWaiting())
        return false;
    // Filled on whichever thread reads, shown on the window's.
    struct Opened
    {
        std::optional<FieldPicture> magnet;
        WhiteCount white;
    };
    auto opened = std::make_shared<Opened>();
    return run(
        FileTask::OpenMagnet, path,
        [path, opened](const WaitLimit *limit) {
            // Read from anything but the window's own connections and
            // pipes, whose bytes are Qt's; its standard input may be a
            // file or a pipe given to it.
            if (const std::optional<int> own = DescriptorNamed(path); own && *own != STDIN_FILENO)
                throw OwnDescriptorRefusal(FileError::Action::Read, path, *own);
            opened->magnet = LoadFieldPicture(
                path, PictureSize{design::kPictureWidth, design::kPictureHeight}, limit);
            opened->white = CountWhite(*opened->magnet);
        },
        [this, path, opened] {
            m_window.showMagnet(std::move(*opened->magnet), DisplayName(path));
            // Shown as it is; the warning says why the beam may not find
            // its way.
            if (LacksExactWhite(opened->white))
                tell(NoExactWhiteMessage(path, opened->white));
        });
}

bool FileCommands::savePicture(const std::string &path)
{
    return savePng(FileTask::SavePicture, path, m_window.pictureArea);
}

bool FileCommands::saveMagnet(const std::string &path)
{
    return savePng(FileTask::SaveMagnet, path, m_window.magnetPicture);
}

// What the animation is made from comes from the window as it is now, on
// its thread; the frames, their compression and the file on the worker's.
bool FileCommands::saveAnimation(const std::string &path)
{
    if (refusedWhileWaiting())
        return false;
    auto animation = std::make_shared<SceneAnimation>();
    const std::optional<WindowMessage> failure =
        TryFileTask(FileTask::SaveAnimation, path, [&] { *animation = m_window.animation(); });
    if (failure)
        return conclude(path, failure, {});
    return run(
        FileTask::SaveAnimation, path,
        [path, animation](const WaitLimit *limit) {
            // Given up at once when the window closes and cancels the limit.
            const auto goOn = [limit] {
                return limit == nullptr ||
                       limit->pause(WaitLimit::Clock::duration::zero()) != ECANCELED;
            };
            const std::optional<std::vector<std::uint8_t>> file = AnimatedPngOf(*animation, goOn);
            if (!file)
                throw FileFailure(FileError::Action::Write, path, ECANCELED);
            WriteFileSafely(path, *file, limit, OwnDescriptors::OutputsToFilesOrPipes);
        },
        {}, true);
}

bool FileCommands::isWaiting() const
{
    return m_worker != nullptr;
}

void FileCommands::setFileDialogs(FileDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

void FileCommands::setWaitLimit(std::chrono::milliseconds limit)
{
    m_waitLimit = limit;
}

// The picture is drawn and encoded here, from the window as it is now.
bool FileCommands::savePng(FileTask task, const std::string &path,
                           const std::function<QImage()> &draw)
{
    return saveFile(task, path, [&draw] {
        const QImage image = draw();
        if (image.isNull())
            throw std::bad_alloc();
        return EncodePng(image);
    });
}

// Only the bytes go to the file.
bool FileCommands::saveFile(FileTask task, const std::string &path,
                            const std::function<QByteArray()> &content)
{
    if (refusedWhileWaiting())
        return false;
    QByteArray bytes;
    const std::optional<WindowMessage> failure =
        TryFileTask(task, path, [&] { bytes = content(); });
    if (failure)
        return conclude(path, failure, {});
    return run(task, path,
               [path, bytes](const WaitLimit *limit) {
                   WriteFileSafely(path, BytesOf(bytes), limit,
                                   OwnDescriptors::OutputsToFilesOrPipes);
               },
               {});
}

bool FileCommands::run(FileTask task, const std::string &path, Work work,
                       std::function<void()> done, bool isLong)
{
    const bool mayWait = MayMakeWait(path);
    if (!mayWait && !isLong)
        return conclude(path, TryFileTask(task, path, [&] { work(nullptr); }), done);

    auto failure = std::make_shared<std::optional<WindowMessage>>();
    try {
        m_worker = std::make_unique<FileWorker>(
            this, m_waitLimit,
            [task, path, work, failure](const WaitLimit &limit) {
                *failure = TryFileTask(task, path, [&] { work(&limit); });
            },
            [this, path, failure, done](std::exception_ptr thrown) {
                m_worker.reset(); // its thread has ended
                if (thrown)
                    std::rethrow_exception(thrown);
                conclude(path, *failure, done);
            });
    } catch (const std::system_error &) {
        // Long work that does not wait goes on on the window's thread.
        if (!mayWait)
            return conclude(path, TryFileTask(task, path, [&] { work(nullptr); }), done);
        // Waiting on the window's thread would stop the window with it.
        const FileError::Action action =
            task == FileTask::OpenMagnet ? FileError::Action::Read : FileError::Action::Write;
        return conclude(path,
                        TryFileTask(task, path,
                                    [&] {
                                        throw FileError(
                                            action, path, EAGAIN,
                                            "no thread can be started to wait for the file");
                                    }),
                        done);
    }
    m_waitingFor = path;
    return false;
}

bool FileCommands::conclude(const std::string &path, const std::optional<WindowMessage> &failure,
                            const std::function<void()> &done)
{
    if (failure) {
        tell(*failure);
        emit finished(false);
        return false;
    }
    // Only a success moves the folder. `done` runs before finished(true), so a listener already
    // finds the new magnet handed to the window.
    rememberFolder(path);
    if (done)
        done();
    emit finished(true);
    return true;
}

bool FileCommands::refusedWhileWaiting()
{
    if (!m_worker)
        return false;
    tell(StillWaitingMessage(m_waitingFor, m_waitLimit));
    return true;
}

std::string FileCommands::askFileName(FileQuestion question)
{
    question.folder = m_folder.isEmpty() ? FirstFolder() : m_folder;
    const QString name = m_dialogs.askFileName(question);
    return name.isEmpty() ? std::string() : FileNameBytes(name);
}

void FileCommands::tell(const WindowMessage &message)
{
    // Before the window shows, one message is kept, and a later one replaces it.
    if (m_window.widget->isVisible())
        m_dialogs.showMessage(message);
    else
        m_untoldMessage = message;
}

void FileCommands::rememberFolder(const std::string &path)
{
    // "/home/a/x.png" gives "/home/a"; a relative name is first resolved against the current
    // directory.
    m_folder = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absolutePath();
}

QString FileCommands::droppedMagnet(const QDropEvent *event) const
{
    return takesDrops() ? DraggedFile(event->mimeData()) : QString();
}

// As Ctrl+O: not while the info page covers the picture, nor while a
// dialog or a message box waits for an answer.
bool FileCommands::takesDrops() const
{
    return m_window.takesFiles() && !QApplication::activeModalWidget();
}

bool FileCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window.widget)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        // Anywhere on the window, so that a teacher need not aim.
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (droppedMagnet(enter).isEmpty())
            enter->ignore();
        else
            enter->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString file = droppedMagnet(drop);
        if (file.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Opened once the drop has ended: the drag's source waits until
        // this returns, and a message box would keep it waiting.
        QTimer::singleShot(0, this, [this, path = FileNameBytes(file)] {
            if (takesDrops())
                openMagnet(path);
        });
        return true;
    }
    case QEvent::Show:
        // A message about a file named on the command line shows once the
        // window does, over it.
        if (m_untoldMessage) {
            QTimer::singleShot(0, this, [this] {
                if (m_untoldMessage && m_window.widget->isVisible())
                    m_dialogs.showMessage(*std::exchange(m_untoldMessage, std::nullopt));
            });
        }
        return false;
    default:
        return false;
    }
}

} // namespace quorastel
