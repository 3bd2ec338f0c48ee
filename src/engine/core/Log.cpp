/*
 * Writes each message to standard error if the switches or its level allow, then raises it to the
 * listeners regardless.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace velmora::Log {
namespace {

bool outputEnabled = true;
bool outputForced = false;

std::string_view Prefix(Level level) {
    // Indexed by Level, so the order must match the enumeration.
    constexpr std::array prefixes{"", "warning: ", "error: ", "velmora: "};
    return prefixes[static_cast<size_t>(level)];
}

} // namespace

void SetEnabled(bool enabled) {
    outputEnabled = enabled;
}

void SetVerbose(bool verbose) {
    outputForced = verbose;
}

bool IsVerbose() {
    return outputForced;
}

Event<Level, std::string_view>& OnMessage() {
    // Built on first use and never destroyed, so code that runs during exit can still log.
    [[clang::no_destroy]] static Event<Level, std::string_view> event;
    return event;
}

void Write(Level level, std::string_view text) {
    if (outputEnabled || outputForced || level == Level::Alert)
        std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
    OnMessage().Raise(level, text);
}

} // namespace velmora::Log
