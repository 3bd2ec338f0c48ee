/*
 * Checks hashing, ciphers and file packing through known digests and round trips. Hashes are
 * compared as upper-case hexadecimal text, and the file test feeds the output of one step to the
 * next, ending with the digest of the unpacked copy.
 */
#include "framework/crypt/CryptUtils.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CryptUtilsTest, Md5IsThirtyTwoUpperCaseDigitsOfTheEncodedText) {
    EXPECT_EQ(CryptUtils::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CryptUtils::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // UTF-16 here is little endian with no byte order mark: a becomes 61 00. The length 6 is given
    // because the text would otherwise end at its first zero byte.
    EXPECT_EQ(CryptUtils::Md5("abc", CryptUtils::Encoding::Utf16), CryptUtils::Md5Bytes(std::string("a\0b\0c\0", 6)));
    EXPECT_EQ(CryptUtils::Md5("蛋糕", CryptUtils::Encoding::Utf16), CryptUtils::Md5Bytes("\xcb\x86\xd5\x7c"));
}

TEST(CryptUtilsTest, CiphersRoundTripAndRefuseWrongKeys) {
    const std::string key24(24, 'k');
    const std::string iv8(8, 'i');
    const std::string iv16(16, 'v');
    const std::string secret = CryptUtils::EncryptTripleDes("a slice of cake", key24, iv8);
    EXPECT_EQ(CryptUtils::DecryptTripleDes(secret, key24, iv8), "a slice of cake");
    EXPECT_EQ(CryptUtils::DecryptAes(CryptUtils::EncryptAes("", key24, iv16), key24, iv16), "");
    EXPECT_THROW(CryptUtils::EncryptAes("x", "short", iv16), std::invalid_argument);
    // This key has the right length, so a length check alone cannot refuse it.
    EXPECT_THROW(CryptUtils::DecryptTripleDes(secret, std::string(24, 'x'), iv8), std::invalid_argument);
}

TEST(CryptUtilsTest, FilesPackAndUnpackOnAWorkerThread) {
    TemporaryFolder folder;
    WriteFileSafely(folder / "plain.txt", std::string(10000, 'c'));
    EXPECT_TRUE(CryptUtils::CompressFileLzmaAsync(folder / "plain.txt", folder / "packed.xz").get());
    EXPECT_TRUE(CryptUtils::DecompressFileLzma(folder / "packed.xz", folder / "again.txt"));
    EXPECT_EQ(CryptUtils::Md5FileAsync(folder / "again.txt").get(), CryptUtils::Md5(std::string(10000, 'c')));
    EXPECT_FALSE(CryptUtils::DecompressFileLzma(folder / "plain.txt", folder / "bad.txt"));
    EXPECT_EQ(CryptUtils::Md5File(folder / "missing"), "");
}

} // namespace
} // namespace velmora
