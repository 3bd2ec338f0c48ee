#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// A guest who comes into the room to order cakes.
struct CharactersTemplate : GeneratedTable<CharactersTemplate> {
    std::string key;
    std::string HeadIconPath;
    std::string ModelPath;
    bool IsVIP = false;

    static std::vector<CharactersTemplate> Rows();
};

} // namespace velmora
