#pragma once
// CRC-32 (the IEEE polynomial, as zlib and PNG use it): the check of each vote journal record.
#include <cstdint>
#include <string_view>

namespace jurex {

// The CRC-32 of the bytes; crc continues an earlier value over bytes that follow.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace jurex
