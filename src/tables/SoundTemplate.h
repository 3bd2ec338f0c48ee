#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// A sound by key, a group and a number joined by ":", with its clips and how it plays.
struct SoundTemplate : GeneratedTable<SoundTemplate> {
    std::string key;
    /// "SFX" or "VO".
    std::string Type;
    std::string PlayMode;
    /// Sound keys separated by ",": while any of them plays, this one does not start.
    std::string MutexSoundID;
    /// Sound keys separated by ",", stopped before this one starts.
    std::string MutexAndStopSoundID;
    float Duration = 0.f;
    /// Clip names separated by ":", one of which is picked each time.
    std::string Name;
    /// Seconds before it starts.
    float Delay = 0.f;
    bool IsLoop = false;
    float Volume = 1.f;

    static std::vector<SoundTemplate> Rows();
};

} // namespace velmora
