// libFuzzer target for reading a picture file's bytes: any byte string is
// either decoded or refused with a PictureError; nothing else may happen (no
// crash, no out-of-bounds read, no other exception). The header check that
// bounds reading must agree with the decoders: whatever is decoded fits the
// bound the header gave, at the size it gave.

#include "files/bmp_codec.h"
#include "files/picture_error.h"
#include "files/picture_file.h"
#include "files/png_structure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace quorastel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const PictureHeader header =
            InspectPictureHeader(bytes.first(std::min(size, kPictureHeaderSize)));
        if (header.width < 1 || header.height < 1)
            __builtin_trap();
        if (header.format == PictureFormat::Png) {
            CheckPngChunks(bytes);
            return 0;
        }
        const PixelImage picture = DecodeBmp(bytes);
        if (picture.width != header.width || picture.height != header.height)
            __builtin_trap();
        // A decoded picture must survive the way back.
        const auto encoded = EncodeBmp(picture);
        if (DecodeBmp(encoded) != picture || encoded.size() > header.largestFileSize)
            __builtin_trap();
    } catch (const PictureError &) {
    }
    // The decoder alone, as a caller that skips the header check uses it.
    try {
        const PixelImage picture = DecodeBmp(bytes);
        const PictureHeader header = InspectPictureHeader(bytes.first(kPictureHeaderSize));
        if (picture.width != header.width || picture.height != header.height)
            __builtin_trap();
    } catch (const PictureError &) {
    }
    return 0;
}
