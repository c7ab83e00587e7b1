#include "load_picture.h"

#include "png_codec.h"

namespace quorastel {

FieldPicture LoadFieldPicture(const std::string &path, std::optional<PictureSize> requiredSize)
{
    return LoadPicture(path, requiredSize, DecodePngPicture);
}

} // namespace quorastel
