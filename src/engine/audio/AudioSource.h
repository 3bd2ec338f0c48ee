#pragma once

#include "engine/audio/ClipPlayback.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace velmora {

/// Plays clips on its object: effects, or the background music, which streams beneath them. A clip sounds for as long
/// as it lasts in the game's real time, with a sound device or without one, so "is playing" can be trusted by the
/// game's logic. Switching the source off stops it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Goes on where it was paused, one-shots too; otherwise starts the clip from its beginning. "Is playing" from this
    /// moment.
    void Play();
    /// Counts as playing while it waits.
    void PlayDelayed(float seconds);
    void Pause();
    /// Also ends the one-shots.
    void Stop();
    /// Plays a clip once over whatever the source plays, without changing its state.
    void PlayOneShot(AssetRef<AudioClip> shot, float volumeScale = 1.f);

    bool IsPlaying() const { return voice && !voice->paused; }
    bool IsPaused() const { return voice && voice->paused; }
    /// Seconds into the clip.
    float Time() const { return voice ? static_cast<float>(voice->position) : 0.f; }
    /// The voice of its own clip, while it plays or is paused.
    const ClipPlayback* Sounding() const { return voice ? &*voice : nullptr; }
    /// How many one-shots still sound.
    int ShotCount() const { return static_cast<int>(shots.size()); }

    /// A new clip replaces the one that plays.
    AssetRef<AudioClip> clip;
    float volume = 1.f; ///< From 0 to 1.
    float pitch = 1.f;  ///< The rate of playback of effects: 2 is an octave up and twice as fast.
    bool loop = false;
    bool mute = false;
    bool music = false; ///< Streams as the background music; one source at a time is heard.
    bool playOnEnable = false;

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override;

    void Begin(double delay);
    /// Moves the voices on by this much real time, and drops the ones that are over.
    void Advance(double seconds);
    /// Takes on the source's settings; `own` is its voice, as opposed to a one-shot.
    void Follow(ClipPlayback& sounding, float scale, bool own) const;

    std::optional<ClipPlayback> voice;
    std::vector<std::pair<ClipPlayback, float>> shots; ///< With their volume scale.
};

} // namespace velmora
