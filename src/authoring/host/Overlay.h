#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace velmora {

/// What a designers' tool draws over the scene to show what it edits: the overlay pass.
class IOverlayDrawer {
public:
    virtual ~IOverlayDrawer() = default;
    /// Called once a frame, after the updates, with `Overlay` emptied before.
    virtual void OnDrawOverlay() = 0;
};

/// Lines and wire spheres in world space, collected afresh every frame by the host and drawn over the scene by an
/// `OverlayRenderer`. The colour of a call that names none is the current one, as a line editor sets it.
namespace Overlay {

void Clear();
void SetColor(Color color);
Color CurrentColor();
void Line(Vec3 from, Vec3 to);
void Line(Vec3 from, Vec3 to, Color color);
/// Joins the points in order.
void Polyline(std::span<const Vec3> points, Color color);
/// Three circles, about each axis.
void WireSphere(Vec3 centre, float radius, Color color);
/// Every point of every line, two for each.
std::span<const Vec3> Points();
std::span<const Color> Colors();

} // namespace Overlay

/// Runs the overlay pass of every tool in the world once a frame, after the updates, and draws the overlay through
/// the main camera. The host keeps one for the whole run.
class OverlayRenderer : public Renderer {
public:
    void Collect(RenderList& list, const Camera& camera) override;

protected:
    void OnLateUpdate() override;

private:
    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
};

} // namespace velmora
