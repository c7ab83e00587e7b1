/*
 * Converts between the bytes of an uncompressed 24-bit BMP and a FieldPicture. Decoding checks the
 * headers, the dimensions and the extent of the pixel data before it allocates or reads pixels,
 * and each failed check ends in a BmpError. The read helpers test no bounds themselves and rely on
 * that order. Encoding writes one fixed layout, 54 header bytes and then bottom-up rows, and
 * shares the row padding rule with decoding.
 */
#include "bmp_codec.h"

#include <string>

namespace quorastel {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;    // BITMAPINFOHEADER
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 pixels per inch
constexpr std::uint32_t kUncompressed = 0;     // BI_RGB

// Puts the value together from single bytes, lowest first, so neither the machine's byte order nor
// the alignment of `at` matters. Widening before the shift keeps a top byte of 128 or more out of
// an int's sign bit. The caller makes sure that at + 3 lies inside `bytes`.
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

// Takes the same 32 bits as two's complement, so FE FF FF FF reads as -2; the sign of the height
// depends on this.
std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}

void WriteU32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    // Lowest byte first, the order ReadU32 expects: 54 goes out as 36 00 00 00 in hexadecimal.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void WriteU16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Never returns, so the code after a check that calls this can rely on the checked condition.
[[noreturn]] void Reject(const std::string &why)
{
    throw BmpError("not a usable picture: " + why);
}

// Rounds the three bytes per pixel up to a multiple of four, as BMP rows are stored: width 5 needs
// 15 bytes and takes 16, width 4 needs 12 and stays at 12.
std::size_t PaddedRowSize(std::size_t width)
{
    return (width * 3 + 3) / 4 * 4;
}

} // namespace

FieldPicture DecodeBmp(std::span<const std::uint8_t> bytes)
{
    // These 54 bytes cover every header field read below, the last of which ends at offset 38.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize)
        Reject("the file is too short for a BMP header (" + std::to_string(bytes.size()) +
               " bytes)");
    if (bytes[0] != 'B' || bytes[1] != 'M')
        Reject("the file does not start with the BMP signature \"BM\"");

    const std::uint32_t declaredFileSize = ReadU32(bytes, 2);
    const std::uint32_t pixelOffset = ReadU32(bytes, 10);
    const std::uint32_t infoSize = ReadU32(bytes, 14);
    // Later header versions (V4, V5) extend this one and keep its fields.
    if (infoSize < kInfoHeaderSize || infoSize > 1024)
        Reject("unsupported BMP information header of " + std::to_string(infoSize) + " bytes");
    if (kFileHeaderSize + infoSize > bytes.size())
        Reject("the file ends inside its information header");

    const std::int32_t width = ReadI32(bytes, 18);
    const std::int32_t signedHeight = ReadI32(bytes, 22);
    const std::uint16_t planes = ReadU16(bytes, 26);
    const std::uint16_t bitsPerPixel = ReadU16(bytes, 28);
    const std::uint32_t compression = ReadU32(bytes, 30);
    const std::uint32_t declaredImageSize = ReadU32(bytes, 34);

    if (bitsPerPixel != 24)
        Reject(std::to_string(bitsPerPixel) + " bits per pixel; only 24-bit pictures are read");
    if (compression != kUncompressed)
        Reject("compressed pixel data (method " + std::to_string(compression) +
               "); only uncompressed pictures are read");
    if (planes != 1)
        Reject(std::to_string(planes) + " colour planes; a BMP has exactly 1");
    if (width <= 0 || width > kMaxBmpDimension)
        Reject("width " + std::to_string(width) + " is outside 1 to " +
               std::to_string(kMaxBmpDimension));
    // A negative height means the rows are stored top-down.
    const bool topDown = signedHeight < 0;
    // Widened before the sign is turned, because the most negative 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(signedHeight) : signedHeight;
    if (height == 0 || height > kMaxBmpDimension)
        Reject("height " + std::to_string(height) + " is outside 1 to " +
               std::to_string(kMaxBmpDimension));

    const std::size_t rowSize = PaddedRowSize(static_cast<std::size_t>(width));
    const std::size_t dataSize = rowSize * static_cast<std::size_t>(height);
    if (pixelOffset < kFileHeaderSize + infoSize)
        Reject("the pixel data offset " + std::to_string(pixelOffset) + " points into the headers");
    // Zero counts as not stated and passes. A larger size than needed passes too, since only
    // dataSize bytes are read.
    if (declaredImageSize != 0 && declaredImageSize < dataSize)
        Reject("the declared image size " + std::to_string(declaredImageSize) +
               " is too small for " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels");
    // The offset is compared first because the subtraction is unsigned: with an offset beyond the
    // end it would wrap round to a huge number and the file would seem long enough.
    if (pixelOffset > bytes.size() || bytes.size() - pixelOffset < dataSize)
        Reject("the file is truncated: " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels need " + std::to_string(dataSize) + " bytes from offset " +
               std::to_string(pixelOffset) + ", but the file has " + std::to_string(bytes.size()) +
               " bytes");
    // The sum cannot wrap here, as the check above has shown that it is at most bytes.size(). Zero
    // again counts as not stated.
    if (declaredFileSize != 0 && declaredFileSize < pixelOffset + dataSize)
        Reject("the declared file size " + std::to_string(declaredFileSize) +
               " is smaller than its pixel data reaches");

    const int rows = static_cast<int>(height);
    // Allocated only now, so a short file that claims large dimensions is rejected before it costs
    // any memory.
    std::vector<Colour> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        // Row 0 of the picture is the top one. Of three bottom-up rows it is read from stored row
        // 2, and picture row 2 from stored row 0.
        const int stored = topDown ? row : rows - 1 - row;
        const std::size_t rowStart = pixelOffset + static_cast<std::size_t>(stored) * rowSize;
        Colour *out = pixels.data() + static_cast<std::size_t>(row) * width;
        for (int column = 0; column < width; ++column) {
            const std::size_t at = rowStart + static_cast<std::size_t>(column) * 3;
            // The file holds each pixel as blue, green, red, so the three bytes are taken in
            // reverse.
            out[column] = Rgb(bytes[at + 2], bytes[at + 1], bytes[at]);
        }
    }
    return FieldPicture(width, rows, std::move(pixels));
}

std::vector<std::uint8_t> EncodeBmp(const FieldPicture &picture)
{
    const std::size_t rowSize = PaddedRowSize(static_cast<std::size_t>(picture.width()));
    const std::size_t dataSize = rowSize * static_cast<std::size_t>(picture.height());
    const std::size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> out;
    // Exactly the final length, so the vector does not reallocate while the pixels are appended.
    out.reserve(pixelOffset + dataSize);
    out.push_back('B');
    out.push_back('M');
    WriteU32(out, static_cast<std::uint32_t>(pixelOffset + dataSize));
    WriteU32(out, 0); // reserved
    WriteU32(out, static_cast<std::uint32_t>(pixelOffset));
    WriteU32(out, kInfoHeaderSize);
    WriteU32(out, static_cast<std::uint32_t>(picture.width()));
    WriteU32(out, static_cast<std::uint32_t>(picture.height())); // positive: bottom-up rows
    WriteU16(out, 1);                                            // planes
    WriteU16(out, 24);                                           // bits per pixel
    WriteU32(out, kUncompressed);
    WriteU32(out, static_cast<std::uint32_t>(dataSize));
    WriteU32(out, kPixelsPerMetre);
    WriteU32(out, kPixelsPerMetre);
    WriteU32(out, 0); // colours used
    WriteU32(out, 0); // important colours

    // The bottom row goes out first, to agree with the positive height in the header; DecodeBmp
    // turns the rows back.
    for (int row = picture.height() - 1; row >= 0; --row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Colour colour = picture.pixel(column, row);
            out.push_back(static_cast<std::uint8_t>(BlueOf(colour)));
            out.push_back(static_cast<std::uint8_t>(GreenOf(colour)));
            out.push_back(static_cast<std::uint8_t>(RedOf(colour)));
        }
        // Fills the row up to rowSize with zeros: one byte at width 5, none at width 4. Without it
        // each later row would start at the wrong offset.
        out.resize(out.size() + rowSize - static_cast<std::size_t>(picture.width()) * 3, 0);
    }
    return out;
}

} // namespace quorastel
