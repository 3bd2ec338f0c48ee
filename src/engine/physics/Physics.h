#pragma once

#include "engine/core/Math.h"
#include "engine/core/Tracked.h"
#include "engine/scene/Layer.h"

#include <limits>

namespace velmora {

class Collider;

/// Whether a query meets trigger volumes.
enum class QueryTriggers { Ignore, Collide };

/// Where a ray met a collider.
struct RaycastHit {
    Vec3 point;
    /// The surface's normal, turned to face the ray's origin.
    Vec3 normal;
    float distance = 0.f;
    Ref<Collider> collider;
    /// Interpolated from the mesh's UVs, with the origin at the bottom left; zero on shapes without them.
    Vec2 textureCoord;
    /// The mesh's triangle, or -1 on other shapes.
    int triangleIndex = -1;
};

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// Queries and settings of the one physics world. Poses that scripts changed since the last step count at once.
namespace Physics {

inline constexpr Vec3 earthGravity{0.f, -9.81f, 0.f};

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The collision matrix: bodies on two layers that do not collide pass through each other, and neither touch nor
/// trigger. All layers collide until told otherwise.
void SetLayersCollide(Layer first, Layer second, bool collide);
bool LayersCollide(Layer first, Layer second);

/// The nearest hit of a collider on the mask's layers, up to `maxDistance` along the ray.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = unlimited, LayerMask mask = {},
             QueryTriggers triggers = QueryTriggers::Ignore);

} // namespace Physics
} // namespace velmora
