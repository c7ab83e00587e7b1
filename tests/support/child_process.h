#pragma once

// Runs a program as a child process the way a shell would with redirections,
// `ulimit` and `runuser`, but without a shell: arguments pass as they are,
// any bytes included, and the outcome comes with the child's peak memory.

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quorastel::fixtures {

struct ChildOptions
{
    std::vector<std::string> arguments; // the program first
    // Each is opened for writing and truncated (the output appended to with
    // appendOutput, as `>>` does), or closed if empty (`>&-`).
    std::string standardInput = "/dev/null";
    std::string standardOutput = "/dev/null";
    std::string standardError = "/dev/null";
    bool appendOutput = false;
    // RLIMIT_FSIZE in bytes, with SIGXFSZ ignored: `trap '' XFSZ; ulimit -f`.
    std::optional<rlim_t> fileSizeLimit;
    // RLIMIT_AS in bytes: `ulimit -v`.
    std::optional<rlim_t> addressSpaceLimit;
    // Run as this user and group (the caller must be root).
    std::optional<std::pair<uid_t, gid_t>> user;
    // Variables to set, or with no value to remove.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    std::chrono::seconds timeout{60};
    // Called with the child's process ID while it runs, until it returns
    // true; to send the child a signal at the right moment, say.
    std::function<bool(pid_t)> whileRunning;
};

struct ChildOutcome
{
    int exitStatus = -1; // -1 unless the child exited by itself
    int signal = 0;      // the signal that ended it, or 0
    bool timedOut = false;
    long peakKilobytes = 0; // the largest resident set, from wait4
};

inline ChildOutcome RunChild(const ChildOptions &options)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const auto redirect = [](const std::string &path, int flags, int target) {
            if (path.empty()) {
                ::close(target);
                return;
            }
            const int descriptor = ::open(path.c_str(), flags, 0644);
            if (descriptor < 0 || ::dup2(descriptor, target) < 0)
                ::_exit(126);
            ::close(descriptor);
        };
        redirect(options.standardInput, O_RDONLY, STDIN_FILENO);
        redirect(options.standardOutput,
                 O_WRONLY | O_CREAT | (options.appendOutput ? O_APPEND : O_TRUNC), STDOUT_FILENO);
        redirect(options.standardError, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        if (options.fileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN); // stays ignored across exec
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.addressSpaceLimit) {
            const rlimit limit{*options.addressSpaceLimit, *options.addressSpaceLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (options.user) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(options.user->second) != 0 ||
                ::setuid(options.user->first) != 0)
                ::_exit(126);
        }
        for (const auto &[name, value] : options.environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::vector<char *> argv;
        for (const std::string &argument : options.arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    ChildOutcome outcome;
    if (pid < 0)
        return outcome;
    const auto deadline = std::chrono::steady_clock::now() + options.timeout;
    int status = 0;
    rusage usage{};
    bool watching = static_cast<bool>(options.whileRunning);
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (watching)
            watching = !options.whileRunning(pid);
        if (std::chrono::steady_clock::now() > deadline) {
            outcome.timedOut = true;
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status))
        outcome.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    outcome.peakKilobytes = usage.ru_maxrss;
    return outcome;
}

} // namespace quorastel::fixtures
