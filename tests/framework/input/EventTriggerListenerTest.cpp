/*
 * Checks that a listener is added to an object once, and that pointer calls made on it directly
 * reach its subscribers, whether they take no arguments or the object and the pointer data.
 */
#include "framework/input/EventTriggerListener.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using EventTriggerListenerTest = EngineTest;

TEST_F(EventTriggerListenerTest, GetAddsOneListenerWhoseClickAlsoRaisesItsPlainEvent) {
    SceneObject& area = SceneObject::Create("area");
    EventTriggerListener& listener = EventTriggerListener::Get(area);
    // The second Get finds the listener that the first one added.
    EXPECT_EQ(&EventTriggerListener::Get(area), &listener);
    EXPECT_EQ(area.Components().size(), 1u);

    int plainClicks = 0;
    listener.OnClickEvent->Add([&] { ++plainClicks; });
    PointerEventData pointer;
    listener.OnPointerClick(pointer);
    EXPECT_EQ(plainClicks, 1) << "no click subscriber is needed";

    std::vector<std::string> heard;
    listener.OnDragging.Add([&](SceneObject& go, PointerEventData&) { heard.push_back("drag " + go.name); });
    listener.OnDrag(pointer);
    EXPECT_EQ(heard, std::vector<std::string>{"drag area"});
}

} // namespace
} // namespace velmora
