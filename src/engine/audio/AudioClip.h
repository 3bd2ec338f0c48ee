#pragma once

#include "engine/scene/Asset.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace velmora {

/// A sound in Ogg Vorbis, loaded by resource path ("Audio/Click" is Audio/Click.ogg). It keeps the file's bytes and
/// decodes them for the sound device only when one is open, so that a game without a device stays cheap.
class AudioClip : public Asset {
public:
    /// Null when there is no such file; throws `std::runtime_error` when it is not Ogg Vorbis.
    static AssetRef<AudioClip> Import(std::string_view resource);
    /// A clip from the bytes of an Ogg Vorbis file. Throws as `Import` does.
    static AssetRef<AudioClip> FromBytes(std::string bytes, std::string_view name);

    ~AudioClip() override;

    float Length() const { return length; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }

private:
    friend class AudioMixer;

    /// Decoded for the open device at first use; null when it cannot be.
    Mix_Chunk* Chunk();
    /// Streamed from the bytes, for background music.
    _Mix_Music* Music();

    void OnRelease() override;

    std::string bytes;
    float length = 0.f;
    int channels = 0;
    int frequency = 0;
    Mix_Chunk* chunk = nullptr;
    _Mix_Music* music = nullptr;
};

} // namespace velmora
