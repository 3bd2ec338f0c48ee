/*
 * Drives a stack of named screens and compares its depth, the open panels and the notices raised,
 * in order. The fixture spawns the scene and collects the notices in one list, so a test clears
 * that list just before the step it examines. A second group of tests spawns canvases of its own
 * and checks how a panel's sorting order reaches the modifiers beneath it.
 */
#include "framework/screens/ScreenManager.h"
#include "framework/screens/CanvasSortingGroup.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

/// A manager with five panels: A is a full, storable screen; B an overlay; C a temporary full screen; D another full
/// screen; E an overlay that shares A's panel. The panels of A and B carry sorting groups.
constexpr const char* scene = R"({"name": "UI", "ScreenManager": {"screenStates": [
        {"name": "A", "isFullPanel": true, "panels": ["PanelA", "Coins"]},
        {"name": "B", "panels": ["PanelB"]},
        {"name": "C", "tag": "Temporary", "isFullPanel": true, "panels": ["PanelC"]},
        {"name": "D", "isFullPanel": true, "panels": ["PanelD", "Coins"]},
        {"name": "E", "panels": ["PanelA"]}]},
    "children": [
        {"name": "PanelA", "Canvas": {}, "CanvasSortingGroup": {}},
        {"name": "Coins", "Canvas": {}},
        {"name": "PanelB", "Canvas": {}, "CanvasSortingGroup": {}},
        {"name": "PanelC", "Canvas": {}},
        {"name": "PanelD", "Canvas": {}}]})";

class ScreenManagerTest : public EngineTest {
protected:
    ScreenManagerTest() : screens(*Spawn(scene).Get<ScreenManager>()) {
        for (const char* name : {"A", "B", "C", "D", "E"})
            screens.RegisterStateEvent(
                name, [this, name] { events.push_back(std::string("enter ") + name); },
                [this, name] { events.push_back(std::string("exit ") + name); });
        screens.OnStateChangedEvent.Add([this] { events.push_back("changed"); });
    }

    // Reports names in the fixed order of this list, not in stack order, so expectations must be
    // written that way: D open with its coins reads Coins, PanelD.
    std::vector<std::string> Open() {
        std::vector<std::string> open;
        for (const char* name : {"PanelA", "Coins", "PanelB", "PanelC", "PanelD"})
            if (screens.IsPanelOpened(name))
                open.emplace_back(name);
        return open;
    }

    ScreenManager& screens;
    std::vector<std::string> events;
};

TEST_F(ScreenManagerTest, AFullScreenPopsDownToTheStorableOneAndAnOverlayOnlyATemporaryTop) {
    EXPECT_TRUE(screens.IsTopMenu(""));
    screens.PushState("A");
    screens.PushState("B");
    screens.PushState("E");
    // ChangeState swaps the top, so A, B, E becomes A, B, C and the depth stays 3; C is full,
    // which closes the panels of the screens below.
    screens.ChangeState("C");
    EXPECT_EQ(screens.StateStackCount(), 3);
    EXPECT_THAT(Open(), ElementsAre("PanelC"));
    events.clear();
    // Pushing the full screen D drops the temporary C and the overlay B but stops at A, which is
    // storable: A, B, C becomes A, D. A is covered rather than popped, hence no "exit A".
    screens.PushState("D");
    EXPECT_THAT(events, ElementsAre("exit C", "exit B", "enter D", "changed"));
    EXPECT_EQ(screens.StateStackCount(), 2);
    EXPECT_THAT(Open(), ElementsAre("Coins", "PanelD")) << "the coins stay, for D lists them too";

    screens.PushState("C");
    events.clear();
    // From A, D, C the overlay B removes just the temporary top, giving A, D, B: depth 3 again,
    // with D left in place.
    screens.PushState("B");
    EXPECT_THAT(events, ElementsAre("exit C", "enter B", "changed"));
    EXPECT_EQ(screens.StateStackCount(), 3);
}

TEST_F(ScreenManagerTest, PoppingRaisesOnlyTheChangeAndShowsTheNewTop) {
    screens.PushState("A");
    screens.PushState("B");
    screens.PushState("E");
    // Replaces E, leaving A, B, A: a screen may be in the stack twice.
    screens.ChangeState("A");
    events.clear();
    // A pop with a name acts when that name is on top; here the top is A, so nothing is popped or
    // raised.
    screens.PopState("B");
    EXPECT_TRUE(events.empty()) << "the top is not B";
    // PanelA stays open after its screen is popped, since the A at the bottom still lists it.
    // Popping calls neither the exit callback of A nor the enter callback of B, so work hung on
    // those does not run here.
    screens.PopState();
    EXPECT_THAT(events, ElementsAre("changed"));
    EXPECT_TRUE(screens.IsTopMenu("B"));
    EXPECT_THAT(Open(), ElementsAre("PanelA", "Coins", "PanelB"));
    screens.PopState();
    screens.PopState();
    EXPECT_TRUE(Open().empty());
    screens.PopState();
    EXPECT_EQ(screens.StateStackCount(), 0);
}

TEST_F(ScreenManagerTest, OpenPanelsWithGroupsTakeOrdersInStackOrder) {
    screens.PushState("A");
    screens.PushState("B");
    SceneObject* a = screens.GetPanel("PanelA");
    SceneObject* b = screens.GetPanel("PanelB");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Get<CanvasSortingGroup>()->GetCurrentSortingOrder(), 0);
    EXPECT_EQ(b->Get<CanvasSortingGroup>()->GetCurrentSortingOrder(), 10);
    EXPECT_EQ(screens.GetPanel("Coins")->Get<Canvas>()->SortingOrder(), 0) << "a panel without a group is untouched";
    EXPECT_EQ(screens.GetPanel("nothing"), nullptr);
}

TEST_F(ScreenManagerTest, APanelWithoutAnimationOpensAndClosesAtOnce) {
    std::vector<std::string> heard;
    screens.RegisterPanelEvent("PanelB", [&] { heard.push_back("in"); }, [&] { heard.push_back("out"); });
    // No frame runs between these calls and the checks, so the active flag and the callbacks must
    // be settled when OpenPanel or ClosePanel returns.
    screens.OpenPanel("PanelB");
    EXPECT_TRUE(screens.GetPanel("PanelB")->IsActive());
    screens.ClosePanel("PanelB");
    EXPECT_FALSE(screens.GetPanel("PanelB")->IsActive());
    EXPECT_THAT(heard, ElementsAre("in", "out"));
    screens.OpenPanel("Nowhere");
    EXPECT_TRUE(errors.Take("Invalid panel name Nowhere"));
    screens.RegisterStateEvent("Z", nullptr, nullptr);
    EXPECT_TRUE(errors.Take("Unknown panel state Z"));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

using SortingTest = EngineTest;

TEST_F(SortingTest, ModifiersDrawRelativeToTheirPanelOrAtTheirOwnOrder) {
    SceneObject& panel = Spawn(R"({"name": "panel", "Canvas": {}, "CanvasSortingGroup": {}, "children": [
        {"name": "above", "Canvas": {"overrideSorting": true}, "SortingGroupModifier": {"value": 5}},
        {"name": "fixed", "Canvas": {"overrideSorting": true}, "SortingGroupModifier": {"modifyType": "Override", "value": 100}}]})");
    Step();
    const auto orderOf = [&](const char* name) { return panel.Find(name)->Get<Canvas>()->SortingOrder(); };
    // Relative orders are worked out from the order passed in: 20 + 5 = 25, then 30 + 5 = 35, with
    // nothing carried over from the first call. Override ignores the panel and stays at 100.
    panel.Get<CanvasSortingGroup>()->ApplySortingOrder(20);
    EXPECT_EQ(orderOf("above"), 25);
    EXPECT_EQ(orderOf("fixed"), 100);
    panel.Get<CanvasSortingGroup>()->ApplySortingOrder(30);
    EXPECT_EQ(orderOf("above"), 35);
    EXPECT_EQ(panel.Get<Canvas>()->SortingOrder(), 30);

    // ApplySortingOrder is not called again, so the newcomer has to pick up the group's current 30
    // by itself: 30 - 1 = 29.
    SceneObject& late = Spawn(
        R"({"name": "late", "Canvas": {"overrideSorting": true}, "SortingGroupModifier": {"value": -1}})", &panel);
    Step();
    EXPECT_EQ(late.Get<Canvas>()->SortingOrder(), 29) << "a modifier that starts later takes its group's order";
}

} // namespace
} // namespace velmora
