#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace velmora::playtest {

class Driver;

/// Plays the shop between orders: it waits for the room, agreeing on the way to all that the consent scene asks when
/// it shows, pictures the room the first time, and takes the next order, through the VIP card when a VIP is due
/// (watching its video, or sending the VIP away when none plays), the build panel's Start after a day level, or the
/// room menu's Start. It buys nothing. Lives for the run.
class RoomPlayer {
public:
    explicit RoomPlayer(Driver& driver) : driver(driver) {}

    /// Waits until the room is there and offers a way to the next order.
    void Reach();
    /// Waits until the first screen that takes a press is there: the room, or the consent scene that comes before it.
    void ReachFirstScreen();
    /// Takes the next order; the cake scene follows.
    void StartOrder();

private:
    static constexpr float reachSeconds = 60.f;
    /// The room's first picture waits for the guests to walk in.
    static constexpr float settleSeconds = 3.f;
    /// How long a VIP's video may take before the VIP is sent away.
    static constexpr float videoSeconds = 20.f;

    /// The button that leads to the next order now, if one would take a press.
    static std::optional<Vec2> WayOn();
    /// The consent scene's button that agrees to everything on the page it shows, if one would take a press.
    static std::optional<Vec2> ConsentAccept();
    void SendVipAway();

    Driver& driver;
    bool pictured = false;
};

} // namespace velmora::playtest
