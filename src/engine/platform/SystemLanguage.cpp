/*
 * Translates between languages and their names through one table. `LanguageName` searches it by
 * value; `Visit` turns the language into a position, lets the fields work on that, and turns the
 * position back.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {
namespace {

// A language added to the enumeration needs an entry here to have a name. Unknown must stay last,
// because `Visit` falls back to the last entry.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 13> names{{
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Unknown, "Unknown"},
}};

} // namespace

std::string_view LanguageName(SystemLanguage language) {
    const auto found =
        std::find_if(names.begin(), names.end(), [language](const auto& entry) { return entry.first == language; });
    // Covers a number cast to the enumeration that matches no entry.
    return found == names.end() ? "Unknown" : found->second;
}

// The values run past the range that enumerations are named in, so the choice is made over this table's order.
void Visit(Fields& fields, SystemLanguage& language) {
    std::array<std::string_view, names.size()> choices;
    std::transform(names.begin(), names.end(), choices.begin(), [](const auto& entry) { return entry.second; });
    const auto current =
        std::find_if(names.begin(), names.end(), [language](const auto& entry) { return entry.first == language; });
    // English gives 2; a value without an entry gives 13, one past the end.
    int index = static_cast<int>(current - names.begin());
    fields.Choice(index, choices);
    // The clamp keeps the lookup inside the table: an index still at 13 becomes 12, which is
    // Unknown.
    language = names[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(names.size()) - 1))].first;
}

} // namespace velmora
