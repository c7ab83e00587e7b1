// The safe writer: a file is replaced whole or not at all, a device or a
// pipe is written through and never replaced, and every failure says what
// failed in one line.

#include "files/file_error.h"
#include "files/file_writer.h"
#include "files/wait_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_by.h"
#include "tests/support/waiting_pipes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <future>
#include <pwd.h>
#include <thread>

using namespace quorastel;
using fixtures::ReadWholeFile;
using fixtures::TempFolder;
using fixtures::ThrownBy;
using fixtures::WriteWholeFile;

namespace {

// A view of the string's bytes, not a copy: the string must outlive it. The length comes from the
// string, so zero bytes inside it count too.
std::span<const std::uint8_t> Bytes(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

// Describes the name itself: lstat does not follow a link, so a test can tell a link from its
// target. The status starts zeroed, so a name that can't be examined matches no file type.
struct stat StatusOf(const std::string &path)
{
    struct stat status
    {};
    ::lstat(path.c_str(), &status);
    return status;
}

const std::string kContent = "new picture\n";

} // namespace

TEST(FileWriter, CreatesAFileWithTheUsualPermissions)
{
    const TempFolder folder;
    // The umask belongs to the whole process, so it is put back right after the write. With 022,
    // the usual request of 0666 becomes 0644.
    const mode_t umask = ::umask(022);
    WriteFileSafely(folder / "beam.png", Bytes(kContent));
    ::umask(umask);
    EXPECT_EQ(ReadWholeFile(folder / "beam.png"), kContent);
    // The mask 07777 drops the file type bits and keeps the permissions with the set-id and sticky
    // bits.
    EXPECT_EQ(StatusOf(folder / "beam.png").st_mode & 07777, 0644u);
    EXPECT_EQ(folder.names(), std::set<std::string>{"beam.png"}) << "nothing left beside it";
}

TEST(FileWriter, ReplacesAFileKeepingItsModeAndOwner)
{
    const TempFolder folder;
    const std::string path = folder / "beam.png";
    // The old text is longer on purpose: writing over it without shortening the file would leave
    // its tail behind the new content.
    WriteWholeFile(path, "last week's worksheet, longer than the new one");
    // 0640 differs from the 0644 that a new file gets under the common umask of 022, so a mode
    // that was not carried over shows.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const passwd *nobody = ::getpwnam("nobody");
    // Giving a file to another user needs root; for other users the owner checks are left out and
    // the rest still runs.
    const bool mayChown = ::geteuid() == 0 && nobody;
    if (mayChown) {
        ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    // The inode number identifies the file behind the name: writing into the old file would keep
    // it, renaming a new file over it changes it.
    const ino_t before = StatusOf(path).st_ino;

    WriteFileSafely(path, Bytes(kContent));

    EXPECT_EQ(ReadWholeFile(path), kContent);
    const struct stat after = StatusOf(path);
    EXPECT_NE(after.st_ino, before) << "a new file took the old one's place in one step";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (mayChown) {
        EXPECT_EQ(after.st_uid, nobody->pw_uid) << "the owner keeps access to the file";
        EXPECT_EQ(after.st_gid, nobody->pw_gid);
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"beam.png"});
}

TEST(FileWriter, ReplacesTheFileBehindALinkAndKeepsTheLink)
{
    const TempFolder folder;
    WriteWholeFile(folder / "real.png", "old");
    // The target is relative, so it is looked up from the link's own folder and not from the
    // working directory.
    ASSERT_EQ(::symlink("real.png", (folder / "link.png").c_str()), 0);
    WriteFileSafely(folder / "link.png", Bytes(kContent));
    EXPECT_TRUE(S_ISLNK(StatusOf(folder / "link.png").st_mode));
    EXPECT_EQ(ReadWholeFile(folder / "real.png"), kContent);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"link.png", "real.png"}));
}

TEST(FileWriter, WritesThroughADeviceWithoutReplacingIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making device nodes needs root";
    const TempFolder folder;
    const std::string null = folder / "null";
    const std::string full = folder / "full";
    // On Linux, device 1, 3 is the null device, which accepts everything, and 1, 7 is the full
    // device, on which each write fails with ENOSPC. Own nodes in the temporary folder keep the
    // system's devices out of reach of a writer that replaces them.
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);

    WriteFileSafely(null, Bytes(kContent));
    EXPECT_TRUE(S_ISCHR(StatusOf(null).st_mode));

    const auto error = ThrownBy<FileError>([&] { WriteFileSafely(full, Bytes(kContent)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorNumber(), ENOSPC);
    EXPECT_EQ(std::string(error->what()), "cannot write " + full + ": No space left on device");
    EXPECT_TRUE(S_ISCHR(StatusOf(full).st_mode)) << "still the device, not a regular file";
    EXPECT_EQ(folder.names(), (std::set<std::string>{"full", "null"}));
}

TEST(FileWriter, WritesThroughANamedPipeToItsReader)
{
    const TempFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing normally waits for a reader, so the reader needs its own thread.
    // Without launch::async the read could be put off until get(), which comes after the write.
    auto received = std::async(std::launch::async, [&] { return ReadWholeFile(pipe); });
    WriteFileSafely(pipe, Bytes(kContent));
    // The reader finishes when it sees the end of the data, which comes once the writer has closed
    // the pipe.
    EXPECT_EQ(received.get(), kContent);
    EXPECT_TRUE(S_ISFIFO(StatusOf(pipe).st_mode));
}

TEST(FileWriter, APipeWhoseReaderLeftIsAnErrorNotTheEndOfTheProcess)
{
    const TempFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader opens the pipe and leaves at once.
    std::thread reader([&] { ::close(::open(pipe.c_str(), O_RDONLY)); });
    // A short text could fit into the pipe's buffer and be written before the reader leaves. 1 MiB
    // can't, so some write has to meet the closed end.
    const std::string large(1 << 20, 'x'); // more than a pipe holds
    const auto error = ThrownBy<FileError>([&] { WriteFileSafely(pipe, Bytes(large)); });
    // Joined before the first assertion: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the process.
    reader.join();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorNumber(), EPIPE);
    // A SIGPIPE raised while it is blocked stays pending and would strike when it is unblocked, so
    // the writer must not leave one behind.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "no SIGPIPE left waiting";
}

// With a limit, a pipe without a reader, or one whose reader takes nothing,
// keeps the writer waiting only until the limit ends or is cancelled.
TEST(FileWriter, GivesUpOnAPipeWhenItsLimitEnds)
{
    const TempFolder folder;
    const std::string unread = folder / "unread";
    ASSERT_TRUE(fixtures::MakeUnreadPipe(unread));
    const std::string full = folder / "full";
    const fixtures::SilentPipe heldOpen(full); // a reader that reads nothing
    ASSERT_TRUE(heldOpen.isReady());
    const std::string large(1 << 20, 'x'); // more than a pipe holds

    for (const auto &[pipe, content] : {std::pair{unread, kContent}, std::pair{full, large}}) {
        SCOPED_TRACE(pipe);
        const WaitLimit limit(std::chrono::milliseconds(50));
        const auto timedOut = ThrownBy<FileError>([&, &pipe = pipe, &content = content] {
            WriteFileSafely(pipe, Bytes(content), &limit);
        });
        ASSERT_TRUE(timedOut);
        EXPECT_EQ(timedOut->errorNumber(), ETIMEDOUT);
        EXPECT_EQ(std::string(timedOut->what()),
                  "cannot write " + pipe + ": the file did not answer in time");

        WaitLimit cancelled(std::chrono::hours(1));
        cancelled.cancel();
        const auto stopped = ThrownBy<FileError>([&, &pipe = pipe, &content = content] {
            WriteFileSafely(pipe, Bytes(content), &cancelled);
        });
        ASSERT_TRUE(stopped);
        EXPECT_EQ(stopped->errorNumber(), ECANCELED);
        EXPECT_TRUE(S_ISFIFO(StatusOf(pipe).st_mode));
    }
}

// The names of the process's own open descriptors, however they are spelt,
// are written into the descriptor itself, and nothing else is.
TEST(FileWriter, KnowsTheNamesOfTheProcesssDescriptors)
{
    const TempFolder folder;
    WriteWholeFile(folder / "file.png", "old");
    // A link under an ordinary name that leads to standard output, so looking at the spelling
    // alone is not enough to recognise it.
    ASSERT_EQ(::symlink("/dev/stdout", (folder / "out.png").c_str()), 0);
    // The process's own number makes a path under /proc that means the same as /proc/self, unlike
    // that of process 1.
    const std::string pid = std::to_string(::getpid());
    const struct
    {
        std::string path;
        // Empty when the path is to be treated as an ordinary name, even if it exists, like
        // /dev/null, or lies in the descriptor folder's neighbourhood.
        std::optional<int> descriptor;
    } cases[] = {
        {"/dev/stdout", 1},
        {"/dev/stderr", 2},
        {"/dev/fd/0", 0},
        {"/proc/self/fd/1", 1},
        {"/proc/thread-self/fd/1", 1},
        {"/proc/" + pid + "/fd/2", 2},
        {"//dev/./stdout", 1},
        {"/dev/fd/../stdout", std::nullopt}, // /proc/self/stdout: links first, then ".."
        {folder / "out.png", 1},
        {"/dev/null", std::nullopt},
        {"/proc/self/fd", std::nullopt},
        {"/proc/1/fd/1", std::nullopt}, // another process's
        {folder / "file.png", std::nullopt},
        {folder / "missing.png", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DescriptorNamed(c.path), c.descriptor) << c.path;
}

// A window writes into its standard output or error only where they lead
// to a file or a pipe, and never into its other descriptors, such as its
// display's socket; the tracer writes into any of them.
TEST(FileWriter, WritesIntoTheProcesssOwnDescriptorsOnlyWhereAllowed)
{
    const TempFolder folder;
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC | O_NONBLOCK), 0);
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets), 0);
    const int file = ::open((folder / "out.png").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const std::string ownPipe = "/proc/self/fd/" + std::to_string(pipe[1]);
    constexpr auto kWindow = OwnDescriptors::OutputsToFilesOrPipes;

    const struct
    {
        const char *what;
        int standardOutput; // put on descriptor 1 for the case
        std::string path;
        OwnDescriptors own;
        std::string refusal; // empty: written
    } cases[] = {
        {"standard output to a pipe", pipe[1], "/dev/stdout", kWindow, ""},
        {"standard output to a file", file, "/dev/fd/1", kWindow, ""},
        {"standard output to a socket", sockets[0], "/dev/stdout", kWindow,
         "it names the program's own standard output (a socket), not a file of the user's"},
        {"standard output to a device", null, "/dev/stdout", kWindow,
         "it names the program's own standard output (a terminal or device), not a file of the "
         "user's"},
        {"a pipe of its own", null, ownPipe, kWindow,
         "it names the program's own descriptor " + std::to_string(pipe[1]) +
             " (a pipe), not a file of the user's"},
        {"a pipe of the tracer's", null, ownPipe, OwnDescriptors::Any, ""},
        {"standard output to a socket, the tracer's", sockets[0], "/dev/stdout",
         OwnDescriptors::Any, ""},
    };
    for (const auto &c : cases) {
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        ASSERT_EQ(::dup2(c.standardOutput, STDOUT_FILENO), STDOUT_FILENO);
        std::string refusal;
        int errorNumber = 0;
        try {
            WriteFileSafely(c.path, Bytes(kContent), nullptr, c.own);
        } catch (const FileError &error) {
            refusal = error.reason();
            errorNumber = error.errorNumber();
        }
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        EXPECT_EQ(refusal, c.refusal) << c.what;
        EXPECT_EQ(errorNumber, c.refusal.empty() ? 0 : EBADF) << c.what;
    }
    EXPECT_EQ(ReadWholeFile(folder / "out.png"), kContent);
    char taken[64];
    EXPECT_EQ(::read(pipe[0], taken, sizeof taken), ssize_t(2 * kContent.size()));
    EXPECT_EQ(::read(sockets[1], taken, sizeof taken), ssize_t(kContent.size()));
    for (const int descriptor : {pipe[0], pipe[1], sockets[0], sockets[1], file, null})
        ::close(descriptor);
}

// A hidden new file that a killed write left is removed by the next write
// to the same target; one that a write in progress holds, and one of
// another target, stay.
TEST(FileWriter, RemovesTheHiddenFilesThatEndedWritesLeft)
{
    const TempFolder folder;
    WriteWholeFile(folder / ".b.png.Left01", "half a picture");
    WriteWholeFile(folder / ".b.png.Held02", "a picture being written");
    WriteWholeFile(folder / ".c.png.Other3", "another target's");
    WriteWholeFile(folder / ".b.png.notours", "no hidden file's name");
    const int held = ::open((folder / ".b.png.Held02").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    WriteFileSafely(folder / "b.png", Bytes(kContent));
    EXPECT_EQ(folder.names(),
              (std::set<std::string>{".b.png.Held02", ".b.png.notours", ".c.png.Other3", "b.png"}));
    ::close(held);
}

TEST(FileWriter, RefusesWhatItCannotWriteLeavingEverythingAsItWas)
{
    const TempFolder folder;
    WriteWholeFile(folder / "old.png", "old");
    ASSERT_EQ(::mkdir((folder / "folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("missing.png", (folder / "dangling.png").c_str()), 0);
    // Taken after the setup, so that a file created or removed by a refused write shows in the
    // comparison at the end.
    const std::set<std::string> before = folder.names();

    const struct
    {
        std::string path;
        // Zero marks a refusal that has no system error behind it, as for the dangling link, whose
        // reason is the writer's own wording.
        int errorNumber;
        // Compared whole, not as a part. The name with a zero byte needs its length of 12 (7 + 1 +
        // 4), or the string would end at "old.png"; passed on as a C string it would name that
        // existing file. The name of 300 letters exceeds the usual limit of 255 bytes.
        const char *reason;
    } cases[] = {
        {"", ENOENT, "No such file or directory"},
        {folder / "missing/beam.png", ENOENT, "No such file or directory"},
        {folder / "old.png/beam.png", ENOTDIR, "Not a directory"},
        {folder / "folder", EISDIR, "Is a directory"},
        {folder / "new/", EISDIR, "Is a directory"},
        // A last part "." names the folder before it, never a file of that name.
        {folder / "new/.", ENOENT, "No such file or directory"},
        {folder / "folder/.", EISDIR, "Is a directory"},
        {folder / "dangling.png", 0, "it is a symbolic link to a missing file"},
        {folder / std::string("old.png\0.txt", 12), EINVAL, "Invalid argument"},
        {folder / std::string(300, 'n'), ENAMETOOLONG, "File name too long"},
    };
    for (const auto &c : cases) {
        const auto error = ThrownBy<FileError>([&] { WriteFileSafely(c.path, Bytes(kContent)); });
        ASSERT_TRUE(error) << c.reason;
        EXPECT_EQ(error->action(), FileError::Action::Write);
        // The path comes back exactly as given, including an empty name, a trailing slash or a
        // zero byte.
        EXPECT_EQ(error->path(), c.path);
        EXPECT_EQ(error->errorNumber(), c.errorNumber) << c.reason;
        EXPECT_EQ(error->reason(), c.reason);
        EXPECT_EQ(std::string(error->what()).find('\n'), std::string::npos) << error->what();
    }
    EXPECT_EQ(folder.names(), before);
    // The list of names can't show changed content, so the old file is read as well.
    EXPECT_EQ(ReadWholeFile(folder / "old.png"), "old");
}

TEST(FileWriter, MessagesShowAnyNameAsPrintableText)
{
    // The line break would split the one-line message and the byte 0xE9 is not valid UTF-8 here;
    // both must appear as escapes.
    const FileError error(FileError::Action::Write, "/missing/a\nb\xe9.png", ENOENT);
    EXPECT_EQ(std::string(error.what()),
              "cannot write /missing/a\\nb\\xe9.png: No such file or directory");
    EXPECT_EQ(error.path(), "/missing/a\nb\xe9.png") << "the name itself stays as given";
}

TEST(FileWriter, TakesTheNameAsBytes)
{
    const TempFolder folder;
    // 0xE9 would begin a sequence of three bytes in UTF-8, which the dot after it can't continue.
    // A writer that converted names would fail or create a different one.
    const std::string latin1 = "beam\xe9.png"; // not valid UTF-8
    WriteFileSafely(folder / latin1, Bytes(kContent));
    EXPECT_EQ(folder.names(), std::set<std::string>{latin1});
    EXPECT_EQ(ReadWholeFile(folder / latin1), kContent);
}

TEST(FileWriter, WriteAllReportsTheFailingWrite)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    // Here the error number is the return value and nothing is thrown; 0 means that everything was
    // written.
    EXPECT_EQ(WriteAll(full, Bytes(kContent)), ENOSPC);
    ::close(full);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    EXPECT_EQ(WriteAll(null, Bytes(kContent)), 0);
    ::close(null);
}

TEST(SameFile, IsTheSameDeviceAndInodeUnderAnyName)
{
    const TempFolder folder;
    WriteWholeFile(folder / "a.bmp", "a");
    WriteWholeFile(folder / "b.bmp", "b");
    // A hard link is a second name for the same inode, while the symbolic link has an inode of its
    // own and matches only when it is followed.
    ASSERT_EQ(::link((folder / "a.bmp").c_str(), (folder / "hard.bmp").c_str()), 0);
    ASSERT_EQ(::symlink("a.bmp", (folder / "soft.bmp").c_str()), 0);
    EXPECT_TRUE(SameFile(folder / "a.bmp", folder / "a.bmp"));
    // Joined as a path with "." in the middle, so the two spellings differ although they lead to
    // one file.
    EXPECT_TRUE(SameFile(folder / "a.bmp", (folder.path() / "." / "a.bmp").string()));
    EXPECT_TRUE(SameFile(folder / "a.bmp", folder / "hard.bmp"));
    EXPECT_TRUE(SameFile(folder / "soft.bmp", folder / "a.bmp"));
    EXPECT_FALSE(SameFile(folder / "a.bmp", folder / "b.bmp"));
    // A missing file is the same as no other, and asking about it gives false, not an exception.
    EXPECT_FALSE(SameFile(folder / "a.bmp", folder / "missing.bmp"));
}
