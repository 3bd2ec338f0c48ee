#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// An interface text in each language. Only Chinese and English are filled everywhere; an empty cell is left to the
/// lookup, which falls back on English.
struct StringsTemplate : GeneratedTable<StringsTemplate> {
    std::string key;
    std::string text_zh;
    std::string text_en;
    std::string text_jp;
    std::string text_kr;
    std::string text_fr;
    std::string text_de;
    std::string text_ru;
    std::string text_es;
    std::string text_pt;
    std::string text_ar;
    std::string text_cht;

    static std::vector<StringsTemplate> Rows();
};

} // namespace velmora
