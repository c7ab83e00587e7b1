#include "picture_io/load_picture.h"

#include "picture_io/png_codec.h"

namespace quorastel {

FieldPicture LoadFieldPicture(const std::string &path, std::optional<PictureSize> requiredSize,
                              const WaitLimit *limit)
{
    PixelImage image = LoadPicture(path, requiredSize, DecodePngPicture, limit);
    return FieldPicture(image.width, image.height, std::move(image.pixels));
}

} // namespace quorastel
