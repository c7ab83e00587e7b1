#include "files/png_writer.h"

#include "files/png_chunks.h"

#include <stdexcept>

namespace quorastel {

std::vector<std::uint8_t> PngRowsOfRgba(std::span<const std::uint8_t> rgba, int width, int height)
{
    return PngRowsOfRgba(rgba, width, height, {0, 0, width, height});
}

std::vector<std::uint8_t> PngRowsOfRgba(std::span<const std::uint8_t> rgba, int width, int height,
                                        PictureRegion region)
{
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("the pixels do not make a picture of that size");
    if (!LiesInside(region, width, height))
        throw std::invalid_argument("the region does not lie inside the picture");
    const auto columns = static_cast<std::size_t>(region.width);
    std::vector<std::uint8_t> rows((columns * 3 + 1) * static_cast<std::size_t>(region.height));
    std::uint8_t *out = rows.data();
    for (int y = region.top; y < region.top + region.height; ++y) {
        *out++ = 0;
        const std::uint8_t *in =
            rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(region.left)) *
                              4;
        for (std::size_t x = 0; x < columns; ++x, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return rows;
}

std::vector<std::uint8_t> PngFileOfRows(int width, int height,
                                        std::span<const std::uint8_t> compressedRows)
{
    std::vector<std::uint8_t> png = RgbPngStart(width, height);
    AppendPngChunk(png, "IDAT", compressedRows);
    AppendPngChunk(png, "IEND", {});
    return png;
}

} // namespace quorastel
