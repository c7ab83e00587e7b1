#include "files/png_writer.h"

#include "files/crc32.h"
#include "files/png_structure.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace quorastel {

namespace {

void PutBigEndian(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    const std::array<std::uint8_t, 4> bytes{
        static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// A chunk: its length, its type and data, and the CRC over those two.
void PutChunk(std::vector<std::uint8_t> &out, std::string_view type,
              std::span<const std::uint8_t> data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(std::span(out).subspan(typeAt)));
}

} // namespace

std::vector<std::uint8_t> PngRowsOfRgba(std::span<const std::uint8_t> rgba, int width, int height)
{
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("the pixels do not make a picture of that size");
    std::vector<std::uint8_t> rows;
    rows.reserve((static_cast<std::size_t>(width) * 3 + 1) * static_cast<std::size_t>(height));
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        if (pixel % (static_cast<std::size_t>(width) * 4) == 0)
            rows.push_back(0);
        rows.insert(rows.end(), rgba.begin() + static_cast<std::ptrdiff_t>(pixel),
                    rgba.begin() + static_cast<std::ptrdiff_t>(pixel) + 3);
    }
    return rows;
}

std::vector<std::uint8_t> PngFileOfRows(int width, int height,
                                        std::span<const std::uint8_t> compressedRows)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a PNG has at least one pixel");
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGB, deflate, the standard filters, not interlaced.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<std::uint8_t> png(kPngSignature.begin(), kPngSignature.end());
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", compressedRows);
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace quorastel
