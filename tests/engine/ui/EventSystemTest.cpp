/*
 * Feeds injected touches and mouse input through the event system and compares the exact order of
 * the handler calls they cause. Witness components append the object's name and the event to one
 * shared list, which a test empties after a frame, or straight after a call that delivers events
 * at once. Most tests share one scene with a button and a scrolling list whose item takes presses
 * while the list takes drags. Others add a raycaster of their own, a camera canvas or physics
 * colliders to check what a pointer hits first.
 */
#include "engine/ui/events/EventSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/layout/Canvas.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Shared by the witnesses of all tests, so whatever a test leaves here would turn up in the next
// comparison. Reading it with std::exchange empties it in the same step.
std::vector<std::string> calls;

class Witness : public Component {
protected:
    void Note(std::string_view event) const { calls.push_back(Object().name + " " + std::string(event)); }
};

class PressWitness : public Witness, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};
VELMORA_COMPONENT(PressWitness);

class HoverWitness : public Witness, public PointerEnterHandler, public PointerExitHandler {
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};
VELMORA_COMPONENT(HoverWitness);

class DragWitness : public Witness,
                    public InitializePotentialDragHandler,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Records the vertical delta too, which lets a test tell movement since the last drag event
    // from movement since the press.
    void OnDrag(PointerEventData& pointer) override { Note(fmt::format("drag {}", pointer.delta.y)); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};
VELMORA_COMPONENT(DragWitness);

/// Switches the event system off from inside its own delivery.
class Saboteur : public Witness, public PointerUpHandler, public PointerClickHandler, public PointerExitHandler {
    // Notes the call before switching anything off, so the record keeps its place ahead of the
    // events that the switch-off itself delivers. Current() is used unchecked because the handler
    // runs while the event system is still enabled.
    void OnPointerUp(PointerEventData&) override {
        Note("up");
        EventSystem::Current()->SetEnabled(false);
        Input::SetEnabled(false);
    }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};
VELMORA_COMPONENT(Saboteur);

// The canvas is 1080 × 1920 units on a screen of 540 × 960 pixels, so canvas point (x, y) is pixel
// (270 + x / 2, 480 + y / 2).
constexpr std::string_view scene = R"({"name": "root", "children": [
    {"name": "events", "EventSystem": {}},
    {"name": "canvas", "Canvas": {}, "children": [
        {"name": "button", "RectTransform": {"anchoredPosition": [-300, 600], "sizeDelta": [200, 120]},
         "EmptyGraphic": {}, "PressWitness": {}, "HoverWitness": {}},
        {"name": "list", "RectTransform": {"sizeDelta": [600, 400]}, "EmptyGraphic": {}, "DragWitness": {},
         "RectMask": {}, "children": [
            {"name": "item", "RectTransform": {"sizeDelta": [200, 200]}, "EmptyGraphic": {}, "PressWitness": {}},
            {"name": "clipped", "RectTransform": {"anchoredPosition": [0, 400], "sizeDelta": [200, 200]},
             "EmptyGraphic": {}, "PressWitness": {}}]}]}]})";

// Pixel positions worked out with the rule above: the button at canvas point (-300, 600) is at 270
// - 150 = 120 and 480 + 300 = 780. The clipped child's centre is 200 pixels above the list's,
// while the list reaches just 100 pixels up.
constexpr Vec2 button{120, 780};
constexpr Vec2 item{270, 480};
constexpr Vec2 clipped{270, 680};

class EventSystemTest : public EngineTest {
protected:
    // The step after spawning gives the canvas a frame before the first pointer arrives.
    EventSystemTest() : root(Spawn(scene)) { Step(); }

    /// Runs a frame and gives what the handlers heard in it.
    std::vector<std::string> Frame() {
        Step();
        return std::exchange(calls, {});
    }

    SceneObject& root;
};

struct Action {
    // Nothing injects no input, to show what a frame with a resting finger delivers.
    enum Kind { Down, Move, Up, Nothing } kind;
    Vec2 position;
    std::vector<std::string> heard;
};

TEST_F(EventSystemTest, PressAndDragBubbleSeparatelyAndClicksNeedATap) {
    // Each row is one frame, so its calls must arrive in that frame and in that order. A touch
    // enters on its press and exits on its release. A move of 4 pixels is too short to begin a
    // drag; the next, to 20, begins it and reports 20 - 4 = 16. The last press is 80 pixels above
    // the item's centre: beyond the item, which reaches 50, but within the list, which reaches
    // 100.
    const Action script[] = {
        {Action::Down, button, {"button enter", "button down"}},
        {Action::Up, button, {"button up", "button click", "button exit"}},
        // Released elsewhere: no click.
        {Action::Down, button, {"button enter", "button down"}},
        {Action::Move, item, {"button exit"}},
        {Action::Up, item, {"button up"}},
        // The item takes the press, the list the drag, which ends the press once it begins.
        {Action::Down, item, {"item down", "list potential"}},
        {Action::Move, item + Vec2(0, 4), {}},
        {Action::Move, item + Vec2(0, 20), {"list begin", "item up", "list drag 16"}},
        {Action::Nothing, {}, {}},
        {Action::Move, item + Vec2(0, 30), {"list drag 10"}},
        {Action::Up, item + Vec2(0, 30), {"list end"}},
        // Clipped away by the list's mask, so the list itself takes it.
        {Action::Down, clipped, {}},
        {Action::Up, clipped, {}},
        {Action::Down, item + Vec2(0, 80), {"list potential"}},
        {Action::Up, item + Vec2(0, 80), {}},
    };
    for (const Action& action : script) {
        switch (action.kind) {
        case Action::Down: Input::InjectPointerDown(0, action.position); break;
        case Action::Move: Input::InjectPointerMove(0, action.position); break;
        case Action::Up: Input::InjectPointerUp(0, action.position); break;
        case Action::Nothing: break;
        }
        // The pointer difference is the row's index in the script, so a failure names the step
        // that went wrong.
        EXPECT_THAT(Frame(), ElementsAreArray(action.heard))
            << "after action " << (&action - script) << " at " << action.position.x << ", " << action.position.y;
    }
}

TEST_F(EventSystemTest, PressesUnderWayEndWhenInputOrTheEventSystemGoesOff) {
    Input::InjectPointerDown(0, button);
    EXPECT_THAT(Frame(), ElementsAre("button enter", "button down"));
    Input::SetEnabled(false);
    // The calls are read without a step in between, so the cancel has to be delivered inside
    // SetEnabled. The press ends with an up and an exit but no click.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("button up", "button exit"));
    Input::InjectPointerUp(0, button);
    EXPECT_THAT(Frame(), IsEmpty()) << "no click after the cancel";
    Input::SetEnabled(true);

    Input::InjectPointerDown(1, item);
    EXPECT_THAT(Frame(), ElementsAre("item down", "list potential"));
    Input::InjectPointerMove(1, item + Vec2(0, 40));
    EXPECT_THAT(Frame(), ElementsAre("list begin", "item up", "list drag 40"));
    root.Find("events")->Get<EventSystem>()->SetEnabled(false);
    // The item does not hear a second up, because its press already ended when the drag began;
    // what is left to end is the drag.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("list end"));

    Input::InjectMouseMove(button);
    Input::InjectMouseButton(0, true);
    EXPECT_THAT(Frame(), IsEmpty()) << "a switched-off event system hears nothing";
}

TEST_F(EventSystemTest, MouseHoversAndGroupsLetPointersThrough) {
    Input::InjectMouseMove(button);
    EXPECT_THAT(Frame(), ElementsAre("button enter"));
    // Still on the button, which reaches 50 pixels to each side, so neither an enter nor an exit
    // is due.
    Input::InjectMouseMove(button + Vec2(5, 0));
    EXPECT_THAT(Frame(), IsEmpty());
    Input::InjectMouseButton(0, true);
    EXPECT_THAT(Frame(), ElementsAre("button down"));
    Input::InjectMouseButton(0, false);
    // Unlike a touch, the mouse still hovers after its release, so no exit follows the click.
    EXPECT_THAT(Frame(), ElementsAre("button up", "button click"));

    // The pointer does not move here. The exit has to come from the next frame's raycast, which no
    // longer finds the button under it.
    root.Find("canvas/button")->Add<CanvasGroup>().blocksRaycasts = false;
    Step();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("button exit"));
    Input::InjectMouseButton(0, true);
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(EventSystemTest, TheHigherSortingOrderIsHitFirst) {
    SceneObject& over = Spawn(R"({"name": "over", "Canvas": {"sortingOrder": 5}, "children": [
        {"name": "cover", "RectTransform": {"sizeDelta": [2000, 2000]}, "EmptyGraphic": {}, "PressWitness": {}}]})");
    Step();
    EXPECT_EQ(EventSystem::RaycastFirst(item).object, over.Find("cover"));
    // Takes effect without a step: the cover drops behind the other canvas at once. It is still
    // hit, though, so the three hits are the item, the list and the cover.
    over.Get<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::RaycastFirst(item).object, root.Find("canvas/list/item"));
    EXPECT_EQ(EventSystem::RaycastAll(item).size(), 3u);
}

/// Stands in for the physics of the scene: a sphere of objects that take pointer events, behind the interface.
class SceneWitnessRaycaster : public Component, public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const override {
        // A disc of 400 pixels around the screen's centre. The point (270, 100) used below is 380
        // away and so inside it, while the list's lower edge is at pixel 380, well above that
        // point.
        if (glm::length(screenPoint - Vec2(270, 480)) < 400.f)
            hits.push_back({Object(), Vec3(screenPoint, 5.f), 5.f, false});
    }

private:
    // Registration follows the enabled state, so that the event system asks this raycaster just
    // while it is enabled.
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
};
VELMORA_COMPONENT(SceneWitnessRaycaster);

TEST_F(EventSystemTest, SceneObjectsTakeWhatTheInterfaceLeavesAndFocusLossEndsPresses) {
    Spawn(R"({"name": "ball", "SceneWitnessRaycaster": {}, "PressWitness": {}})");
    EXPECT_EQ(EventSystem::RaycastFirst(item).object, root.Find("canvas/list/item")) << "the interface is in front";
    Input::InjectPointerDown(0, {270, 100});
    EXPECT_THAT(Frame(), ElementsAre("ball down"));
    EXPECT_FALSE(root.Find("events")->Get<EventSystem>()->IsPointerOverInterface(0));
    // Losing focus must end the press at once and without a click; the real release, which comes
    // later, then finds no press to end.
    engine->SetFocused(false);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("ball up"));
    Input::InjectPointerUp(0, {270, 100});
    EXPECT_THAT(Frame(), testing::IsEmpty());
}

TEST_F(EventSystemTest, HandlersMaySwitchTheEventSystemOffWhileItDelivers) {
    // Adds a second listener for up, click and exit beside the button's own witnesses. It does not
    // listen for down or enter, which is why those are heard once and up and exit twice.
    root.Find("canvas/button")->Add<Saboteur>();
    Input::InjectPointerDown(0, button);
    Input::InjectPointerDown(1, item);
    EXPECT_THAT(Frame(), ElementsAre("button enter", "button down", "item down", "list potential"));
    Input::InjectPointerUp(0, button);
    EXPECT_THAT(Frame(), ElementsAre("button up", "button up", "button exit", "button exit", "item up"))
        << "both witnesses on the button hear it once, the other finger is released, and nothing is clicked";
    EXPECT_EQ(EventSystem::Current(), nullptr);
    // The saboteur switched input off through a static call, so it is switched back on before the
    // test ends.
    Input::SetEnabled(true);
}

using CameraCanvasTest = EngineTest;

TEST_F(CameraCanvasTest, ACameraCanvasMapsTheScreenLikeAnOverlay) {
    for (const bool orthographic : {false, true}) {
        // The doubled braces are fmt's escape for single ones in the JSON, and the bool prints as
        // true or false, which JSON reads as is. The eye is moved and turned so that the mapping
        // cannot come out right just because the axes line up.
        SceneObject& eye = Spawn(fmt::format(R"({{"name": "eye", "tag": "MainCamera", "position": [3, 1, -2],
            "rotation": [10, 30, 0], "Camera": {{"orthographic": {}, "orthographicSize": 4}}}})",
                                             orthographic));
        SceneObject& canvas = Spawn(R"({"name": "canvas", "Canvas": {"renderMode": "Camera", "planeDistance": 10},
            "children": [{"name": "badge", "RectTransform": {"anchoredPosition": [0, 400], "sizeDelta": [200, 200]},
                          "EmptyGraphic": {}}]})");
        Canvas::UpdateAll();
        const RectTransform& badge = *canvas.Find("badge")->Get<RectTransform>();
        Vec2 local;
        // The badge's centre is at pixel (270, 680). The point is 25 pixels right of it and 10
        // above, and at two canvas units to the pixel that makes (50, 20).
        ASSERT_TRUE(ScreenPointToLocalPointInRectangle(badge, {270 + 25, 480 + 200 + 10}, local));
        EXPECT_NEAR(local.x, 50.f, 0.01f) << "orthographic " << orthographic;
        EXPECT_NEAR(local.y, 20.f, 0.01f) << "orthographic " << orthographic;
        const Vec2 screen = WorldToScreenPoint(badge, badge.Object().Position());
        EXPECT_NEAR(screen.x, 270.f, 0.01f);
        EXPECT_NEAR(screen.y, 680.f, 0.01f);
        EXPECT_EQ(EventSystem::RaycastFirst({270, 680}).object, canvas.Find("badge"));
        // The badge covers pixels 630 to 730 in height, so 500 is on the canvas but on no graphic.
        EXPECT_EQ(EventSystem::RaycastFirst({270, 500}).object, nullptr);
        // Both go before the next round, which spawns a camera with the same tag and a canvas with
        // the same name.
        eye.DestroyNow();
        canvas.DestroyNow();
    }
}

using PhysicsPointerTest = EngineTest;

TEST_F(PhysicsPointerTest, CollidersTakePointerEventsThroughTheirCamera) {
    Spawn(R"({"name": "events", "EventSystem": {}})");
    Spawn(R"({"name": "eye", "Camera": {}, "PhysicsRaycaster": {"eventMask": ["Candy"]}})");
    Spawn(R"({"name": "cake", "layer": "Candy", "position": [0, 0, 5], "BoxCollider": {}, "PressWitness": {}})");
    Spawn(R"({"name": "wall", "position": [0, 0, 3], "scale": [10, 10, 0.1], "BoxCollider": {}, "PressWitness": {}})");
    Step();
    // Press and release get a frame each. The calls of both points are compared together at the
    // end, so the corner press must add nothing to the three from the cake.
    for (const Vec2& point : {Vec2(270, 480), Vec2(5, 5)}) {
        Input::InjectPointerDown(0, point);
        Step();
        Input::InjectPointerUp(0, point);
        Step();
    }
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("cake down", "cake up", "cake click"))
        << "the wall is not on the mask's layers, and the corner misses the cake";
}

} // namespace
} // namespace velmora
