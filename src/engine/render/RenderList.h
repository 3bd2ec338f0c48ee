#pragma once

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"

#include <span>
#include <vector>

namespace velmora {

class Material;
class Mesh;

/// One draw of a submesh with a material: at `model`, or at each of `instances` when there are any.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Mat4 model{1.f};
    int sortingOrder = 0;
    /// Taken from `instances` when those are given.
    int instanceCount = 1;
    /// Must stay valid until the list has been drawn, which is within the frame.
    std::span<const Mat4> instances;
    /// -1 draws every pass of the shader, in order.
    int pass = -1;
    /// From the camera, for sorting; the list measures it.
    float distance = 0.f;
};

/// What one camera draws in one frame. Opaque items come first, by render queue, and grouped by material and mesh so
/// that repeated meshes can share a draw; transparent ones follow, by sorting order, then render queue, then from far
/// to near. Items that tie keep the order in which they were added.
class RenderList {
public:
    /// The camera's view, which renderers may use to leave out what it cannot see; the default sees everything.
    explicit RenderList(Frustum view = {}) : view(view) {}

    void Add(DrawItem item);
    /// Measures distances from this camera pose and puts the items in drawing order.
    void Sort(Vec3 cameraPosition, Vec3 cameraForward, bool orthographic);
    void Clear() { items.clear(); }

    std::span<const DrawItem> Items() const { return items; }
    const Frustum& View() const { return view; }

private:
    void GroupRepeats();

    Frustum view;
    std::vector<DrawItem> items;
};

} // namespace velmora
