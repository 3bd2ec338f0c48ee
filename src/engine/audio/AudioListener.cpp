/*
 * Keeps one volume for the whole program, clamped when set, so that 1.5 is stored as 1.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace velmora {
namespace {

float listenerVolume = 1.f;

} // namespace

VELMORA_COMPONENT(AudioListener);

float AudioListener::Volume() {
    return listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.f, 1.f);
}

} // namespace velmora
