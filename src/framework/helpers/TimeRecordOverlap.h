#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Measures time that several overlapping reasons can pause: the clock runs only while no reason holds it.
class TimeRecordOverlap {
public:
    /// Seconds of local time; the wall clock unless a test gives another.
    using Clock = std::function<double()>;

    explicit TimeRecordOverlap(Clock clock = WallClock);

    void StartRecord();
    /// The seconds counted so far. It keeps counting, so it can be read again later.
    double EndRecourd();
    void PauseRecord(const std::string& customID);
    void RecoverRecord(const std::string& customID);

    std::vector<std::string> pauseRecourdTypes;
    double lastRecourdTime = 0.0;
    double totalSeconds = 0.0;

private:
    static double WallClock();
    void Account();

    Clock now;
};

} // namespace velmora
