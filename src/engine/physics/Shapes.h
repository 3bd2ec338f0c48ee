#pragma once

// Bullet's side of the physics module, for its own source files only.
#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace velmora {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Shapes are never thinner than this, so that a body scaled to nothing still has a surface to meet.
inline constexpr float thinnest = 1e-3f;

inline float LargestAxis(Vec3 scale) {
    scale = glm::abs(scale);
    return std::max({scale.x, scale.y, scale.z});
}

/// Bullet rounds convex shapes off by a margin that suits bodies of a metre; small pieces such as sprinkles take a
/// fraction of their own size instead, so that they do not float apart.
template <class Shape>
std::unique_ptr<btCollisionShape> WithMargin(std::unique_ptr<Shape> shape, float smallestHalf) {
    constexpr float largestMargin = 0.04f;
    constexpr float shareOfSize = 0.2f;
    shape->setMargin(std::min(largestMargin, shareOfSize * smallestHalf));
    return shape;
}

} // namespace velmora
