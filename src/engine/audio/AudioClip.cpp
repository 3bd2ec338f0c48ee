/*
 * Checks an Ogg Vorbis file in memory, notes its length and format, and keeps it encoded. `Import`
 * finds the file and leaves the rest to `FromBytes`, which opens it just long enough to read its
 * header data. The playable forms are made later by `Chunk` and `Music`, both from the same bytes,
 * so these must stay unchanged while either exists.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <SDL2/SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

namespace velmora {
namespace {

/// Lets the Vorbis reader walk a file that is already in memory.
struct MemoryReader {
    // Copies no more than what is left: with 100 bytes remaining, a request for 4096 items of size
    // 1 yields 100, and the next one yields 0, which the reader takes as the end.
    static size_t Read(void* target, size_t size, size_t count, void* source) {
        auto& reader = *static_cast<MemoryReader*>(source);
        const size_t wanted = size * count;
        const size_t taken = std::min(wanted, reader.bytes.size() - reader.offset);
        std::memcpy(target, reader.bytes.data() + reader.offset, taken);
        reader.offset += taken;
        return size == 0 ? 0 : taken / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& reader = *static_cast<MemoryReader*>(source);
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.offset)
                                                      : static_cast<ogg_int64_t>(reader.bytes.size());
        const ogg_int64_t target = base + offset;
        // The position just past the last byte is allowed, since the reader seeks to the end to
        // learn the size.
        if (target < 0 || target > static_cast<ogg_int64_t>(reader.bytes.size()))
            return -1;
        reader.offset = static_cast<size_t>(target);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->offset); }

    std::string_view bytes;
    size_t offset = 0;
};

} // namespace

AssetRef<AudioClip> AudioClip::Import(std::string_view resource) {
    auto packaged = Content::ReadPackaged(resource, ".ogg");
    if (!packaged)
        return nullptr;
    try {
        // The clip is named by the last part of the path: "Audio/Click" gives "Click". Without a
        // slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, and the whole name is
        // kept.
        return FromBytes(std::move(packaged->bytes), resource.substr(resource.rfind('/') + 1));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(packaged->file.string() + ": " + error.what());
    }
}

AssetRef<AudioClip> AudioClip::FromBytes(std::string bytes, std::string_view name) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    // There is no close callback, because the reader only views `bytes`.
    const ov_callbacks callbacks{MemoryReader::Read, MemoryReader::Seek, nullptr, MemoryReader::Tell};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("it is not an Ogg Vorbis file");
    const vorbis_info* info = ov_info(&file, -1);
    const double seconds = ov_time_total(&file, -1);
    // Copied out now, because `info` points into data that `ov_clear` frees.
    const int channelCount = info ? info->channels : 0;
    const int rate = info ? static_cast<int>(info->rate) : 0;
    ov_clear(&file);
    if (seconds < 0.0 || channelCount <= 0 || rate <= 0)
        throw std::runtime_error("its length cannot be read");

    auto clip = MakeAsset<AudioClip>();
    clip->bytes = std::move(bytes);
    clip->length = static_cast<float>(seconds);
    clip->channels = channelCount;
    clip->frequency = rate;
    clip->name = name;
    return clip;
}

AudioClip::~AudioClip() {
    OnRelease();
}

Mix_Chunk* AudioClip::Chunk() {
    if (!chunk) {
        // The 1 frees the SDL reader after loading, not the bytes. A failure leaves `chunk` null,
        // so the next call tries again.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk)
            Log::Warning("cannot decode the sound {}: {}", name, Mix_GetError());
    }
    return chunk;
}

_Mix_Music* AudioClip::Music() {
    if (!music) {
        music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!music)
            Log::Warning("cannot stream the sound {}: {}", name, Mix_GetError());
    }
    return music;
}

// Clearing the pointers lets this run again from the destructor, and lets a released clip be
// decoded anew from its bytes.
void AudioClip::OnRelease() {
    // Freeing halts whatever still plays them.
    if (chunk)
        Mix_FreeChunk(std::exchange(chunk, nullptr));
    if (music)
        Mix_FreeMusic(std::exchange(music, nullptr));
}

} // namespace velmora
