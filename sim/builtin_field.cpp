#include "builtin_field.h"

#include "bmp_codec.h"

namespace quorastel {

// Defined by the source generated from assets/field.bmp.
std::span<const std::uint8_t> EmbeddedFieldBmp();

std::span<const std::uint8_t> BuiltinFieldBmp()
{
    return EmbeddedFieldBmp();
}

const FieldPicture &BuiltinFieldPicture()
{
    static const FieldPicture picture = DecodeBmp(EmbeddedFieldBmp());
    return picture;
}

} // namespace quorastel
