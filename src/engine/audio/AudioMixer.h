#pragma once

#include "engine/audio/ClipPlayback.h"
#include "engine/core/Tracked.h"

#include <vector>

namespace velmora {

class AudioSource;

/// Times every voice by the frame's real length and, once a sound device is open, renders them on it. The `Engine` owns
/// the one mixer; it starts silent, so tests and machines without sound behave exactly as those with it.
class AudioMixer {
public:
    static constexpr int deviceChannels = 32;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    static AudioMixer& Current();

    /// Opens the system's sound device, or the one that SDL_AUDIODRIVER names. When it fails the game stays silent.
    bool OpenDevice();
    bool HasDevice() const { return device; }
    /// While the game is in the background nothing sounds and the voices keep their places.
    void SetSuspended(bool suspend);

    /// Moves every voice on by this many seconds. Once a frame, before the updates.
    void Advance(float seconds);

    /// The channel that renders the voice, or -1 (for music, without a device, or with every channel taken).
    int DeviceChannel(const ClipPlayback& voice) const { return Owns(voice) ? voice.channel : -1; }
    bool RendersMusic(const ClipPlayback& voice) const { return device && voice.music && musicOwner == voice.id; }

private:
    friend class AudioSource;

    void Attach(AudioSource& source);
    void Begin(ClipPlayback& voice);
    /// False once the voice is over, and then it is silenced.
    bool Move(ClipPlayback& voice, double seconds);
    void Halt(ClipPlayback& voice);
    void SetPaused(ClipPlayback& voice, bool pause);

    void Render(ClipPlayback& voice);
    void Follow(const ClipPlayback& voice);
    bool Owns(const ClipPlayback& voice) const;
    std::shared_ptr<Mix_Chunk> Tuned(Mix_Chunk& original, float pitch) const;

    std::vector<Ref<AudioSource>> sources;
    std::vector<uint64_t> channelOwners;
    uint64_t musicOwner = 0;
    uint64_t lastVoice = 0;
    bool device = false;
    bool suspended = false;
};

} // namespace velmora
