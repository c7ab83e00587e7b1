#include "files/png_structure.h"

#include "files/crc32.h"
#include "files/picture_error.h"
#include "files/picture_limits.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quorastel {

namespace {

constexpr std::size_t kChunkFrame = 4 + 4 + 4; // length, type, CRC
// The longest chunk the PNG standard allows, 2^31 - 1 bytes. Refusing longer ones also keeps
// length plus frame from wrapping where std::size_t has 32 bits.
constexpr std::uint32_t kLongestChunk = 0x7fffffff;

// The bit depths that the PNG standard allows for each colour type.
bool ValidDepth(int colourType, int bitDepth)
{
    // A depth of 16 counts as valid here although it is not read, so that InspectPngHeader can
    // report such a picture as unsupported and not as damaged.
    switch (colourType) {
    case 0:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:
    case 4:
    case 6:
        return bitDepth == 8 || bitDepth == 16;
    }
    return false;
}

bool IsLetter(std::uint8_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// The caller must have checked that four bytes lie at `at`. Each byte is widened to unsigned
// before its shift, as a byte of 0x80 or more shifted by 24 would not fit an int. The bytes 0, 0,
// 1, 2 give 258.
std::uint32_t PngBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 3]);
}

// A palette pixel counts as one sample, because the file stores its index and not its three
// colours.
int PngChannelsOf(int colourType)
{
    switch (colourType) {
    case 0:
    case 3:
        return 1;
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    }
    return 0;
}

bool HasPngSignature(std::span<const std::uint8_t> start)
{
    // The length is compared first, so a shorter start gives false and is not read past its end.
    return start.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), start.begin());
}

PngHeader InspectPngHeader(std::span<const std::uint8_t> start)
{
    // Tested before the length, so that a short file of another kind is reported as no picture,
    // and only one that begins as a PNG as damaged.
    if (!HasPngSignature(start))
        RejectPicture(PictureProblem::NotAPicture,
                      "the file does not start with the PNG signature");
    if (start.size() < kPngHeaderSize)
        RejectPicture(PictureProblem::Damaged, "the file is too short for a PNG header (" +
                                                   std::to_string(start.size()) + " bytes)");
    const std::string_view type(reinterpret_cast<const char *>(start.data()) + 12, 4);
    // The chunk's length is at byte 8, after the signature, and its type at byte 12. An IHDR holds
    // exactly 13 bytes of data, and the fixed offsets below depend on that.
    if (PngBigEndian32(start, 8) != 13 || type != "IHDR")
        RejectPicture(PictureProblem::Damaged,
                      "the PNG does not start with its header chunk (IHDR)");
    // The CRC covers type and data but not the length: bytes 12 to 28, with the stored value at
    // 29. It is checked before any field is used, so a corrupted size is reported as damage and
    // not as a strange picture.
    if (Crc32(start.subspan(12, 4 + 13)) != PngBigEndian32(start, 12 + 4 + 13))
        RejectPicture(PictureProblem::Damaged, "the PNG's header chunk (IHDR) fails its CRC check");

    // Kept unsigned until the side limit is checked: a value of 2^31 or more would not fit the
    // header's int.
    const std::uint32_t width = PngBigEndian32(start, 16);
    const std::uint32_t height = PngBigEndian32(start, 20);
    PngHeader header;
    header.bitDepth = start[24];
    header.colourType = start[25];
    const int compression = start[26];
    const int filter = start[27];
    const int interlace = start[28];
    if (width == 0 || height == 0)
        RejectPicture(PictureProblem::Damaged, "the PNG has no pixels (" + std::to_string(width) +
                                                   " x " + std::to_string(height) + ")");
    if (width > static_cast<std::uint32_t>(kLargestPictureSide) ||
        height > static_cast<std::uint32_t>(kLargestPictureSide))
        RejectPicture(PictureProblem::TooLarge,
                      std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
                          std::to_string(kLargestPictureSide) + " a side are read");
    if (!ValidDepth(header.colourType, header.bitDepth) || compression != 0 || filter != 0 ||
        interlace > 1)
        RejectPicture(PictureProblem::Damaged,
                      "the PNG's header chunk (IHDR) names no valid kind of picture (colour type " +
                          std::to_string(header.colourType) + ", bit depth " +
                          std::to_string(header.bitDepth) + ")");
    // Comes after the test for valid combinations, so a palette picture claiming 16 bits is called
    // damaged, and only a proper 16-bit picture unsupported.
    if (header.bitDepth == 16)
        RejectPicture(
            PictureProblem::Unsupported,
            "16 bits per channel; only PNG pictures of up to 8 bits per channel are read, "
            "so that every colour is read exactly");
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.interlaced = interlace == 1;
    return header;
}

std::uint64_t LargestPngFile(const PngHeader &header)
{
    const std::uint64_t bitsPerPixel =
        static_cast<std::uint64_t>(PngChannelsOf(header.colourType)) * header.bitDepth;
    // Each row starts with its filter byte; an interlaced picture is stored
    // as seven smaller pictures, whose rows add a filter byte and a partial
    // byte each.
    const std::uint64_t rowBytes = 1 + (header.width * bitsPerPixel + 7) / 8;
    const std::uint64_t rows = static_cast<std::uint64_t>(header.height);
    // Eight rows of an interlaced picture are stored as 15 over the seven passes (1, 1, 1, 2, 2, 4
    // and 4). At two added bytes each that is 30 for eight rows, well under the 15 allowed for
    // each single row.
    const std::uint64_t pixelBytes = rows * rowBytes + (header.interlaced ? 15 * rows : 0);
    // Stored without compression, deflate adds 5 bytes in 65535 and a
    // chunk 12 bytes each: an eighth more covers chunks down to 100 bytes.
    return kPngHeaderSize + pixelBytes + pixelBytes / 8 + kLargestExtraBytes;
}

PngHeader CheckPngChunks(std::span<const std::uint8_t> png)
{
    const PngHeader header = InspectPngHeader(png);
    bool sawPalette = false;
    bool sawImageData = false;
    bool imageDataEnded = false;
    for (std::size_t at = kPngSignature.size();;) {
        if (png.size() - at < 8)
            RejectPicture(PictureProblem::Damaged, "the PNG is truncated: it ends at byte " +
                                                       std::to_string(png.size()) +
                                                       " before its end chunk (IEND)");
        const std::uint32_t length = PngBigEndian32(png, at);
        const auto typeBytes = png.subspan(at + 4, 4);
        if (!std::all_of(typeBytes.begin(), typeBytes.end(), IsLetter))
            RejectPicture(PictureProblem::Damaged,
                          "the PNG's chunk at byte " + std::to_string(at) + " has no valid type");
        const std::string type(typeBytes.begin(), typeBytes.end());
        if (length > kLongestChunk)
            RejectPicture(PictureProblem::Damaged, "the PNG's " + type + " chunk claims " +
                                                       std::to_string(length) + " bytes");
        if (png.size() - at - 8 < std::uint64_t{length} + 4)
            RejectPicture(PictureProblem::Damaged,
                          "the PNG is truncated: it ends inside its " + type + " chunk");
        if (Crc32(png.subspan(at + 4, 4 + length)) != PngBigEndian32(png, at + 8 + length))
            RejectPicture(PictureProblem::Damaged, "the PNG's " + type + " chunk at byte " +
                                                       std::to_string(at) + " fails its CRC check");

        if (type == "IDAT") {
            if (imageDataEnded)
                RejectPicture(PictureProblem::Damaged, "the PNG's image data (IDAT) is split by "
                                                       "other chunks");
            if (header.colourType == 3 && !sawPalette)
                RejectPicture(PictureProblem::Damaged,
                              "the PNG's palette (PLTE) is missing before its image data");
            sawImageData = true;
        } else if (sawImageData) {
            imageDataEnded = true;
        }
        if (type == "IHDR" && at != kPngSignature.size())
            RejectPicture(PictureProblem::Damaged, "the PNG has a second header chunk (IHDR)");
        if (type == "PLTE") {
            // libpng stops at a second one; a reader that took either
            // would guess at the colours.
            if (sawPalette)
                RejectPicture(PictureProblem::Damaged, "the PNG has a second palette (PLTE)");
            if (sawImageData)
                RejectPicture(PictureProblem::Damaged,
                              "the PNG's palette (PLTE) follows its image data");
            if (length == 0 || length % 3 != 0 || length > 3 * 256)
                RejectPicture(PictureProblem::Damaged, "the PNG's palette (PLTE) holds " +
                                                           std::to_string(length) +
                                                           " bytes, not 1 to 256 colours");
            sawPalette = true;
        }
        if (type == "IEND") {
            if (!sawImageData)
                RejectPicture(PictureProblem::Damaged, "the PNG has no image data (IDAT)");
            return header; // anything after IEND is not part of the picture
        }
        // A chunk whose type starts with a capital letter is critical: a
        // reader that does not know it cannot draw the picture.
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        if (critical && type != "IHDR" && type != "PLTE" && type != "IDAT")
            RejectPicture(PictureProblem::Unsupported,
                          "the PNG holds a critical chunk of unknown type " + type);
        at += kChunkFrame + length;
    }
}

} // namespace quorastel
