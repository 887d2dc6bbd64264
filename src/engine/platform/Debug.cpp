#include "engine/platform/Debug.hpp"

#include <algorithm>
#include <mutex>

namespace {
struct SinkEntry {
    std::uint64_t id;
    Debug::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
    // Never freed, so a static object's destructor can still remove its sink at exit.
    static auto* sinks = new std::vector<SinkEntry>;
    return *sinks;
}
// Ids start at 1 and are not reused, so removing 0 or an id already removed does nothing.
std::uint64_t nextSinkId = 1;

// At start the store opens on a thread of its own while the renderer is made, and both may
// log: one line at a time reaches the sinks. A sink may log or add sinks itself.
std::recursive_mutex& SinksInUse() {
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

void Emit(LogLevel level, const std::string& text) {
    LogLine line{level, text};
    std::lock_guard lock(SinksInUse());
    auto sinks = Sinks(); // a sink may add or remove sinks
    for (auto& s : sinks)
        s.sink(line);
}
} // namespace

void Debug::LogDebug(const std::string& text) {
    Emit(LogLevel::Debug, text);
}
void Debug::Log(const std::string& text) {
    Emit(LogLevel::Info, text);
}
void Debug::LogError(const std::string& text) {
    Emit(LogLevel::Error, text);
}

std::uint64_t Debug::AddSink(Sink sink) {
    std::lock_guard lock(SinksInUse());
    Sinks().push_back({nextSinkId, std::move(sink)});
    return nextSinkId++;
}

void Debug::RemoveSink(std::uint64_t id) {
    std::lock_guard lock(SinksInUse());
    std::erase_if(Sinks(), [&](const SinkEntry& e) { return e.id == id; });
}

CapturingLogSink::CapturingLogSink() {
    id = Debug::AddSink([this](const LogLine& line) { lines.push_back(line); });
}

CapturingLogSink::~CapturingLogSink() {
    Debug::RemoveSink(id);
}

bool CapturingLogSink::Contains(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

std::size_t CapturingLogSink::CountErrors() const {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

std::vector<std::string> CapturingLogSink::Take() {
    std::vector<std::string> out;
    for (auto& l : lines)
        out.push_back(l.text);
    lines.clear();
    return out;
}
