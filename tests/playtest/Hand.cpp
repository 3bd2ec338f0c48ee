/*
 * Turns the player's moves into injected pointer events, telling the listener of each one first.
 */
#include "playtest/Hand.h"

#include "engine/platform/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace velmora::playtest {

void Hand::Down(Vec2 point) {
    // A second press lifts the finger at its old place first, so downs and ups alternate.
    if (down)
        Up();
    position = point;
    down = true;
    framesDown = 0;
    Tell(Touch::Kind::Down);
    Input::InjectPointerDown(finger, point);
}

void Hand::MoveTo(Vec2 point) {
    // Moves without a press or to the same point send nothing.
    if (!down || point == position)
        return;
    position = point;
    Tell(Touch::Kind::Move);
    Input::InjectPointerMove(finger, point);
}

bool Hand::GameListens() {
    return Input::IsEnabled() && EventSystem::Current();
}

void Hand::Up() {
    if (!down)
        return;
    down = false;
    Tell(Touch::Kind::Up);
    Input::InjectPointerUp(finger, position);
}

} // namespace velmora::playtest
