#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace velmora {

/// One sounding of a clip. Its place is timed by the game's clock; the sound device, when there is one, only renders
/// it. An `AudioSource` owns its voices; the `AudioMixer` moves them on.
struct ClipPlayback {
    AssetRef<AudioClip> clip;
    double position = 0.0; ///< Seconds into the clip.
    double delay = 0.0;    ///< Seconds before it begins.
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool paused = false;
    bool music = false;
    uint64_t id = 0;
    int channel = -1;                 ///< The device channel that it was given, or -1.
    std::shared_ptr<Mix_Chunk> tuned; ///< The clip resampled for its pitch, on a device.
};

} // namespace velmora
