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
    std::vector<std::uint8_t> rows;
    rows.reserve((columns * 3 + 1) * static_cast<std::size_t>(region.height));
    for (int y = region.top; y < region.top + region.height; ++y) {
        rows.push_back(0);
        const std::size_t rowStart =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(region.left)) *
            4;
        for (std::size_t pixel = rowStart; pixel < rowStart + columns * 4; pixel += 4)
            rows.insert(rows.end(), rgba.begin() + static_cast<std::ptrdiff_t>(pixel),
                        rgba.begin() + static_cast<std::ptrdiff_t>(pixel) + 3);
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
