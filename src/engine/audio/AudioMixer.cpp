/*
 * Keeps time for voices by arithmetic alone and lets the sound device follow. `Begin` gives a
 * voice a fresh id and `Move` carries its position on until it ends, whether or not anything is
 * audible. `Render` starts it on a channel or as the music, and records its id as the owner. Later
 * calls touch the device only while that id still matches, so a voice that lost its channel cannot
 * disturb the one that has it now.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstring>

namespace velmora {
namespace {

constexpr int deviceFrequency = 44100;
constexpr int deviceChunkSize = 1024;
/// A clip whose end falls within this of the frame's end counts as over, so that float steps do not add a frame.
constexpr double endTolerance = 1e-4;
// Pitches this close to 1 play the original samples, which saves resampling them.
constexpr float unchangedPitch = 1e-3f;

AudioMixer* current = nullptr;

// Scales to SDL_mixer's range of 0 to 128: a gain of 0.5 at a listener volume of 0.5 gives 32.
int DeviceVolume(const ClipPlayback& voice) {
    return static_cast<int>(std::lround(voice.gain * AudioListener::Volume() * MIX_MAX_VOLUME));
}

} // namespace

AudioMixer::AudioMixer() {
    current = this;
}

AudioMixer::~AudioMixer() {
    if (device) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    current = nullptr;
}

AudioMixer& AudioMixer::Current() {
    if (!current)
        ThrowNullReference("AudioMixer");
    return *current;
}

bool AudioMixer::OpenDevice() {
    if (device)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(deviceFrequency, AUDIO_S16SYS, 2, deviceChunkSize, nullptr, 0) != 0) {
        Log::Warning("no sound device: {}", Mix_GetError());
        // Undoes the steps that succeeded, so that a later call can start over.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(deviceChannels);
    // One entry for each channel, so that whatever channel SDL_mixer hands out is a valid index. 0
    // means no owner, as `Begin` counts ids from 1.
    channelOwners.assign(deviceChannels, 0);
    device = true;
    // What already sounds is heard from here on.
    for (const Ref<AudioSource>& source : sources)
        if (source && source->voice && !source->voice->paused && source->voice->delay <= 0.0)
            Render(*source->voice);
    return true;
}

void AudioMixer::SetSuspended(bool suspend) {
    // The new state is stored even without a device, because `Advance` also stops the clock by it.
    if (std::exchange(suspended, suspend) == suspend || !device)
        return;
    if (suspend) {
        Mix_Pause(-1);
        Mix_PauseMusic();
        return;
    }
    // Each voice as it was: one that its source paused stays paused.
    for (const Ref<AudioSource>& source : sources) {
        if (!source)
            continue;
        // `suspended` is already false here, so `SetPaused` does reach the device.
        if (source->voice)
            SetPaused(*source->voice, source->voice->paused);
        for (auto& shot : source->shots)
            SetPaused(shot.first, shot.first.paused);
    }
}

void AudioMixer::Advance(float seconds) {
    // Dead sources go first, since the loop below uses each one unchecked.
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source; });
    if (suspended)
        return;
    for (const Ref<AudioSource>& source : sources)
        source->Advance(static_cast<double>(seconds));
}

// A source is listed once; a second entry would move its voices twice a frame.
void AudioMixer::Attach(AudioSource& source) {
    if (std::find(sources.begin(), sources.end(), &source) == sources.end())
        sources.emplace_back(source);
}

void AudioMixer::Begin(ClipPlayback& voice) {
    // Must come before the new id is given: the old id is what shows which channel or music the
    // voice still holds.
    Halt(voice);
    voice.id = ++lastVoice;
    voice.position = 0.0;
    voice.paused = false;
    if (voice.delay <= 0.0)
        Render(voice);
}

bool AudioMixer::Move(ClipPlayback& voice, double seconds) {
    if (voice.paused)
        return true;
    if (voice.delay > 0.0) {
        voice.delay -= seconds;
        if (voice.delay > 0.0)
            return true;
        // The time left over after the delay is played: a delay of 0.3 and a step of 0.5 leave 0.2
        // seconds.
        seconds = -voice.delay;
        voice.delay = 0.0;
        Render(voice);
    }
    // Done on each move, so that changes of gain or listener volume are heard while the voice
    // plays.
    Follow(voice);
    const double length = voice.clip ? static_cast<double>(voice.clip->Length()) : 0.0;
    // The position is in seconds of the clip, so at pitch 2 a step of 0.1 covers 0.2.
    voice.position += seconds * static_cast<double>(voice.pitch);
    if (voice.position < length - endTolerance)
        return true;
    // A voice with no clip, or one of no length, ends here even when it loops, which also keeps
    // `fmod` from dividing by 0. Otherwise the overshoot is kept: 2.5 in a clip of 2 seconds
    // becomes 0.5.
    if (voice.loop && length > endTolerance) {
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    Halt(voice);
    return false;
}

void AudioMixer::Halt(ClipPlayback& voice) {
    if (Owns(voice))
        Mix_HaltChannel(voice.channel);
    if (RendersMusic(voice)) {
        Mix_HaltMusic();
        musicOwner = 0;
    }
    // The entry in `channelOwners` may stay, as `Owns` is false for channel -1.
    voice.channel = -1;
    voice.tuned.reset();
}

void AudioMixer::SetPaused(ClipPlayback& voice, bool pause) {
    voice.paused = pause;
    // Only the wish is noted while suspended; `SetSuspended` resumes the voice later.
    if (suspended && !pause)
        return;
    if (Owns(voice))
        pause ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    if (RendersMusic(voice))
        pause ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioMixer::Render(ClipPlayback& voice) {
    if (!device || !voice.clip)
        return;
    if (voice.music) {
        if (Mix_Music* stream = voice.clip->Music(); stream && Mix_PlayMusic(stream, voice.loop ? -1 : 0) == 0) {
            // The device plays one music stream at a time, so this also takes ownership from the
            // voice that had it.
            musicOwner = voice.id;
            // Music that began before the device opened joins at the place it has reached.
            Mix_SetMusicPosition(voice.position);
        }
    } else if (Mix_Chunk* chunk = voice.clip->Chunk()) {
        // When resampling fails, `tuned` stays empty and the clip is heard at its own pitch.
        if (std::abs(voice.pitch - 1.f) > unchangedPitch && voice.pitch > 0.f)
            voice.tuned = Tuned(*chunk, voice.pitch);
        // Takes a free channel, or gives -1 when none is left; the voice is then silent, but
        // `Move` still times it.
        voice.channel = Mix_PlayChannel(-1, voice.tuned ? voice.tuned.get() : chunk, voice.loop ? -1 : 0);
        if (voice.channel >= 0)
            channelOwners[static_cast<size_t>(voice.channel)] = voice.id;
    }
    // Pausing all channels affects just those playing at that moment, so one started during
    // suspension needs its own pause.
    if (suspended && Owns(voice))
        Mix_Pause(voice.channel);
    if (suspended && RendersMusic(voice))
        Mix_PauseMusic();
    Follow(voice);
}

void AudioMixer::Follow(const ClipPlayback& voice) {
    if (Owns(voice))
        Mix_Volume(voice.channel, DeviceVolume(voice));
    if (RendersMusic(voice))
        Mix_VolumeMusic(DeviceVolume(voice));
}

bool AudioMixer::Owns(const ClipPlayback& voice) const {
    // A channel that finished by itself may since have been given to another voice.
    return device && voice.channel >= 0 && channelOwners[static_cast<size_t>(voice.channel)] == voice.id;
}

std::shared_ptr<Mix_Chunk> AudioMixer::Tuned(Mix_Chunk& original, float pitch) const {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Played at the device's rate, samples taken as if recorded faster come out higher and shorter.
    const auto fromRate = static_cast<int>(std::lround(static_cast<float>(frequency) * pitch));
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), fromRate, format,
                                                 static_cast<Uint8>(channels), frequency);
    if (!stream)
        return nullptr;
    // Frees the stream on each way out below.
    std::shared_ptr<SDL_AudioStream> ending(stream, SDL_FreeAudioStream);
    // Without the flush, the last samples would stay inside the converter.
    if (SDL_AudioStreamPut(stream, original.abuf, static_cast<int>(original.alen)) != 0 ||
        SDL_AudioStreamFlush(stream) != 0)
        return nullptr;
    const int size = SDL_AudioStreamAvailable(stream);
    auto* samples = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(size)));
    if (!samples || SDL_AudioStreamGet(stream, samples, size) != size) {
        SDL_free(samples);
        return nullptr;
    }
    // Made this way, the chunk frees its samples with itself.
    Mix_Chunk* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(samples);
        return nullptr;
    }
    *chunk = Mix_Chunk{1, samples, static_cast<Uint32>(size), original.volume};
    return {chunk, Mix_FreeChunk};
}

} // namespace velmora
