/*
 * Adds up time in stretches: one ends when the first pause reason arrives or the total is read,
 * and the next begins when the last reason goes.
 */
#include "framework/helpers/TimeRecordOverlap.h"

#include <algorithm>
#include <chrono>

namespace velmora {

// `lastRecourdTime` must stay declared before `now`, because members initialise in that order and
// `clock` has to be read before it is moved away.
TimeRecordOverlap::TimeRecordOverlap(Clock clock) : lastRecourdTime(clock()), now(std::move(clock)) {}

double TimeRecordOverlap::WallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void TimeRecordOverlap::Account() {
    const double time = now();
    totalSeconds += time - lastRecourdTime;
    lastRecourdTime = time;
}

void TimeRecordOverlap::StartRecord() {
    lastRecourdTime = now();
    totalSeconds = 0.0;
}

double TimeRecordOverlap::EndRecourd() {
    if (pauseRecourdTypes.empty())
        Account();
    return totalSeconds;
}

void TimeRecordOverlap::PauseRecord(const std::string& customID) {
    if (std::find(pauseRecourdTypes.begin(), pauseRecourdTypes.end(), customID) != pauseRecourdTypes.end())
        return;
    if (pauseRecourdTypes.empty())
        Account();
    pauseRecourdTypes.push_back(customID);
}

void TimeRecordOverlap::RecoverRecord(const std::string& customID) {
    // Restarting here skips the pause: started at 0, paused at 10, recovered at 25 and read at 30
    // gives 10 + 5 = 15.
    if (std::erase(pauseRecourdTypes, customID) > 0 && pauseRecourdTypes.empty())
        lastRecourdTime = now();
}

} // namespace velmora
