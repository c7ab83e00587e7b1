#include "load_picture.h"

#include "png_codec.h"

namespace quorastel {

FieldPicture LoadFieldPicture(const std::string &path, std::optional<PictureSize> requiredSize)
{
    PixelImage image = LoadPicture(path, requiredSize, DecodePngPicture);
    return FieldPicture(image.width, image.height, std::move(image.pixels));
}

} // namespace quorastel
