/*
 * Each frame the touches, or the mouse when there are none, are read into one record per pointer,
 * which `Follow` updates before the hover, press, move and release steps act on it. Targets are
 * found by walking up from the hit object, and `Execute` calls the handlers on them. A handler may
 * switch the system off in the middle of this, so the steps check `IsRunning` before they go on.
 * Records of lifted fingers stay until the outermost delivery ends, because the callers still hold
 * references into `pointers`.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace velmora {
namespace {

Ref<EventSystem> current;

/// The running components of the object that implement the handler, taken before any of them runs.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> found;
    for (const auto& component : object.Components())
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
            found.emplace_back(component.get());
    return found;
}

/// The first object, from `start` upward, that has the handler.
template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* at = start; at; at = at->Parent())
        if (!HandlersOn<Handler>(*at).empty())
            return at;
    return nullptr;
}

// A null object is allowed and does nothing, so callers pass on what `FindHandler` returns
// unchecked. Each component is tested again just before its call, since an earlier handler may
// have destroyed it or switched it off.
template <class Handler, class Call>
void Execute(SceneObject* object, Call&& call) {
    if (!object)
        return;
    for (const Ref<Component>& component : HandlersOn<Handler>(*object))
        if (Component* receiver = component.Get(); receiver && receiver->IsRunning())
            Log::Guard(receiver->Type().name, [&] { call(*dynamic_cast<Handler*>(receiver)); });
}

/// The object and its ancestors, from it upward.
std::vector<Ref<SceneObject>> Chain(SceneObject* object) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = object; at; at = at->Parent())
        chain.emplace_back(at);
    return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const SceneObject* object) {
    return std::ranges::any_of(chain, [object](const Ref<SceneObject>& link) { return link.Get() == object; });
}

} // namespace

VELMORA_COMPONENT(EventSystem);

void EventSystem::Describe(Fields& fields) {
    fields("dragThreshold", dragThreshold);
}

EventSystem* EventSystem::Current() {
    return current.Get() && current->IsRunning() ? current.Get() : nullptr;
}

std::vector<PointerHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    for (const Raycaster* raycaster : Raycaster::All())
        raycaster->Raycast(screenPoint, hits);
    // Hits tie only when they are alike, so an unstable sort will do.
    std::ranges::sort(hits, InFront);
    return hits;
}

PointerHit EventSystem::RaycastFirst(Vec2 screenPoint) {
    const std::vector<PointerHit> hits = RaycastAll(screenPoint);
    return hits.empty() ? PointerHit{} : hits.front();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : &found->second;
}

bool EventSystem::IsPointerOverInterface(int pointerId) const {
    const PointerEventData* pointer = Pointer(pointerId);
    return pointer && pointer->currentRaycast.object && pointer->currentRaycast.inInterface;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected == object)
        return;
    // The new selection is stored before the old one hears of it, so `Selected()` inside
    // `OnDeselect` already gives the new object.
    Execute<SelectHandler>(std::exchange(selected, object).Get(), [](SelectHandler& handler) { handler.OnDeselect(); });
    Execute<SelectHandler>(object, [](SelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::OnEnable() {
    current = this;
    Input::onCancelAll.Add(this, &EventSystem::ReleaseAll);
}

void EventSystem::OnUpdate() {
    // While this is set, a `ReleaseAll` from inside a handler queues the lifted fingers but leaves
    // their records, which the readers below still refer to.
    delivering = true;
    if (Input::TouchCount() > 0)
        ReadTouches();
    else
        ReadMouse();
    delivering = false;
    ForgetLifted();
}

void EventSystem::OnDisable() {
    // Unsubscribed first, so that a handler that cancels input during the release does not lead
    // back here.
    Input::onCancelAll.Remove(this, &EventSystem::ReleaseAll);
    ReleaseAll();
    // Another system may have been enabled since and taken over; it stays current.
    if (current == this)
        current = nullptr;
}

void EventSystem::OnFocus(bool focused) {
    if (!focused)
        ReleaseAll();
}

void EventSystem::ReadTouches() {
    for (int index = 0; index < Input::TouchCount() && IsRunning(); ++index) {
        const Input::Touch touch = Input::GetTouch(index);
        PointerEventData& pointer = Follow(touch.fingerId, touch.position, touch.delta);
        // Hover comes before the phase is handled, so an object hears enter before down.
        Hover(pointer, pointer.currentRaycast.object.Get());
        if (!IsRunning())
            return;
        switch (touch.phase) {
        case Input::TouchPhase::Began: Press(pointer); break;
        case Input::TouchPhase::Moved:
        case Input::TouchPhase::Stationary: Move(pointer); break;
        case Input::TouchPhase::Ended:
        case Input::TouchPhase::Canceled:
            Release(pointer, touch.phase == Input::TouchPhase::Canceled);
            // A finger that lifts is over nothing any more.
            Hover(pointer, nullptr);
            // Queued and not erased, as `pointer` refers to the record and a `ReleaseAll` further
            // up may be iterating over the map.
            lifted.push_back(touch.fingerId);
            break;
        }
    }
}

void EventSystem::ReadMouse() {
    const Vec2 position = Input::MousePosition();
    const PointerEventData* last = Pointer(PointerEventData::mouseId);
    // The mouse's movement is the difference from its recorded position, read before `Follow`
    // overwrites it: from (100, 40) to (103, 40) gives (3, 0). Without a record yet it is zero.
    PointerEventData& pointer = Follow(PointerEventData::mouseId, position, last ? position - last->position : Vec2());
    Hover(pointer, pointer.currentRaycast.object.Get());
    if (!IsRunning())
        return;
    if (Input::GetMouseButtonDown(0))
        Press(pointer);
    else if (Input::GetMouseButtonUp(0))
        Release(pointer, false);
    else
        Move(pointer);
    if (const float wheel = Input::WheelDelta(); wheel != 0.f && IsRunning()) {
        pointer.scrollDelta = wheel;
        Execute<ScrollHandler>(FindHandler<ScrollHandler>(pointer.currentRaycast.object.Get()),
                               [&pointer](ScrollHandler& handler) { handler.OnScroll(pointer); });
        // The wheel value holds during the scroll handlers alone; left in place, later events
        // would carry it too.
        pointer.scrollDelta = 0.f;
    }
}

// Makes the record on first sight of the id. The reference stays good while other pointers are
// added, since a map does not move its elements, and ends when `ForgetLifted` erases the id.
PointerEventData& EventSystem::Follow(int pointerId, Vec2 position, Vec2 delta) {
    PointerEventData& pointer = pointers[pointerId];
    pointer.pointerId = pointerId;
    pointer.position = position;
    pointer.delta = delta;
    pointer.currentRaycast = RaycastFirst(position);
    return pointer;
}

void EventSystem::Press(PointerEventData& pointer) {
    pointer.pressed = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    pointer.pressPosition = pointer.position;
    pointer.pressRaycast = pointer.currentRaycast;
    SceneObject* hit = pointer.currentRaycast.object.Get();
    // A press on nothing, or where no object upward takes selection, gives null here and so clears
    // the selection.
    SetSelected(FindHandler<SelectHandler>(hit));

    // Known before any handler runs, so that a cancel from inside one still releases the press.
    SceneObject* press = FindHandler<PointerDownHandler>(hit);
    // An object that takes clicks but no presses is still remembered, so that `Release` can match
    // the click. `press` stays null in that case and no pointer-down is sent.
    pointer.pointerPress = press ? press : FindHandler<PointerClickHandler>(hit);
    pointer.rawPointerPress = hit;
    pointer.pointerDrag = FindHandler<DragHandler>(hit);
    Execute<PointerDownHandler>(press, [&pointer](PointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    if (!IsRunning())
        return;
    Execute<InitializePotentialDragHandler>(pointer.pointerDrag.Get(),
                                            [&pointer](auto& handler) { handler.OnInitializePotentialDrag(pointer); });
}

// A pointer that is held still sends no drag. The threshold is measured from the press position
// and not per frame: with a threshold of 10, two moves of 6 the same way reach 6, then 12, and the
// drag begins on the second, which also sends the first `OnDrag`.
void EventSystem::Move(PointerEventData& pointer) {
    if (!pointer.pressed || pointer.delta == Vec2() || !pointer.pointerDrag)
        return;
    if (!pointer.dragging) {
        if (glm::length(pointer.position - pointer.pressPosition) < Threshold())
            return;
        // Set before the handlers run, so that a cancel from inside one still sends end-drag.
        pointer.dragging = true;
        Execute<BeginDragHandler>(pointer.pointerDrag.Get(),
                                  [&pointer](auto& handler) { handler.OnBeginDrag(pointer); });
        if (!IsRunning())
            return;
        // A drag is not a tap, and another object's drag ends the press: the player is scrolling the list, not
        // holding the item.
        pointer.eligibleForClick = false;
        if (pointer.pointerPress != pointer.pointerDrag)
            Execute<PointerUpHandler>(std::exchange(pointer.pointerPress, nullptr).Get(),
                                      [&pointer](auto& handler) { handler.OnPointerUp(pointer); });
    }
    // If a handler above cancelled the press, `pointerDrag` is null by now and nothing is sent.
    Execute<DragHandler>(pointer.pointerDrag.Get(), [&pointer](DragHandler& handler) { handler.OnDrag(pointer); });
}

void EventSystem::Release(PointerEventData& pointer, bool canceled) {
    // Cleared before any handler runs, so a nested release of the same pointer returns at once and
    // pointer-up is not sent twice.
    if (!std::exchange(pointer.pressed, false))
        return;
    SceneObject* press = pointer.pointerPress.Get();
    Execute<PointerUpHandler>(press, [&pointer](PointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    // The handler may have switched the event system off, which cancels the click.
    canceled |= !IsRunning();
    // The search starts from what is under the pointer now, so a release over a child of the
    // pressed object still clicks it, provided nothing between them takes clicks itself. Sliding
    // off to another object gives no click.
    if (!canceled && pointer.eligibleForClick && press &&
        FindHandler<PointerClickHandler>(pointer.currentRaycast.object.Get()) == press)
        Execute<PointerClickHandler>(press, [&pointer](auto& handler) { handler.OnPointerClick(pointer); });
    if (std::exchange(pointer.dragging, false))
        Execute<EndDragHandler>(pointer.pointerDrag.Get(), [&pointer](auto& handler) { handler.OnEndDrag(pointer); });
    pointer.eligibleForClick = false;
    // Forgotten last, because the handlers above may read these from the record.
    pointer.pointerPress = pointer.rawPointerPress = pointer.pointerDrag = nullptr;
}

// Only the parts of the two chains that differ hear of the change. Going from A to its sibling B
// under one panel sends exit to A and enter to B, and nothing to the panel. A null target has an
// empty chain, so everything that was hovered hears exit.
void EventSystem::Hover(PointerEventData& pointer, SceneObject* target) {
    if (pointer.hovered == target)
        return;
    const std::vector<Ref<SceneObject>> leaving = Chain(pointer.hovered.Get());
    const std::vector<Ref<SceneObject>> arriving = Chain(target);
    // Stored before the handlers run, so a nested hover starts from the new target.
    pointer.hovered = target;
    for (const Ref<SceneObject>& object : leaving)
        if (!Contains(arriving, object.Get()))
            Execute<PointerExitHandler>(object.Get(), [&pointer](auto& handler) { handler.OnPointerExit(pointer); });
    for (const Ref<SceneObject>& object : arriving)
        if (!Contains(leaving, object.Get()))
            Execute<PointerEnterHandler>(object.Get(), [&pointer](auto& handler) { handler.OnPointerEnter(pointer); });
}

void EventSystem::ReleaseAll() {
    // True when no delivery is under way. A nested call leaves the erasing to the outer one, which
    // may be in the middle of the loop below or hold a record.
    const bool outermost = !std::exchange(delivering, true);
    for (auto& [id, pointer] : pointers) {
        Release(pointer, true);
        // The mouse still exists after a cancel, so it keeps its record and its hover; fingers are
        // dropped.
        if (id != PointerEventData::mouseId) {
            Hover(pointer, nullptr);
            lifted.push_back(id);
        }
    }
    if (outermost) {
        delivering = false;
        ForgetLifted();
    }
}

void EventSystem::ForgetLifted() {
    for (const int id : std::exchange(lifted, {}))
        pointers.erase(id);
}

float EventSystem::Threshold() const {
    // Scales up on dense screens and never down: a `dragThreshold` of 10 becomes 20 pixels at
    // twice the default density and stays 10 at half of it.
    return dragThreshold * std::max(1.f, Screen::Dpi() / Screen::defaultDpi);
}

} // namespace velmora
