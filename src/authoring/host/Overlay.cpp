/*
 * Gathers coloured line segments in one shared store and turns them into a line mesh. Each frame
 * OverlayRenderer::OnLateUpdate empties the store and lets every drawer in the world fill it;
 * Collect then copies it into the mesh for the main camera. Points and colours run in parallel,
 * two entries for each line.
 */
#include "authoring/host/Overlay.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

constexpr int circleSegments = 24;

struct OverlayLines {
    std::vector<Vec3> points;
    std::vector<Color> colors;
    Color current = Color::white;
};

OverlayLines& Lines() {
    static OverlayLines lines;
    return lines;
}

} // namespace

void Overlay::Clear() {
    Lines().points.clear();
    Lines().colors.clear();
    Lines().current = Color::white;
}

// The colour holds until it is set again or the store is cleared, so it carries over from one
// drawer to the next.
void Overlay::SetColor(Color color) {
    Lines().current = color;
}

Color Overlay::CurrentColor() {
    return Lines().current;
}

void Overlay::Line(Vec3 from, Vec3 to) {
    Line(from, to, Lines().current);
}

void Overlay::Line(Vec3 from, Vec3 to, Color color) {
    Lines().points.insert(Lines().points.end(), {from, to});
    Lines().colors.insert(Lines().colors.end(), {color, color});
}

void Overlay::Polyline(std::span<const Vec3> points, Color color) {
    // Starting at 1 means that no points, or a single one, draw nothing.
    for (size_t index = 1; index < points.size(); ++index)
        Line(points[index - 1], points[index], color);
}

void Overlay::WireSphere(Vec3 centre, float radius, Color color) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto around = [&](int step) {
            const float angle = 2.f * pi * static_cast<float>(step) / static_cast<float>(circleSegments);
            Vec3 offset(0.f);
            // For axis 0 the circle lies in Y and Z, for axis 1 in Z and X, for axis 2 in X and Y.
            // Each has 24 lines, so a sphere adds 72 lines, or 144 points.
            offset[(axis + 1) % 3] = std::cos(angle) * radius;
            offset[(axis + 2) % 3] = std::sin(angle) * radius;
            return centre + offset;
        };
        for (int step = 0; step < circleSegments; ++step)
            Line(around(step), around(step + 1), color);
    }
}

// The view is good only until the next line is added or the store is cleared, as either can move
// or drop the points.
std::span<const Vec3> Overlay::Points() {
    return Lines().points;
}

std::span<const Color> Overlay::Colors() {
    return Lines().colors;
}

VELMORA_COMPONENT(OverlayRenderer);

void OverlayRenderer::OnLateUpdate() {
    Overlay::Clear();
    for (IOverlayDrawer* drawer : World::Stage().GetAllInChildren<IOverlayDrawer>())
        drawer->OnDrawOverlay();
}

void OverlayRenderer::Collect(RenderList& list, const Camera& camera) {
    if (Overlay::Points().empty() || &camera != Camera::Main())
        return;
    // The mesh and material are made at the first need and refilled afterwards.
    if (!mesh) {
        mesh = Mesh::Create("Overlay");
        material = Material::Create("Authoring/Overlay");
    }
    mesh->positions.assign(Overlay::Points().begin(), Overlay::Points().end());
    mesh->colors.assign(Overlay::Colors().begin(), Overlay::Colors().end());
    std::vector<uint32_t> indices(mesh->positions.size());
    // Lines share no points, so the indices simply count up.
    for (size_t index = 0; index < indices.size(); ++index)
        indices[index] = static_cast<uint32_t>(index);
    mesh->SetSubmeshCount(1);
    mesh->SetLines(0, std::move(indices));
    mesh->Apply();
    list.Add({.mesh = mesh.Get(), .material = material.Get()});
}

} // namespace velmora
