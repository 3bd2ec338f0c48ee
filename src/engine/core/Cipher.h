#pragma once

#include <string>
#include <string_view>

/// Block ciphers in chaining mode with standard padding, for the game's framework, which brings its own key and
/// initialisation vector. Nothing here holds a key.
namespace velmora::Cipher {

enum class Algorithm {
    Aes128Cbc,    ///< A 16-byte key and a 16-byte vector.
    Aes256Cbc,    ///< A 32-byte key and a 16-byte vector.
    TripleDesCbc, ///< A 24-byte key and an 8-byte vector.
};

/// Throw `std::invalid_argument` when the key or the vector has the wrong size.
std::string Encrypt(Algorithm algorithm, std::string_view key, std::string_view vector, std::string_view plain);
/// Also throws `std::runtime_error` when the text was not made with this key, as far as its padding tells.
std::string Decrypt(Algorithm algorithm, std::string_view key, std::string_view vector, std::string_view secret);

} // namespace velmora::Cipher
