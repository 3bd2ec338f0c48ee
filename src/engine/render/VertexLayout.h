#pragma once

#include <cstddef>

namespace velmora {

/// The attribute locations that every shader of the engine reads, by these names:
/// a_position, a_normal, a_color, a_uv0, a_uv1, and a_instanceModel (four locations) for instanced draws.
enum class VertexAttribute { Position, Normal, Color, Uv0, Uv1, InstanceModel };

inline constexpr size_t vertexAttributeCount = 5;

} // namespace velmora
