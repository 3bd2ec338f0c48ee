/*
 * Starts a program with `posix_spawnp`, its input empty and its output going to one file, and
 * collects its exit code by polling. `Wait` stores the code once the program has ended, and the
 * destructor relies on it to decide whether there is still something to kill.
 */
#include "app/window/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace velmora {
namespace {

/// How often a wait looks whether the program has ended.
constexpr std::chrono::milliseconds pollPeriod{20};

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& added) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        const auto sameName = [&](const std::string& other) {
            // Without an equals sign `find` gives `npos`, and the whole text counts as the name.
            const size_t equals = other.find('=');
            return variable.substr(0, variable.find('=')) == std::string_view(other).substr(0, equals);
        };
        if (std::none_of(added.begin(), added.end(), sameName))
            environment.emplace_back(variable);
    }
    environment.insert(environment.end(), added.begin(), added.end());
    return environment;
}

// The pointers lead into the strings, which must outlive the result unchanged; the closing null
// marks the end for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A program ended by SIGKILL, signal 9, gives 137.
int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Options& options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    // The actions run in the order added, so standard output already leads to the file when
    // standard error is made its duplicate.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (options.kept)
        posix_spawn_file_actions_adddup2(&actions, *options.kept, options.keptAs);
    std::vector<std::string> argumentCopies = arguments;
    std::vector<std::string> environment = EnvironmentWith(options.environment);
    const int error = posix_spawnp(&pid, argumentCopies.front().c_str(), &actions, nullptr,
                                   Pointers(argumentCopies).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns its error number instead of setting `errno`.
    if (error != 0)
        throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess() {
    if (Wait(std::chrono::milliseconds(0)))
        return;
    // The kill alone would leave a zombie, so the blocking `waitpid` collects the ended program.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!code) {
        int status = 0;
        // Looks before checking the time, so a limit of zero still notices a program that has
        // ended.
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            code = ExitCode(status);
        else if (ended < 0 && errno != EINTR)
            code = 128;
        else if (std::chrono::steady_clock::now() >= end)
            break;
        else
            std::this_thread::sleep_for(pollPeriod);
    }
    return code;
}

} // namespace velmora
