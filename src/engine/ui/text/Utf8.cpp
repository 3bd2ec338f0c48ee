/*
 * Converts between UTF-8 bytes and code points, and finds where a character begins inside UTF-8
 * text. The decoder checks what it reads, whereas the encoder writes the value it is given, so a
 * caller who needs valid output must pass a valid code point.
 */
#include "engine/ui/text/Utf8.h"

namespace velmora {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start one,
        // such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && at + static_cast<size_t>(length) <= text.size();
        for (int next = 1; valid && next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + static_cast<size_t>(next)]);
            valid = IsContinuation(byte);
            // Six payload bits join per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
            point = (point << 6) | (byte & 0x3F);
        }
        // Indexed by length, this rejects overlong forms: C0 80 yields 0, below the 0x80 that two
        // bytes must reach. Length 0 has already failed, so its entry is never read.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && point >= smallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        decoded.push_back(valid ? point : replacement);
        at += valid ? static_cast<size_t>(length) : 1;
    }
    return decoded;
}

void AppendUtf8(std::string& text, char32_t point) {
    const auto byte = [&text](char32_t value) { text.push_back(static_cast<char>(value)); };
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        byte(0xC0 | (point >> 6));
        byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        byte(0xE0 | (point >> 12));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    } else {
        byte(0xF0 | (point >> 18));
        byte(0x80 | ((point >> 12) & 0x3F));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    }
}

size_t Utf8Start(std::string_view text, size_t index) {
    index = std::min(index, text.size());
    // An index at the end stays there, since there is no byte to test.
    while (index > 0 && index < text.size() && IsContinuation(static_cast<unsigned char>(text[index])))
        --index;
    return index;
}

} // namespace velmora
