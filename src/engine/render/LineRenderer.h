#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace velmora {

/// Which way a line's strip faces: towards the camera at every point, or across its object's Z, showing its front to
/// a camera that looks along that Z.
enum class LineAlignment { View, TransformZ };

/// Draws a polyline as a flat strip of some width, which may change along it, in one colour or a blend of colours. It
/// lives on its object and owns the strip, rebuilt for each camera; the material is shared unless the caller copies it.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Collect(RenderList& list, const Camera& camera) override;

    void SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Across the line at a share of its length, from 0 at its start to 1 at its end.
    float WidthAt(float share) const;
    Color ColorAt(float share) const;
    /// The strip as a camera at `eye`, looking along `forward`, sees it, in the world.
    LineStrip Strip(Vec3 eye, Vec3 forward, bool orthographic) const;

    std::vector<Vec3> positions;
    bool useWorldSpace = true; ///< Otherwise the positions are in the object's own space.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// When it has keys, the width along the line, in place of the start and end widths.
    Curve widthCurve;
    float widthMultiplier = 1.f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    /// When it has keys, the colour along the line, in place of the start and end colours.
    Gradient colorGradient;
    LineAlignment alignment = LineAlignment::View;
    /// None draws the vertex colours alone, blended.
    AssetRef<Material> material;

private:
    AssetRef<Mesh> mesh;
};

} // namespace velmora
