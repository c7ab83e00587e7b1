#pragma once

// Reading a picture of the user's own from a file: a 24-bit BMP, decoded
// here, or a PNG, decoded by the caller's decoder (Qt's, which this library
// does not link). Whatever the file holds, reading it is bounded: its
// header is read and checked first, and no more bytes are read than a
// picture of the header's size may take.

#include "files/pixel_image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace quorastel {

class WaitLimit;

enum class PictureFormat
{
    Bmp,
    Png,
};

// What a picture file's first bytes say, before its pixels are read.
struct PictureHeader
{
    PictureFormat format = PictureFormat::Bmp;
    int width = 0;
    int height = 0;
    std::uint64_t largestFileSize = 0; // bytes; a longer file is refused
};

// As many bytes from a file's start as InspectPictureHeader needs.
constexpr std::size_t kPictureHeaderSize = 54;

// Reads the format and the size from the first kPictureHeaderSize bytes of
// a file, or the whole of a shorter one; the format is told by the file's
// signature, never by its name. Throws PictureError.
PictureHeader InspectPictureHeader(std::span<const std::uint8_t> start);

struct PictureSize
{
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize &, const PictureSize &) = default;
};

// Decodes the bytes of a whole PNG file, or throws PictureError.
using PngDecoder = std::function<PixelImage(std::span<const std::uint8_t> png)>;

// Reads the picture file `path` (the bytes the user gave as its name): a
// BMP (24 bits per pixel, uncompressed) or a PNG (up to 8 bits per channel,
// opaque), at most kLargestPictureSide pixels a side, and of exactly
// `requiredSize` if one is given. A PNG goes to `decodePng`.
//
// Reads at most kPictureHeaderSize bytes of a file that is not such a
// picture, and at most PictureHeader::largestFileSize bytes of one that
// is; a longer file, or a longer stream such as a pipe, is refused.
//
// A named pipe is opened without waiting for a writer, and then read once
// one comes. With a `limit`, reading a file that makes it wait (a pipe
// without a writer or whose writer sends nothing, a terminal, a device)
// waits only until the limit passes or is cancelled, and then fails with
// ETIMEDOUT or ECANCELED; without one it waits as long as it takes, as a
// shell does.
//
// Throws FileError (Action::Read) if the file cannot be read, PictureError
// naming the file if its bytes are not a usable picture, and std::bad_alloc
// if there is not memory enough for it.
PixelImage LoadPicture(const std::string &path, std::optional<PictureSize> requiredSize,
                       const PngDecoder &decodePng, const WaitLimit *limit = nullptr);

// The same rules for a whole file that is already in memory, `name` being
// how the messages call it: where a program is handed the file's bytes (the
// browser edition is given a file, never a path). Throws PictureError
// naming it, and std::bad_alloc.
PixelImage DecodePictureFile(std::span<const std::uint8_t> bytes, const std::string &name,
                             std::optional<PictureSize> requiredSize, const PngDecoder &decodePng);

} // namespace quorastel
