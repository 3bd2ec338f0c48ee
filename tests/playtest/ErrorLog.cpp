#include "playtest/ErrorLog.h"

#include "engine/core/Log.h"

#include <array>

namespace velmora::playtest {
namespace {

constexpr std::array expectedErrors{"RV callback", "no reward row"};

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
