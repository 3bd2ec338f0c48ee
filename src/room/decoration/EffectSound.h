#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace velmora {

/// Plays the sounds of an effect when the effect comes into the room, each after its own delay, so that a template
/// that is placed carries its own sound. It lives on the effect's object; a sound still waiting dies with it.
class EffectSound final : public Component {
public:
    struct Cue {
        void Describe(Fields& fields);

        std::string key;   ///< Of the sound table.
        float delay = 0.f; ///< Seconds of game time.
    };

    void Describe(Fields& fields) override;

    std::vector<Cue> sounds;

private:
    void OnStart() override;
};

} // namespace velmora
