#pragma once

// A PNG bomb, made in the test: a valid PNG whose image data holds its rows
// and after them gigabytes of zeros, in a file of a few megabytes. Deflate
// stores a run of zeros as back-references to the zeros before it, so one
// compressed megabyte of zeros, once the window behind it is all zeros,
// decodes alike wherever it stands: the run is that piece over and over.

#include "tests/support/png_fixtures.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace quorastel::fixtures {

// The zlib stream of `raw` followed by `zeros` zero bytes (rounded up to
// whole mebibytes, at least two), its checksum right: a stream that a
// decoder may inflate to its end.
inline Bytes ZlibWithZerosAfter(const Bytes &raw, std::uint64_t zeros)
{
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit failed");
    Bytes out;
    Bytes buffer(kPiece + 4096);
    const auto deflateAll = [&](const std::uint8_t *data, std::size_t size, int flush) {
        stream.next_in = const_cast<Bytef *>(data);
        stream.avail_in = static_cast<uInt>(size);
        const std::size_t before = out.size();
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.insert(out.end(), buffer.data(), stream.next_out);
        } while (stream.avail_out == 0);
        return before;
    };
    const Bytes zeroPiece(kPiece, 0);
    deflateAll(raw.data(), raw.size(), Z_SYNC_FLUSH);
    deflateAll(zeroPiece.data(), kPiece, Z_SYNC_FLUSH); // after it, the window is all zeros
    const std::size_t pieceAt = deflateAll(zeroPiece.data(), kPiece, Z_SYNC_FLUSH);
    const Bytes piece(out.begin() + static_cast<std::ptrdiff_t>(pieceAt), out.end());
    const std::uint64_t pieces = std::max<std::uint64_t>(2, (zeros + kPiece - 1) / kPiece);
    for (std::uint64_t i = 2; i < pieces; ++i)
        out.insert(out.end(), piece.begin(), piece.end());
    deflateAll(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);

    // zlib's own checksum covers the two pieces it made: the one of all.
    uLong checksum = adler32(adler32(0, nullptr, 0), raw.data(), static_cast<uInt>(raw.size()));
    const uLong zeroChecksum = adler32(adler32(0, nullptr, 0), zeroPiece.data(), kPiece);
    for (std::uint64_t i = 0; i < pieces; ++i)
        checksum = adler32_combine(checksum, zeroChecksum, static_cast<z_off_t>(kPiece));
    out.resize(out.size() - 4);
    AppendBigEndian(out, static_cast<std::uint32_t>(checksum));
    return out;
}

// `png` with `zeros` zero bytes after its rows, inside its compressed
// image data.
inline Bytes PngWithZerosAfterItsRows(const HandMadePng &png, std::uint64_t zeros)
{
    return png.fileWithImageData(ZlibWithZerosAfter(png.rawRows(), zeros));
}

} // namespace quorastel::fixtures
