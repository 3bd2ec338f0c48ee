#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

/// The developers' log, on standard error.
namespace velmora::Log {

enum class Level { Info, Warning, Error, Alert };

/// Switches the output, except for alerts. Listeners hear everything either way.
void SetEnabled(bool enabled);
/// Keeps the output on whatever `SetEnabled` is told.
void SetVerbose(bool verbose);
bool IsVerbose();
Event<Level, std::string_view>& OnMessage();

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An error that the player must learn of, such as a failed save or a damaged file: it is never switched off.
template <class... Args>
void Alert(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Alert, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs game code for the engine. If it throws, that is logged under `who` and the frame goes on.
template <class Work>
void Guard(std::string_view who, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Error("{}: {}", who, error.what());
    }
}

} // namespace velmora::Log
