#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The room's Start button while the room itself is not there: it orders the player's next level from the first
/// normal guest and opens the cake scene through the loading scene. Lives on the button in the room scene.
class RoomStartButton : public Component {
public:
    void Describe(Fields& fields) override;
    void StartGame();

    std::string guestKey = "man_01";
};

} // namespace velmora
