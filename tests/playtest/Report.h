#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/platform/FrameTiming.h"
#include "engine/render/GraphicsDevice.h"

#include <string>
#include <vector>

namespace velmora::playtest {

/// The frames of one stretch of play: their count, the largest draw counts of any of them, and their times.
class FrameRecord {
public:
    /// A frame that reads or opens a scene, or is the new scene's first, is a load; the others are steady.
    void Add(const FrameTiming& timing, const FrameStats& stats, bool load);
    int Frames() const { return static_cast<int>(frameMs.size()); }
    /// The counts, the median, 99th percentile and largest of both times, and the largest steady frame time.
    void WriteTo(Json& json) const;

private:
    static Json Spread(std::vector<float> values);

    int drawCalls = 0;
    int triangles = 0;
    std::vector<float> frameMs;
    std::vector<float> logicMs;
    float steadyMaxMs = 0.f;
};

/// One order played: the level, what its result gave, and its frames from the cake scene's start to the room.
struct LevelRecord {
    int id = 0;
    int stars = 0;
    int coins = 0;
    FrameRecord frames;
};

/// What a run of the automatic player found, written as JSON for the scripts that compare runs. The player owns one
/// for its run.
class Report {
public:
    Json ToJson() const;
    /// Names the file in a line on standard error when it cannot be written.
    bool Write(const Path& file) const;

    std::vector<LevelRecord> levels;
    FrameRecord room;
    std::vector<std::string> errors;
    float peakMemoryMb = 0.f;
};

/// The most this process has held in memory, in megabytes.
float PeakMemoryMb();

} // namespace velmora::playtest
