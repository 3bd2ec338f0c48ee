/*
 * Gives the step players shared answers about a tool: where the finger must go, whether a press
 * would reach it, and whether it still follows the finger.
 */
#include "playtest/steps/StepPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/input/InputGetter.h"
#include "playtest/Hand.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/tools/BaseTool.h"

namespace velmora::playtest {

Vec2 FingerFor(const BaseTool& tool, Vec3 onSurface) {
    const Camera* camera = Camera::Main();
    // The tool sits at the finger plus the offset, so a point seen at (500, 400) with an offset of
    // (0, 80) needs the finger at (500, 320).
    return camera ? Vec2(camera->WorldToScreenPoint(onSurface)) - tool.dragOffest : Vec2(0.f);
}

bool ToolTakes(const BaseTool& tool, Vec2 finger) {
    if (!tool.dragEnable() || !Hand::GameListens())
        return false;
    const PointerHit hit = EventSystem::RaycastFirst(finger);
    if (!hit.object)
        return false;
    const GameMenuViewModel* menu = GameMenuViewModel::instance.Get();
    const InputGetter* channel = menu ? menu->ScreenToolInputGetter() : nullptr;
    return (channel && hit.object.Get() == &channel->Object()) || hit.object->IsUnder(tool.Object());
}

bool Abandoned(const BaseTool& tool, const Hand& hand) {
    // The press's first frame never counts as abandoned, whatever state the tool is in.
    return hand.FramesDown() > 1 && tool.CurToolState() != BaseTool::ToolState::Moving;
}

float SurfaceDepth(const BaseTool& tool) {
    return tool.moveSurface ? tool.moveSurface->Object().Position().z : 0.f;
}

} // namespace velmora::playtest
