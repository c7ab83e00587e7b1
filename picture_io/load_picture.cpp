#include "load_picture.h"

#include "png_codec.h"

namespace quorastel {

FieldPicture LoadFieldPicture(const std::string &path, std::optional<PictureSize> requiredSize,
                              const WaitLimit *limit)
{
    return LoadPicture(path, requiredSize, DecodePngPicture, limit);
}

} // namespace quorastel
