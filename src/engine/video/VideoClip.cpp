/*
 * Loads an Ogg Theora file into an asset, opening it once to reject unreadable bytes and to read
 * its size, rate and picture count.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Content.h"
#include "engine/video/TheoraStream.h"

namespace velmora {

AssetRef<VideoClip> VideoClip::Import(std::string_view resource) {
    auto packaged = Content::ReadPackaged(resource, ".ogv");
    if (!packaged)
        return nullptr;
    try {
        // "Video/Reward" is named "Reward"; without a slash, npos + 1 wraps to 0 and the whole
        // path is kept.
        return FromBytes(std::move(packaged->bytes), resource.substr(resource.rfind('/') + 1));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(packaged->file.string() + ": " + error.what());
    }
}

AssetRef<VideoClip> VideoClip::FromBytes(std::string bytes, std::string_view name) {
    auto clip = MakeAsset<VideoClip>();
    clip->bytes = std::move(bytes);
    // The stream only views the bytes, so they move into the clip first.
    const TheoraStream stream(clip->bytes);
    if (stream.FramesPerSecond() <= 0.f)
        throw std::runtime_error("the video has no frame rate");
    clip->width = stream.Width();
    clip->height = stream.Height();
    clip->framesPerSecond = stream.FramesPerSecond();
    clip->frameCount = TheoraStream::CountFrames(clip->bytes);
    clip->name = name;
    return clip;
}

} // namespace velmora
