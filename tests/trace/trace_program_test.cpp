// quorastel-trace as a teacher's script meets it: its output, its exit
// status, and what it says to bad input.

#include "bmp_codec.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace quorastel;
namespace fs = std::filesystem;

namespace {

struct Outcome
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Quoted(const std::string &argument)
{
    std::string result = "'";
    for (const char c : argument)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The width and height in a PNG's header, or nothing if `bytes` is no PNG.
std::optional<std::pair<int, int>> PngSize(const std::string &bytes)
{
    const std::string signature = "\x89PNG\r\n\x1a\nIHDR";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature, 0, 8) != 0 ||
        bytes.compare(12, 4, signature, 8, 4) != 0)
        return std::nullopt;
    const auto bigEndian = [&bytes](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return std::pair(bigEndian(16), bigEndian(20));
}

std::set<std::string> FilesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class TraceProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("trace-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    Outcome run(const std::vector<std::string> &arguments) const
    {
        std::string command = Quoted(QUORASTEL_TRACE_PROGRAM);
        for (const auto &argument : arguments)
            command += " " + Quoted(argument);
        command += " >" + Quoted(m_dir / "out") + " 2>" + Quoted(m_dir / "err") + " </dev/null";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = ReadFile(m_dir / "out");
        outcome.err = ReadFile(m_dir / "err");
        return outcome;
    }

    fs::path writePicture(const std::string &name, const FieldPicture &picture) const
    {
        const auto bytes = EncodeBmp(picture);
        std::ofstream(m_dir / name, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        return m_dir / name;
    }

    fs::path m_dir;
};

} // namespace

TEST_F(TraceProgram, PrintsWhereEachParticleStops)
{
    const Outcome startUp = run({});
    EXPECT_EQ(startUp.status, 0);
    EXPECT_EQ(startUp.err, "");
    std::string expected;
    for (int i = 1; i <= 5; ++i)
        expected += "particle=" + std::to_string(i) + " steps=2337 end=286,493 stop=target\n";
    EXPECT_EQ(startUp.out, expected);

    const Outcome fan = run({"--field", "0", "--dispersion", "0.24", "--divergence=0.2"});
    EXPECT_EQ(fan.status, 0);
    EXPECT_NE(fan.out.find("particle=1 steps=1232 end=721,527 stop=edge\n"), std::string::npos)
        << fan.out;
    EXPECT_NE(fan.out.find("particle=5 steps=892 end=721,357 stop=edge\n"), std::string::npos);

    // The target is placed in picture coordinates.
    EXPECT_NE(
        run({"--target-top", "300"}).out.find("particle=3 steps=2020 end=286,301 stop=target"),
        std::string::npos);
}

TEST_F(TraceProgram, PointsAreOneCsvRowPerPoint)
{
    const Outcome outcome = run({"--points"});
    ASSERT_EQ(outcome.status, 0);
    std::istringstream lines(outcome.out);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line))
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 1 + 5 * 2338u);
    EXPECT_EQ(rows[0], "particle,step,x,y");
    EXPECT_EQ(rows[1], "1,0,94,428");
    EXPECT_EQ(rows[2], "1,1,101,428");
    EXPECT_EQ(rows[2338], "1,2337,286,493");
    EXPECT_EQ(rows[2339], "2,0,94,428");
    EXPECT_EQ(rows.back(), "5,2337,286,493");
}

TEST_F(TraceProgram, RunsOverATeachersOwnPicture)
{
    // An empty picture: nothing bends the beam, it leaves on the right.
    const auto empty = writePicture("empty.bmp", fixtures::UniformPicture(400, 500, kWhite));
    const Outcome straight = run({"--picture", empty.string()});
    EXPECT_EQ(straight.status, 0) << straight.err;
    EXPECT_NE(straight.out.find("particle=3 steps=501 end=401,428 stop=edge"), std::string::npos)
        << straight.out;
}

TEST_F(TraceProgram, PngOfThePictureAreaReplacesTheFileBesideTheReport)
{
    const fs::path png = m_dir / "beam.png";
    std::ofstream(png) << "last week's worksheet";
    const Outcome outcome = run({"--png", png.string(), "--dispersion", "0.24"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, run({"--dispersion", "0.24"}).out);
    EXPECT_EQ(PngSize(ReadFile(png)), std::pair(720, 570));
    // No temporary file is left beside it.
    EXPECT_EQ(FilesIn(m_dir), (std::set<std::string>{"beam.png", "err", "out"}));

    // A picture of a teacher's own is drawn at its own size.
    const auto own = writePicture("own.bmp", fixtures::UniformPicture(400, 500, kWhite));
    ASSERT_EQ(run({"--picture", own.string(), "--png", (m_dir / "own.png").string()}).status, 0);
    EXPECT_EQ(PngSize(ReadFile(m_dir / "own.png")), std::pair(400, 500));
}

TEST_F(TraceProgram, HelpGoesToStandardOutput)
{
    const Outcome outcome = run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out.rfind("usage: quorastel-trace", 0), 0u) << outcome.out;
    EXPECT_EQ(outcome.err, "");
}

TEST_F(TraceProgram, BadInputIsOneLineOnStandardErrorAndStatusTwo)
{
    std::ofstream(m_dir / "not-a-picture.bmp") << "hello";
    const struct
    {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--field"}, "needs a value"},
        {{"--field", "4"}, "must lie between"},
        {{"--dispersion", "zero"}, "needs a decimal number"},
        {{"--picture", (m_dir / "missing.bmp").string()}, "cannot read"},
        {{"--picture", m_dir.string()}, "Is a directory"},
        {{"--picture", (m_dir / "not-a-picture.bmp").string()}, "too short"},
        {{"--points", "--target-top", "1000"}, "must lie between"},
        {{"--png", (m_dir / "missing" / "beam.png").string()}, "cannot write"},
        {{"--png", m_dir.string()}, "directory"},
        {{"--png", (m_dir / "beam.png").string(), "--field", "9"}, "must lie between"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = run(c.arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err.rfind("quorastel-trace: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
    // Not even part of a picture was written.
    EXPECT_EQ(FilesIn(m_dir), (std::set<std::string>{"err", "not-a-picture.bmp", "out"}));
}

TEST_F(TraceProgram, PngInAFolderWithoutWritePermissionIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    const fs::path locked = m_dir / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome outcome = run({"--png", (locked / "beam.png").string()});
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.rfind("quorastel-trace: cannot write ", 0), 0u) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_TRUE(fs::is_empty(locked));
}
