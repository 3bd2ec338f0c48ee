#include "playtest/ErrorLog.h"

#include "engine/core/Log.h"

#include <array>

namespace velmora::playtest {
namespace {

/// The companion's rewarded-video callbacks, and the result's line for a level without a reward row.
constexpr std::array expectedErrors{"RV callback", "没有需解锁物品"};

} // namespace

ErrorLog::ErrorLog() {
    Log::OnMessage().Add(this, [this](Log::Level level, std::string_view line) {
        if ((level == Log::Level::Error || level == Log::Level::Alert) && !IsExpected(line))
            errors.emplace_back(line);
    });
}

ErrorLog::~ErrorLog() {
    Log::OnMessage().RemoveAll(this);
}

bool ErrorLog::IsExpected(std::string_view line) {
    return std::any_of(expectedErrors.begin(), expectedErrors.end(),
                       [line](std::string_view expected) { return line.find(expected) != std::string_view::npos; });
}

} // namespace velmora::playtest
