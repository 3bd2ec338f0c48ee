#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

/// The level table's ids, written out so that naming tests by them does not fill the table before its own tests run.
inline std::vector<std::string> LevelKeys() {
    constexpr int normalLevels = 30;
    constexpr int vipLevels = 6;
    std::vector<std::string> keys;
    for (int i = 1; i <= normalLevels; ++i)
        keys.push_back(std::to_string(1000 + i));
    for (int i = 1; i <= vipLevels; ++i)
        keys.push_back(std::to_string(2000 + i));
    return keys;
}

/// Levels whose files are authored apart from the others and join them later; until then their tests are skipped.
inline bool IsLevelStillToCome(const std::string& key) {
    static const std::vector<std::string> stillToCome{};
    return std::ranges::find(stillToCome, key) != stillToCome.end();
}

} // namespace velmora
