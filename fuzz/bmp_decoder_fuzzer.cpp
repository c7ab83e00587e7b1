// libFuzzer target: any byte string is either decoded or refused with a
// BmpError; nothing else may happen (no crash, no out-of-bounds read, no
// other exception).

#include "bmp_codec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const quorastel::FieldPicture picture = quorastel::DecodeBmp({data, size});
        // A decoded picture must survive the way back.
        if (quorastel::DecodeBmp(quorastel::EncodeBmp(picture)) != picture)
            __builtin_trap();
    } catch (const quorastel::BmpError &) {
    }
    return 0;
}
