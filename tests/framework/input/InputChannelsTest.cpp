/*
 * Sends injected presses and direct calls through the input components and checks what subscribers
 * hear. InputChannelsTest builds a pad over the upper half of the screen and a scrolling list over
 * the lower half; Press moves a pointer across them frame by frame, and the EventSystem turns that
 * into downs, drags and ups. The pad is subscribed to directly, while the list item and the
 * binders pass theirs on to a channel of PanelModel, found by a path. InputBloker switches that
 * EventSystem off and on, a frame after its mask changes.
 */
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/RectTransform.h"
#include "framework/input/EventPlane.h"
#include "framework/input/InputBloker.h"
#include "framework/input/InputGetter.h"
#include "framework/input/InputGetterBinder.h"
#include "framework/ui/PanelModel.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

/// A drag tool as the decorating steps write one: it subscribes and unsubscribes by its own methods.
class Tool : public Tracked {
public:
    void Down(SceneObject&, PointerEventData&) { heard.push_back("down"); }
    void Drag(SceneObject&, PointerEventData&) { heard.push_back("drag"); }
    std::vector<std::string> heard;
};

/// A full-screen pad with an `InputGetter`, and a list that scrolls with a held item in it, on a phone's screen.
class InputChannelsTest : public EngineTest {
protected:
    InputChannelsTest() {
        Spawn(R"({"name": "events", "EventSystem": {}})");
        // The content is 3000 units high, more than the list shows, so there is room to scroll. In
        // the list's 960 units the item fills the top 600, which is where the presses at 0.3 and
        // 0.45 of the screen's height land.
        Spawn(R"({"name": "ui", "Canvas": {}, "PanelModel": {}, "DataContext": {}, "children": [
            {"name": "pad", "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "UiImage": {}, "InputGetter": {}},
            {"name": "list", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]},
             "UiImage": {}, "RectMask": {}, "ScrollRect": {"content": "content", "horizontal": false},
             "children": [{"name": "content", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                            "pivot": [0.5, 1], "sizeDelta": [0, 3000]},
                 "children": [{"name": "item", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                "pivot": [0.5, 1], "sizeDelta": [0, 600]},
                               "UiImage": {}, "PointPressGetterBinder": {"path": "PanelModel.Channel"}}]}]}]})");
        model = World::FindComponent<PanelModel>();
        pad = World::Find("ui/pad")->Get<InputGetter>();
        Step();
    }

    // Each move covers a quarter of the way and gets a frame of its own: from 108 to 432 pixels
    // that is 81 at a time. With equal ends the moves go nowhere, which makes a tap.
    void Press(Vec2 at, Vec2 to) {
        Input::InjectPointerDown(0, at);
        Step();
        for (int i = 1; i <= 4; ++i) {
            Input::InjectPointerMove(0, at + (to - at) * (static_cast<float>(i) / 4.f));
            Step();
        }
        Input::InjectPointerUp(0, to);
        Step();
    }
    // Turns fractions of the screen into pixels, counted from the lower left: 0.5, 0.8 is 270,
    // 768, inside the pad.
    static Vec2 Screen(float x, float y) { return {540.f * x, 960.f * y}; }

    PanelModel* model = nullptr;
    InputGetter* pad = nullptr;
};

TEST_F(InputChannelsTest, AnInputGetterKeepsTheOrderOfPressAndDragAndForgetsAnEqualHandler) {
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        return [&heard, what](SceneObject& go, PointerEventData&) { heard.push_back(what + " " + go.name); };
    };
    pad->PointDown.Add(note("down"));
    pad->BeginDrag.Add(note("begin"));
    pad->Dragging.Add(note("drag"));
    pad->PointUp.Add(note("up"));
    pad->EndDrag.Add(note("end"));
    Press(Screen(0.5f, 0.8f), Screen(0.5f, 0.8f));
    EXPECT_THAT(heard, ElementsAre("down pad", "up pad")) << "a tap has no drag";
    heard.clear();
    Press(Screen(0.2f, 0.8f), Screen(0.8f, 0.8f));
    // Begin and the first drag come from the same move, so four moves give four drags. On release
    // the up comes before the end.
    EXPECT_THAT(heard, ElementsAre("down pad", "begin pad", "drag pad", "drag pad", "drag pad", "drag pad", "up pad",
                                   "end pad"));

    Tool tool;
    pad->Dragging.Add(&tool, &Tool::Drag);
    pad->PointDown.Add(&tool, &Tool::Down);
    // Removal is by object and method: this pair equals the one added above, so the tool no longer
    // hears the drag but still hears the down.
    pad->Dragging.Remove(&tool, &Tool::Drag);
    Press(Screen(0.2f, 0.8f), Screen(0.8f, 0.8f));
    EXPECT_THAT(tool.heard, ElementsAre("down"));
}

TEST_F(InputChannelsTest, AHeldListItemReachesItsModelWhileTheListStillScrolls) {
    std::vector<std::string> heard;
    model->channel.PointDown.Add([&](SceneObject& go, PointerEventData&) { heard.push_back("down " + go.name); });
    model->channel.PointUp.Add([&](SceneObject& go, PointerEventData&) { heard.push_back("up " + go.name); });
    const SceneObject& content = *World::Find("ui/list/content");
    const float before = content.Get<RectTransform>()->AnchoredPosition().y;
    // The pointer climbs 0.15 of 960, which is 144 pixels or 288 canvas units and well over the
    // 100 asked for below.
    Press(Screen(0.5f, 0.3f), Screen(0.5f, 0.45f));
    EXPECT_THAT(heard, ElementsAre("down item", "up item"));
    EXPECT_GT(content.Get<RectTransform>()->AnchoredPosition().y, before + 100.f) << "the list scrolled up";
}

TEST_F(InputChannelsTest, AnInputGetterBinderTakesTheDragAndIgnoresAMissingChannel) {
    SceneObject& grip = Spawn(R"({"name": "grip", "RectTransform": {"sizeDelta": [1080, 1000]}, "UiImage": {},
                                  "InputGetterBinder": {"path": "PanelModel.Missing"}})",
                              World::Find("ui/list/content/item"));
    Step();
    Press(Screen(0.5f, 0.3f), Screen(0.5f, 0.45f));
    EXPECT_EQ(grip.Get<InputGetterBinder>()->target, nullptr);
    EXPECT_TRUE(errors.Take("Missing"));

    std::vector<std::string> heard;
    model->channel.Dragging.Add([&](SceneObject& go, PointerEventData&) { heard.push_back("drag " + go.name); });
    SceneObject& bound = Spawn(R"({"name": "bound", "RectTransform": {"sizeDelta": [1080, 1000]}, "UiImage": {},
                                   "InputGetterBinder": {"path": "PanelModel.Channel"}})",
                               World::Find("ui/list/content/item"));
    grip.Destroy();
    const SceneObject& content = *World::Find("ui/list/content");
    const float before = content.Get<RectTransform>()->AnchoredPosition().y;
    // This frame comes before the press, so that grip is gone and bound has started.
    Step();
    Press(Screen(0.5f, 0.3f), Screen(0.5f, 0.45f));
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard.front(), "drag " + bound.name);
    // Unlike the item's PointPressGetterBinder, which lets the list scroll, this binder takes the
    // drag for itself, so the content does not move.
    EXPECT_EQ(content.Get<RectTransform>()->AnchoredPosition().y, before) << "the binder kept the drag";
}

TEST_F(InputChannelsTest, TheBlockerFollowsItsReasonsOnTheNextFrame) {
    EventSystem& events = *EventSystem::Current();
    SceneObject& holder = Spawn(R"({"name": "blocker", "InputBloker": {}})");
    InputBloker& blocker = *InputBloker::Instance();
    ASSERT_EQ(&blocker, holder.Get<InputBloker>());
    blocker.eventSystem = &events;
    constexpr auto camera = InputBlockType::GuestCameraSwitch;
    constexpr auto other = InputBlockType::MoDuShiMingRenZheng;

    struct Case {
        std::string_view name;
        std::function<void()> act;
        uint32_t state;
    };
    // The cases run in order on one blocker, each starting from the mask the last one left. A set
    // is ignored whole when it shares a bit with the mask: 1 set again stays 1, and 1 | 2 on top
    // of 2 stays 2 rather than 3.
    const std::vector<Case> cases{
        {"set twice", [&] { blocker.SetInputBlockState(camera), blocker.SetInputBlockState(camera); }, 1},
        {"removed once", [&] { blocker.RemoveInputBlockState(camera); }, 0},
        {"both", [&] { blocker.SetInputBlockState(camera), blocker.SetInputBlockState(other); }, 3},
        {"one of two", [&] { blocker.RemoveInputBlockState(camera); }, 2},
        {"sharing a bit", [&] { blocker.SetInputBlockState(camera | other); }, 2},
        {"the second", [&] { blocker.RemoveInputBlockState(other); }, 0},
        {"together", [&] { blocker.SetInputBlockState(camera | other); }, 3},
        {"removing a shared bit clears all", [&] { blocker.RemoveInputBlockState(camera | other); }, 0},
    };
    for (const Case& test : cases) {
        const bool wasEnabled = events.IsEnabled();
        test.act();
        EXPECT_EQ(blocker.inputBlockState, test.state) << test.name;
        // The mask changes inside the call, the event system on the next frame, so its state is
        // compared on both sides of the step.
        EXPECT_EQ(events.IsEnabled(), wasEnabled) << test.name << ": not inside the call";
        Step();
        EXPECT_EQ(events.IsEnabled(), test.state == 0) << test.name;
    }
    holder.SetActive(false);
    Step();
    EXPECT_EQ(InputBloker::Instance(), nullptr);
}

TEST_F(InputChannelsTest, AnEventPlaneDragWithoutABeginStartsAtOneOne) {
    EventPlane& plane = Spawn(R"({"name": "plane", "EventPlane": {}})").Add<EventPlane>();
    std::vector<std::string> heard;
    plane.dragEvent.Add([&](Vec2 start, Vec2 current) {
        heard.push_back(fmt::format("{} {} {} {}", start.x, start.y, current.x, current.y));
    });
    PointerEventData pointer;
    pointer.position = {30, 40};
    // No begin has been seen, so the start is still 1, 1. OnBeginDrag then stores 30, 40, and the
    // next drag reports that with 50, 60.
    plane.OnDrag(pointer);
    plane.OnBeginDrag(pointer);
    pointer.position = {50, 60};
    plane.OnDrag(pointer);
    EXPECT_THAT(heard, ElementsAre("1 1 30 40", "30 40 50 60"));
}

} // namespace
} // namespace velmora
