#pragma once

#include <chrono>
#include <functional>

namespace velmora {

/// A stopwatch on the local clock that can also add up laps, for the play time of levels and steps. Plain value,
/// owned by the tracking client for the run.
class TimeRecord {
public:
    using Clock = std::chrono::system_clock;
    /// What every record reads as now; tests move it by hand.
    static inline std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    void StartRecord() { time = Now(); }
    /// Seconds since the last start.
    double GetTime() const;
    /// Adds the seconds since the last start to the total, and starts again.
    void RecordTime();
    void ResetRecordTime() { totalSeconds = 0.0; }
    double GetRecordTime() const { return totalSeconds; }

    /// The zero date until the first start.
    Clock::time_point time{};
    double totalSeconds = 0.0;
};

} // namespace velmora
