// Saving from the window: the picture area as it shows it, and the magnet
// picture as a PNG to draw on, which opens again as the same magnet; a
// failed write, which leaves the old file whole and says why; the picture's
// context menu.

#include "sim/builtin_field.h"
#include "tests/support/magnet_files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/waiting_pipes.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/file_dialogs.h"
#include "view/controls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <memory>

using namespace quorastel;
using fixtures::NameBytes;
using fixtures::ShowActiveForm;
using fixtures::Type;

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file may grow beyond `bytes` (ulimit -f): a write
// beyond fails with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

enum class Saving
{
    Picture, // Ctrl+S
    Magnet,  // "Magnetbild speichern …"
};

} // namespace

Q_DECLARE_METATYPE(Saving)

class SavePictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void savedPictureIsThePictureArea_data();
    void savedPictureIsThePictureArea();
    void savedMagnetOpensAsTheSameMagnet();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void contextMenuOnThePicture();
    void fileDialogStoresNothing();
};

void SavePictureTest::initTestCase()
{
    QVERIFY(UseLanguage(kGermanCode));
}

void SavePictureTest::cleanup()
{
    UseLanguage(kGermanCode);
}

void SavePictureTest::savedPictureIsThePictureArea_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("run");
    QTest::addColumn<QList<int>>("sliders"); // B, b, c, the target's top in the window

    const QString german = kGermanCode;
    const QList<int> startUp{kFieldPositionStartup, 0, 0, kTargetPositionStartup};
    QTest::newRow("before the first run") << german << false << startUp;
    QTest::newRow("start-up run") << german << true << startUp;
    QTest::newRow("fanned paths, target moved")
        << german << true << QList<int>{1900, kDispersionPositionMax, 120, 320};
    // The read-out as the window shows it, in the window's language.
    QTest::newRow("English read-out")
        << "en" << true << QList<int>{kFieldPositionStartup, 123, 0, 500};
}

void SavePictureTest::savedPictureIsThePictureArea()
{
    QFETCH(QString, language);
    QFETCH(bool, run);
    QFETCH(QList<int>, sliders);
    QVERIFY(UseLanguage(language));
    auto form = ShowActiveForm();
    fixtures::ScriptedDialogs dialogs(*form);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Strahlengang.png"));

    {
        // Set without a run, which only the row asks for.
        const QSignalBlocker field(form->ScrollBar1);
        const QSignalBlocker target(form->ScrollBar3);
        form->ScrollBar1->setValue(sliders[0]);
        form->ScrollBar3->setValue(sliders[3]);
    }
    form->Shape1->move(form->Shape1->x(), sliders[3]);
    if (run) {
        form->ScrollBar2->setValue(sliders[1]);
        form->ScrollBar4->setValue(sliders[2]);
        form->Button1->click();
    }

    dialogs.answers << path;
    Type(Qt::CTRL | Qt::Key_S);
    QCOMPARE(dialogs.questions.size(), 1);
    const FileQuestion asked = dialogs.questions.constFirst();
    QCOMPARE(asked.purpose, FileQuestion::Purpose::Save);
    if (language == kGermanCode) {
        QCOMPARE(asked.caption, QStringLiteral("Bild speichern"));
        QCOMPARE(asked.suggestedName, QStringLiteral("Strahlengang.png"));
        QCOMPARE(asked.filters, QStringList{QStringLiteral("PNG-Bilder (*.png)")});
    } else {
        QCOMPARE(asked.suggestedName, QStringLiteral("beam-paths.png"));
    }
    QVERIFY(dialogs.messages.isEmpty());

    const QImage saved(path, "PNG");
    QCOMPARE(saved.size(), QSize(720, 570)); // one pixel per picture pixel at any scale
    QVERIFY(!saved.hasAlphaChannel());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), form->pictureArea());

    // What the window shows: at one device pixel per picture pixel exactly;
    // on a denser screen each picture pixel is a block of device pixels,
    // and only the read-out's text is drawn finer.
    const QImage shown = form->grab(form->Image1->geometry()).toImage();
    const qreal scale = form->devicePixelRatio();
    const QRect readOut = form->Label5->geometry().translated(-form->Image1->pos());
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            if (scale != 1.0 && readOut.contains(x, y))
                continue;
            const QPoint device(int((x + 0.5) * scale), int((y + 0.5) * scale));
            if (saved.pixel(x, y) != shown.pixel(device))
                QFAIL(qPrintable(
                    QStringLiteral("the saved pixel (%1, %2) is not shown").arg(x).arg(y)));
        }
}

void SavePictureTest::savedMagnetOpensAsTheSameMagnet()
{
    auto form = ShowActiveForm();
    fixtures::ScriptedDialogs dialogs(*form);
    const QTemporaryDir folder;
    const QString builtin = folder.filePath(QStringLiteral("Magnetbild.png"));
    const QString sector = folder.filePath(QStringLiteral("sector.png"));

    // The built-in magnet as a template, with paths on the screen, which
    // it leaves out.
    form->Button1->click();
    dialogs.answers << builtin;
    form->MenuItem3->trigger();
    const FileQuestion asked = dialogs.questions.constLast();
    QCOMPARE(asked.purpose, FileQuestion::Purpose::Save);
    QCOMPARE(asked.caption, QStringLiteral("Magnetbild speichern"));
    QCOMPARE(asked.suggestedName, QStringLiteral("Magnetbild.png"));
    QCOMPARE(asked.filters, QStringList{QStringLiteral("PNG-Bilder (*.png)")});
    QCOMPARE(QImage(builtin).convertToFormat(QImage::Format_RGB32),
             PictureImage(BuiltinFieldPicture()));

    // A magnet of one's own, saved and opened again.
    QVERIFY(form->openMagnet(NameBytes(
        fixtures::WriteBmp(folder.filePath("sector.bmp"), fixtures::SingleSectorMagnet()))));
    dialogs.answers << sector;
    form->MenuItem3->trigger();
    QCOMPARE(QDir(dialogs.questions.constLast().folder), QDir(folder.path()));
    form->MenuItem4->trigger();

    QVERIFY(form->openMagnet(NameBytes(sector)));
    QVERIFY(form->magnet() == fixtures::SingleSectorMagnet());
    QVERIFY(form->openMagnet(NameBytes(builtin)));
    QVERIFY(form->magnet() == BuiltinFieldPicture());
    QVERIFY(dialogs.messages.isEmpty());
}

void SavePictureTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<QString>("target");   // in the test's folder unless absolute
    QTest::addColumn<QByteArray>("old");   // the file there before; null: none, "|": a pipe,
                                           // "@": a link to a socket of the window's own
    QTest::addColumn<rlim_t>("sizeLimit"); // 0: none
    QTest::addColumn<QString>("why");

    const QByteArray old("the teacher's worksheet picture");
    QTest::newRow("picture, file too large") << Saving::Picture << "Strahlengang.png" << old
                                             << rlim_t(1000) << "Die Datei wäre zu groß.";
    QTest::newRow("magnet, file too large")
        << Saving::Magnet << "Magnetbild.png" << old << rlim_t(1000) << "Die Datei wäre zu groß.";
    QTest::newRow("a missing folder") << Saving::Picture << "gone/Strahlengang.png" << QByteArray()
                                      << rlim_t(0) << "Den Ordner gibt es nicht.";
    QTest::newRow("a folder of that name")
        << Saving::Magnet << "folder.png" << QByteArray() << rlim_t(0)
        << "Unter diesem Namen gibt es schon einen Ordner.";
    if (QFile::exists(QStringLiteral("/dev/full")))
        QTest::newRow("a full disk") << Saving::Picture << "/dev/full" << QByteArray() << rlim_t(0)
                                     << "Auf dem Datenträger ist kein Platz mehr frei.";
    // Not into the window's own connections and pipes, where its display's
    // socket would take a PNG and hang the window.
    const QString ownDescriptor = QStringLiteral(
        "Der Name führt zu keiner Datei, sondern zu einer Verbindung, die das Programm selbst "
        "offen hält.");
    QTest::newRow("a link to a socket of the window's own")
        << Saving::Picture << "Strahlengang.png" << QByteArray("@") << rlim_t(0) << ownDescriptor;
    QTest::newRow("its standard input")
        << Saving::Magnet << "/dev/stdin" << QByteArray() << rlim_t(0) << ownDescriptor;
    // Written on a thread of its own, until the window stops waiting.
    QTest::newRow("a pipe without a reader")
        << Saving::Picture << "unread.png" << QByteArray("|") << rlim_t(0)
        << "Die Datei nahm zu lange keine Daten an; das Programm wartet nicht länger auf sie.";
}

void SavePictureTest::failedSaveKeepsTheOldFile()
{
    QFETCH(Saving, saving);
    QFETCH(QString, target);
    QFETCH(QByteArray, old);
    QFETCH(rlim_t, sizeLimit);
    QFETCH(QString, why);
    auto form = ShowActiveForm();
    fixtures::ScriptedDialogs dialogs(*form);
    const QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    const QString path = QDir(folder.path()).filePath(target);
    const bool pipe = old == "|";
    int sockets[2] = {-1, -1};
    const bool ownSocket = old == "@";
    if (pipe) {
        QVERIFY(fixtures::MakeUnreadPipe(NameBytes(path)));
    } else if (ownSocket) {
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets), 0);
        const std::string link = "/proc/self/fd/" + std::to_string(sockets[0]);
        QCOMPARE(::symlink(link.c_str(), NameBytes(path).c_str()), 0);
    } else if (!old.isNull()) {
        QVERIFY(fixtures::WriteBytes(path, old));
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    form->Button1->click();

    dialogs.answers << path;
    form->files().setWaitLimit(std::chrono::milliseconds(200));
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit)
            limit = std::make_unique<FileSizeLimit>(sizeLimit);
        if (saving == Saving::Picture)
            Type(Qt::CTRL | Qt::Key_S);
        else
            form->MenuItem3->trigger();
    }

    QTRY_COMPARE(dialogs.messages.size(), 1);
    const WindowMessage message = dialogs.messages.constFirst();
    const QString name = QFileInfo(path).fileName();
    QCOMPARE(message.text, saving == Saving::Picture
                               ? "Das Bild „" + name + "“ wurde nicht gespeichert."
                               : "Das Magnetbild „" + name + "“ wurde nicht gespeichert.");
    QCOMPARE(message.informativeText,
             why + QStringLiteral(" Eine vorhandene Datei dieses Namens bleibt unverändert."));
    QVERIFY2(message.detail.startsWith("cannot write " + path + ": "), qPrintable(message.detail));

    if (!old.isNull() && !pipe && !ownSocket)
        QCOMPARE(Contents(path), old);
    if (ownSocket) {
        char byte = 0;
        QCOMPARE(::read(sockets[1], &byte, 1), ssize_t(-1)); // nothing was written there
        ::close(sockets[0]);
        ::close(sockets[1]);
    }
    // No half-written file is left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void SavePictureTest::contextMenuOnThePicture()
{
    auto form = ShowActiveForm();
    QStringList entries;
    for (const QAction *entry : form->PopupMenu1->actions())
        entries << (entry->isSeparator() ? QStringLiteral("—") : entry->text());
    QCOMPARE(entries, QStringList({"Versuche",
                                   "—",
                                   "Bild speichern …",
                                   "—",
                                   "Magnetbild laden …",
                                   "Magnetbild speichern …",
                                   "Standardmagnet",
                                   "—",
                                   "Farben nach Geschwindigkeit",
                                   "Linac-Größen",
                                   "—",
                                   "Schirm",
                                   "Schirm drehen",
                                   "—",
                                   "Messwert übernehmen",
                                   "Messreihe",
                                   "Trefferkurve speichern …",
                                   "—",
                                   "Drucken …",
                                   "Leitfaden für Lehrkräfte",
                                   "—",
                                   "Abspielen",
                                   "Schritt vor",
                                   "Schritt zurück",
                                   "Tempo",
                                   "Animation speichern …",
                                   "—",
                                   "Sprache / Language"}));
    // The menu names the keys, as German keyboards label them.
    QCOMPARE(form->MenuItem1->shortcut().toString(QKeySequence::NativeText),
             QStringLiteral("Strg+S"));
    QCOMPARE(form->MenuItem2->shortcut().toString(QKeySequence::NativeText),
             QStringLiteral("Strg+O"));

    // A right click on the picture, on the target or on the read-out opens
    // it; one on the panels does not.
    const auto rightClick = [&form](const QWidget *where) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, where->geometry().center());
        const bool opened = form->PopupMenu1->isVisible();
        form->PopupMenu1->hide();
        return opened;
    };
    QVERIFY(rightClick(form->Image1));
    QVERIFY(rightClick(form->Shape1));
    QVERIFY(rightClick(form->Label5));
    QVERIFY(!rightClick(form->Panel1));
    QVERIFY(!rightClick(form->Panel2));
}

// Qt's file dialog keeps its history in the user's QtProject.conf unless
// told otherwise; the program stores no settings.
void SavePictureTest::fileDialogStoresNothing()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        QSKIP("needs XDG_CONFIG_HOME, which CTest sets");
    const QString stored = config + QStringLiteral("/QtProject.conf");
    QFile::remove(stored); // an earlier run's
    StoreNoQtSettings();
    auto form = ShowActiveForm();
    const FileDialogs dialogs = StandardFileDialogs(form.get());
    QTimer::singleShot(0, form.get(), [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    QCOMPARE(dialogs.askFileName({FileQuestion::Purpose::Save,
                                  QStringLiteral("Bild speichern"),
                                  QDir::tempPath(),
                                  QStringLiteral("Strahlengang.png"),
                                  {QStringLiteral("PNG-Bilder (*.png)")}}),
             QString());
    QVERIFY(!QFileInfo::exists(stored));
}

QTEST_MAIN(SavePictureTest)
#include "save_picture_test.moc"
