/*
 * Runs a drag as a small state machine: a begin takes the tool from Idle to Moving, and an end
 * takes it back to Idle, by way of Tweening when it flies home. Events on the tool itself and
 * events from the screen channel meet in the same begin, drag and end methods, whose state checks
 * drop whatever does not fit. DragEnd is called from FinishDrag alone, so a subclass sees it at
 * most once per drag. SetAllowDrag opens and closes the screen channel.
 */
#include "steps/tools/BaseTool.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tweens.h"
#include "framework/helpers/GameUtil.h"
#include "framework/input/InputGetter.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/tutorial/ToolHintViewModel.h"

namespace velmora {
namespace {

// Turns of the drag node share this id, so a new one can cancel the one before without touching
// the tween that moves the tool.
constexpr const char* faceTweenId = "FaceToPointTool";

void SetHintAvailable(float available) {
    if (ToolHintViewModel::instance)
        ToolHintViewModel::instance->SetToolAvailable(available);
}

} // namespace

void BaseTool::Describe(Fields& fields) {
    fields("moveSurface", moveSurface);
    fields("triggerPos", triggerPos);
    fields("autoBack", autoBack);
    fields("dragOffest", dragOffest);
    fields("xRotateZone", xRotateZone);
    fields("yRotateZone", yRotateZone);
    fields("dragNode", dragNode);
    fields("dragParticle", dragParticle);
}

void BaseTool::OnCreate() {
    // On a screen 1080 wide the factor is 1.5, so the default offset of (-15, 5) becomes (-22.5,
    // 7.5) pixels. The field is scaled in place, so this must run only once.
    dragOffest *= static_cast<float>(Screen::Width()) / referenceWidth;
    if (dragNode)
        originalRotation = dragNode->LocalRotation();
}

void BaseTool::OnDestroy() {
    // The channel holds handlers bound to this object, so they have to go before it does.
    if (subscribedChannel)
        Subscribe(*subscribedChannel, false);
}

void BaseTool::OnBeginDrag(PointerEventData& eventData) {
    // Also drops the begin that follows a press which has already started the drag, and refuses a
    // tool that is still flying home.
    if (toolState != ToolState::Idle || !allowDrag)
        return;
    Tweens::Kill(Object());
    DragBegin(eventData);
    SetHintAvailable(0.f);
    dragStartTime = Time::Now();
    toolState = ToolState::Moving;
}

void BaseTool::OnDrag(PointerEventData& eventData) {
    if (toolState != ToolState::Moving)
        return;
    // An attached tool is placed by its subclass, so the finger neither moves nor tilts it, but
    // the drag steps below still reach the subclass.
    if (!attached) {
        const Vec2 point = eventData.position + dragOffest;
        RaycastHit hit;
        Camera* camera = Camera::Main();
        // When the ray misses the surface the tool stays at its last place.
        if (camera && moveSurface && moveSurface->Raycast(camera->ScreenPointToRay(point), hit, rayLength))
            Object().SetPosition(hit.point);
        if (dragNode) {
            Tweens::Kill(faceTweenId);
            Tweens::LocalRotate(*dragNode, Euler(FaceToPoint(point)), turnTime).WithId(faceTweenId);
        }
    }
    const bool operation = !enableDragPrepare || Time::Now() - dragStartTime > prepareTime;
    Dragging(&eventData, operation);
    RefreshDragParticle();
}

void BaseTool::OnEndDrag(PointerEventData& /*eventData*/) {
    if (toolState != ToolState::Moving)
        return;
    // Must come before the flight home: FinishDrag acts only while the state is Moving, and
    // BackToOrigin changes that to Tweening.
    FinishDrag();
    if (autoBack) {
        BackToOrigin();
        return;
    }
    if (dragNode) {
        Tweens::Kill(faceTweenId);
        Tweens::LocalRotate(*dragNode, originalRotation, turnTime);
    }
    RefreshDragParticle();
}

// The centre sits low on the screen, where the cake is; both spans come from the width, so a tall screen tilts as
// much as a wide one.
Vec3 BaseTool::FaceToPoint(Vec2 point) const {
    // On a 720 by 1280 screen the centre is (360, 512) and the spans are 180 and 120. A finger at
    // (450, 572) gives tu 0.25 and tv 0.75, so with the default zones the tilt is 37.5 about x and
    // 65 about y. Beyond the spans the tilt stays at the end of its zone.
    const int width = Screen::Width();
    const Vec2 centre{static_cast<float>(width) * 0.5f, static_cast<float>(Screen::Height()) * 0.4f};
    const auto quarterX = static_cast<float>(width / 4);
    const auto quarterY = static_cast<float>(width / 6);
    const float u = Clamp(centre.x - point.x, -quarterX, quarterX);
    const float tu = (u + quarterX) / (2.f * quarterX);
    const float v = Clamp(point.y - centre.y, -quarterY, quarterY);
    const float tv = (v + quarterY) / (2.f * quarterY);
    return {xRotateZone.x + tv * (xRotateZone.y - xRotateZone.x), yRotateZone.x + tu * (yRotateZone.y - yRotateZone.x),
            0.f};
}

void BaseTool::BackToOrigin() {
    Tweens::Kill(Object());
    // Holding this state until the tween completes keeps a new drag from starting during the half
    // second of flight.
    toolState = ToolState::Tweening;
    Ref<BaseTool> self = this;
    Tweens::LocalMove(Object(), Vec3(0.f), backTime).OnComplete([self] {
        // The callback runs later, when the tool may be gone, so it checks first.
        if (self)
            self->toolState = ToolState::Idle;
    });
    ResetDragNode();
    RefreshDragParticle();
}

void BaseTool::ResetDragNode() {
    if (!dragNode)
        return;
    Tweens::Kill(faceTweenId);
    Tweens::LocalRotate(*dragNode, originalRotation, turnTime).WithId(faceTweenId);
}

void BaseTool::SetAllowDrag(bool allow) {
    const bool changed = allowDrag != allow;
    allowDrag = allow;
    // A running drag is ended even when dragging is being allowed; FinishDrag ignores the other
    // states. It starts no flight home by itself.
    if (!allow || toolState != ToolState::Idle)
        FinishDrag();
    // A repeated call must stop here, or the handlers would be added to the channel a second time.
    if (!changed)
        return;
    GameMenuViewModel* menu = GameMenuViewModel::Instance();
    InputGetter* channel = menu ? menu->ScreenToolInputGetter() : nullptr;
    if (allow && channel)
        Subscribe(*channel, true);
    else if (!allow && subscribedChannel)
        Subscribe(*subscribedChannel, false);
}

void BaseTool::Subscribe(InputGetter& channel, bool subscribe) {
    if (subscribe) {
        channel.BeginDrag.Add(this, &BaseTool::Instance_BeginDrag);
        channel.Dragging.Add(this, &BaseTool::Instance_Dragging);
        channel.EndDrag.Add(this, &BaseTool::Instance_EndDrag);
        channel.PointDown.Add(this, &BaseTool::Instance_PointDown);
        channel.PointUp.Add(this, &BaseTool::Instance_PointUp);
        subscribedChannel = &channel;
        return;
    }
    channel.BeginDrag.Remove(this, &BaseTool::Instance_BeginDrag);
    channel.Dragging.Remove(this, &BaseTool::Instance_Dragging);
    channel.EndDrag.Remove(this, &BaseTool::Instance_EndDrag);
    channel.PointDown.Remove(this, &BaseTool::Instance_PointDown);
    channel.PointUp.Remove(this, &BaseTool::Instance_PointUp);
    subscribedChannel = nullptr;
}

void BaseTool::Instance_BeginDrag(SceneObject& /*source*/, PointerEventData& eventData) {
    OnBeginDrag(eventData);
    // The same event also counts as the first drag step, so the tool goes to the finger at once.
    OnDrag(eventData);
}

void BaseTool::Instance_Dragging(SceneObject& /*source*/, PointerEventData& eventData) {
    OnDrag(eventData);
}

// A drag through the screen channel ends when the finger lifts.
void BaseTool::Instance_EndDrag(SceneObject& /*source*/, PointerEventData& /*eventData*/) {}

// A press alone starts the drag, so the tool comes to the finger before it has moved at all.
void BaseTool::Instance_PointDown(SceneObject& /*source*/, PointerEventData& eventData) {
    OnBeginDrag(eventData);
    OnDrag(eventData);
}

void BaseTool::Instance_PointUp(SceneObject& /*source*/, PointerEventData& eventData) {
    OnEndDrag(eventData);
}

void BaseTool::RefreshDragParticle() {
    const bool enable = EnableDragParticle();
    // This is called on every drag step, so the effect is touched only when the wanted state
    // changes.
    if (!dragParticle || enable == lastParticleState)
        return;
    lastParticleState = enable;
    if (enable)
        GameUtil::SmoothPlayParticle(*dragParticle);
    else
        GameUtil::SmoothStopParticle(*dragParticle);
}

float BaseTool::PreparedFor() const {
    return Time::Now() - dragStartTime;
}

void BaseTool::FinishDrag() {
    if (toolState != ToolState::Moving)
        return;
    Tweens::Kill(Object());
    // Runs while the state is still Moving, so a subclass that asks for the state here sees the
    // drag as running.
    DragEnd();
    SetHintAvailable(0.f);
    toolState = ToolState::Idle;
}

void BaseTool::UpdateEnableDrag() {
    if (!dragEnable())
        FinishDrag();
}

void BaseTool::OnUpdate() {
    if (toolState != ToolState::Moving)
        return;
    const float charge = enableDragPrepare ? PreparedFor() : 0.f;
    // The hint's charge grows from 0 to 1 over the first second and stays there; without
    // preparation it is 0 throughout.
    SetHintAvailable(std::min(charge, prepareTime));
    if (ToolHintViewModel::instance && triggerPos)
        ToolHintViewModel::instance->SetToolTriggerPos(triggerPos->Position());
}

} // namespace velmora
