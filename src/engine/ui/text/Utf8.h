#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The code points of UTF-8 text. A malformed sequence reads as U+FFFD, one byte at a time, so that no input can
/// throw or read past its end.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
/// Where the code point that begins at or before `index` starts.
size_t Utf8Start(std::string_view text, size_t index);

} // namespace velmora
