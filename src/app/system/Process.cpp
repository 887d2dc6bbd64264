/*
 * Starts programs through posix_spawnp, which searches the PATH for the first argument, and either
 * leaves them running or collects their standard output. In the browser build both functions
 * simply report failure.
 */
#include "app/system/Process.hpp"

#ifdef __EMSCRIPTEN__
// A page starts no programs.
bool StartProgram(const std::vector<std::string>&) {
    return false;
}

std::optional<std::string> RunProgram(const std::vector<std::string>&) {
    return std::nullopt;
}
#else
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {
// The pointers lead into argv's own strings, so argv must outlive the result. The null at the end
// marks where the list stops.
std::vector<char*> ArgumentVector(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const std::string& a : argv)
        out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}
} // namespace

bool StartProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args = ArgumentVector(argv);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap it whenever it ends, without holding up the game.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

std::optional<std::string> RunProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return std::nullopt;
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args = ArgumentVector(argv);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must close before the reading starts, or read would never
    // see the end of the output.
    close(fds[1]);
    std::string output;
    if (!failed) {
        char buffer[512];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            output.append(buffer, n);
    }
    close(fds[0]);
    if (failed) return std::nullopt;
    int status = 0;
    // Waiting comes after the pipe is drained: a program with more output than the pipe holds
    // would otherwise block for good.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}
#endif
