#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Checksums and digests of bytes, as the game's framework writes them into requests and files.
namespace velmora::Digest {

using Md5Bytes = std::array<uint8_t, 16>;

Md5Bytes Md5(std::string_view bytes);
/// The 32 hexadecimal digits of the digest, upper case unless asked otherwise.
std::string Md5Hex(std::string_view bytes, bool upperCase = true);

uint32_t Crc32(std::string_view bytes);

std::string Hex(std::string_view bytes, bool upperCase = true);
std::string Base64Encode(std::string_view bytes);
/// Throws `std::invalid_argument` on text that is not Base64.
std::string Base64Decode(std::string_view text);

} // namespace velmora::Digest
