#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

class TheoraStream;

/// Plays a video clip on its object, a picture at a time, in the game's real time. It decodes only the pictures that
/// are due, and at most a few in one frame, so a stalled frame slows the video down rather than the game. The current
/// picture is kept as RGBA pixels, and copied into the target texture for whatever shows it. Switching the player off
/// stops it.
class VideoPlayer : public Component {
public:
    /// The most pictures decoded in one frame.
    static constexpr int mostPicturesPerFrame = 4;

    void Describe(Fields& fields) override;

    /// Decodes the first picture, so that it is there at once when playing starts. `onPrepared` follows in the next
    /// update.
    bool Prepare();
    /// Prepares if need be; at the end of the clip, starts it again.
    void Play();
    void Pause();
    /// Back to the beginning, without a picture. A target texture that the player made is let go.
    void Stop();

    bool IsPlaying() const { return playing; }
    bool IsPrepared() const { return stream != nullptr; }
    /// The index of the picture shown, from 0; -1 before the first.
    int64_t Frame() const { return frame; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(time); }
    int Width() const { return preparedClip ? preparedClip->Width() : 0; }
    int Height() const { return preparedClip ? preparedClip->Height() : 0; }
    /// Width × height RGBA pixels, the bottom row first; empty before the first picture.
    std::span<const uint8_t> Pixels() const { return pixels; }

    AssetRef<VideoClip> clip;
    /// Receives each picture. Without one, or with one of another size, the player makes one of the clip's size.
    AssetRef<Texture> targetTexture;
    bool loop = false;
    bool playOnEnable = false;

    Event<> onPrepared;
    /// At the end of the clip, and of each round of a loop.
    Event<> onFinished;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    /// Decodes the pictures due by `time`, and answers whether the clip has come to its end.
    bool CatchUp();
    void Restart();
    void Show();

    std::unique_ptr<TheoraStream> stream;
    AssetRef<VideoClip> preparedClip;
    std::vector<uint8_t> pixels;
    double time = 0.0;
    int64_t frame = -1;
    bool playing = false;
    bool announcePrepared = false;
    bool madeTarget = false;
};

} // namespace velmora
