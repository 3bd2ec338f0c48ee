#include "engine/core/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace velmora::Cipher {
namespace {

const EVP_CIPHER* Find(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::Aes128Cbc: return EVP_aes_128_cbc();
    case Algorithm::Aes256Cbc: return EVP_aes_256_cbc();
    case Algorithm::TripleDesCbc: return EVP_des_ede3_cbc();
    }
    throw std::invalid_argument("unknown cipher");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Run(Algorithm algorithm, std::string_view key, std::string_view vector, std::string_view input,
                bool encrypt) {
    const EVP_CIPHER* cipher = Find(algorithm);
    if (key.size() != static_cast<size_t>(EVP_CIPHER_get_key_length(cipher)) ||
        vector.size() != static_cast<size_t>(EVP_CIPHER_get_iv_length(cipher)))
        throw std::invalid_argument("the key or the vector has the wrong size for the cipher");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(vector), encrypt) != 1)
        throw std::runtime_error("the cipher cannot start");
    std::string output(input.size() + static_cast<size_t>(EVP_CIPHER_get_block_size(cipher)), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        throw std::runtime_error(encrypt ? "the text cannot be enciphered" : "the text was not made with this key");
    output.resize(static_cast<size_t>(written + last));
    return output;
}

} // namespace

std::string Encrypt(Algorithm algorithm, std::string_view key, std::string_view vector, std::string_view plain) {
    return Run(algorithm, key, vector, plain, true);
}

std::string Decrypt(Algorithm algorithm, std::string_view key, std::string_view vector, std::string_view secret) {
    return Run(algorithm, key, vector, secret, false);
}

} // namespace velmora::Cipher
