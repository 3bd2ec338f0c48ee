#pragma once

#include "cake/body/CakeMeshGenerator.h"

namespace velmora {

/// The cake root's working copy of its body: the control profile, and the vertices and normals that follow it when the
/// knife cuts toward the target outline. Everything is in the cake's local space. The cake root owns it and replaces it
/// at every build; it knows nothing of meshes, so that cuts can be worked out without a window.
class CakeBody {
public:
    CakeBody() = default;
    CakeBody(CakeBodyMesh mesh, std::vector<Vec2> origin, std::vector<Vec2> target);

    /// n: the body has n + 1 side rings and the top centre.
    int LayerCount() const { return static_cast<int>(controlPositions.size()) - 2; }
    bool IsEmpty() const { return controlPositions.empty(); }

    /// A point inside the body pushed straight outward, at its height, to the surface; any other point stays.
    Vec3 GetSurfacePos(Vec3 point) const;
    /// The point on the target outline at the height and in the direction of `point`.
    Vec3 GetMaxCutPos(Vec3 point) const;
    /// Cuts the two rings around the point's height in to its distance from the axis, and answers the share of the
    /// material that is still to go: 1 uncut, 0 on the target outline. With `autoShape` no ring goes inside the
    /// target.
    float CutCake(Vec3 point, bool autoShape);
    /// Cuts every ring as far as it may go.
    void CutCakeAll(bool autoShape);

    std::vector<Vec3> cakeVertices;
    std::vector<Vec3> cakeNormals;
    std::vector<Vec3> controlPositions;
    std::vector<Vec3> controlNormals;
    std::vector<Vec2> originShape;
    std::vector<Vec2> targetShape;

private:
    /// A cut never adds to the cake. Rings that do not exist, and the top centre, are left alone.
    void CutLayer(int layer, float radius, bool autoShape);
    void RefreshNormal(int ring);
    float RemainingShare() const;
};

} // namespace velmora
