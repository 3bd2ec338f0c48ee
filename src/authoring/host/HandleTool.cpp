/*
 * Keeps one chosen handle, which the pointer, the panel's list and Add can each change. OnUpdate
 * turns a press into a pick and, while the button stays down, into a drag; Describe offers the
 * same handle by name and position. The list of handles is gathered anew at each use, so handles
 * added or deleted elsewhere need no bookkeeping here.
 */
#include "authoring/host/HandleTool.h"

#include "authoring/drivers/MousePick.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

constexpr int pickButton = 0;
constexpr Color chosenColor{1.f, 0.84f, 0.42f, 1.f};

} // namespace

VELMORA_COMPONENT(HandleTool);

std::vector<ControlPoint*> HandleTool::Handles() {
    return World::Stage().GetAllInChildren<ControlPoint>();
}

std::string HandleTool::NameOf(const ControlPoint& handle) {
    const SceneObject* parent = handle.Object().Parent();
    return parent ? parent->name + "/" + handle.Object().name : handle.Object().name;
}

void HandleTool::Describe(Fields& fields) {
    const std::vector<ControlPoint*> handles = Handles();
    std::vector<std::string> names;
    // -1 stands for no chosen handle, and the choice is acted on only when it differs from this.
    int chosen = -1;
    for (ControlPoint* handle : handles) {
        if (handle == selected.Get())
            chosen = static_cast<int>(names.size());
        names.push_back(NameOf(*handle));
    }
    // The views point into the strings of names, which must not change while they are in use.
    const std::vector<std::string_view> views(names.begin(), names.end());
    int choice = chosen;
    if (fields.EnterField("handle")) {
        fields.Choice(choice, views);
        fields.Leave();
    }
    if (choice != chosen && choice >= 0 && static_cast<size_t>(choice) < handles.size())
        selected = handles[static_cast<size_t>(choice)];
    if (selected) {
        Vec3 position = selected->Object().Position();
        fields("position", position);
        // The field edits a local copy, and the handle is moved only when that copy has changed.
        if (position != selected->Object().Position())
            selected->Object().SetPosition(position);
    }
    fields.Command("Add", [this] { Add(); });
    fields.Command("Delete", [this] { Delete(); });
}

void HandleTool::OnUpdate() {
    // Only the press is barred while the pointer is taken. A drag already begun goes on until the
    // button is released, even across the panel.
    if (Input::GetMouseButtonDown(pickButton) && !MousePick::pointerTaken)
        Pick();
    if (!Input::GetMouseButton(pickButton))
        dragging = false;
    if (dragging && selected)
        Drag();
}

void HandleTool::Pick() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec2 mouse = Input::MousePosition();
    float nearest = pickRadius;
    ControlPoint* found = nullptr;
    for (ControlPoint* handle : Handles()) {
        const Vec3 screen = camera->WorldToScreenPoint(handle->Object().Position());
        const float distance = glm::length(Vec2(screen) - mouse);
        // A positive z keeps out handles behind the camera, whose projected points could still
        // fall near the pointer. Starting nearest at pickRadius makes one comparison serve for
        // both the limit and the closest so far.
        if (screen.z > 0.f && distance < nearest) {
            nearest = distance;
            found = handle;
        }
    }
    if (!found)
        return;
    selected = found;
    dragging = true;
}

void HandleTool::Drag() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // The handle slides in the plane through it that faces the camera.
    const Vec3 normal = camera->Object().Forward();
    const Vec3 point = selected->Object().Position();
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero and throw the handle far
    // away, so it stays put.
    if (std::abs(facing) < 1e-6f)
        return;
    // With the camera at the origin looking along +Z, a handle at depth 2 and a ray direction of
    // (0.6, 0, 0.8), this gives 2 / 0.8 = 2.5, and the handle lands on (1.5, 0, 2), its depth
    // unchanged.
    const float along = glm::dot(point - ray.origin, normal) / facing;
    selected->Object().SetPosition(ray.origin + ray.direction * along);
}

void HandleTool::Add() {
    if (!selected) {
        Log::Error("Add: no handle is chosen");
        return;
    }
    SceneObject& chosen = selected->Object();
    SceneObject& copy = chosen.Clone(chosen.Parent());
    // The same kind of handle as the chosen one, such as "Segment", numbered after its siblings.
    const std::string kind = chosen.name.substr(0, chosen.name.find_last_not_of("0123456789") + 1);
    // The children are counted with the copy among them, hence the - 1: copying "Segment2" among
    // three siblings gives "Segment3". A handle without a parent gets 0.
    copy.name = kind + std::to_string(chosen.Parent() ? chosen.Parent()->ChildCount() - 1 : 0);
    copy.SetPosition(chosen.Position() - Vec3(0.f, addedBelow, 0.f));
    copy.SetSiblingIndex(chosen.SiblingIndex() + 1);
    selected = copy.Get<ControlPoint>();
}

void HandleTool::Delete() {
    if (!selected) {
        Log::Error("Delete: no handle is chosen");
        return;
    }
    selected->Object().DestroyNow();
    selected = nullptr;
}

void HandleTool::OnDrawOverlay() {
    for (ControlPoint* handle : Handles())
        Overlay::WireSphere(handle->Object().Position(), shownRadius, handle->color);
    if (selected)
        Overlay::WireSphere(selected->Object().Position(), chosenRadius, chosenColor);
}

} // namespace velmora
