/*
 * Checks MD5, CRC-32 and Base64 against known values, including input with zero bytes, and makes
 * sure that malformed Base64 is refused.
 */
#include "engine/core/Digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

// An input with its digest in upper-case hex, the form that Md5Hex gives by default.
struct Vector {
    std::string_view input;
    std::string_view md5;
};

// The test suite of the MD5 definition.
constexpr Vector md5Vectors[] = {
    {"", "D41D8CD98F00B204E9800998ECF8427E"},
    {"a", "0CC175B9C0F1B6A831C399E269772661"},
    {"abc", "900150983CD24FB0D6963F7D28E17F72"},
    {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57EDF4A22BE3C955AC49DA2E2107B67A"},
};

TEST(DigestTest, Md5MatchesKnownDigestsInBothCases) {
    for (const auto& [input, md5] : md5Vectors) {
        EXPECT_EQ(Digest::Md5Hex(input), md5) << input;
        std::string lower(md5);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
        EXPECT_EQ(Digest::Md5Hex(input, false), lower) << input;
    }
    // Bytes past a zero count, and text in another script is digested as its UTF-8 bytes.
    EXPECT_EQ(Digest::Md5Hex(std::string_view("a\0b", 3)), "70350F6027BCE3713F6B76473084309B");
    // The escaped bytes spell out the UTF-8 form, so this also fails if the source file is
    // compiled under another encoding.
    EXPECT_EQ(Digest::Md5Hex("蛋糕"), Digest::Md5Hex("\xE8\x9B\x8B\xE7\xB3\x95"));
}

TEST(DigestTest, Crc32AndBase64FollowTheirStandards) {
    // The nine digits are the customary check input for CRC-32, with this as its result.
    EXPECT_EQ(Digest::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Digest::Crc32(""), 0u);

    // The lengths cover each remainder by three: one byte over gives two padding signs, two give
    // one, none gives none. In the last row the bytes 0 and 255 split into the six-bit values 0,
    // 15 and 60, written A, P and 8.
    const std::pair<std::string_view, std::string_view> base64[] = {{"", ""},
                                                                    {"f", "Zg=="},
                                                                    {"fo", "Zm8="},
                                                                    {"foo", "Zm9v"},
                                                                    {"foob", "Zm9vYg=="},
                                                                    {"fooba", "Zm9vYmE="},
                                                                    {"foobar", "Zm9vYmFy"},
                                                                    {std::string_view("\0\xFF", 2), "AP8="}};
    for (const auto& [bytes, text] : base64) {
        EXPECT_EQ(Digest::Base64Encode(bytes), text);
        EXPECT_EQ(Digest::Base64Decode(text), bytes) << text;
    }
    // Refused for different reasons: a length that is not a multiple of four, a character outside
    // the alphabet, and too much padding.
    for (const std::string_view bad : {"Zm9", "Zm9v!A==", "Z==="})
        EXPECT_THROW(Digest::Base64Decode(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace velmora
