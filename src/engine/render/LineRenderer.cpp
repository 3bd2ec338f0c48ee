/*
 * Builds a flat strip from the line's points for the camera that is collecting, fills the
 * renderer's mesh with it and adds that to the draw list. The strip is built anew at each
 * collection because its facing can depend on the camera's position or direction. Width and colour
 * are worked out by share of the line's length.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/GeometryMesh.h"

namespace velmora {
namespace {

/// Lines without a material of their own show their vertex colours.
const Material& PlainMaterial() {
    // Created on first use and then shared by the lines that have no material.
    static AssetRef<Material> plain;
    if (!plain)
        plain = Material::Create("UnlitTransparent");
    return *plain;
}

} // namespace

VELMORA_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("positions", positions);
    fields("useWorldSpace", useWorldSpace);
    fields("loop", loop);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("widthCurve", widthCurve);
    fields("widthMultiplier", widthMultiplier);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("colorGradient", colorGradient);
    fields("alignment", alignment);
    fields("material", material);
}

void LineRenderer::Collect(RenderList& list, const Camera& camera) {
    const SceneObject& eye = camera.Object();
    LineStrip strip = Strip(eye.Position(), eye.Forward(), camera.orthographic);
    if (strip.triangles.empty())
        return;
    // The strip's points are already in world space, so the entry gives no model matrix.
    list.Add({.mesh = &FillMesh(mesh, Object().name, std::move(strip)),
              .material = material ? material.Get() : &PlainMaterial(),
              .sortingOrder = sortingOrder});
}

float LineRenderer::WidthAt(float share) const {
    // The multiplier applies to the curve as well as to the blend. Without keys, widths 0.1 to 0.3
    // and a multiplier of 2 give 0.2 * 2 = 0.4 halfway.
    return (widthCurve.keys.empty() ? Lerp(startWidth, endWidth, share) : widthCurve.Evaluate(share)) * widthMultiplier;
}

Color LineRenderer::ColorAt(float share) const {
    // A single colour or alpha key is enough to make the gradient replace both end colours.
    return colorGradient.colorKeys.empty() && colorGradient.alphaKeys.empty() ? Lerp(startColor, endColor, share)
                                                                              : colorGradient.Evaluate(share);
}

LineStrip LineRenderer::Strip(Vec3 eye, Vec3 forward, bool orthographic) const {
    // A copy, so that converting to world space leaves the stored positions as they were.
    std::vector<Vec3> points = positions;
    if (!useWorldSpace)
        for (Vec3& point : points)
            point = Object().PointToWorld(point);
    // A camera that does not look from a point sees every part of the line from the same side.
    const LineFacing facing = alignment == LineAlignment::TransformZ ? LineFacing::Along(-Object().Forward())
                              : orthographic                         ? LineFacing::Along(-forward)
                                                                     : LineFacing::TowardsEye(eye);
    // Only the points went through the object's transform; the widths are handed over as `WidthAt`
    // gives them.
    return LineStrip::Build(
        points, loop, facing, [this](float share) { return WidthAt(share); },
        [this](float share) { return ColorAt(share); });
}

} // namespace velmora
