/*
 * Computes MD5 and CRC-32 and converts bytes to and from hexadecimal and Base64, using OpenSSL and
 * zlib. The functions keep no state; `Md5Hex` joins `Md5` to `Hex`, and `Base64Decode` relies on
 * `Base64Padding` to check the text first.
 */
#include "engine/core/Digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <stdexcept>

namespace velmora::Digest {
namespace {

const uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

size_t Base64Padding(std::string_view text) {
    // For text that is empty or all "=", the search gives `npos`, and adding 1 wraps it to 0, an
    // empty body.
    const size_t body = text.find_last_not_of('=') + 1;
    const size_t padding = text.size() - body;
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Stricter than OpenSSL's decoder, which skips white space at the ends. An "=" before the
    // final padding also fails, as it is not in the alphabet.
    if (text.size() % 4 != 0 || padding > 2 ||
        text.substr(0, body).find_first_not_of(alphabet) != std::string_view::npos)
        throw std::invalid_argument("the text is not Base64");
    return padding;
}

} // namespace

Md5Bytes Md5(std::string_view bytes) {
    Md5Bytes digest{};
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) || size != digest.size())
        throw std::runtime_error("the MD5 digest is not available");
    return digest;
}

std::string Md5Hex(std::string_view bytes, bool upperCase) {
    const Md5Bytes digest = Md5(bytes);
    return Hex({reinterpret_cast<const char*>(digest.data()), digest.size()}, upperCase);
}

uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32_z(0, nullptr, 0);
    // `crc32_z` takes a `size_t`, so a long input's length is not cut to 32 bits. Empty input
    // gives 0.
    return static_cast<uint32_t>(crc32_z(crc, Bytes(bytes), bytes.size()));
}

std::string Hex(std::string_view bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // The cast matters where `char` is signed: 0xA7 would be negative and index before the
        // digits. It gives "A7".
        text += digits[static_cast<uint8_t>(byte) >> 4];
        text += digits[static_cast<uint8_t>(byte) & 0xF];
    }
    return text;
}

std::string Base64Encode(std::string_view bytes) {
    // Rounds up to whole groups of three: 5 bytes make 8 characters. The encoder also writes a
    // closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::string Base64Decode(std::string_view text) {
    const size_t padding = Base64Padding(text);
    std::string bytes(3 * (text.size() / 4), '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<uint8_t*>(bytes.data()), Bytes(text), static_cast<int>(text.size()));
    if (written < 0)
        throw std::invalid_argument("the text is not Base64");
    // The block decoder keeps the padding's bytes as zeros.
    bytes.resize(static_cast<size_t>(written) - padding);
    return bytes;
}

} // namespace velmora::Digest
