/*
 * Plays a clip by keeping a clock in time and decoding until frame reaches the picture that clock
 * calls for. Play goes through Prepare, which opens the stream and shows the first picture through
 * Restart; OnUpdate then advances the clock and calls CatchUp, which leaves the pixels and the
 * target texture to Show. Stop drops the stream and all progress, and a change of clip leads there
 * too.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/video/TheoraStream.h"

#include <cmath>

namespace velmora {

VELMORA_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Fields& fields) {
    fields("clip", clip);
    fields("targetTexture", targetTexture);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
}

bool VideoPlayer::Prepare() {
    if (stream && preparedClip == clip)
        return true;
    Stop();
    if (!clip)
        return false;
    try {
        stream = std::make_unique<TheoraStream>(clip->Bytes());
    } catch (const std::runtime_error& error) {
        Log::Error("cannot play the video {}: {}", clip->name, error.what());
        return false;
    }
    preparedClip = clip;
    Restart();
    announcePrepared = true;
    return true;
}

void VideoPlayer::Play() {
    if (!Prepare())
        return;
    // The time test spares a one-picture clip that was just prepared: its frame 0 is already the
    // last, but it has not been played.
    if (!playing && frame >= preparedClip->FrameCount() - 1 && time > 0.0) {
        stream->Rewind();
        Restart();
    }
    playing = true;
}

void VideoPlayer::Pause() {
    playing = false;
}

void VideoPlayer::Stop() {
    playing = announcePrepared = false;
    stream.reset();
    preparedClip = nullptr;
    pixels.clear();
    time = 0.0;
    frame = -1;
    if (std::exchange(madeTarget, false))
        targetTexture = nullptr;
}

void VideoPlayer::OnEnable() {
    if (playOnEnable)
        Play();
}

void VideoPlayer::OnUpdate() {
    if (stream && preparedClip != clip)
        Stop();
    // A listener may call Stop here, so the stream is checked again afterwards.
    if (std::exchange(announcePrepared, false))
        onPrepared.Raise();
    if (!playing || !stream)
        return;
    time += static_cast<double>(Time::UnscaledDelta());
    if (!CatchUp())
        return;
    if (loop) {
        time = std::fmod(time, static_cast<double>(preparedClip->Length()));
        stream->Rewind();
        // Restart zeroes the clock, so the overshoot is carried across it: a 4 s clip at 4.02 s
        // goes on at 0.02 s.
        const double into = time;
        Restart();
        time = into;
        CatchUp();
    } else {
        playing = false;
    }
    onFinished.Raise();
}

bool VideoPlayer::CatchUp() {
    const double rate = static_cast<double>(preparedClip->FramesPerSecond());
    const int64_t count = preparedClip->FrameCount();
    // At 25 pictures per second, a 25-picture clip at 1.0 s would ask for picture 25; the cap
    // makes it 24, the last.
    const int64_t due = std::min(static_cast<int64_t>(std::floor(time * rate)), count - 1);
    const int64_t shown = frame;
    bool ended = false;
    // If picture 10 of a long clip is shown and 25 is due, four are decoded, and the clock goes
    // back to picture 14, which is 0.56 s at 25 per second.
    for (int decoded = 0; frame < due && decoded < mostPicturesPerFrame && !ended; ++decoded) {
        ended = !stream->Next();
        frame += ended ? 0 : 1;
    }
    if (frame != shown)
        Show();
    if (ended)
        return true;
    // Too far behind: the video slows down rather than the game.
    if (frame < due)
        time = static_cast<double>(frame) / rate;
    return time * rate >= static_cast<double>(count);
}

void VideoPlayer::Restart() {
    time = 0.0;
    frame = -1;
    pixels.assign(static_cast<size_t>(preparedClip->Width()) * static_cast<size_t>(preparedClip->Height()) * 4, 0);
    if (stream->Next()) {
        frame = 0;
        Show();
    }
}

void VideoPlayer::Show() {
    stream->CopyPixels(pixels);
    const int width = preparedClip->Width();
    const int height = preparedClip->Height();
    if (!targetTexture || targetTexture->Width() != width || targetTexture->Height() != height ||
        targetTexture->Format() != TextureFormat::Rgba8 || !targetTexture->IsReadable()) {
        targetTexture = Texture::Create(width, height);
        targetTexture->name = preparedClip->name;
        madeTarget = true;
    }
    targetTexture->SetPixels({0, 0, width, height}, pixels);
}

} // namespace velmora
