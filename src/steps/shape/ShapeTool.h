#pragma once

#include "cake/body/CakeRoot.h"
#include "engine/core/Event.h"
#include "steps/tools/BaseTool.h"

namespace velmora {

class ShapeState;

/// The knife of the shape step. It holds itself on the cake's surface and enters the body at a limited speed, every
/// step of that move cutting the body toward the target outline; it offers Next once most of the work is done, and
/// can finish the cut by itself. A scene object of the cake scene, living as long as it.
class ShapeTool : public BaseTool {
public:
    void Describe(Fields& fields) override;

    bool EnableDragParticle() const override { return cutCake; }
    /// Cuts the rest by itself; the step then completes.
    void AutoDrag();
    void ResetToolState();

    Event<> complateEvent;
    Ref<CakeRoot> targetCake;
    Ref<ShapeState> targetState;
    Ref<SceneObject> modelRoot;
    float shapeSpeed = 0.5f; ///< World units per second that the knife may enter the body.
    std::vector<Vec2> targetShape;

protected:
    void OnCreate() override;
    void DragBegin(PointerEventData& eventData) override;
    void Dragging(PointerEventData* eventData, bool operation) override;
    void DragEnd() override;

private:
    static constexpr float surfaceTolerance = 0.001f;
    static constexpr float cutTolerance = 0.0001f;
    static constexpr float completeLeft = 0.001f;
    static constexpr float nextButtonLeft = 0.2f;
    static constexpr float autoSpeed = 3.f;
    static constexpr float autoTurn = 120.f;
    static constexpr float autoPassTime = 0.5f;
    static constexpr float autoCutAllAfter = 3.f;
    static constexpr float autoReturnTime = 0.3f;
    static constexpr float modelTurnTime = 0.5f;

    void MoveTriggerTo(Vec3 point);
    void Complete();
    void StartAutoPasses(Vec3 offset, Quat turn);
    void RestoreAfterAuto();

    float shapeSpeedCopy = 0.5f;
    bool cutCake = false;
    bool autoCut = false;
    bool istouching = false;
    bool cutAll = false;
    float autoTimer = 0.f;
    Vec3 autoRestPosition{0.f};
    Vec3 autoRestEuler{0.f};
    Vec3 autoRestNodeEuler{0.f};
};

} // namespace velmora
