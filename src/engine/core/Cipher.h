#pragma once

#include <string>
#include <string_view>

/// Symmetric ciphers in CBC mode with PKCS#7 padding, on bytes. The key and the initialisation vector are the
/// caller's; a key or vector of the wrong length, or bytes that do not decrypt, throw `std::invalid_argument`.
namespace velmora::Cipher {

enum class Algorithm {
    Aes,       ///< A key of 16, 24 or 32 bytes and a vector of 16.
    TripleDes, ///< A key of 24 bytes and a vector of 8.
};

std::string Encrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view bytes);
std::string Decrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view bytes);

} // namespace velmora::Cipher
