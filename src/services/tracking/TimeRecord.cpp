/*
 * Turns clock readings into seconds and banks a lap before the next begins.
 */
#include "services/tracking/TimeRecord.h"

namespace velmora {

double TimeRecord::GetTime() const {
    return std::chrono::duration<double>(Now() - time).count();
}

void TimeRecord::RecordTime() {
    totalSeconds += GetTime();
    StartRecord();
}

} // namespace velmora
