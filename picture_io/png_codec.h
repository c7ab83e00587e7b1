#pragma once

// PNG through Qt's codec, from and to memory: the bytes are read and
// written by the program's own bounded reader and safe writer (files/), so
// that neither Qt nor libpng ever touches a file.

#include "files/pixel_image.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <span>

namespace quorastel {

// Decodes the bytes of a whole PNG file into plain pixels, colour for
// colour as stored: no colour management, gamma or orientation is applied,
// so a pixel saved as white is exactly white. Reads every colour type at
// up to 8 bits per channel, inflating its image data no further than its
// rows go. Throws PictureError for a damaged file (image data that goes on
// past its rows included), for 16 bits per channel, for a pixel that is not
// fully opaque (the field rule knows no transparency) and for more than
// kLargestPictureSide pixels a side; std::bad_alloc if there is not memory
// enough.
PixelImage DecodePngPicture(std::span<const std::uint8_t> png);

// The image as the bytes of a PNG file. Throws std::bad_alloc if there is
// not memory enough; `image` must not be null.
QByteArray EncodePng(const QImage &image);

// The bytes of `bytes` for the safe writer (WriteFileSafely).
inline std::span<const std::uint8_t> BytesOf(const QByteArray &bytes)
{
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

} // namespace quorastel
