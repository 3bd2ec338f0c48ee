/*
 * Numbers area names in a fixed table, in the order in which they are first asked for.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace velmora::NavMesh {
namespace {

std::array<std::string, mostAreas>& AreaNames() {
    static std::array<std::string, mostAreas> names{"Walkable", "Not Walkable"};
    return names;
}

} // namespace

int AreaFromName(std::string_view name) {
    auto& names = AreaNames();
    // The table fills from the front, so reaching an empty slot means that the name is new and
    // takes it: the first name after the two built in becomes 2.
    auto* const slot =
        std::ranges::find_if(names, [name](const std::string& known) { return known == name || known.empty(); });
    if (slot == names.end())
        throw std::length_error("there are too many navigation areas");
    *slot = name;
    return static_cast<int>(slot - names.begin());
}

std::string_view AreaName(int area) {
    return area >= 0 && area < mostAreas ? std::string_view(AreaNames()[static_cast<size_t>(area)]) : "";
}

} // namespace velmora::NavMesh
