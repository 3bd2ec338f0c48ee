/*
 * Puts LZMA and Deflate through the same checks by way of a table of function pairs, so both must
 * keep the same rules on damage and size limits.
 */
#include "engine/core/Compression.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora {
namespace {

TEST(CompressionTest, RoundTripsAndRefusesDamagedOrOversizedData) {
    std::string text;
    for (int line = 0; line < 5000; ++line)
        text += "layer " + std::to_string(line % 37) + " of cream\n";

    const std::pair<std::string (*)(std::string_view), std::string (*)(std::string_view, size_t)> codecs[] = {
        {Compression::LzmaCompress, Compression::LzmaDecompress}, {Compression::Deflate, Compression::Inflate}};
    for (const auto& [pack, unpack] : codecs) {
        const std::string packed = pack(text);
        EXPECT_LT(packed.size(), text.size() / 10);
        EXPECT_EQ(unpack(packed, Compression::defaultLimit), text);
        EXPECT_EQ(unpack(pack(""), Compression::defaultLimit), "");

        // A stream cut short must throw and not hand back the part it could unpack.
        EXPECT_THROW(unpack(packed.substr(0, packed.size() / 2), Compression::defaultLimit), std::runtime_error);
        std::string damaged = packed;
        // Flips four bits in the middle, leaving the length as it was.
        damaged[damaged.size() / 2] ^= 0x55;
        EXPECT_THROW(unpack(damaged, Compression::defaultLimit), std::runtime_error);
        EXPECT_THROW(unpack("not packed at all", Compression::defaultLimit), std::runtime_error);

        // The limit is inclusive: text of exactly that size passes, and a limit one byte lower
        // throws.
        EXPECT_EQ(unpack(packed, text.size()), text);
        EXPECT_THROW(unpack(packed, text.size() - 1), std::runtime_error);
    }
}

} // namespace
} // namespace velmora
