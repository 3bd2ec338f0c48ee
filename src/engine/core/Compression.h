#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Packs and unpacks bytes in memory. Unpacking throws `std::runtime_error` on damaged or foreign data, and on data
/// that would unpack to more than the limit, so that a small hostile file cannot fill the memory.
namespace velmora::Compression {

inline constexpr size_t defaultLimit = size_t{256} << 20;

/// The xz container, with its integrity check.
std::string LzmaCompress(std::string_view bytes);
std::string LzmaDecompress(std::string_view packed, size_t limit = defaultLimit);

/// The zlib stream format.
std::string Deflate(std::string_view bytes);
std::string Inflate(std::string_view packed, size_t limit = defaultLimit);

} // namespace velmora::Compression
