#include "playtest/RoomPlayer.h"

#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "playtest/Driver.h"

namespace velmora::playtest {
namespace {

/// The room's button that takes the next order.
SceneObject* StartButton() {
    SceneObject* start = World::Find("Start");
    return start && start->Get<Button>() ? start : nullptr;
}

} // namespace

void RoomPlayer::Reach() {
    driver.WaitUntil(
        [] {
            const SceneObject* start = World::SceneName() == Driver::roomScene ? StartButton() : nullptr;
            return start && Driver::PressPoint(*start);
        },
        reachSeconds, "the room and its Start");
    if (!std::exchange(pictured, true))
        driver.Shot("room");
}

void RoomPlayer::StartOrder() {
    Reach();
    driver.TapElement(StartButton, "the room's Start");
    driver.WaitUntil([] { return World::SceneName() != Driver::roomScene; }, reachSeconds, "the room to close");
}

} // namespace velmora::playtest
