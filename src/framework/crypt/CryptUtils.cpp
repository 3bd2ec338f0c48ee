/*
 * Gathers digests, checksums, LZMA packing and ciphers behind one set of static calls. File
 * operations read the whole source into memory, transform it and write the result, and the
 * asynchronous forms run the same functions through std::async. The ciphers wrap their output in
 * Base64 and unwrap it before decrypting, so text survives a round trip with the same key and
 * initialisation vector.
 */
#include "framework/crypt/CryptUtils.h"

#include "engine/core/Cipher.h"
#include "engine/core/Compression.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace velmora {
namespace {

/// UTF-8 to UTF-16 in little-endian byte order; a malformed sequence becomes the replacement character.
std::string Utf16(std::string_view text) {
    std::string bytes;
    // Takes one 16-bit unit and appends its low byte first: 0x20AC becomes AC 20.
    const auto put = [&bytes](uint32_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    };
    for (size_t index = 0; index < text.size();) {
        const auto lead = static_cast<unsigned char>(text[index]);
        // The leading bits of the first byte tell the sequence's length. A stray continuation
        // byte, or a byte from 0xF8 up, matches no pattern and gets 0, which marks it as
        // malformed.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        uint32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The length is checked against the end of the text before any following byte is read, so
        // a sequence cut off at the end does not read past it.
        bool valid = length > 0 && index + static_cast<size_t>(length) <= text.size();
        for (int next = 1; valid && next < length; ++next) {
            const auto follow = static_cast<unsigned char>(text[index + static_cast<size_t>(next)]);
            valid = (follow & 0xC0) == 0x80;
            // Each continuation byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82
            // to 0x20AC.
            point = point << 6 | (follow & 0x3F);
        }
        // A malformed sequence advances by one byte only, so decoding resumes at the very next
        // byte and the loop still moves forward.
        index += valid ? static_cast<size_t>(length) : 1;
        if (!valid)
            point = 0xFFFD;
        // Points above 16 bits need a surrogate pair. 0x1F600 less 0x10000 is 0xF600, whose upper
        // bits give 0xD83D and whose lower ten give 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            put(0xD800 | (point >> 10));
            put(0xDC00 | (point & 0x3FF));
        } else {
            put(point);
        }
    }
    return bytes;
}

// Reads, transforms and writes in one go. The transform finishes before the write is entered, so
// when it throws, the target is untouched. A std::runtime_error is logged and becomes false, while
// exceptions of other kinds pass on to the caller.
template <class Transform>
bool TransformFile(const Path& source, const Path& target, Transform transform) {
    const auto bytes = ReadFile(source);
    if (!bytes) {
        Log::Error("CryptUtils: cannot read {}", source.string());
        return false;
    }
    try {
        return WriteFileSafely(target, transform(*bytes));
    } catch (const std::runtime_error& error) {
        Log::Error("CryptUtils: {}: {}", source.string(), error.what());
        return false;
    }
}

} // namespace

std::string CryptUtils::Md5(std::string_view text, Encoding encoding) {
    return Digest::Md5Hex(encoding == Encoding::Utf16 ? Utf16(text) : std::string(text));
}

std::string CryptUtils::Md5Bytes(std::string_view bytes) {
    return Digest::Md5Hex(bytes);
}

std::string CryptUtils::Md5File(const Path& file) {
    const auto bytes = ReadFile(file);
    // An empty file that can be read still has a digest, so an empty result points to a failed
    // read.
    return bytes ? Digest::Md5Hex(*bytes) : "";
}

std::future<std::string> CryptUtils::Md5FileAsync(Path file) {
    // The task owns its path, so the caller's may go away. The future comes from std::async, so
    // destroying it waits for the task: a caller that drops the result at once blocks until the
    // digest is done.
    return std::async(std::launch::async, [file = std::move(file)] { return Md5File(file); });
}

uint32_t CryptUtils::Crc32(std::string_view bytes) {
    return Digest::Crc32(bytes);
}

std::string CryptUtils::Crc32Base64(std::string_view bytes) {
    const uint32_t crc = Digest::Crc32(bytes);
    // Shifting puts the highest byte first whatever the machine's own byte order: 0x12345678
    // becomes 12 34 56 78. Four bytes make eight Base64 characters, the last two being padding.
    const std::string big{static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
                          static_cast<char>(crc)};
    return Digest::Base64Encode(big);
}

bool CryptUtils::CompressFileLzma(const Path& source, const Path& target) {
    return TransformFile(source, target, [](const std::string& bytes) { return Compression::LzmaCompress(bytes); });
}

bool CryptUtils::DecompressFileLzma(const Path& source, const Path& target) {
    return TransformFile(source, target, [](const std::string& bytes) { return Compression::LzmaDecompress(bytes); });
}

std::future<bool> CryptUtils::CompressFileLzmaAsync(Path source, Path target) {
    // Both paths are captured by copy, because the parameters are gone once this function returns.
    // As with Md5FileAsync, dropping the future waits for the work to end.
    return std::async(std::launch::async, [=] { return CompressFileLzma(source, target); });
}

std::future<bool> CryptUtils::DecompressFileLzmaAsync(Path source, Path target) {
    return std::async(std::launch::async, [=] { return DecompressFileLzma(source, target); });
}

std::string CryptUtils::EncryptTripleDes(std::string_view text, std::string_view key, std::string_view iv) {
    return Digest::Base64Encode(Cipher::Encrypt(Cipher::Algorithm::TripleDes, key, iv, text));
}

std::string CryptUtils::DecryptTripleDes(std::string_view text, std::string_view key, std::string_view iv) {
    return Cipher::Decrypt(Cipher::Algorithm::TripleDes, key, iv, Digest::Base64Decode(text));
}

std::string CryptUtils::EncryptAes(std::string_view text, std::string_view key, std::string_view iv) {
    return Digest::Base64Encode(Cipher::Encrypt(Cipher::Algorithm::Aes, key, iv, text));
}

std::string CryptUtils::DecryptAes(std::string_view text, std::string_view key, std::string_view iv) {
    return Cipher::Decrypt(Cipher::Algorithm::Aes, key, iv, Digest::Base64Decode(text));
}

} // namespace velmora
