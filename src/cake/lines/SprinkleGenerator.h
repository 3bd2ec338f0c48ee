#pragma once

#include "engine/scene/ObjectTemplate.h"

#include <span>

namespace velmora {

/// Scatters sprinkles over a finished cake at once, without physics: up the side from a small height and across the
/// top, at random heights, angles, turns and sizes. Stateless; the sprinkles belong to the parent.
class SprinkleGenerator {
public:
    static void GenerateSprinkles(SceneObject& parent, std::span<const Vec3> controlPositions, int count,
                                  std::span<const AssetRef<ObjectTemplate>> prefabs, Vec2 scaleRange, bool isOffset);

    /// The control segment that a height lies in: the first whose upper end is at or above it, else the last.
    static int GetControlPositionCount(float height, std::span<const Vec3> controlPositions);
    /// The normal turned about +Y by the angle from a control position's direction to the point's, both seen from
    /// above.
    static Vec3 GetPointNormal(Vec3 point, Vec3 normal, std::span<const Vec3> controlPositions, int index);

    static inline float lowestSprinkle = 0.15f; ///< Nothing lands on the stand's edge.
    static inline float sprinkleLift = 0.1f;    ///< Off the surface: over cream, and above the top.
};

} // namespace velmora
