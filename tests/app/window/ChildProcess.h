#pragma once

#include "engine/core/Files.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A program that a test starts, found on the path, with its standard output and error going to one file. It is
/// killed, if it still runs, when this goes, so a failed test leaves nothing behind.
class ChildProcess {
public:
    struct Options {
        /// Added to the test's own environment, as "NAME=value", replacing what it had under that name.
        std::vector<std::string> environment;
        /// Standard output and error; /dev/null by default.
        Path output = "/dev/null";
        /// A descriptor of the test's that the program gets as `keptAs`.
        std::optional<int> kept;
        int keptAs = 9;
    };

    /// Throws `std::runtime_error`, naming the program, when it cannot be started.
    ChildProcess(const std::vector<std::string>& arguments, const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The exit code, 128 plus the signal for a program that a signal ended, or none while it still runs after
    /// waiting this long.
    std::optional<int> Wait(std::chrono::milliseconds limit);

private:
    pid_t pid = -1;
    std::optional<int> code;
};

} // namespace velmora
