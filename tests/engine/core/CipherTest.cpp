/*
 * Checks the ciphers against a published result, then by deciphering what they enciphered, and
 * makes sure that wrong sizes are refused with an exception.
 */
#include "engine/core/Cipher.h"
#include "engine/core/Digest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora {
namespace {

// Turns each pair of digits into one byte, so "06a9" gives the two bytes 0x06 and 0xa9. A single
// digit left at the end is dropped.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

TEST(CipherTest, MatchesAKnownVectorAndRoundTripsEveryAlgorithm) {
    // The first case of the AES chaining-mode examples for IPsec; padding adds one block after it.
    const std::string key = FromHex("06a9214036b8a15b512e03d534120006");
    const std::string vector = FromHex("3dafba429d9eb430b422da802c9fac41");
    const std::string secret = Cipher::Encrypt(Cipher::Algorithm::Aes, key, vector, "Single block msg");
    // The message fills its block of 16 exactly, and padding then adds a whole further block.
    ASSERT_EQ(secret.size(), 32u);
    EXPECT_EQ(Digest::Hex(secret.substr(0, 16), false), "e3684fc4c680f491f78af32fa99e73e6");

    const struct {
        Cipher::Algorithm algorithm;
        size_t keySize, vectorSize;
    } algorithms[] = {
        {Cipher::Algorithm::Aes, 16, 16}, {Cipher::Algorithm::Aes, 32, 16}, {Cipher::Algorithm::TripleDes, 24, 8}};
    for (const auto& [algorithm, keySize, vectorSize] : algorithms) {
        const std::string ownKey(keySize, 'k');
        const std::string ownVector(vectorSize, 'v');
        // The lengths cover nothing at all, part of a block, whole blocks only, and several blocks
        // with a rest.
        for (const std::string_view plain : {"", "x", "exactly sixteen!", "蛋糕 and a longer text than a block"}) {
            const std::string enciphered = Cipher::Encrypt(algorithm, ownKey, ownVector, plain);
            EXPECT_NE(enciphered, plain);
            EXPECT_EQ(Cipher::Decrypt(algorithm, ownKey, ownVector, enciphered), plain);
        }
        EXPECT_THROW(Cipher::Encrypt(algorithm, ownKey + "x", ownVector, "a"), std::invalid_argument);
        EXPECT_THROW(Cipher::Encrypt(algorithm, ownKey, ownVector.substr(1), "a"), std::invalid_argument);
        // These 27 bytes divide by neither block size, 16 or 8.
        EXPECT_THROW(Cipher::Decrypt(algorithm, ownKey, ownVector, "not a multiple of the block"),
                     std::invalid_argument);
    }
}

} // namespace
} // namespace velmora
