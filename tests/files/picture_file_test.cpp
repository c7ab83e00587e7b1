// Reading a picture file is bounded by its header: the format is told by
// the signature, a file that is not a picture is refused after its first
// bytes, and no picture file is read further than its size allows.

#include "files/bmp_codec.h"
#include "files/crc32.h"
#include "files/file_error.h"
#include "files/picture_error.h"
#include "files/picture_file.h"
#include "files/picture_limits.h"
#include "files/png_structure.h"
#include "files/wait_limit.h"
#include "tests/support/png_fixtures.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pixels.h"
#include "tests/support/thrown_by.h"
#include "tests/support/waiting_pipes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <future>
#include <thread>

using namespace quorastel;
using fixtures::Bytes;
using fixtures::HandMadePng;
using fixtures::PngChunk;
using fixtures::TempFolder;

namespace {

// Runs the picture reader over files built in memory, in a temporary folder or behind a pipe, and
// compares what it returns or refuses with what is expected. The tests climb from the checksum
// through the header check and the PNG chunk check to LoadPicture, which is given the PNG decoder
// as an argument. Faults in a picture come as PictureError, which Refusal turns into a value to
// compare, while a file that cannot be read or does not answer comes as FileError.
void WriteBytes(const std::string &path, const Bytes &bytes)
{
    fixtures::WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

// A decoder that must not be called.
PixelImage NoPngExpected(std::span<const std::uint8_t>)
{
    ADD_FAILURE() << "the PNG decoder was called";
    // ADD_FAILURE records the failure and goes on, so a picture has to be returned; FAIL returns
    // without a value and would not compile here.
    return fixtures::UniformPixels(1, 1, fixtures::kWhitePixel);
}

// A red 2 x 1 RGB picture.
HandMadePng RedPng()
{
    HandMadePng png;
    png.width = 2;
    // Two pixels of three bytes each; the filter byte that starts a row in the file is left out
    // here.
    png.rows = {{255, 0, 0, 255, 0, 0}};
    return png;
}

// The PictureError that `action` throws (a failed test if none).
template<typename Action>
PictureError Refusal(Action action)
{
    // Where nothing is thrown, the fallback says Damaged, which some cases expect; its reason
    // holds none of the expected fragments, so comparing the reason still fails the test.
    return fixtures::ThrownBy<PictureError>(action).value_or(
        PictureError(PictureProblem::Damaged, "nothing thrown"));
}

} // namespace

TEST(Crc32, MatchesTheStandardCheckValue)
{
    const std::string digits = "123456789";
    EXPECT_EQ(Crc32({reinterpret_cast<const std::uint8_t *>(digits.data()), digits.size()}),
              0xcbf43926u);
}

TEST(PictureHeader, TellsTheFormatBySignatureAndBoundsTheFile)
{
    const Bytes bmp = fixtures::UniformBmp(5, 3, fixtures::kWhitePixel);
    const PictureHeader bmpHeader = InspectPictureHeader(std::span(bmp).first(kPictureHeaderSize));
    EXPECT_EQ(bmpHeader.format, PictureFormat::Bmp);
    EXPECT_EQ(bmpHeader.width, 5);
    EXPECT_EQ(bmpHeader.height, 3);
    // A BMP's size follows from its width and height, so the bound is exact: the file itself plus
    // the extra bytes allowed after it.
    EXPECT_EQ(bmpHeader.largestFileSize, bmp.size() + kLargestExtraBytes);

    const Bytes png = RedPng().file();
    const PictureHeader pngHeader = InspectPictureHeader(png);
    EXPECT_EQ(pngHeader.format, PictureFormat::Png);
    EXPECT_EQ(pngHeader.width, 2);
    EXPECT_EQ(pngHeader.height, 1);
    // A PNG's size depends on how well it is compressed, so the bound is checked as a range: it
    // must admit this file, yet by no more than the same extra bytes.
    EXPECT_GE(pngHeader.largestFileSize, png.size());
    EXPECT_LE(pngHeader.largestFileSize, png.size() + kLargestExtraBytes);

    // The largest PNG this reader takes still has a bound well below 4 GiB.
    PngHeader largest{kLargestPictureSide, kLargestPictureSide, 8, 6, true};
    // Colour type 6 has 4 bytes a pixel, so a row takes 16384 * 4 + 1 = 65537 bytes with its
    // filter byte and 16384 rows take 1,073,758,208, a little over 1024 MiB; the 1400 MiB leave
    // room for what surrounds them.
    EXPECT_LT(LargestPngFile(largest), std::uint64_t{1400} << 20);
}

TEST(PictureHeader, RefusesWhatIsNoPictureFromItsFirstBytes)
{
    // Without a known signature the start is NotAPicture, however long it is: the 54 zeros would
    // fill a BMP header. Once the signature is there, as in the bare "BM", a lack of bytes is
    // Damaged.
    const struct
    {
        std::string start;
        PictureProblem problem;
        const char *reason;
    } cases[] = {
        {"", PictureProblem::NotAPicture, "the file is empty"},
        {"hello, world", PictureProblem::NotAPicture, "neither a BMP nor a PNG"},
        {std::string(54, '\0'), PictureProblem::NotAPicture, "neither a BMP nor a PNG"},
        {"GIF89a", PictureProblem::NotAPicture, "neither a BMP nor a PNG"},
        {"BM", PictureProblem::Damaged, "too short for a BMP header"},
        {"\x89PNG\r\n\x1a\n", PictureProblem::Damaged, "too short for a PNG header"},
    };
    for (const auto &c : cases) {
        const PictureError error = Refusal([&] {
            InspectPictureHeader(
                {reinterpret_cast<const std::uint8_t *>(c.start.data()), c.start.size()});
        });
        EXPECT_EQ(error.problem(), c.problem) << c.reason;
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    }
}

TEST(PngStructure, RefusesEveryFaultWithItsReason)
{
    const auto withHeader = [](auto change) {
        HandMadePng png = RedPng();
        Bytes file = png.file();
        change(file);
        return file;
    };
    const auto withChunks = [](std::vector<Bytes> before, bool twoImageDataChunks = false) {
        HandMadePng png = RedPng();
        png.chunksBeforeData = std::move(before);
        Bytes file = png.file();
        if (twoImageDataChunks) {
            // IDAT, tEXt, IDAT: the image data split by another chunk.
            const Bytes text = PngChunk("tEXt", {'a', 0, 'b'});
            const Bytes empty = PngChunk("IDAT", {});
            file.insert(file.end() - 12, text.begin(), text.end());
            file.insert(file.end() - 12, empty.begin(), empty.end());
        }
        return file;
    };
    const auto withDepth = [](int colourType, int bitDepth) {
        HandMadePng png = RedPng();
        png.colourType = colourType;
        png.bitDepth = bitDepth;
        return png.file();
    };
    const auto withSize = [](int width, int height) {
        HandMadePng png = RedPng();
        png.width = width;
        png.height = height;
        return png.file();
    };

    const struct
    {
        const char *what;
        Bytes file;
        PictureProblem problem;
        const char *reason;
    } cases[] = {
        {"16-bit RGB", withDepth(2, 16), PictureProblem::Unsupported, "16 bits per channel"},
        {"16-bit grey", withDepth(0, 16), PictureProblem::Unsupported, "16 bits per channel"},
        {"RGB of 4 bits", withDepth(2, 4), PictureProblem::Damaged, "no valid kind of picture"},
        {"colour type 5", withDepth(5, 8), PictureProblem::Damaged, "no valid kind of picture"},
        {"no width", withSize(0, 1), PictureProblem::Damaged, "no pixels"},
        {"too wide", withSize(kLargestPictureSide + 1, 1), PictureProblem::TooLarge,
         "at most 16384 a side"},
        {"header CRC", withHeader([](Bytes &b) { b[16] ^= 1; }), PictureProblem::Damaged,
         "IHDR) fails its CRC check"},
        {"data CRC", withHeader([](Bytes &b) { b[b.size() - 20] ^= 1; }), PictureProblem::Damaged,
         "IDAT chunk at byte 33 fails its CRC check"},
        {"cut in the data", withHeader([](Bytes &b) { b.resize(b.size() - 20); }),
         PictureProblem::Damaged, "ends inside its IDAT chunk"},
        {"no end chunk", withHeader([](Bytes &b) { b.resize(b.size() - 12); }),
         PictureProblem::Damaged, "before its end chunk (IEND)"},
        {"chunk of 3 GB", withHeader([](Bytes &b) { b[33] = 0xc0; }), PictureProblem::Damaged,
         "claims 3221225" /* ... bytes */},
        {"split image data", withChunks({}, true), PictureProblem::Damaged,
         "split by other chunks"},
        {"unknown critical chunk", withChunks({PngChunk("ZZZZ", {1})}), PictureProblem::Unsupported,
         "critical chunk of unknown type ZZZZ"},
        {"second header", withChunks({PngChunk("IHDR", RedPng().header())}),
         PictureProblem::Damaged, "second header chunk"},
        {"palette of 2 bytes", withChunks({PngChunk("PLTE", {1, 2})}), PictureProblem::Damaged,
         "not 1 to 256 colours"},
        {"two palettes", withChunks({PngChunk("PLTE", {1, 2, 3}), PngChunk("PLTE", {4, 5, 6})}),
         PictureProblem::Damaged, "second palette (PLTE)"},
    };
    for (const auto &c : cases) {
        const PictureError error = Refusal([&] { CheckPngChunks(c.file); });
        EXPECT_EQ(error.problem(), c.problem) << c.what;
        EXPECT_NE(error.reason().find(c.reason), std::string::npos)
            << c.what << ": " << error.reason();
    }

    HandMadePng palette;
    palette.colourType = 3;
    palette.rows = {{0}};
    EXPECT_NE(Refusal([&] { CheckPngChunks(palette.file()); }).reason().find("palette"),
              std::string::npos);
    palette.chunksBeforeData = {PngChunk("PLTE", {9, 8, 7})};
    EXPECT_NO_THROW(CheckPngChunks(palette.file()));
    // Ancillary chunks, known or not, are no fault; nor is anything after IEND.
    HandMadePng withExtras = RedPng();
    withExtras.chunksBeforeData = {PngChunk("gAMA", {0, 0, 0xb1, 0x8f}), PngChunk("zzZz", {})};
    Bytes trailing = withExtras.file();
    trailing.push_back(0);
    EXPECT_NO_THROW(CheckPngChunks(trailing));
}

TEST(LoadPicture, DecodesBmpItselfAndHandsPngToItsDecoder)
{
    const TempFolder folder;
    const PixelImage grey = fixtures::UniformPixels(7, 4, 0xB8B8B8);
    WriteBytes(folder / "magnet.bmp", EncodeBmp(grey));
    EXPECT_EQ(LoadPicture(folder / "magnet.bmp", std::nullopt, NoPngExpected), grey);

    // The signature decides, not the name.
    const Bytes png = RedPng().file();
    WriteBytes(folder / "magnet.bmp.really-a-png", png);
    Bytes seen;
    const PixelImage red =
        LoadPicture(folder / "magnet.bmp.really-a-png", PictureSize{2, 1}, [&](auto bytes) {
            seen.assign(bytes.begin(), bytes.end());
            return PixelImage{2, 1, {0x0000FF, 0x0000FF}};
        });
    EXPECT_EQ(seen, png) << "the decoder gets the whole file";
    EXPECT_EQ(red.pixels.at(1), 0x0000FFu);
}

TEST(LoadPicture, RefusesByTheHeaderBeforeReadingThePixels)
{
    const TempFolder folder;
    WriteBytes(folder / "small.bmp", fixtures::UniformBmp(7, 4, fixtures::kWhitePixel));
    const PictureError wrongSize = Refusal([&] {
        LoadPicture(folder / "small.bmp", PictureSize{720, 570}, NoPngExpected);
    });
    EXPECT_EQ(wrongSize.problem(), PictureProblem::WrongSize);
    EXPECT_EQ(std::string(wrongSize.what()),
              (folder / "small.bmp") +
                  ": not a usable picture: it has 7 x 4 pixels, not the 720 x 570 that are needed");

    // A picture followed by more than its extra bytes: refused by its size,
    // which a sparse file has without a byte written.
    const std::string padded = folder / "padded.bmp";
    WriteBytes(padded, fixtures::UniformBmp(7, 4, fixtures::kWhitePixel));
    // 3,000,000,000 is beyond a signed 32-bit number (at most 2,147,483,647), so the size has to
    // be compared in a wider type. The header still says 7 x 4.
    ASSERT_EQ(::truncate(padded.c_str(), 3'000'000'000), 0);
    const PictureError tooLong = Refusal([&] { LoadPicture(padded, std::nullopt, NoPngExpected); });
    EXPECT_EQ(tooLong.problem(), PictureProblem::TooLarge);
    EXPECT_NE(tooLong.reason().find("longer than a picture of 7 x 4 pixels may be"),
              std::string::npos)
        << tooLong.reason();
}

// The writer needs its own thread, as a pipe holds little and would block it before the reader
// starts. SIGPIPE is ignored so that a write after the reader has gone returns an error instead of
// ending the test program.
TEST(LoadPicture, StopsReadingAnEndlessStreamAtItsBound)
{
    // A pipe: a BMP header, then bytes without end. Its size is not known
    // beforehand, so the reader stops once the stream passes the bound.
    ::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const Bytes header = fixtures::UniformBmp(100, 100, fixtures::kWhitePixel);
    std::thread writer([&] {
        std::size_t written = 0;
        const Bytes zeros(65536, 0);
        // Only the header of the 100 x 100 picture is sent; the zeros after it serve as pixels and
        // then run past the bound.
        bool open = ::write(ends[1], header.data(), kBmpHeaderSize) > 0;
        // The 64 MiB cap ends the loop even if the reader never stops, which the check after the
        // loop then reports.
        while (open && written < (std::size_t{64} << 20)) {
            const ssize_t n = ::write(ends[1], zeros.data(), zeros.size());
            open = n > 0;
            written += open ? static_cast<std::size_t>(n) : 0;
        }
        ::close(ends[1]);
        EXPECT_LT(written, std::size_t{64} << 20) << "the reader should have stopped";
    });
    const PictureError error = Refusal(
        [&] { LoadPicture("/dev/fd/" + std::to_string(ends[0]), std::nullopt, NoPngExpected); });
    ::close(ends[0]);
    // The read end must be closed before this join: while one is open, a write to the full pipe
    // blocks and never fails, so the thread would not end.
    writer.join();
    EXPECT_EQ(error.problem(), PictureProblem::TooLarge);
}

// A named pipe is read once its writer comes: within a limit, or as long
// as it takes without one; a writer that leaves without a word ends it.
TEST(LoadPicture, WaitsForAPipesWriter)
{
    const TempFolder folder;
    const std::string pipe = folder / "magnet.bmp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const WaitLimit limit(std::chrono::milliseconds(50));
    const auto timedOut = fixtures::ThrownBy<FileError>(
        [&] { LoadPicture(pipe, std::nullopt, NoPngExpected, &limit); });
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->errorNumber(), ETIMEDOUT);

    const std::vector<std::uint8_t> bmp = fixtures::UniformBmp(3, 2, fixtures::kWhitePixel);
    const auto write = [&](std::vector<std::uint8_t> bytes) {
        return std::async(std::launch::async, [&pipe, bytes] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
            const bool written =
                ::write(writer, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            ::close(writer);
            return written || bytes.empty();
        });
    };
    auto late = write(bmp);
    EXPECT_EQ(LoadPicture(pipe, std::nullopt, NoPngExpected).width, 3);
    EXPECT_TRUE(late.get());
    auto silent = write({});
    EXPECT_EQ(Refusal([&] { LoadPicture(pipe, std::nullopt, NoPngExpected); }).reason(),
              "the file is empty");
    EXPECT_TRUE(silent.get());
}

// A writer that holds the pipe open and sends nothing keeps a reader
// waiting; a limit ends the wait, and so does cancelling it.
TEST(LoadPicture, GivesUpOnASilentPipeWhenItsLimitEnds)
{
    const TempFolder folder;
    const std::string pipe = folder / "magnet.bmp";
    const fixtures::SilentPipe silent(pipe);
    ASSERT_TRUE(silent.isReady());

    const WaitLimit limit(std::chrono::milliseconds(50));
    const auto timedOut = fixtures::ThrownBy<FileError>(
        [&] { LoadPicture(pipe, std::nullopt, NoPngExpected, &limit); });
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->errorNumber(), ETIMEDOUT);
    EXPECT_EQ(std::string(timedOut->what()),
              "cannot read " + pipe + ": the file did not answer in time");

    // With an hour left, the limit cannot run out first, so ECANCELED can only come from the
    // cancel, which must also count when made before the read begins.
    WaitLimit cancelled(std::chrono::hours(1));
    cancelled.cancel();
    const auto stopped = fixtures::ThrownBy<FileError>(
        [&] { LoadPicture(pipe, std::nullopt, NoPngExpected, &cancelled); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->errorNumber(), ECANCELED);
}

TEST(LoadPicture, SaysWhyAFileCannotBeRead)
{
    const TempFolder folder;
    const struct
    {
        std::string path;
        int errorNumber;
    } cases[] = {
        {folder / "missing.bmp", ENOENT},
        {folder.path().string(), EISDIR},
    };
    for (const auto &c : cases) {
        try {
            LoadPicture(c.path, std::nullopt, NoPngExpected);
            ADD_FAILURE() << c.path << " was read";
        } catch (const FileError &error) {
            EXPECT_EQ(error.action(), FileError::Action::Read);
            EXPECT_EQ(error.errorNumber(), c.errorNumber) << error.what();
            // rfind from position 0 finds the text only at the very start, so this checks a prefix
            // and leaves the wording after it open.
            EXPECT_EQ(std::string(error.what()).rfind("cannot read " + c.path + ": ", 0), 0u);
        }
    }
}
