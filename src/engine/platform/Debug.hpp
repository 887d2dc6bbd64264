#pragma once
// The diagnostic log. Lines go to every installed sink: stderr and a log file in the
// app, a capturing sink in tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Debug lines are chatter for finding a fault; only --verbose shows them.
enum class LogLevel { Debug, Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
  public:
    using Sink = std::function<void(const LogLine&)>;
    static void LogDebug(const std::string& text);
    static void Log(const std::string& text);
    static void LogError(const std::string& text);
    // Every sink hears every line; those the player or a script reads show a debug line only
    // while this is set.
    static inline bool verbose = false;
    static bool Shows(const LogLine& line) { return line.level != LogLevel::Debug || verbose; }
    static std::uint64_t AddSink(Sink sink);
    static void RemoveSink(std::uint64_t id);
};

// Keeps every line logged while it lives; tests read `lines`.
class CapturingLogSink {
  public:
    CapturingLogSink();
    ~CapturingLogSink();
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    std::vector<LogLine> lines;
    bool Contains(const std::string& text) const;
    std::size_t CountErrors() const;
    // Every line's text and then forgets them.
    std::vector<std::string> Take();

  private:
    std::uint64_t id;
};
