/*
 * Looks up localized text and builds the folder path for localized audio, both by the language in
 * the setting asset, or English when there is no asset. For text, the lower-cased language name
 * picks a column of the string row; the audio path keeps the name's letter case.
 */
#include "framework/text/Common.h"

#include "framework/text/SettingAsset.h"
#include "tables/StringsTemplate.h"

#include <cctype>

namespace velmora {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

const std::string& Column(const StringsTemplate& row, const std::string& language) {
    static const std::map<std::string, std::string StringsTemplate::*, std::less<>> columns{
        {"chinese", &StringsTemplate::text_zh}, {"japanese", &StringsTemplate::text_jp},
        {"korean", &StringsTemplate::text_kr},  {"french", &StringsTemplate::text_fr},
        {"german", &StringsTemplate::text_de},  {"russian", &StringsTemplate::text_ru},
        {"spanish", &StringsTemplate::text_es}, {"portuguese", &StringsTemplate::text_pt},
        {"arabic", &StringsTemplate::text_ar},  {"chinesetraditional", &StringsTemplate::text_cht},
    };
    const auto column = columns.find(language);
    // A language without an entry, English included, gets the English column.
    return column == columns.end() ? row.text_en : row.*(column->second);
}

} // namespace

std::string Common::GetString(const std::string& key) {
    const StringsTemplate* row = StringsTemplate::Tem(key);
    if (!row)
        return "";
    const SettingAsset* settings = SettingReader::Asset();
    const std::string language = LowerCase(LanguageName(settings ? settings->Language : SystemLanguage::English));
    const std::string& text = Column(*row, language);
    // A missing translation falls back to English, while an unknown key has already returned an
    // empty string.
    return text.empty() ? row->text_en : text;
}

std::string Common::LocalizationAudioPath() {
    const SettingAsset* settings = SettingReader::Asset();
    return "Audio/" + std::string(LanguageName(settings ? settings->Language : SystemLanguage::English)) + "/";
}

} // namespace velmora
