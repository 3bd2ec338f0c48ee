#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace velmora::playtest {

/// The automatic player's one finger. Everything the player does goes through it as a touch on the game's screen
/// (pixels, origin bottom left), so that the game hears nothing that it would not hear from a person. The driver owns
/// it; each call queues an event that the next frame reads.
class Hand {
public:
    /// One thing that the finger did, at a point of the game's screen.
    struct Touch {
        enum class Kind { Down, Move, Up };
        Kind kind;
        Vec2 point;
    };

    void Down(Vec2 point);
    void MoveTo(Vec2 point);
    void Up();
    /// Whether the game takes touches now: input is on and its event system runs. A press made while it does not is
    /// lost, and one held across such a time is never seen again.
    static bool GameListens();

    bool IsDown() const { return down; }
    /// Frames run since the finger went down.
    int FramesDown() const { return down ? framesDown : 0; }
    /// Counts a frame run; the driver calls it after each.
    void CountFrame() { ++framesDown; }
    Vec2 Position() const { return position; }

    /// Hears each touch before the game does, for a test that plays the same touches elsewhere.
    std::function<void(const Touch&)> onTouch;

private:
    static constexpr int finger = 0;

    void Tell(Touch::Kind kind) const {
        if (onTouch)
            onTouch({kind, position});
    }

    bool down = false;
    int framesDown = 0;
    Vec2 position{0.f};
};

} // namespace velmora::playtest
