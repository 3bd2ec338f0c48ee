#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

#include <map>

namespace velmora {

/// Turns the touches and the mouse into pointer events on interface elements and on scene objects that take them:
/// down; begin-drag past a threshold, then one drag per frame with movement; up, then end-drag; click, enter and exit.
/// One per scene, as its component's object lives. Switching it off, switching input off or losing focus releases the
/// presses under way: their objects hear pointer-up and end-drag, and nothing is clicked.
class EventSystem : public Component {
public:
    void Describe(Fields& fields) override;

    /// The running event system, or null.
    static EventSystem* Current();

    /// Everything under the point, front first.
    static std::vector<PointerHit> RaycastAll(Vec2 screenPoint);
    /// The front hit, or an empty one.
    static PointerHit RaycastFirst(Vec2 screenPoint);

    /// The pointer as it was last seen, or null.
    const PointerEventData* Pointer(int pointerId) const;
    /// Whether the pointer is over an interface element.
    bool IsPointerOverInterface(int pointerId = PointerEventData::mouseId) const;

    SceneObject* Selected() const { return selected.Get(); }
    void SetSelected(SceneObject* object);

    /// Pointers move this far, in pixels at the default density, before a press becomes a drag.
    float dragThreshold = 10.f;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    void ReadTouches();
    void ReadMouse();
    PointerEventData& Follow(int pointerId, Vec2 position, Vec2 delta);
    void Press(PointerEventData& pointer);
    void Move(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool canceled);
    void Hover(PointerEventData& pointer, SceneObject* target);
    void ReleaseAll();
    /// Forgets the fingers that have lifted, once no handler can be holding their records.
    void ForgetLifted();
    float Threshold() const;

    std::map<int, PointerEventData> pointers;
    std::vector<int> lifted;
    /// Handlers run, and may switch this off or cancel input, which must not pull records from under the caller.
    bool delivering = false;
    Ref<SceneObject> selected;
};

} // namespace velmora
