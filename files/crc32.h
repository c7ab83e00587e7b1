#pragma once

#include <cstdint>
#include <span>

namespace quorastel {

// The CRC-32 of ISO 3309 and ITU-T V.42, as PNG chunks carry it.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace quorastel
