// The window where the system gives the program no thread (ulimit -u):
// where Qt's painter has the threads it takes, the window works, its hit
// curve computed on its own thread between its events, and a file that
// would make it wait is refused with a message; where not even those can
// start, the program says so in one line rather than wait in Qt's painter
// for good. Runs as a user whom the process limit binds (CTest makes it
// "nobody" where it runs as root), since root's threads are never refused.

#include "sim/builtin_field.h"
#include "sim/hit_curve_scan.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/waiting_pipes.h"
#include "tests/support/window_fixtures.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "view/controls.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>
#include <thread>

using namespace quorastel;

namespace {

// While it lives, the process may start no thread: its soft limit of
// processes is 0, which binds any user but root. The hard limit stays, so
// that the old soft limit can come back.
class ThreadsRefused
{
public:
    ThreadsRefused()
    {
        ::getrlimit(RLIMIT_NPROC, &m_previous);
        const rlimit none{0, m_previous.rlim_max};
        ::setrlimit(RLIMIT_NPROC, &none);
    }
    ~ThreadsRefused() { ::setrlimit(RLIMIT_NPROC, &m_previous); }
    ThreadsRefused(const ThreadsRefused &) = delete;
    ThreadsRefused &operator=(const ThreadsRefused &) = delete;

    static bool anyStarts()
    {
        try {
            std::thread([] {}).join();
            return true;
        } catch (const std::system_error &) {
            return false;
        }
    }

private:
    rlimit m_previous{};
};

} // namespace

class NoThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowWorksWithoutThreads();
    void programSaysWhenQtCannotPaint();
};

void NoThreadsTest::initTestCase()
{
    if (::geteuid() == 0)
        QSKIP("root's threads are never refused");
}

void NoThreadsTest::windowWorksWithoutThreads()
{
    // Qt's painter and its image conversions take threads of their own,
    // which stay for half a minute: a window shown before the limit leaves
    // them there, as in a program that reached the limit while it ran. The
    // window under test paints nothing while the limit holds, since Qt's
    // painter may ask for one thread more and then wait for it for good.
    fixtures::ShowForm().reset();
    TForm1 form;
    fixtures::ScriptedDialogs dialogs(form);
    const QTemporaryDir folder;
    const std::string pipe =
        QFile::encodeName(folder.filePath(QStringLiteral("pipe.png"))).toStdString();
    const fixtures::SilentPipe silent(pipe);
    QVERIFY(silent.isReady());
    {
        const ThreadsRefused refused;
        QVERIFY(!ThreadsRefused::anyStarts());
        const auto pending = [&] { return form.PaintBox2->isPending(); };

        // The widest fan takes the longest curve: many slices, with the
        // window's events between them.
        bool pendingBetween = false;
        QSignalSpy runs(&form, &TForm1::beamRun);
        form.ScrollBar2->setValue(kDispersionPositionMax);
        form.ScrollBar4->setValue(kDivergencePositionMax);
        QVERIFY(pending());
        QTimer::singleShot(0, &form, [&] {
            pendingBetween = pending();
            form.ScrollBar1->setValue(1700);
        });
        QVERIFY(QTest::qWaitFor([&] { return !pending(); }, 10000));
        QVERIFY2(pendingBetween, "an event came only once the curve was done");
        QCOMPARE(runs.count(), 3);
        std::vector<HitMask> expected(kFieldPositions);
        HitCurveScan(SettingsFromControls(0, kDispersionPositionMax, kDivergencePositionMax,
                                          form.Shape1->y()),
                     BuiltinFieldPicture())
            .scan(0, 1, expected);
        QVERIFY(form.PaintBox2->curve() == expected);

        // A pipe would make the window wait, with no thread to wait on.
        QVERIFY(!form.openMagnet(pipe));
        QVERIFY(!form.files().isWaiting());
    }
    // The message shows with the window.
    fixtures::ShowActive(form);
    QTRY_COMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.constFirst().informativeText,
             QStringLiteral("Auf diese Datei müsste das Programm warten, doch das System gibt "
                            "ihm dafür gerade keinen weiteren Thread. Der Magnet im Fenster "
                            "bleibt unverändert."));
}

void NoThreadsTest::programSaysWhenQtCannotPaint()
{
    QProcess program;
    // Under AddressSanitizer the leak check at the end needs a thread of
    // its own, which the limit refuses.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("prlimit"),
                  {QStringLiteral("--nproc=0:"), QStringLiteral(QUORASTEL_WINDOW_PROGRAM)});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             "quorastel: " + QString::fromStdString(NoThreadsText()) + '\n');
}

QTEST_MAIN(NoThreadsTest)
#include "no_threads_test.moc"
