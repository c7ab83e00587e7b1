// quorastel-trace never loses a file: a picture that cannot be written
// leaves the old one byte for byte, a device or a pipe is written through
// and never replaced, reading a picture stops at the size its header allows,
// and every failure is one line on the standard error.

#include "files/picture_limits.h"
#include "files/png_structure.h"
#include "tests/support/png_bomb.h"
#include "tests/support/png_fixtures.h"
#include "tests/support/test_pictures.h"
#include "tests/support/test_pixels.h"
#include "tests/trace/tracer_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <optional>

using namespace quorastel;
using fixtures::ChildOptions;
using fixtures::ExpectOneLineFailure;
using fixtures::ReadWholeFile;
using fixtures::TraceOutcome;
using fixtures::WriteWholeFile;

namespace {

bool StartsAsPng(const std::string &bytes)
{
    return HasPngSignature({reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()});
}

mode_t TypeOf(const std::string &path)
{
    struct stat status
    {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & S_IFMT;
}

// The user "nobody", to run as someone who may not write everywhere.
std::optional<std::pair<uid_t, gid_t>> Nobody()
{
    const passwd *user = ::getpwnam("nobody");
    if (::geteuid() != 0 || !user)
        return std::nullopt;
    return std::pair(user->pw_uid, user->pw_gid);
}

class TraceFiles : public fixtures::TracerTest
{
protected:
    // A picture from an earlier run, the file that must never be lost.
    std::string earlierPicture(const std::string &name)
    {
        EXPECT_EQ(run({"--dispersion", "0.24", "--png", path(name)}).status, 0);
        return ReadWholeFile(path(name));
    }
};

} // namespace

TEST_F(TraceFiles, AFailedWriteLeavesTheOldFileByteForByte)
{
    struct Case
    {
        const char *what;
        std::function<void()> prepare;
        std::vector<std::string> arguments;
        ChildOptions options;
        std::string message;
        bool needsRoot = false;
    };
    const std::string old = earlierPicture("b.png");
    const auto nobody = Nobody();
    ChildOptions smallDisk;
    smallDisk.fileSizeLimit = 16 * 1024; // ulimit -f 16
    ChildOptions asNobody;
    asNobody.user = nobody;

    const std::vector<Case> cases = {
        {"full disk",
         {},
         {"--png", path("b.png")},
         smallDisk,
         "cannot write " + path("b.png") + ": File too large"},
        {"folder without write permission",
         [&] {
             ASSERT_EQ(::mkdir(path("locked").c_str(), 0755), 0);
             WriteWholeFile(path("locked/b.png"), old);
             // The file alone may be written, but not the folder.
             ASSERT_EQ(::chmod(path("locked/b.png").c_str(), 0666), 0);
             ASSERT_EQ(::chmod(path("locked").c_str(), 0555), 0);
         },
         {"--png", path("locked/b.png")},
         asNobody,
         "cannot write " + path("locked/b.png") + ": Permission denied",
         true},
        {"someone else's file in a shared folder",
         [&] {
             ASSERT_EQ(::mkdir(path("shared").c_str(), 0777), 0);
             ASSERT_EQ(::chmod(path("shared").c_str(), 0777), 0);
             WriteWholeFile(path("shared/b.png"), old);
         },
         {"--png", path("shared/b.png")},
         asNobody,
         "cannot write " + path("shared/b.png") + ": Permission denied",
         true},
        {"device without space",
         [&] { ASSERT_EQ(::mknod(path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0); },
         {"--png", path("full")},
         {},
         "cannot write " + path("full") + ": No space left on device",
         true},
        {"a link that another user made in a shared folder",
         [&] {
             // As in /tmp: anyone may add a name, only its owner remove it.
             ASSERT_EQ(::mkdir(path("sticky").c_str(), 01777), 0);
             ASSERT_EQ(::chmod(path("sticky").c_str(), 01777), 0);
             WriteWholeFile(path("victim.png"), old);
             ASSERT_EQ(::symlink(path("victim.png").c_str(), path("sticky/b.png").c_str()), 0);
             ASSERT_EQ(::lchown(path("sticky/b.png").c_str(), nobody->first, nobody->second), 0);
         },
         {"--png", path("sticky/b.png")},
         {},
         "cannot write " + path("sticky/b.png") +
             ": it leads through a symbolic link that another user made in a shared folder",
         true},
        {"a pipe that another user made in a shared folder",
         [&] {
             ASSERT_EQ(::mkfifo(path("sticky/pipe.png").c_str(), 0666), 0);
             ASSERT_EQ(::chown(path("sticky/pipe.png").c_str(), nobody->first, nobody->second), 0);
         },
         {"--png", path("sticky/pipe.png")},
         {},
         "cannot write " + path("sticky/pipe.png") +
             ": it is a file that another user made in a shared folder",
         true},
        {"a file open to all that another user made in a shared folder",
         [&] {
             WriteWholeFile(path("sticky/open.png"), old);
             ASSERT_EQ(::chmod(path("sticky/open.png").c_str(), 0666), 0);
             ASSERT_EQ(::chown(path("sticky/open.png").c_str(), nobody->first, nobody->second), 0);
         },
         {"--png", path("sticky/open.png")},
         {},
         "cannot write " + path("sticky/open.png") +
             ": it is a file that another user made in a shared folder",
         true},
        {"input picture as output",
         [&] { writePicture("magnet.bmp", fixtures::UniformPicture(400, 300, kWhite)); },
         {"--picture", path("magnet.bmp"), "--png", path("magnet.bmp")},
         {},
         "--png \"" + path("magnet.bmp") +
             "\" is the picture that --picture reads; it would be "
             "overwritten"},
        {"input picture through a link",
         [&] { ASSERT_EQ(::symlink("magnet.bmp", path("alias.png").c_str()), 0); },
         {"--picture", path("magnet.bmp"), "--png", path("alias.png")},
         {},
         "--png \"" + path("alias.png") +
             "\" is the picture that --picture reads; it would be "
             "overwritten"},
    };
    // The folder is the test's own, closed to other users until now.
    ::chmod(m_folder.path().c_str(), 0755);
    // The build may lie in a folder that only its owner can enter, so the
    // other user runs a copy of the tracer, with its module beside it.
    const fixtures::TempFolder programs;
    if (nobody) {
        ::chmod(programs.path().c_str(), 0755);
        for (const std::filesystem::path file : {QUORASTEL_TRACE_PROGRAM, QUORASTEL_TRACE_MODULE})
            std::filesystem::copy_file(file, programs.path() / file.filename());
        m_program = programs / std::filesystem::path(QUORASTEL_TRACE_PROGRAM).filename().string();
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !nobody) {
            std::cout << "[  SKIPPED ] " << c.what << ": needs root\n";
            continue;
        }
        if (c.prepare)
            c.prepare();
        const std::set<std::string> before = files();
        std::map<std::string, std::string> contents;
        for (const std::string &name : before)
            if (TypeOf(path(name)) == S_IFREG)
                contents[name] = ReadWholeFile(path(name));

        const TraceOutcome outcome = run(c.arguments, c.options);

        ExpectOneLineFailure(outcome, 2, c.message);
        EXPECT_EQ(files(), before) << "no file more or less, no half-written file left";
        for (const auto &[name, bytes] : contents)
            EXPECT_EQ(ReadWholeFile(path(name)), bytes) << name << " changed";
        if (c.arguments[1] == path("full")) {
            EXPECT_EQ(TypeOf(path("full")), S_IFCHR) << "the device is still a device";
        }
    }
    ::chmod(path("locked").c_str(), 0755);
    EXPECT_EQ(ReadWholeFile(path("b.png")), old);
    EXPECT_EQ(ReadWholeFile(path("locked/b.png")), old);
}

TEST_F(TraceFiles, WritesThroughDevicesAndPipesWithoutReplacingThem)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        const TraceOutcome outcome = run({"--png", path("null")});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(TypeOf(path("null")), S_IFCHR);
    }

    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    auto received = std::async(std::launch::async, [&] { return ReadWholeFile(path("pipe")); });
    const TraceOutcome outcome = run({"--png", path("pipe")});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(StartsAsPng(received.get())) << "the reader got the picture";
    EXPECT_EQ(TypeOf(path("pipe")), S_IFIFO);
}

// A name of the standard output writes into it, as the shell opened it:
// `>> log.txt` is appended to, never replaced. The report then goes to the
// standard error, so that it does not end up inside the picture.
TEST_F(TraceFiles, WritesIntoTheStandardOutputWhereverItLeads)
{
    const std::string earlier = "important\n";
    const struct
    {
        const char *what;
        std::string png;
        bool append;
        std::string before; // in the file that the standard output leads to
    } cases[] = {
        {">> log.txt", "/dev/stdout", true, earlier},
        {">> log.txt, through /proc", "/proc/self/fd/1", true, earlier},
        {">> log.txt, through /dev/fd", "/dev/fd/1", true, earlier},
        {"> out.png", "/dev/stdout", false, ""},
        {"> out.png, through a link", path("link.png"), false, ""},
    };
    ASSERT_EQ(::symlink("/dev/stdout", path("link.png").c_str()), 0);
    const std::string report = run({}).out;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(path("log.txt"), earlier);
        ChildOptions options;
        options.standardOutput = path("log.txt");
        options.appendOutput = c.append;
        const TraceOutcome outcome = run({"--png", c.png}, options);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.err, report) << "the report, on the standard error";
        const std::string written = ReadWholeFile(path("log.txt"));
        ASSERT_GT(written.size(), c.before.size());
        EXPECT_EQ(written.substr(0, c.before.size()), c.before) << "nothing lost";
        EXPECT_TRUE(StartsAsPng(written.substr(c.before.size())));
        EXPECT_EQ(TypeOf(path("link.png")), S_IFLNK);
    }

    // Where the standard error goes too, picture and report would mix.
    ChildOptions both;
    both.standardOutput = both.standardError = path("log.txt");
    run({"--png", "/dev/stdout"}, both);
    EXPECT_EQ(ReadWholeFile(path("log.txt")),
              "quorastel-trace: --png \"/dev/stdout\" is where both the standard output and "
              "the standard error go; the report would be mixed into the picture\n");
}

TEST_F(TraceFiles, WritesANameThatIsNotUtf8AsItsBytes)
{
    const std::string latin1 = "beam\xe9.png";
    const TraceOutcome outcome = run({"--png", path(latin1)});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(files(), std::set<std::string>{latin1}) << "exactly that name, nothing else";
    EXPECT_TRUE(StartsAsPng(ReadWholeFile(path(latin1))));
}

TEST_F(TraceFiles, ReadsOnlyAsFarAsAPicturesHeaderAllows)
{
    // The tracer's own peak memory for a run that reads nothing, as the
    // yardstick: a sanitizer build needs more of it than a plain one.
    const long yardstick = run({"--help"}).peakKilobytes;
#if defined(QUORASTEL_SANITIZED)
    // AddressSanitizer holds freed memory back for a while, so the buffers
    // that a growing stream's bytes outgrew still count.
    constexpr long kFewMegabytes = 16 * 1024;
#else
    constexpr long kFewMegabytes = 8 * 1024;
#endif

    WriteWholeFile(path("long.bmp"), "This is a letter, not a picture.");
    ASSERT_EQ(::truncate(path("long.bmp").c_str(), 3'000'000'000), 0); // sparse: no disk used

    const std::string header = [&] {
        const auto bmp = fixtures::UniformBmp(720, 570, fixtures::kWhitePixel);
        return std::string(bmp.begin(), bmp.begin() + 54);
    }();
    WriteWholeFile(path("padded.bmp"), header);
    ASSERT_EQ(::truncate(path("padded.bmp").c_str(), 3'000'000'000), 0);

    // A stream without end after a BMP header: a pipe, fed until it closes.
    ASSERT_EQ(::mkfifo(path("stream").c_str(), 0600), 0);
    ::signal(SIGPIPE, SIG_IGN);
    auto fed = std::async(std::launch::async, [&] {
        const int pipe = ::open(path("stream").c_str(), O_WRONLY | O_CLOEXEC);
        std::size_t written = 0;
        if (::write(pipe, header.data(), header.size()) > 0) {
            const std::string zeros(65536, '\0');
            ssize_t n = 0;
            while (written < (std::size_t{256} << 20) &&
                   (n = ::write(pipe, zeros.data(), zeros.size())) > 0)
                written += static_cast<std::size_t>(n);
        }
        ::close(pipe);
        return written;
    });

    const struct
    {
        std::string picture;
        std::string reason;
    } cases[] = {
        {"/dev/zero", "the file is neither a BMP nor a PNG"},
        {path("long.bmp"), "the file is neither a BMP nor a PNG"},
        {path("padded.bmp"), "the file is longer than a picture of 720 x 570 pixels may be"},
        {path("stream"), "the file is longer than a picture of 720 x 570 pixels may be"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        ChildOptions options;
        options.timeout = std::chrono::seconds(30); // a hang, not a measure of speed
        const TraceOutcome outcome = run({"--picture", c.picture}, options);
        EXPECT_FALSE(outcome.timedOut);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_LT(outcome.peakKilobytes, yardstick + kFewMegabytes);
        RecordProperty("peak kB over --help, " + c.picture.substr(c.picture.rfind('/') + 1),
                       std::to_string(outcome.peakKilobytes - yardstick));
    }
    const std::size_t written = fed.get();
    EXPECT_LT(written, std::size_t{4} << 20) << "the stream was read no further than its bound";
}

// Not in a sanitizer build: AddressSanitizer reserves more address space
// than the limit allows, so the plain build is where this is tested.
#if !defined(QUORASTEL_SANITIZED)
TEST_F(TraceFiles, OutOfMemoryIsOneLineAndStatusTwo)
{
    // A BMP of 4000 x 4000 pixels: 48 MB to read, 64 MB to decode.
    std::string header = [&] {
        const auto bmp = fixtures::UniformBmp(1, 1, fixtures::kWhitePixel);
        return std::string(bmp.begin(), bmp.begin() + 54);
    }();
    for (const auto &[at, value] : {std::pair{18, 4000u}, std::pair{22, 4000u}}) {
        for (int i = 0; i < 4; ++i)
            header[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i));
    }
    header.replace(2, 4, std::string(4, '\0'));  // no declared file size
    header.replace(34, 4, std::string(4, '\0')); // no declared image size
    WriteWholeFile(path("large.bmp"), header);
    ASSERT_EQ(::truncate(path("large.bmp").c_str(), 54 + 4000 * 12000), 0);

    // A white PNG of the same size: a few kB to read, 64 MB to decode.
    fixtures::HandMadePng png;
    png.width = png.height = 4000;
    png.rows.assign(4000, fixtures::Bytes(4000 * 3, 255));
    const fixtures::Bytes bytes = png.file();
    WriteWholeFile(path("large.png"), std::string(bytes.begin(), bytes.end()));

    // Room for the tracer and Qt's libraries, not for such a picture; and
    // room for the tracer alone, not for Qt's libraries.
    const struct
    {
        std::vector<std::string> arguments;
        rlim_t megabytes;
    } cases[] = {
        {{"--picture", path("large.bmp")}, 110},
        {{"--picture", path("large.png")}, 110},
        {{"--png", path("beam.png")}, 30},
        {{"--picture", path("small.png")}, 30},
    };
    fixtures::HandMadePng small = png;
    small.width = small.height = 10;
    small.rows.assign(10, fixtures::Bytes(10 * 3, 255));
    const fixtures::Bytes smallBytes = small.file();
    WriteWholeFile(path("small.png"), std::string(smallBytes.begin(), smallBytes.end()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.back() + ", " + std::to_string(c.megabytes) + " MB");
        ChildOptions limited;
        limited.addressSpaceLimit = c.megabytes << 20;
        ExpectOneLineFailure(run(c.arguments, limited), 2, "out of memory");
    }
}
#endif

TEST_F(TraceFiles, OutputThatCannotBeWrittenIsReported)
{
    const struct
    {
        std::vector<std::string> arguments;
        std::string output; // empty: closed
        int status;
        std::string message;
    } cases[] = {
        {{}, "/dev/full", 1, "cannot write the report: No space left on device"},
        {{"--points"}, "/dev/full", 1, "cannot write the points: No space left on device"},
        {{"--scan"}, "/dev/full", 1, "cannot write the scan: No space left on device"},
        {{"--help"}, "/dev/full", 1, "cannot write the help text: No space left on device"},
        {{}, "", 1, "cannot write the report: standard output is closed"},
        // Qt's libraries open files, none of which takes the standard
        // output's place.
        {{"--png", path("beam.png")}, "", 1, "cannot write the report: standard output is closed"},
        {{"--png", "/dev/stdout"}, "", 2, "cannot write /dev/stdout: standard output is closed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        ChildOptions options;
        options.standardOutput = c.output;
        const TraceOutcome outcome = run(c.arguments, options);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.err, "quorastel-trace: " + c.message + "\n");
    }
}

// A tracer stopped while it writes removes its hidden new file. Every fsync
// of this run waits until a signal ends it, with the new file half made.
// SIGKILL cannot be caught: the file it leaves goes at the next write.
TEST_F(TraceFiles, StoppedWhileWritingLeavesNoHiddenFile)
{
    const std::string old = earlierPicture("b.png");
    for (const int signal : {SIGTERM, SIGINT, SIGUSR1, SIGALRM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        ChildOptions options;
        const char *sanitizer = std::getenv("ASAN_OPTIONS");
        options.environment = {{"LD_PRELOAD", QUORASTEL_STALLED_FSYNC},
                               // The preloaded library comes before AddressSanitizer's, if any.
                               {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") +
                                                    ":verify_asan_link_order=0"}};
        bool sawHiddenFile = false;
        options.whileRunning = [&](pid_t tracer) {
            sawHiddenFile = files().size() > 1;
            return sawHiddenFile && ::kill(tracer, signal) == 0;
        };
        options.timeout = std::chrono::seconds(30); // a hang, not a measure of speed
        const TraceOutcome outcome = run({"--png", path("b.png")}, options);
        EXPECT_TRUE(sawHiddenFile);
        EXPECT_EQ(outcome.signal, signal) << "ended as the signal ends it";
        EXPECT_EQ(ReadWholeFile(path("b.png")), old);
        if (signal == SIGKILL) {
            EXPECT_EQ(files().size(), 2u) << "the hidden file is left";
            EXPECT_EQ(run({"--png", path("b.png")}).status, 0);
        }
        EXPECT_EQ(files(), std::set<std::string>{"b.png"}) << "no hidden file left";
    }
}

TEST_F(TraceFiles, ReadsPngPicturesLikeBmpOnes)
{
    // The same picture as BMP and as PNG, told apart by their bytes alone.
    const FieldPicture grey = fixtures::UniformPicture(400, 300, Rgb(184, 184, 184));
    const std::string bmp = writePicture("magnet.bmp", grey);
    fixtures::HandMadePng png;
    png.width = 400;
    png.height = 300;
    png.rows.assign(300, fixtures::Bytes(400 * 3, 184));
    const auto bytes = png.file();
    WriteWholeFile(path("magnet.bmp.png"), std::string(bytes.begin(), bytes.end()));
    WriteWholeFile(path("magnet-png.bmp"), std::string(bytes.begin(), bytes.end()));

    const TraceOutcome fromBmp = run({"--picture", bmp, "--field", "3"});
    ASSERT_EQ(fromBmp.status, 0) << fromBmp.err;
    for (const char *name : {"magnet.bmp.png", "magnet-png.bmp"}) {
        const TraceOutcome fromPng = run({"--picture", path(name), "--field", "3"});
        EXPECT_EQ(fromPng.status, 0) << fromPng.err;
        EXPECT_EQ(fromPng.out, fromBmp.out);
    }

    // A damaged PNG, and one whose image data goes on for 256 MB of zeros
    // after its rows: one line from the tracer, none from a library.
    fixtures::Bytes data = png.imageData();
    data[2] = 0x07; // a deflate block of the reserved type 3
    const fixtures::Bytes damaged = png.fileWithImageData(data);
    WriteWholeFile(path("damaged.png"), std::string(damaged.begin(), damaged.end()));
    const fixtures::Bytes bomb = fixtures::PngWithZerosAfterItsRows(png, std::uint64_t{256} << 20);
    WriteWholeFile(path("bomb.png"), std::string(bomb.begin(), bomb.end()));
    const struct
    {
        const char *picture;
        std::string reason;
    } refused[] = {
        {"damaged.png", "the PNG's compressed pixel data is damaged"},
        {"bomb.png", "the PNG's compressed pixel data goes on past the 360300 bytes of its rows; "
                     "such data is not read"},
    };
    for (const auto &c : refused)
        ExpectOneLineFailure(run({"--picture", path(c.picture)}), 2,
                             path(c.picture) + ": not a usable picture: " + c.reason);
}

TEST_F(TraceFiles, PngNeedsNoDisplayWhateverThePlatformSetting)
{
    for (const char *platform : {"xcb", "wayland", "eglfs", "no-such-platform", "wayland;xcb"}) {
        SCOPED_TRACE(platform);
        ChildOptions options;
        options.environment = {{"QT_QPA_PLATFORM", platform},
                               {"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt}};
        const TraceOutcome outcome = run({"--png", path("beam.png")}, options);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.err, "");
        EXPECT_TRUE(StartsAsPng(ReadWholeFile(path("beam.png"))));
    }
}
