#pragma once

#include "engine/scene/Asset.h"

namespace velmora {

/// A video in Ogg Theora, loaded by resource path ("Video/Reward" is Video/Reward.ogv). It keeps the file's bytes;
/// each player decodes them for itself.
class VideoClip : public Asset {
public:
    /// Null when there is no such file; throws `std::runtime_error` when it holds no Theora video.
    static AssetRef<VideoClip> Import(std::string_view resource);
    static AssetRef<VideoClip> FromBytes(std::string bytes, std::string_view name);

    int Width() const { return width; }
    int Height() const { return height; }
    float FramesPerSecond() const { return framesPerSecond; }
    int FrameCount() const { return frameCount; }
    float Length() const { return framesPerSecond > 0.f ? static_cast<float>(frameCount) / framesPerSecond : 0.f; }
    std::string_view Bytes() const { return bytes; }

private:
    std::string bytes;
    int width = 0;
    int height = 0;
    float framesPerSecond = 0.f;
    int frameCount = 0;
};

} // namespace velmora
