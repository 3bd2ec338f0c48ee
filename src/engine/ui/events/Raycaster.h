#pragma once

#include "engine/core/Tracked.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace velmora {

/// What a pointer is over.
struct PointerHit {
    Ref<SceneObject> object;
    Vec3 worldPosition;
    /// Along the ray that found it, for hits of the same order.
    float distance = 0.f;
    /// Interface hits come before scene hits, and the higher sorting order before the lower.
    bool inInterface = true;
    int sortingOrder = 0;
    /// Drawing order within the canvas: the later one is on top.
    int depth = 0;
};

/// Whether `a` is in front of `b`.
bool InFront(const PointerHit& a, const PointerHit& b);

/// Finds what lies under a screen point for the event system: a canvas for its graphics, or the physics of the scene
/// for objects that take pointer events. A raycaster registers itself while it runs.
class Raycaster {
public:
    virtual ~Raycaster() = default;

    /// Adds the hits under the point, in pixels of the game's screen, in any order.
    virtual void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const = 0;

    static std::span<Raycaster* const> All() { return all; }

protected:
    void Register();
    void Unregister();

private:
    static inline std::vector<Raycaster*> all;
};

} // namespace velmora
