#include "files/bmp_codec.h"

#include "files/picture_limits.h"

#include <string>

namespace quorastel {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40; // BITMAPINFOHEADER
// Ties the minimum length that InspectBmpHeader demands to the two headers that EncodeBmp writes;
// if either size changed alone, the build would stop here.
static_assert(kBmpHeaderSize == kFileHeaderSize + kInfoHeaderSize);
// The largest pixel data offset that is accepted: room for the longest
// information header, colour masks and a palette, with space to spare.
constexpr std::size_t kLargestBmpPixelOffset = 65536;
// 96 / 0.0254 m is 3779.5, rounded up.
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 pixels per inch
constexpr std::uint32_t kUncompressed = 0;     // BI_RGB

// A pixel stored as blue, green, red, as 0x00BBGGRR.
std::uint32_t PackBgr(std::span<const std::uint8_t> bgr)
{
    // Red ends up in the lowest byte: the stored bytes 10 20 30 (hex) become 0x00102030. Each byte
    // is widened to 32 bits before it is shifted.
    return std::uint32_t{bgr[2]} | std::uint32_t{bgr[1]} << 8 | std::uint32_t{bgr[0]} << 16;
}

// Puts the value together byte by byte, lowest first, so neither the host's byte order nor the
// alignment of `at` matters. The caller must make sure that four bytes from `at` exist.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Reinterprets the 32 bits as two's complement, so FE FF FF FF reads as -2. Width and height need
// this, as a negative height carries meaning.
std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}

void WriteU32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void WriteU16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Rounds the three bytes per pixel up to a multiple of 4, as BMP rows require: width 5 takes 15
// bytes and is stored in 16, width 4 takes 12 and needs no padding.
std::size_t PaddedRowSize(std::size_t width)
{
    return (width * 3 + 3) / 4 * 4;
}

} // namespace

// Needs only the first kBmpHeaderSize bytes, as no field beyond byte 37 is read. It therefore
// cannot tell whether the pixel data is there; DecodeBmp checks that. The code after each check
// counts on RejectPicture not returning.
BmpLayout InspectBmpHeader(std::span<const std::uint8_t> start)
{
    // Must come first: all the reads at fixed offsets below rely on this length.
    if (start.size() < kBmpHeaderSize)
        RejectPicture(PictureProblem::Damaged, "the file is too short for a BMP header (" +
                                                   std::to_string(start.size()) + " bytes)");
    if (start[0] != 'B' || start[1] != 'M')
        RejectPicture(PictureProblem::NotAPicture,
                      "the file does not start with the BMP signature \"BM\"");

    const std::uint32_t pixelOffset = ReadU32(start, 10);
    const std::uint32_t infoSize = ReadU32(start, 14);
    // Later header versions (V4, V5) extend this one and keep its fields.
    if (infoSize < kInfoHeaderSize || infoSize > 1024)
        RejectPicture(PictureProblem::Unsupported, "unsupported BMP information header of " +
                                                       std::to_string(infoSize) + " bytes");

    const std::int32_t width = ReadI32(start, 18);
    const std::int32_t signedHeight = ReadI32(start, 22);
    const std::uint16_t planes = ReadU16(start, 26);
    const std::uint16_t bitsPerPixel = ReadU16(start, 28);
    const std::uint32_t compression = ReadU32(start, 30);
    const std::uint32_t declaredImageSize = ReadU32(start, 34);

    if (bitsPerPixel != 24)
        RejectPicture(PictureProblem::Unsupported,
                      std::to_string(bitsPerPixel) +
                          " bits per pixel; only 24-bit pictures are read");
    if (compression != kUncompressed)
        RejectPicture(PictureProblem::Unsupported, "compressed pixel data (method " +
                                                       std::to_string(compression) +
                                                       "); only uncompressed pictures are read");
    if (planes != 1)
        RejectPicture(PictureProblem::Damaged,
                      std::to_string(planes) + " colour planes; a BMP has exactly 1");
    if (width <= 0 || width > kLargestPictureSide)
        RejectPicture(width <= 0 ? PictureProblem::Damaged : PictureProblem::TooLarge,
                      "width " + std::to_string(width) + " is outside 1 to " +
                          std::to_string(kLargestPictureSide));
    // A negative height means the rows are stored top-down.
    const bool topDown = signedHeight < 0;
    // Widened before the negation, because -2147483648 has no positive counterpart in 32 bits;
    // here it becomes 2147483648 and is refused by the limit below.
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(signedHeight) : signedHeight;
    if (height == 0 || height > kLargestPictureSide)
        RejectPicture(height == 0 ? PictureProblem::Damaged : PictureProblem::TooLarge,
                      "height " + std::to_string(height) + " is outside 1 to " +
                          std::to_string(kLargestPictureSide));

    BmpLayout layout;
    layout.width = width;
    layout.height = static_cast<int>(height);
    layout.topDown = topDown;
    layout.pixelOffset = pixelOffset;
    layout.rowSize = PaddedRowSize(static_cast<std::size_t>(width));
    const std::size_t dataSize = layout.pixelBytes();
    // The pixels may not start before the end of the headers: with the 40-byte information header
    // the smallest offset is 54. infoSize is at most 1024 by now, so the sum cannot wrap.
    if (pixelOffset < kFileHeaderSize + infoSize)
        RejectPicture(PictureProblem::Damaged, "the pixel data offset " +
                                                   std::to_string(pixelOffset) +
                                                   " points into the headers");
    if (pixelOffset > kLargestBmpPixelOffset)
        RejectPicture(PictureProblem::Damaged,
                      "the pixel data offset " + std::to_string(pixelOffset) + " lies beyond the " +
                          std::to_string(kLargestBmpPixelOffset) + " bytes that headers may take");
    // Zero counts as "not declared" and passes, which the format allows for uncompressed data. A
    // size larger than needed passes too.
    if (declaredImageSize != 0 && declaredImageSize < dataSize)
        RejectPicture(PictureProblem::Damaged, "the declared image size " +
                                                   std::to_string(declaredImageSize) +
                                                   " is too small for " + std::to_string(width) +
                                                   " x " + std::to_string(height) + " pixels");
    return layout;
}

PixelImage DecodeBmp(std::span<const std::uint8_t> bytes)
{
    const BmpLayout layout = InspectBmpHeader(bytes);
    // The offset is compared first because the subtraction is unsigned: with 100 bytes and an
    // offset of 200 it would wrap to a huge number and the file would seem long enough.
    if (layout.pixelOffset > bytes.size() ||
        bytes.size() - layout.pixelOffset < layout.pixelBytes())
        RejectPicture(PictureProblem::Damaged,
                      "the file is truncated: " + std::to_string(layout.width) + " x " +
                          std::to_string(layout.height) + " pixels need " +
                          std::to_string(layout.pixelBytes()) + " bytes from offset " +
                          std::to_string(layout.pixelOffset) + ", but the file has " +
                          std::to_string(bytes.size()) + " bytes");
    const std::uint32_t declaredFileSize = ReadU32(bytes, 2);
    if (declaredFileSize != 0 && declaredFileSize < layout.pixelEnd())
        RejectPicture(PictureProblem::Damaged, "the declared file size " +
                                                   std::to_string(declaredFileSize) +
                                                   " is smaller than its pixel data reaches");

    const int width = layout.width;
    const int rows = layout.height;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        // Maps a row of the image to its place in the file. With three bottom-up rows, image row 0
        // is stored row 2 and image row 2 is stored row 0.
        const int stored = layout.topDown ? row : rows - 1 - row;
        const std::size_t rowStart =
            layout.pixelOffset + static_cast<std::size_t>(stored) * layout.rowSize;
        std::uint32_t *out = pixels.data() + static_cast<std::size_t>(row) * width;
        for (int column = 0; column < width; ++column) {
            // Stepping from row to row by rowSize skips the padding: at width 5, stored row 2
            // starts 32 bytes into the pixel data and its last pixel takes bytes 44 to 46, leaving
            // byte 47 unread.
            const std::size_t at = rowStart + static_cast<std::size_t>(column) * 3;
            out[column] = PackBgr(bytes.subspan(at, 3));
        }
    }
    return {width, rows, std::move(pixels)};
}

// Expects image.pixels to hold width x height pixels, top row first; the sizes are not checked
// here. The fields below must stay in this order, since their offsets result only from the
// sequence of writes.
std::vector<std::uint8_t> EncodeBmp(const PixelImage &image)
{
    const std::size_t rowSize = PaddedRowSize(static_cast<std::size_t>(image.width));
    const std::size_t dataSize = rowSize * static_cast<std::size_t>(image.height);
    const std::size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> out;
    out.reserve(pixelOffset + dataSize);
    out.push_back('B');
    out.push_back('M');
    WriteU32(out, static_cast<std::uint32_t>(pixelOffset + dataSize));
    WriteU32(out, 0); // reserved
    WriteU32(out, static_cast<std::uint32_t>(pixelOffset));
    WriteU32(out, kInfoHeaderSize);
    WriteU32(out, static_cast<std::uint32_t>(image.width));
    WriteU32(out, static_cast<std::uint32_t>(image.height)); // positive: bottom-up rows
    WriteU16(out, 1);                                        // planes
    WriteU16(out, 24);                                       // bits per pixel
    WriteU32(out, kUncompressed);
    WriteU32(out, static_cast<std::uint32_t>(dataSize));
    WriteU32(out, kPixelsPerMetre);
    WriteU32(out, kPixelsPerMetre);
    WriteU32(out, 0); // colours used
    WriteU32(out, 0); // important colours

    // Runs from the last image row to the first, matching the positive height in the header.
    for (int row = image.height - 1; row >= 0; --row) {
        for (int column = 0; column < image.width; ++column) {
            const std::uint32_t colour =
                image.pixels[static_cast<std::size_t>(row) * image.width + column];
            out.push_back(static_cast<std::uint8_t>(colour >> 16)); // blue
            out.push_back(static_cast<std::uint8_t>(colour >> 8));  // green
            out.push_back(static_cast<std::uint8_t>(colour));       // red
        }
        // Fills the row with zeros up to rowSize, at most three bytes: one at width 5, none at
        // width 4.
        out.resize(out.size() + rowSize - static_cast<std::size_t>(image.width) * 3, 0);
    }
    return out;
}

} // namespace quorastel
