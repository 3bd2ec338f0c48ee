#pragma once

namespace velmora::playtest {

class Driver;

/// Plays the shop between orders: it waits for the room, pictures it the first time, and takes the next order
/// through the room's Start. Lives for the run.
class RoomPlayer {
public:
    explicit RoomPlayer(Driver& driver) : driver(driver) {}

    /// Waits until the room is there and takes input.
    void Reach();
    /// Takes the next order; the cake scene follows.
    void StartOrder();

private:
    static constexpr float reachSeconds = 60.f;

    Driver& driver;
    bool pictured = false;
};

} // namespace velmora::playtest
