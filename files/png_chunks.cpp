#include "files/png_chunks.h"

#include "files/crc32.h"
#include "files/png_structure.h"

#include <stdexcept>

namespace quorastel {

void AppendPngBigEndian32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    out.insert(out.end(),
               {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void AppendPngBigEndian16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.insert(out.end(),
               {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void AppendPngChunk(std::vector<std::uint8_t> &out, std::string_view type,
                    std::span<const std::uint8_t> data)
{
    if (data.size() > kLargestPngChunk)
        throw std::length_error("a PNG chunk holds at most 2^31 - 1 bytes");
    AppendPngBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    AppendPngBigEndian32(out, Crc32(std::span(out).subspan(typeAt)));
}

std::vector<std::uint8_t> RgbPngStart(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a PNG has at least one pixel");
    std::vector<std::uint8_t> header;
    AppendPngBigEndian32(header, static_cast<std::uint32_t>(width));
    AppendPngBigEndian32(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGB, deflate, the standard filters, not interlaced.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<std::uint8_t> png(kPngSignature.begin(), kPngSignature.end());
    AppendPngChunk(png, "IHDR", header);
    return png;
}

} // namespace quorastel
