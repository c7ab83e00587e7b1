// libFuzzer target for the PNG reading without a PNG library, as the
// browser edition reads a magnet and the tracer checks one: the chunks
// checked and taken apart (ReadPngParts), the image data inflated no
// further than its rows need (PngInflationLimit; zlib here, the browser's
// inflater there), the rows unfiltered into pixels (DecodePngPixels),
// under the loader's rules for a file in memory (DecodePictureFile). Any
// byte string is either decoded or refused with a PictureError; nothing
// else may happen. A decoded picture has its header's size and survives
// the way back through the PNG writer.

#include "files/picture_error.h"
#include "files/picture_file.h"
#include "files/png_inflation.h"
#include "files/png_pixels.h"
#include "files/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace quorastel;

namespace {

PixelImage DecodeAsThePageDoes(std::span<const std::uint8_t> png)
{
    const PngParts parts = ReadPngParts(png);
    std::vector<std::uint8_t> inflated;
    InflateUpTo(parts.compressed, PngInflationLimit(parts.header), &inflated);
    return DecodePngPixels(parts, inflated);
}

// The picture as the page saves one: its rows, deflated, in a PNG file.
std::vector<std::uint8_t> Encoded(const PixelImage &picture)
{
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.pixels.size() * 4);
    for (const std::uint32_t colour : picture.pixels)
        rgba.insert(rgba.end(),
                    {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                     static_cast<std::uint8_t>(colour >> 16), 255});
    const std::vector<std::uint8_t> rows = PngRowsOfRgba(rgba, picture.width, picture.height);
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size())) != Z_OK)
        __builtin_trap();
    compressed.resize(size);
    return PngFileOfRows(picture.width, picture.height, compressed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const PixelImage picture =
            DecodePictureFile(bytes, "fuzz", std::nullopt, DecodeAsThePageDoes);
        const PictureHeader header =
            InspectPictureHeader(bytes.first(std::min(size, kPictureHeaderSize)));
        if (picture.width != header.width || picture.height != header.height ||
            picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
            __builtin_trap();
        if (header.format == PictureFormat::Png && DecodeAsThePageDoes(Encoded(picture)) != picture)
            __builtin_trap();
    } catch (const PictureError &) {
    }
    return 0;
}
