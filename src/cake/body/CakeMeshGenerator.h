#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

class LevelDefineAsset;
class SceneObject;

/// The cake body as plain arrays, before it goes into a mesh. The control profile lies in the Y-Z plane, bottom up:
/// position i is the side ring at height i·h with its radius in z, and the last one is the top centre. Normals come
/// two per layer (its lower and upper ring), then the top disc's rim and the straight-up centre.
struct CakeBodyMesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> heightUV; ///< Height above the tier's bottom, and the share of the tier: the second UV set.
    std::vector<std::vector<uint32_t>> parts; ///< Triangles per tier, bottom first; the last holds the top disc.
    std::vector<Vec3> controlPositions;
    std::vector<Vec3> controlNormals;
};

/// Turns an outline of (radius, height) points, listed from the top down, into a surface of revolution made of layers
/// of one height. Stateless; the two settings are shared, and only the designers' previews change them.
class CakeMeshGenerator {
public:
    /// The body of a cake as tall as `originShape` says, with the radii of `radiusShape` and one part per tier.
    static CakeBodyMesh Build(std::span<const Vec2> originShape, std::span<const float> cakeLayer,
                              std::span<const Vec2> radiusShape);
    /// The same for a level, made into a mesh named after the level, which a renderer on the object draws; its arrays
    /// stay readable, so that cuts and the paint layout can rewrite them. Answers what the mesh was made from.
    static CakeBodyMesh Generate(SceneObject& gameObject, const LevelDefineAsset& cakeData,
                                 std::span<const Vec2> targetShape);

    /// The radius of an outline at a height; above it the first point's, below it the last one's; 0 for no outline.
    static float GetLerpRadius(float height, std::span<const Vec2> useShape);
    /// The radius of a (perhaps cut) control profile at a height; 0 above its highest ring.
    static float GetLerpRadius(float height, std::span<const Vec3> controlPositions);
    /// The unit surface normal of the profile at a height, or +Z off the profile.
    static Vec3 GetLerpNormal(float height, std::span<const Vec3> controlNormals);
    /// Rewrites one control normal from the positions: shared by the two rings at a gentle bend, each ring its own
    /// face's at a sharp one.
    static void CalculateControlNormal(std::span<const Vec3> controlPositions, std::span<Vec3> controlNormals,
                                       int nomrmalLayer);
    /// Turns a profile point or normal (x = 0) about the axis to ring vertex `k`.
    static Vec3 RotateToSegment(Vec3 profile, int k);
    /// The height of the layers that the control rings stand on, for any outline: the highest may overshoot the top.
    static int LayerCount(float top);

    static inline float layerHeight = 0.025f; ///< Vertical spacing h of the control rings.
    static inline int segmentNum = 18;        ///< Segments S around the axis.

private:
    static std::vector<Vec2> GetSubHeightUV2(std::span<const Vec3> vertices, float top,
                                             std::span<const float> cakeLayer);
    static void AddSide(CakeBodyMesh& mesh, std::span<const float> cakeLayer);
    static void AddTopDisc(CakeBodyMesh& mesh, std::vector<uint32_t>& indices);
};

} // namespace velmora
