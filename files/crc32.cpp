#include "files/crc32.h"

#include <array>

namespace quorastel {

namespace {

constexpr std::uint32_t kPolynomial = 0xedb88320; // reversed 0x04c11db7

constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Works from the low bit up, as the reversed polynomial requires.
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? kPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes)
{
    // Starting from all ones makes leading zero bytes count; empty input gives 0.
    std::uint32_t c = 0xffffffff;
    for (const std::uint8_t byte : bytes)
        c = kTable[(c ^ byte) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffff;
}

} // namespace quorastel
