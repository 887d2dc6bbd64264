#pragma once
// The real game in a process of its own, its stdout and stderr both into one file; the test
// may kill it at a moment of its choosing, run it as another user, under a file-size limit or
// with its own environment.
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class GameProcess {
  public:
    using Clock = std::chrono::steady_clock;

    struct Conditions {
        std::optional<uid_t> user;           // run as this user and group (the tests run as root)
        std::optional<rlim_t> fileSizeLimit; // bytes, as `ulimit -f` sets
        // Variables set (a value) or removed (nullopt) for the game; the rest are the test's.
        std::map<std::string, std::optional<std::string>> environment;
    };

    // `args` follow the executable's name.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                Conditions conditions = {})
        : output(outputFile) {
        std::vector<std::string> all{TARNVALE_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** v = environ; *v; ++v) {
            const std::string variable = *v;
            if (!conditions.environment.count(variable.substr(0, variable.find('='))))
                variables.push_back(variable);
        }
        for (const auto& [name, value] : conditions.environment)
            if (value) variables.push_back(name + "=" + *value);
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        started = Clock::now();
        pid = fork();
        if (pid != 0) return;
        // Only async-signal-safe calls until exec.
        int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
        if (conditions.fileSizeLimit) {
            rlimit limit{*conditions.fileSizeLimit, *conditions.fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        if (conditions.user && (setgroups(0, nullptr) != 0 || setgid(*conditions.user) != 0 ||
                                setuid(*conditions.user) != 0))
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    ~GameProcess() {
        if (pid > 0 && !status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0; }

    // Waits until the game ends or the moment comes, then kills it. True when it was killed.
    bool KillAt(Clock::duration moment) {
        while (!Ended()) {
            if (Clock::now() - started >= moment) {
                kill(pid, SIGKILL);
                int s = 0;
                waitpid(pid, &s, 0);
                status = s;
                // It may have ended by itself just before the signal.
                return WIFSIGNALED(s) && WTERMSIG(s) == SIGKILL;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // Waits for the end (killing a run that takes longer than `most`) and gives the exit
    // status, -1 for a run that did not exit by itself.
    int Finish(Clock::duration most = std::chrono::minutes(2)) {
        KillAt(most);
        return ExitCode();
    }
    bool Running() { return !Ended(); }
    // The exit status of a run that ended by itself, -1 otherwise.
    int ExitCode() const { return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1; }
    // The signal that ended it, 0 when none did.
    int Signal() const { return status && WIFSIGNALED(*status) ? WTERMSIG(*status) : 0; }
    Clock::duration Elapsed() const { return Clock::now() - started; }
    // Everything it printed so far.
    std::string Output() const {
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    bool Ended() {
        if (status) return true;
        int s = 0;
        if (waitpid(pid, &s, WNOHANG) != pid) return false;
        status = s;
        return true;
    }

    std::filesystem::path output;
    pid_t pid = -1;
    std::optional<int> status;
    Clock::time_point started;
};
