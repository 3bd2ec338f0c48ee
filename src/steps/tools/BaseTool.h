#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/PointerHandlers.h"

namespace velmora {

class Collider;
class InputGetter;
class ParticleSystem;

/// Base of the drag tools of the decorating steps (the knife, the piping bag, the spray can). While the player drags,
/// the tool slides over an invisible surface a little beside the finger, tilts its movable part toward where the
/// finger is on the screen, shows its effect while it works, and hands each drag step to the subclass; when the finger
/// lifts it flies back to its rest place, its parent's origin. It takes drags on its own object and, while its state
/// allows dragging, anywhere on the screen through the in-game menu's full-screen channel. A scene object of the cake
/// scene, living as long as it; the states switch it on and off.
class BaseTool : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class ToolState { Idle = 0, Moving = 1, Tweening = 2 };

    void Describe(Fields& fields) override;

    void SetAllowDrag(bool allow);
    void BackToOrigin();
    void ResetDragNode();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    ToolState CurToolState() const { return toolState; }
    bool dragEnable() const { return allowDrag && toolState == ToolState::Idle; }
    virtual bool EnableDragParticle() const { return false; }

    /// When on, the first second of every drag only prepares the tool.
    static inline bool enableDragPrepare = false;

    Ref<Collider> moveSurface;
    Ref<SceneObject> triggerPos;
    bool autoBack = true;
    /// Screen pixels from the finger to the point under which the tool sits, for a screen 720 wide.
    Vec2 dragOffest{-15.f, 5.f};
    Vec2 xRotateZone{0.f, 50.f};
    Vec2 yRotateZone{40.f, 140.f};
    Ref<SceneObject> dragNode;
    Ref<ParticleSystem> dragParticle;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void DragBegin(PointerEventData& /*eventData*/) {}
    /// `operation` is false while the hold-to-prepare second runs.
    virtual void Dragging(PointerEventData* /*eventData*/, bool /*operation*/) {}
    virtual void DragEnd() {}

    void RefreshDragParticle();
    /// A hook for an effect of the drag itself; no tool has one.
    void OnDragEffect() {}
    /// The tilt of the drag node for a finger at that screen point.
    Vec3 FaceToPoint(Vec2 point) const;
    float PreparedFor() const;

    /// Hold-to-prepare lasts this many seconds from the start of a drag.
    static constexpr float prepareTime = 1.f;

    bool attached = false;
    float dragStartTime = 0.f;
    Quat originalRotation;

private:
    static constexpr float referenceWidth = 720.f;
    static constexpr float rayLength = 100.f;
    static constexpr float turnTime = 0.2f;
    static constexpr float backTime = 0.5f;

    void FinishDrag();
    /// Ends a running drag once dragging is no longer open to a new one; nothing calls it.
    void UpdateEnableDrag();
    void Subscribe(InputGetter& channel, bool subscribe);
    void Instance_BeginDrag(SceneObject& source, PointerEventData& eventData);
    void Instance_Dragging(SceneObject& source, PointerEventData& eventData);
    void Instance_EndDrag(SceneObject& source, PointerEventData& eventData);
    void Instance_PointDown(SceneObject& source, PointerEventData& eventData);
    void Instance_PointUp(SceneObject& source, PointerEventData& eventData);

    ToolState toolState = ToolState::Idle;
    bool allowDrag = false;
    bool lastParticleState = false;
    Ref<InputGetter> subscribedChannel;
};

} // namespace velmora
