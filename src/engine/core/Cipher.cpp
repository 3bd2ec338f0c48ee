/*
 * Encrypts and decrypts whole byte strings through OpenSSL's EVP interface. Both public functions
 * are the same call to `Run` with a different direction; it picks the cipher from the algorithm
 * and key length, checks the vector, and then makes one update and one final step. No state is
 * kept between calls.
 */
#include "engine/core/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace velmora::Cipher {
namespace {

// The key's length selects the AES variant, so 24 bytes mean AES-192 or Triple DES depending on
// the algorithm. Null stands for a length that does not fit.
const EVP_CIPHER* Choose(Algorithm algorithm, size_t keySize) {
    if (algorithm == Algorithm::TripleDes)
        return keySize == 24 ? EVP_des_ede3_cbc() : nullptr;
    switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

std::string Run(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view bytes, bool encrypt) {
    const EVP_CIPHER* cipher = Choose(algorithm, key.size());
    if (!cipher)
        throw std::invalid_argument("the key has the wrong length");
    // OpenSSL takes the key and vector as bare pointers and reads as many bytes as the cipher
    // needs, so their lengths must be checked before the call.
    if (iv.size() != static_cast<size_t>(EVP_CIPHER_iv_length(cipher)))
        throw std::invalid_argument("the initialisation vector has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    // One spare block leaves room for the padding. With AES, 20 bytes get a buffer of 36: the
    // update writes 16, the final step writes the padded last 16, and the result is cut to 32.
    std::string result(bytes.size() + static_cast<size_t>(EVP_CIPHER_block_size(cipher)), '\0');
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    int written = 0;
    int last = 0;
    // The chain stops at the first failure, so a null context is not used. When decrypting, the
    // final step also checks the padding and fails if it is malformed.
    const bool done =
        context && EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) &&
        EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<int>(bytes.size())) &&
        EVP_CipherFinal_ex(context.get(), out + written, &last);
    if (!done)
        throw std::invalid_argument(encrypt ? "the bytes cannot be encrypted"
                                            : "the bytes do not decrypt with this key");
    result.resize(static_cast<size_t>(written + last));
    return result;
}

} // namespace

std::string Encrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view bytes) {
    return Run(algorithm, key, iv, bytes, true);
}

std::string Decrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view bytes) {
    return Run(algorithm, key, iv, bytes, false);
}

} // namespace velmora::Cipher
