#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks the object that hears the game's sounds, and holds the volume of everything heard. The volume is global and
/// outlives the component, as the game's mute switches expect.
class AudioListener : public Component {
public:
    /// From 0 (silent) to 1.
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace velmora
