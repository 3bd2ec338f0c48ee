#pragma once

#include <string_view>

namespace velmora {

class Fields;

/// The languages that a build can be made in, numbered as the platform numbers them.
enum class SystemLanguage {
    Arabic = 1,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The member's name as written, such as "ChineseSimplified".
std::string_view LanguageName(SystemLanguage language);

/// Authored by its member's name.
void Visit(Fields& fields, SystemLanguage& language);

} // namespace velmora
