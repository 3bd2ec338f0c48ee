/*
 * Holds the knife on the cake's surface and turns its push into the body into cuts. Dragging
 * serves both modes: the player's drag calls it, and so does the update of the looping automatic
 * sequence. What a cut reports as left drives the menu's reactions, the Next button and finally
 * Complete, which raises the event the step listens to. The automatic mode borrows the knife's
 * speed and pose; RestoreAfterAuto gives back the pose, and ResetToolState the speed and the mode.
 */
#include "steps/shape/ShapeTool.h"

#include "engine/core/Time.h"
#include "engine/scene/Tweens.h"
#include "flow/settings/GameConfig.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/WorkPulse.h"
#include "steps/shape/ShapeState.h"

namespace velmora {
namespace {

constexpr const char* autoSequenceId = "Sequence_AutoDragTool";
constexpr const char* cutSound = "P001:002";
constexpr Vec3 cuttingModelEuler{60.f, 0.f, 30.f};
constexpr Vec3 restingModelEuler{30.f, 0.f, 15.f};
constexpr Vec3 autoNodeEuler{2.5f, -27.f, 0.f};
/// The automatic passes run just inside the outline, and a little to the side, so that the blade stays in the cake.
constexpr float autoInset = 0.01f;
constexpr Vec3 autoSideOffset{0.1f, 0.f, 0.f};

} // namespace

void ShapeTool::Describe(Fields& fields) {
    BaseTool::Describe(fields);
    fields("modelRoot", modelRoot);
    fields("shapeSpeed", shapeSpeed);
}

// The knife's offset is taken as authored, and its drag node's rest is recorded for the turn back.
void ShapeTool::OnCreate() {
    // AutoDrag overwrites shapeSpeed, so the authored value is kept here for ResetToolState.
    shapeSpeedCopy = shapeSpeed;
    if (dragNode)
        originalRotation = dragNode->LocalRotation();
}

void ShapeTool::DragBegin(PointerEventData& /*eventData*/) {
    if (!dragNode && modelRoot)
        Tweens::LocalRotate(*modelRoot, Euler(cuttingModelEuler), modelTurnTime);
    istouching = false;
}

void ShapeTool::DragEnd() {
    if (!dragNode && modelRoot)
        Tweens::LocalRotate(*modelRoot, Euler(restingModelEuler), modelTurnTime);
    // EnableDragParticle returns this flag, so clearing it ends the crumbs together with the drag.
    cutCake = false;
    Common::StopSoundEffect(cutSound);
}

// Moves the whole knife so that its trigger lands on the point. With the knife at x = 3, the
// trigger at 1 and the point at 1.2, the knife goes to 3.2 and the offset of 2 is kept.
void ShapeTool::MoveTriggerTo(Vec3 point) {
    Object().SetPosition(Object().Position() + (point - triggerPos->Position()));
}

void ShapeTool::Dragging(PointerEventData* /*eventData*/, bool operation) {
    if (!targetCake || !triggerPos)
        return;
    GameMenuViewModel* menu = GameMenuViewModel::Instance();
    if (!GameConfig::enableAutoShape && menu)
        menu->SetShowNextButton(true);
    const Vec3 trigger = triggerPos->Position();
    const Vec3 surface = targetCake->GetSurfacePos(trigger);
    if (!operation) {
        MoveTriggerTo(surface);
        return;
    }
    float depth = glm::distance(trigger, surface);
    cutCake = false;
    // Within this tolerance the blade counts as not being in the body. The early return also keeps
    // a zero-length vector away from the normalize below.
    if (depth <= surfaceTolerance) {
        Common::StopSoundEffect(cutSound);
        return;
    }
    // The speed limit works per frame: at 0.5 units per second and a frame of 0.02 s, a trigger
    // pushed 0.1 deep is set back to 0.01 below the surface.
    depth = std::min(depth, Time::Delta() * shapeSpeed);
    if (GameConfig::enableAutoShape)
        depth = std::min(depth, glm::distance(trigger, targetCake->GetMaxCutPos(trigger)));
    const Vec3 cut = surface + glm::normalize(trigger - surface) * depth;
    MoveTriggerTo(cut);
    if (depth > cutTolerance) {
        cutCake = true;
        const float left = targetCake->CutCake(cut);
        // With 0.15 left the progress shown is 0.85 and Next is offered; with 0.0005 left the cut
        // completes. The automatic mode does not offer Next, since it finishes by itself.
        if (menu) {
            menu->PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Nice, 1.f - left);
            if (left < nextButtonLeft && !autoCut) {
                menu->SetShowNextButton(true);
                menu->PlayEmojiEffect(GameMenuViewModel::EmojiType::Nice,
                                      targetState ? targetState->StepDefine() : nullptr);
            }
        }
        if (left < completeLeft) {
            Complete();
            // Complete has just silenced the cut; going on would start the pulse and the sound
            // again.
            return;
        }
    }
    if (!cutCake) {
        Common::StopSoundEffect(cutSound);
        return;
    }
    WorkPulse::Play(*this, istouching);
    Common::PlaySoundEffect(cutSound);
}

void ShapeTool::Complete() {
    // The sequence loops forever, so it has to be killed before completion is reported. A cut
    // finished by hand finds no such sequence and leaves the knife where it is.
    if (Tweens::IsTweening(autoSequenceId)) {
        Tweens::Kill(autoSequenceId);
        RestoreAfterAuto();
    }
    cutCake = false;
    Common::StopSoundEffect(cutSound);
    complateEvent.Raise();
}

void ShapeTool::AutoDrag() {
    if (!targetCake || !triggerPos || !dragNode || !targetCake->CakeData())
        return;
    SetAllowDrag(false);
    shapeSpeed = autoSpeed;
    // The pose is recorded before the first tween changes it, as RestoreAfterAuto returns to these
    // values.
    autoRestPosition = Object().LocalPosition();
    autoRestEuler = Object().LocalEuler();
    autoRestNodeEuler = dragNode->LocalEuler();
    autoCut = true;
    const Vec3 offset = Object().Position() - triggerPos->Position();
    const Quat turn = glm::angleAxis(glm::radians(autoTurn), axisY);
    const auto& outline = targetCake->CakeData()->targetShape;
    if (outline.empty())
        return;
    // An outline point (x, y) becomes (0, y, x) and is then turned about the vertical axis: (0.6,
    // 1) turned by 120 degrees lands near (0.52, 1, -0.3).
    const Vec3 top = turn * Vec3(0.f, outline.front().y + autoInset, outline.front().x - autoInset) + offset;
    const Vec3 bottom = turn * Vec3(0.f, outline.back().y - autoInset, outline.back().x - autoInset) + offset;
    Tweens::LocalRotate(*dragNode, Euler(autoNodeEuler), autoPassTime);
    const float span = std::max(std::abs(bottom.y - top.y), autoInset);
    // The approach runs at two spans per second, so a distance of 1 with a span of 1 takes 0.5 s.
    // The lower bound on the span prevents a division by zero for a flat outline.
    const float approach = glm::distance(top, Object().Position()) / (2.f * span);
    Ref<ShapeTool> self = this;
    Tweens::Move(Object(), top, approach).OnComplete([self, offset, turn] {
        if (self)
            self->StartAutoPasses(offset, turn);
    });
}

// Down the outline and up again in one second, endlessly, cutting on every update; after a while the rest is cut
// at once, and the step completes whether or not the blade is still inside the body then.
void ShapeTool::StartAutoPasses(Vec3 offset, Quat turn) {
    const auto count = static_cast<float>(std::max<size_t>(targetShape.size(), 1));
    // Five points give legs of 0.1 s and 0.5 s for one way. The way back starts with a leg to the
    // point already reached, so it has as many legs.
    const float legTime = autoPassTime / count;
    std::vector<Vec3> points;
    for (const Vec2& point : targetShape)
        points.push_back(turn * Vec3(0.f, point.y, point.x) + offset - autoSideOffset);
    Sequence passes = Tweens::Chain(*this);
    for (const Vec3& point : points)
        passes = passes.Then(Tweens::Move(Object(), point, legTime));
    for (auto point = points.rbegin(); point != points.rend(); ++point)
        passes = passes.Then(Tweens::Move(Object(), *point, legTime));
    autoTimer = 0.f;
    cutAll = false;
    Ref<ShapeTool> self = this;
    passes.WithLoops(Tween::forever).WithId(autoSequenceId).OnUpdate([self] {
        if (!self)
            return;
        self->Dragging(nullptr, true);
        self->RefreshDragParticle();
        self->autoTimer += Time::Delta();
        if (self->autoTimer > autoCutAllAfter && !self->cutAll && self->targetCake) {
            self->cutAll = true;
            self->targetCake->CutCakeAll();
            self->Complete();
        }
    });
}

// Once the passes stop the knife goes back to where the automatic cut took it from.
void ShapeTool::RestoreAfterAuto() {
    // This return of 0.3 s fits into the 0.5 s pause the step makes before it parks the knife, so
    // the two moves do not compete.
    Tweens::LocalMove(Object(), autoRestPosition, autoReturnTime);
    Tweens::LocalRotate(Object(), Euler(autoRestEuler), autoReturnTime);
    if (dragNode)
        Tweens::LocalRotate(*dragNode, Euler(autoRestNodeEuler), autoReturnTime);
}

void ShapeTool::ResetToolState() {
    Tweens::Kill(autoSequenceId);
    autoCut = false;
    shapeSpeed = shapeSpeedCopy;
}

VELMORA_COMPONENT(ShapeTool);

} // namespace velmora
