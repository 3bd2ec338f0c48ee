#pragma once

#include "engine/core/Math.h"

#include <string>

namespace velmora {
class BaseTool;
} // namespace velmora

namespace velmora::playtest {

class Driver;
class Hand;

/// Plays one decorating step through the hand, a frame at a time: the level player asks it to act, then steps the
/// frame, until the step's state is left. Made afresh for each step, it lives no longer than the step.
class StepPlayer {
public:
    virtual ~StepPlayer() = default;

    /// Acts for this frame: presses, moves or lifts the hand, or waits.
    virtual void Act(Driver& driver) = 0;
    /// What it is doing, in a few words, for a message when it gets stuck.
    virtual std::string Doing() const = 0;
    /// How far the step has come, from 0 to 1, for its pictures.
    virtual float Progress() const = 0;
};

/// The screen point at which a finger puts the tool's origin onto this point of its sliding surface: each tool sits a
/// little beside the finger.
Vec2 FingerFor(const BaseTool& tool, Vec3 onSurface);
/// Whether a press at the finger's point would reach the tool now: through the screen's channel for the drag tools,
/// or on the tool itself, with nothing of the interface in front.
bool ToolTakes(const BaseTool& tool, Vec2 finger);
/// The tool has gone back to rest while the finger is still down, as after an item change; only a new press takes it
/// up again.
bool Abandoned(const BaseTool& tool, const Hand& hand);
/// How far in front of the cake's axis the tool's sliding surface stands, along Z.
float SurfaceDepth(const BaseTool& tool);

} // namespace velmora::playtest
