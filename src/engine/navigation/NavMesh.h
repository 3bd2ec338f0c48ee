#pragma once

#include <cstdint>
#include <string_view>

/// Named kinds of walkable ground. "Walkable" is the ground that every agent may cross, "Not Walkable" no ground at
/// all; any other name will do, up to 16 in all.
namespace velmora::NavMesh {

inline constexpr int walkable = 0;
inline constexpr int notWalkable = 1;
inline constexpr int mostAreas = 16;
/// An area mask that admits every area.
inline constexpr uint32_t allAreas = ~0u;

/// The area's number, which is also its bit in an area mask. Throws `std::length_error` beyond `mostAreas`.
int AreaFromName(std::string_view name);
std::string_view AreaName(int area);

} // namespace velmora::NavMesh
