#pragma once

#include "engine/core/Files.h"

#include <future>
#include <string>
#include <string_view>

namespace velmora {

/// Digests, checksums, packing and ciphers for the game's framework. Static; the asynchronous ones run on a worker
/// thread of their own and touch nothing of the game.
class CryptUtils {
public:
    enum class Encoding { Utf8, Utf16 };

    /// The 32 upper-case hexadecimal digits of the MD5 digest of the text in that encoding.
    static std::string Md5(std::string_view text, Encoding encoding);
    static std::string Md5(std::string_view text) { return Md5(text, Encoding::Utf8); }
    static std::string Md5Bytes(std::string_view bytes);
    /// Empty when the file cannot be read.
    static std::string Md5File(const Path& file);
    static std::future<std::string> Md5FileAsync(Path file);

    static uint32_t Crc32(std::string_view bytes);
    static std::string Crc32Base64(std::string_view bytes);

    /// Packs a file into another; false, with the reason logged, when either cannot be used.
    static bool CompressFileLzma(const Path& source, const Path& target);
    static bool DecompressFileLzma(const Path& source, const Path& target);
    static std::future<bool> CompressFileLzmaAsync(Path source, Path target);
    static std::future<bool> DecompressFileLzmaAsync(Path source, Path target);

    /// Encrypted text is Base64. Decrypting throws `std::invalid_argument` on a wrong key or damaged text.
    static std::string EncryptTripleDes(std::string_view text, std::string_view key, std::string_view iv);
    static std::string DecryptTripleDes(std::string_view text, std::string_view key, std::string_view iv);
    static std::string EncryptAes(std::string_view text, std::string_view key, std::string_view iv);
    static std::string DecryptAes(std::string_view text, std::string_view key, std::string_view iv);
};

} // namespace velmora
