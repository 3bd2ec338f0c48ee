/*
 * Keeps one voice for the source's own clip and a list of one-shots, and hands both to the current
 * `AudioMixer` to begin, pause, move and halt. A fresh start goes through `Begin`, which stops
 * whatever sounds before it makes a new voice. From then on `Advance` renews the settings of each
 * sounding through `Follow` and drops those that the mixer reports as over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("mute", mute);
    fields("music", music);
    fields("playOnEnable", playOnEnable);
    // Stands after the fields because the condition is worked out at the call, so it has to see
    // the pitch that was just read.
    fields.Require(pitch > 0.f, "pitch", "must be above 0");
}

void AudioSource::Play() {
    // Resuming needs a paused voice that still matches the clip and the music setting. Otherwise
    // `Begin` starts the clip over, which also ends the one-shots.
    if (voice && voice->paused && voice->clip == clip && voice->music == music) {
        AudioMixer::Current().SetPaused(*voice, false);
        for (auto& shot : shots)
            AudioMixer::Current().SetPaused(shot.first, false);
        return;
    }
    Begin(0.0);
}

void AudioSource::PlayDelayed(float seconds) {
    Begin(static_cast<double>(std::max(seconds, 0.f)));
}

void AudioSource::Pause() {
    if (voice)
        AudioMixer::Current().SetPaused(*voice, true);
    for (auto& shot : shots)
        AudioMixer::Current().SetPaused(shot.first, true);
}

void AudioSource::Stop() {
    if (voice)
        AudioMixer::Current().Halt(*voice);
    for (auto& shot : shots)
        AudioMixer::Current().Halt(shot.first);
    voice.reset();
    shots.clear();
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> shot, float volumeScale) {
    if (!shot || !IsRunning())
        return;
    // The reference points into the vector, so it holds only until the list next changes.
    ClipPlayback& sounding = shots.emplace_back(ClipPlayback{.clip = std::move(shot)}, volumeScale).first;
    Follow(sounding, volumeScale, false);
    AudioMixer::Current().Begin(sounding);
}

void AudioSource::OnEnable() {
    AudioMixer::Current().Attach(*this);
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Begin(double delay) {
    // Stops before the checks, so a source that is off or has no clip still loses its old voice
    // and one-shots.
    Stop();
    if (!IsRunning() || !clip)
        return;
    voice.emplace(ClipPlayback{.clip = clip, .delay = delay});
    Follow(*voice, 1.f, true);
    AudioMixer::Current().Begin(*voice);
}

void AudioSource::Advance(double seconds) {
    AudioMixer& mixer = AudioMixer::Current();
    if (voice && voice->clip != clip) {
        mixer.Halt(*voice);
        voice.reset();
    }
    if (voice) {
        Follow(*voice, 1.f, true);
        if (!mixer.Move(*voice, seconds))
            voice.reset();
    }
    std::erase_if(shots, [&](auto& shot) {
        Follow(shot.first, shot.second, false);
        return !mixer.Move(shot.first, seconds);
    });
}

void AudioSource::Follow(ClipPlayback& sounding, float scale, bool own) const {
    // A volume of 0.8 with a scale of 1.5 gives 1, not 1.2. Muting only zeroes the gain; `Advance`
    // still moves the sounding on.
    sounding.gain = mute ? 0.f : std::clamp(volume * scale, 0.f, 1.f);
    sounding.loop = own && loop;
    // A one-shot is an effect even on the music's source, so it never takes the stream from the music.
    sounding.music = own && music;
    // The stream cannot be resampled, so music keeps its own pitch, on the clock as on the device.
    sounding.pitch = sounding.music ? 1.f : pitch;
}

} // namespace velmora
