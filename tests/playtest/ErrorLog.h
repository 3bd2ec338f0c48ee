#pragma once

#include "engine/core/Tracked.h"

#include <string>
#include <vector>

namespace velmora::playtest {

/// Keeps every error that the game logs, whether its log is on or off, but for the two kinds that normal play logs:
/// a level without a reward row, and the companion's "RV callback" lines. Lives for the run, from before the engine.
class ErrorLog : public Tracked {
public:
    ErrorLog();
    ~ErrorLog() override;
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    /// Whether an error line is one that normal play logs.
    static bool IsExpected(std::string_view line);

    const std::vector<std::string>& Errors() const { return errors; }

private:
    std::vector<std::string> errors;
};

} // namespace velmora::playtest
