// quorastel's command line and the zoom it sets: which factors and
// languages it takes, what it says to a bad one, and which factor fits a
// screen; and what it says where there is no display.

#include "platform/qt_platform.h"
#include "trace/trace_options.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/zoom.h"
#include "view/controls.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace quorastel;

namespace {

// The languages that the program speaks.
const std::vector<std::string> kLanguages{"de", "en"};

// The returned views point into `store`, so the caller must keep `store` alive and unchanged for
// as long as it uses them. A second call with the same `store` clears it and leaves the earlier
// views dangling.
std::vector<std::string_view> Split(const QStringList &arguments, std::vector<std::string> &store)
{
    store.clear();
    for (const QString &argument : arguments)
        store.push_back(argument.toStdString());
    // The views are made once the last string is in: a push_back that makes the vector grow moves
    // its strings, and short ones carry their characters with them.
    return {store.begin(), store.end()};
}

// What a run left behind. The defaults also stand for a run that did not end by itself: -1 matches
// none of the statuses 0, 1 and 2 that the tests expect.
struct Finished
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Variables to set, or with no value to remove.
using Environment = QList<std::pair<QString, std::optional<QString>>>;

// Runs a program, the real window program unless another is named, which
// must end by itself; on the off-screen platform unless `environment`
// says otherwise.
Finished Run(const QStringList &arguments, const QString &standardOutput = {},
             const Environment &changes = {},
             const QString &programPath = QStringLiteral(QUORASTEL_WINDOW_PROGRAM))
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set before `changes` is applied, so that an entry there can name another platform or remove
    // the variable altogether.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The entries are applied in order, so a later one for the same name overrides an earlier one.
    // The rows without a display build on this.
    for (const auto &[name, value] : changes) {
        // Without a value the variable is removed, which is not the same as setting it to an empty
        // text.
        if (value)
            environment.insert(name, *value);
        else
            environment.remove(name);
    }
    program.setProcessEnvironment(environment);
    // With the output sent to a file there is nothing left to read here, and `out` comes back
    // empty.
    if (!standardOutput.isEmpty())
        program.setStandardOutputFile(standardOutput);
    program.start(programPath, arguments);
    // False after ten seconds without an end, and also when the program could not be started.
    // Either way the caller gets the default result, with any output dropped.
    if (!program.waitForFinished(10000)) {
        program.kill();
        // Waits for the killed process to be gone before `program` is destroyed.
        program.waitForFinished();
        return {};
    }
    // The exit code means something only after a normal end, so a crash is reported as -1 too.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// An X server that takes connections and never answers: a socket on the
// loopback at the X port of a free display, listening, whose connections
// the system completes and nobody reads.
class MuteXServer
{
public:
    MuteXServer()
    {
        for (int display = 64; display < 100 && m_display.isEmpty(); ++display) {
            m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + display));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) ==
                    0 &&
                ::listen(m_socket, 8) == 0)
                m_display = QStringLiteral("127.0.0.1:%1").arg(display);
            else
                ::close(m_socket);
        }
    }
    ~MuteXServer()
    {
        if (!m_display.isEmpty())
            ::close(m_socket);
    }
    MuteXServer(const MuteXServer &) = delete;
    MuteXServer &operator=(const MuteXServer &) = delete;

    QString display() const { return m_display; }

private:
    int m_socket = -1;
    QString m_display;
};

} // namespace

// Lets the type be a column of a test table, whose cells are stored by metatype. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Environment)

class ZoomTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
    // _data is not a test: it fills the table for the slot of the same name without the ending,
    // which then runs once for each row.
    void acceptedArguments_data();
    void acceptedArguments();
    void refusedArguments_data();
    void refusedArguments();
    void languageArguments();
    void settingArguments();
    void settingErrorsAreTheTracers_data();
    void settingErrorsAreTheTracers();
    void programRefusesWithStatusTwo_data();
    void programRefusesWithStatusTwo();
    void programHelp();
    void programSaysWhenThereIsNoDisplay_data();
    void programSaysWhenThereIsNoDisplay();

    void fittingZoom_data();
    void fittingZoom();
    void zoomThatFits_data();
    void zoomThatFits();
    void programLowersAZoomThatDoesNotFit_data();
    void programLowersAZoomThatDoesNotFit();
    void layoutExtentIsTheWindows();
    void keepOnScreen();
};

// `zoomSet` tells a given factor of 1 from the default 1: the rows "none" and "1" differ in
// nothing else. With auto the factor stays 1 and `fitZoom` is set, since the parser knows no
// screen.
void ZoomTest::acceptedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("zoomSet");
    QTest::addColumn<bool>("fitZoom");
    QTest::addColumn<bool>("showHelp");
    QTest::addColumn<QString>("picture"); // null: none
    // A null string, not merely an empty one: the test takes isNull() to mean that no picture was
    // named.
    const QString none;
    QTest::newRow("none") << QStringList{} << 1.0 << false << false << false << none;
    QTest::newRow("1") << QStringList{"--zoom", "1"} << 1.0 << true << false << false << none;
    QTest::newRow("1.25") << QStringList{"--zoom", "1.25"} << 1.25 << true << false << false
                          << none;
    QTest::newRow("1.50") << QStringList{"--zoom", "1.50"} << 1.5 << true << false << false << none;
    QTest::newRow("=2") << QStringList{"--zoom=2"} << 2.0 << true << false << false << none;
    QTest::newRow("4.0") << QStringList{"--zoom", "4.0"} << 4.0 << true << false << false << none;
    QTest::newRow("auto") << QStringList{"--zoom", "auto"} << 1.0 << true << true << false << none;
    QTest::newRow("=auto") << QStringList{"--zoom=auto"} << 1.0 << true << true << false << none;
    // The later factor also takes back the auto before it: `fitZoom` is false again.
    QTest::newRow("the last wins")
        << QStringList{"--zoom=auto", "--zoom", "3"} << 3.0 << true << false << false << none;
    QTest::newRow("--help") << QStringList{"--help"} << 1.0 << false << false << true << none;
    QTest::newRow("-h") << QStringList{"--zoom", "2", "-h"} << 2.0 << true << false << true << none;
    // Qt's own options are left for QApplication, their values too.
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen", "--zoom", "1.5"} << 1.5
                                    << true << false << false << none;
    // xcb belongs to the option before it. Were it not skipped, it would be taken for the picture.
    QTest::newRow("Qt's --platform")
        << QStringList{"--platform", "xcb"} << 1.0 << false << false << false << none;
    QTest::newRow("a session manager's -session")
        << QStringList{"-session", "10d1e5c0a3", "--zoom=auto"} << 1.0 << true << true << false
        << none;
    // Here the value is part of the argument, and -reverse has none, so neither of them may
    // swallow the argument that follows.
    QTest::newRow("Qt's -style=") << QStringList{"-style=fusion", "-reverse"} << 1.0 << false
                                  << false << false << none;
    // -qwindowtitle takes the next argument whatever it looks like, so this --zoom is a title and
    // not an option that lacks its factor.
    QTest::newRow("a value that looks like ours")
        << QStringList{"-qwindowtitle", "--zoom"} << 1.0 << false << false << false << none;
    // One magnet picture, as the desktop entry's %f gives it.
    QTest::newRow("a file") << QStringList{"/home/lehrer/Ring.png"} << 1.0 << false << false
                            << false << "/home/lehrer/Ring.png";
    QTest::newRow("a file among options")
        << QStringList{"-platform", "xcb", "magnet.bmp", "--zoom", "2"} << 2.0 << true << false
        << false << "magnet.bmp";
    // After "--" everything is a file name, so the second --zoom is the picture while the first
    // still sets the zoom.
    QTest::newRow("a file that looks like an option")
        << QStringList{"--zoom", "auto", "--", "--zoom"} << 1.0 << true << true << false
        << "--zoom";
    QTest::newRow("a file named with a space") << QStringList{"--", "Mein Magnet.bmp"} << 1.0
                                               << false << false << false << "Mein Magnet.bmp";
}

void ZoomTest::acceptedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, zoom);
    QFETCH(bool, zoomSet);
    QFETCH(bool, fitZoom);
    QFETCH(bool, showHelp);
    QFETCH(QString, picture);
    // Declared outside the call because the views that Split returns refer to it.
    std::vector<std::string> store;
    const WindowOptions options = ParseWindowArguments(Split(arguments, store), kLanguages);
    QCOMPARE(options.zoom, zoom);
    QCOMPARE(options.zoomSet, zoomSet);
    QCOMPARE(options.fitZoom, fitZoom);
    QCOMPARE(options.showHelp, showHelp);
    // Whether there is a picture is compared first; a failed QCOMPARE leaves the function, so the
    // path is read only where one is expected.
    QCOMPARE(options.picturePath.has_value(), !picture.isNull());
    if (options.picturePath)
        QCOMPARE(QString::fromStdString(*options.picturePath), picture);
}

void ZoomTest::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The common start of the messages for a bad factor; each row adds the refused text in quotes.
    const QString range =
        "--zoom takes a factor from 1 to 4 in steps of 0.25, such as 1.5, or auto; not ";
    QTest::newRow("missing") << QStringList{"--zoom"}
                             << "--zoom needs a factor from 1 to 4 in steps of 0.25, or auto";
    // An empty value is not a missing one: "--zoom=" is answered as a bad factor, while a bare
    // --zoom at the end gets the message of the row above.
    QTest::newRow("empty") << QStringList{"--zoom="} << range + "\"\"";
    QTest::newRow("comma") << QStringList{"--zoom", "1,5"} << range + "\"1,5\"";
    // Within the range but between the steps 1.25 and 1.5. The factor is refused and not rounded.
    QTest::newRow("between steps") << QStringList{"--zoom", "1.3"} << range + "\"1.3\"";
    QTest::newRow("below 1") << QStringList{"--zoom", "0.5"} << range + "\"0.5\"";
    // A multiple of 0.25, but one step past the upper end.
    QTest::newRow("above 4") << QStringList{"--zoom", "4.25"} << range + "\"4.25\"";
    // This row and the next three hold texts that a C number reader such as strtod would accept.
    // The option takes plain digits with a point only, so a sign, an exponent, a leading blank and
    // nan are refused.
    QTest::newRow("exponent") << QStringList{"--zoom", "2e0"} << range + "\"2e0\"";
    QTest::newRow("sign") << QStringList{"--zoom", "+2"} << range + "\"+2\"";
    QTest::newRow("not a number") << QStringList{"--zoom", "nan"} << range + "\"nan\"";
    QTest::newRow("blank") << QStringList{"--zoom", " 2"} << range + "\" 2\"";
    QTest::newRow("Auto") << QStringList{"--zoom", "Auto"} << range + "\"Auto\"";
    // The escape character comes back spelled out as \x1b, so that a message printed on a terminal
    // cannot move its cursor or clear it.
    QTest::newRow("control characters")
        << QStringList{"--zoom", "\x1b[2J"} << range + "\"\\x1b[2J\"";
    QTest::newRow("unknown option")
        << QStringList{"--zoomed"} << "unknown option \"--zoomed\"; see --help";
    // The two names need not stand side by side; the message gives them in the order of the
    // command line.
    QTest::newRow("two files") << QStringList{"a.bmp", "--zoom", "2", "b.png"}
                               << "only one picture can be opened, not both \"a.bmp\" and "
                                  "\"b.png\"";
    QTest::newRow("Qt's option without its value")
        << QStringList{"--zoom", "2", "-platform"} << "Qt's option \"-platform\" needs a value";
    // Qt's options are known by their whole names: -platforms is not taken for -platform with
    // something added.
    QTest::newRow("not one of Qt's")
        << QStringList{"-platforms", "xcb"} << "unknown option \"-platforms\"; see --help";
    QTest::newRow("a single dash") << QStringList{"-"} << "unknown option \"-\"; see --help";
    // The list of languages in the message comes from those handed to the parser, here de and en
    // in that order.
    QTest::newRow("no language") << QStringList{"--lang"} << "--lang needs a language: de or en";
    QTest::newRow("a language it does not speak")
        << QStringList{"--lang", "fr"} << "--lang takes de or en, not \"fr\"";
    // Only the bare codes count; a locale's name is not cut down to its language.
    QTest::newRow("a locale's name")
        << QStringList{"--lang=en_GB"} << "--lang takes de or en, not \"en_GB\"";
}

void ZoomTest::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    std::vector<std::string> store;
    try {
        ParseWindowArguments(Split(arguments, store), kLanguages);
        // Reached only if the parser did not throw. QFAIL records the failure and leaves the
        // function.
        QFAIL("accepted");
    } catch (const CommandLineError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

// Without --lang the language is nullopt and not a default, so the caller can tell that none was
// asked for. The last --lang wins, in whichever of its two spellings.
void ZoomTest::languageArguments()
{
    std::vector<std::string> store;
    QCOMPARE(ParseWindowArguments(Split({}, store), kLanguages).language, std::nullopt);
    QCOMPARE(ParseWindowArguments(Split({"--lang", "en"}, store), kLanguages).language,
             std::optional<std::string>("en"));
    QCOMPARE(ParseWindowArguments(Split({"--lang=en", "--lang", "de", "a.bmp"}, store), kLanguages)
                 .language,
             std::optional<std::string>("de"));
}

// The run's four settings, as the tracer names them; the others stay at
// their start-up values.
void ZoomTest::settingArguments()
{
    std::vector<std::string> store;
    // With no setting on the command line there are no settings at all, rather than a set of
    // start-up values.
    QCOMPARE(ParseWindowArguments(Split({"--zoom", "2"}, store), kLanguages).settings,
             std::nullopt);
    // Settings in both spellings, with a picture between them: 2.5 is the field's value and is not
    // mistaken for a file, while magnet.bmp is.
    const WindowOptions options = ParseWindowArguments(
        Split({"--field", "2.5", "magnet.bmp", "--target-top=300", "--field=0.75"}, store),
        kLanguages);
    // Checked before the settings are read below, as dereferencing an empty optional is undefined.
    QVERIFY(options.settings);
    BeamSettings expected = StartupSettings();
    expected.field = 0.75; // the last wins
    expected.target.top = 300;
    QCOMPARE(options.settings->field, expected.field);
    QCOMPARE(options.settings->dispersion, expected.dispersion);
    QCOMPARE(options.settings->divergence, expected.divergence);
    // Only the top of the target was given, so it moves to 300 and the left edge keeps its
    // start-up value.
    QCOMPARE(options.settings->target.top, expected.target.top);
    QCOMPARE(options.settings->target.left, expected.target.left);
    QCOMPARE(QString::fromStdString(*options.picturePath), QStringLiteral("magnet.bmp"));
}

// The one message in a row is expected from both parsers, so changing the wording or a limit in
// one of them alone fails the test.
void ZoomTest::settingErrorsAreTheTracers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("field too strong")
        << QStringList{"--field", "3.7"}
        << "--field \"3.7\" is out of range: it must lie between 0 and 3.6";
    QTest::newRow("negative dispersion")
        << QStringList{"--dispersion=-0.01"}
        << "--dispersion \"-0.01\" is out of range: it must lie between 0 and 0.24";
    QTest::newRow("decimal comma")
        << QStringList{"--divergence", "0,05"}
        << "--divergence needs a decimal number such as 2.011, not \"0,05\"";
    // One row below the lowest position, 247.
    QTest::newRow("target above its slider")
        << QStringList{"--target-top", "246"}
        << "--target-top \"246\" is out of range: it must lie between 247 and 552";
    // Inside the range, but a target's position is a whole number; the complaint is about its form
    // and not its range.
    QTest::newRow("target between rows") << QStringList{"--target-top", "300.5"}
                                         << "--target-top needs a whole number, not \"300.5\"";
    QTest::newRow("empty") << QStringList{"--field="}
                           << "--field needs a decimal number such as 2.011, not \"\"";
    QTest::newRow("missing") << QStringList{"--field"} << "--field needs a value";
    QTest::newRow("control characters")
        << QStringList{"--field", "\x1b[2J"}
        << "--field needs a decimal number such as 2.011, not \"\\x1b[2J\"";
}

// Each bad setting gets the tracer's own words.
void ZoomTest::settingErrorsAreTheTracers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    std::vector<std::string> store;
    // Both parsers read the same views, so `store` must not be filled again between the two calls.
    const auto split = Split(arguments, store);
    // Both messages start out null. A parser that accepts the arguments leaves its own that way,
    // and the comparison at the end then fails.
    QString windowMessage;
    QString tracerMessage;
    try {
        ParseWindowArguments(split, kLanguages);
    } catch (const CommandLineError &error) {
        windowMessage = QString::fromUtf8(error.what());
    }
    // A block of its own: the exception type differs, and the tracer must be asked even after the
    // window's parser has thrown.
    try {
        ParseTraceArguments(split);
    } catch (const UsageError &error) {
        tracerMessage = QString::fromUtf8(error.what());
    }
    QCOMPARE(windowMessage, message);
    QCOMPARE(tracerMessage, message);
}

// These messages are the whole of the standard error, with the program's name in front and the
// line's end behind.
void ZoomTest::programRefusesWithStatusTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad factor") << QStringList{"--zoom", "9"}
                                << "quorastel: --zoom takes a factor from 1 to 4 in steps of "
                                   "0.25, such as 1.5, or auto; not \"9\"\n";
    QTest::newRow("two files")
        << QStringList{"a.bmp", "b.bmp"}
        << "quorastel: only one picture can be opened, not both \"a.bmp\" and \"b.bmp\"\n";
    QTest::newRow("bad language") << QStringList{"--lang", "fr"}
                                  << "quorastel: --lang takes de or en, not \"fr\"\n";
    // The upper end of the range, 552, where the parser's table tries the lower one.
    QTest::newRow("bad setting")
        << QStringList{"--target-top", "600"}
        << "quorastel: --target-top \"600\" is out of range: it must lie between 247 and 552\n";
}

// It ends at once, with one line on the standard error, before any window.
void ZoomTest::programRefusesWithStatusTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Finished finished = Run(arguments);
    // A program that went on to open its window would be killed by Run after ten seconds and give
    // -1 here.
    QCOMPARE(finished.exitCode, 2);
    QCOMPARE(finished.err, message);
    QCOMPARE(finished.out, QString());
}

void ZoomTest::programHelp()
{
    const Finished finished = Run({QStringLiteral("--help")});
    QCOMPARE(finished.exitCode, 0);
    // The expected text is built from this file's languages, so the test also fails if the program
    // offers others.
    QCOMPARE(finished.out, QString::fromStdString(WindowUsage(kLanguages)));
    // The comparison above would hold for any text that WindowUsage returns, even an empty one;
    // these lines check what it says.
    QVERIFY(finished.out.contains(QStringLiteral("--zoom FACTOR")));
    QVERIFY(finished.out.contains(
        QStringLiteral("--lang CODE     the language of the window: de or en;")));
    QVERIFY(finished.out.contains(QStringLiteral("from 1 to 4 in steps of 0.25")));
    // Help that was asked for goes to the standard output alone, unlike the refusals.
    QCOMPARE(finished.err, QString());
    // A help text that cannot be written is an error.
    if (QFile::exists(QStringLiteral("/dev/full")))
        QCOMPARE(Run({QStringLiteral("-h")}, QStringLiteral("/dev/full")).exitCode, 1);
}

void ZoomTest::programSaysWhenThereIsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("script"); // ./scripts/run too
    const std::optional<QString> none;
    // No compositor in this folder, whatever the machine's session.
    static const QTemporaryDir runtime;
    static const MuteXServer mute;
    const Environment nothing{{QStringLiteral("QT_QPA_PLATFORM"), none},
                              {QStringLiteral("DISPLAY"), none},
                              {QStringLiteral("WAYLAND_DISPLAY"), none},
                              {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}};
    const auto with = [&nothing](const char *name, const QString &value) {
        return Environment(nothing) << std::pair{QString::fromLatin1(name), value};
    };
    const QString noDisplay = QString::fromStdString(NoDisplayText());
    std::vector<std::string> installed;
    for (const QByteArray &name : InstalledPlatforms())
        installed.push_back(name.toStdString());
    const QString noBogus = QString::fromStdString(NoPlatformText("bogus", installed));

    QTest::newRow("no display at all") << QStringList{} << nothing << noDisplay << true;
    QTest::newRow("xcb without an X server")
        << QStringList{"magnet.png"} << with("QT_QPA_PLATFORM", "xcb") << noDisplay << false;
    QTest::newRow("an X server that does not answer")
        << QStringList{} << with("DISPLAY", ":32767") << noDisplay << false;
    QTest::newRow("an X server that takes the connection and never answers")
        << QStringList{} << with("DISPLAY", mute.display()) << noDisplay << false;
    QTest::newRow("-platform xcb in place of the off-screen platform")
        << QStringList{"-platform", "xcb"} << with("QT_QPA_PLATFORM", "offscreen") << noDisplay
        << false;
    QTest::newRow("-platform with a name Qt has no plugin for")
        << QStringList{"-platform", "bogus"} << nothing << noBogus << false;
    QTest::newRow("QT_QPA_PLATFORM with a name Qt has no plugin for")
        << QStringList{} << with("QT_QPA_PLATFORM", "bogus") << noBogus << false;
    QTest::newRow("linuxfb without its framebuffer")
        << QStringList{"-platform", "linuxfb:fb=/nonexistent/fb7"} << nothing
        << QString::fromStdString(NoPlatformDeviceText("linuxfb", "/nonexistent/fb7")) << false;
}

// One line and status 1, where Qt would end the program with SIGABRT (or
// wait for good); the script that builds and starts it says the same
// before it builds.
void ZoomTest::programSaysWhenThereIsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(QString, message);
    QFETCH(bool, script);
    message = "quorastel: " + message + '\n';
    const Finished finished = Run(arguments, {}, environment);
    QCOMPARE(finished.exitCode, 1);
    QCOMPARE(finished.err, message);
    QCOMPARE(finished.out, QString());
    if (script) {
        const Finished run =
            Run(arguments, {}, environment, QStringLiteral(QUORASTEL_SOURCE_DIR "/scripts/run"));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, message);
    }
}

// The layout is 1001 x 665 pixels, and some height is kept for a title bar. At 1920 x 1040 a zoom
// of 1.5 takes 1501.5 x 997.5 pixels and fits, while 1.75 would need 1163.75 in height.
void ZoomTest::fittingZoom_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("zoom");
    QTest::newRow("projector, taskbar") << QSize(1920, 1040) << 1.5;
    QTest::newRow("projector, no panel") << QSize(1920, 1080) << 1.5;
    QTest::newRow("SXGA") << QSize(1280, 1024) << 1.25;
    QTest::newRow("laptop") << QSize(1366, 738) << 1.0;
    // 1 is the lowest zoom and the answer even where the layout does not fit: 1001 pixels are
    // wider than 800.
    QTest::newRow("too small even at 1") << QSize(800, 600) << 1.0;
    QTest::newRow("QHD") << QSize(2560, 1400) << 2.0;
    QTest::newRow("4K") << QSize(3840, 2120) << 3.0;
    // 4280 pixels would hold the layout's 665 more than six times, so here the upper limit decides
    // and not the screen.
    QTest::newRow("8K: no more than 4") << QSize(7680, 4280) << 4.0;
    // 1.25 times the layout is 1251.25 x 831.25 pixels.
    QTest::newRow("just wide enough") << QSize(1252, 864) << 1.25;
    QTest::newRow("a pixel too narrow") << QSize(1251, 864) << 1.0;
    // 831.25 pixels would fit into 863; it is the title bar's share that does not. With the row
    // above, which passes at 864, this pins that share to more than 31.75 and at most 32.75
    // pixels.
    QTest::newRow("a pixel too low") << QSize(1252, 863) << 1.0;
}

void ZoomTest::fittingZoom()
{
    QFETCH(QSize, available);
    QFETCH(double, zoom);
    QCOMPARE(FittingZoom(available), zoom);
}

// A wanted zoom that fits comes back unchanged; one that does not gives way to the largest step
// that fits, or to 1. For example, 2 needs a width of 2002 pixels, too many for 1920, and becomes
// 1.5.
void ZoomTest::zoomThatFits_data()
{
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("zoom");
    QTest::newRow("2 on a projector") << 2.0 << QSize(1920, 1080) << 1.5;
    QTest::newRow("1.5 fits it") << 1.5 << QSize(1920, 1080) << 1.5;
    QTest::newRow("4 on SXGA") << 4.0 << QSize(1280, 1024) << 1.25;
    QTest::newRow("2 where nothing fits") << 2.0 << QSize(800, 600) << 1.0;
    // QT_SCALE_FACTOR may be any number; one that fits stays.
    QTest::newRow("1.3 that fits") << 1.3 << QSize(1920, 1080) << 1.3;
    // 1.3 needs 1301.3 pixels of the 1280. The next step down, 1.25, would fit in width but needs
    // 831.25 of the 800 in height, so 1 is left.
    QTest::newRow("1.3 that does not") << 1.3 << QSize(1280, 800) << 1.0;
    QTest::newRow("1 stays 1") << 1.0 << QSize(800, 600) << 1.0;
    // 1.25 times the layout is 1251.25 x 831.25 pixels, under a title bar.
    QTest::newRow("just fits") << 1.25 << QSize(1252, 864) << 1.25;
    QTest::newRow("a pixel too low") << 1.25 << QSize(1252, 863) << 1.0;
}

void ZoomTest::zoomThatFits()
{
    QFETCH(double, wanted);
    QFETCH(QSize, available);
    QFETCH(double, zoom);
    QCOMPARE(ZoomThatFits(wanted, available), zoom);
}

void ZoomTest::programLowersAZoomThatDoesNotFit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("message");
    QTest::newRow("--zoom") << QStringList{"--zoom", "2"} << Environment{}
                            << "quorastel: at zoom 2 the window does not fit the 800 x 800 "
                               "screen; it is zoomed by 1 instead\n";
    QTest::newRow("QT_SCALE_FACTOR")
        << QStringList{} << Environment{{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5")}}
        << "quorastel: at zoom 1.5 the window does not fit the 800 x 800 screen; it is "
           "zoomed by 1 instead\n";
    // Qt would show no window, or one of a few pixels or of thousands.
    for (const char *factor : {"0", "0.0001", "-1", "0.5", "nan", "big"})
        QTest::addRow("QT_SCALE_FACTOR=%s", factor)
            << QStringList{}
            << Environment{{QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor)}}
            << QStringLiteral("quorastel: QT_SCALE_FACTOR=\"%1\" is no scale factor of at least "
                              "1; the window is zoomed by 1 instead\n")
                   .arg(QString::fromLatin1(factor));
}

// The off-screen platform's screen is 800 x 800 pixels, too small for any
// zoom: the window says so in one line and opens at 1. It does not end by
// itself, so it is ended once the line is there.
void ZoomTest::programLowersAZoomThatDoesNotFit()
{
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(QString, message);
    // Run is of no use here: it waits for the program to end and throws away the output of one
    // that does not.
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Unlike Run, this loop reads each value without a test, so a row of this table may only set
    // variables and not remove them.
    for (const auto &[name, value] : environment)
        variables.insert(name, *value);
    program.setProcessEnvironment(variables);
    // waitForReadyRead answers only to the current read channel, which is the standard output by
    // default. Without this, a line on the standard error would not wake the loop below.
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(QUORASTEL_WINDOW_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    // Qt may say something of its own first.
    const auto ours = [](const QString &err) {
        // The piece after the last line break is a line still being written, or empty. Splitting
        // an empty text also gives one piece, so there is something to remove even before the
        // first output.
        QStringList lines = err.split(QLatin1Char('\n'));
        lines.removeLast(); // not yet ended
        return lines.filter(QRegularExpression(QStringLiteral("^quorastel:")));
    };
    // A line may arrive in parts, so the text is gathered over several reads. The loop ends at the
    // first whole line of the program's own, after ten seconds of silence, or when the program
    // ends.
    QString err;
    while (ours(err).isEmpty() && program.waitForReadyRead(10000))
        err += QString::fromUtf8(program.readAllStandardError());
    // Comes before the comparison, so that a failure there does not leave the function with the
    // program still running.
    program.kill();
    program.waitForFinished();
    // The expected line loses its line break, as splitting took it from the others. The lists must
    // be equal, so a second line of the program's own among those read fails the test, and so does
    // none at all.
    QCOMPARE(ours(err), QStringList{message.chopped(1)});
}

void ZoomTest::layoutExtentIsTheWindows()
{
    const TForm1 form;
    // The smallest rectangle around the picture and the three panels, in the form's own
    // coordinates.
    const QRect layout = form.Image1->geometry() | form.Panel1->geometry() |
                         form.Panel2->geometry() | form.Panel3->geometry();
    // QRect's bottom right is the last pixel inside it, hence the added 1: a last column of 1000
    // means a width of 1001. The extent is measured from the form's corner, so a margin to the
    // left or above counts too.
    QCOMPARE(layout.bottomRight() + QPoint(1, 1),
             QPoint(kLayoutExtent.width(), kLayoutExtent.height()));
}

void ZoomTest::keepOnScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // None of these widgets is shown, so no window frame plays a part and geometry() is what was
    // last set.
    QWidget fits;
    fits.setGeometry(available.left() + 10, available.top() + 20, 200, 100);
    KeepOnScreen(fits);
    // A window that lies wholly on the screen is neither moved nor resized.
    QCOMPARE(fits.geometry(), QRect(available.left() + 10, available.top() + 20, 200, 100));

    QWidget tooFarRight;
    tooFarRight.setGeometry(available.right() - 50, available.top() + 20, 200, 100);
    KeepOnScreen(tooFarRight);
    // Only the left edge moves, just far enough. On a screen with columns 0 to 799 the window
    // starts at 749 and would reach 948; moved to 600, its 200 columns end at 799.
    QCOMPARE(tooFarRight.geometry(),
             QRect(available.right() - 199, available.top() + 20, 200, 100));

    QWidget tooLarge;
    // Too large both ways, in height by a single pixel: the window is cut to the available area
    // and moved to its corner.
    tooLarge.setGeometry(175, 150, available.width() + 300, available.height() + 1);
    KeepOnScreen(tooLarge);
    QCOMPARE(tooLarge.geometry(), available);
}

// Makes a QApplication before the tests run, which the widgets and the primary screen need. The
// moc output is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
