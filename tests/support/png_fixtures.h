#pragma once

// PNG files made by hand, byte by byte, so that a test can hold any colour
// type, bit depth, colour-space chunk or fault that an encoder would never
// write. The pixel data is stored without compression (deflate's stored
// blocks), so the bytes of each row are those given.

#include "files/crc32.h"
#include "files/png_structure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorastel::fixtures {

using Bytes = std::vector<std::uint8_t>;

inline void AppendBigEndian(Bytes &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: length, type, data and the CRC over type and data.
inline Bytes PngChunk(const std::string &type, const Bytes &data)
{
    Bytes chunk;
    AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    for (const char letter : type)
        chunk.push_back(static_cast<std::uint8_t>(letter));
    for (const std::uint8_t byte : data)
        chunk.push_back(byte);
    AppendBigEndian(chunk, Crc32(std::span(chunk).subspan(4)));
    return chunk;
}

// A zlib stream holding `raw` in stored (uncompressed) deflate blocks.
inline Bytes StoredZlib(const Bytes &raw)
{
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    AppendBigEndian(out, b << 16 | a);
    return out;
}

struct HandMadePng
{
    int width = 1;
    int height = 1;
    int bitDepth = 8;
    int colourType = 2;                  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    std::vector<Bytes> rows;             // each row's packed pixel bytes, without its filter byte
    std::vector<Bytes> chunksBeforeData; // whole chunks (PngChunk), e.g. PLTE or gAMA

    Bytes header() const
    {
        Bytes ihdr;
        AppendBigEndian(ihdr, static_cast<std::uint32_t>(width));
        AppendBigEndian(ihdr, static_cast<std::uint32_t>(height));
        ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(bitDepth),
                                 static_cast<std::uint8_t>(colourType), 0, 0, 0});
        return ihdr;
    }

    // The rows as the image data holds them, inflated.
    Bytes rawRows() const
    {
        Bytes raw;
        for (const Bytes &row : rows) {
            raw.push_back(0); // filter type None
            raw.insert(raw.end(), row.begin(), row.end());
        }
        return raw;
    }

    Bytes imageData() const { return StoredZlib(rawRows()); }

    Bytes file() const { return fileWithImageData(imageData()); }

    // The file with `idat` in place of its image data, e.g. data damaged
    // inside chunks whose CRCs hold.
    Bytes fileWithImageData(const Bytes &idat) const
    {
        Bytes png(kPngSignature.begin(), kPngSignature.end());
        const auto append = [&png](const Bytes &chunk) {
            png.insert(png.end(), chunk.begin(), chunk.end());
        };
        append(PngChunk("IHDR", header()));
        for (const Bytes &chunk : chunksBeforeData)
            append(chunk);
        append(PngChunk("IDAT", idat));
        append(PngChunk("IEND", {}));
        return png;
    }
};

// A PNG of one row holding the given pixels.
inline HandMadePng OneRow(int colourType, int bitDepth, int width, Bytes row)
{
    HandMadePng png;
    png.width = width;
    png.colourType = colourType;
    png.bitDepth = bitDepth;
    png.rows = {std::move(row)};
    return png;
}

} // namespace quorastel::fixtures
