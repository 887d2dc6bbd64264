/*
 * Builds progression and design events stamped with the current UTC time and hands them to Send,
 * which first tries the file and then adds to the record in memory. The folder, open file, record
 * and failure flag sit in one static state that the calls share. Events sent before SetDataFolder
 * stay in the record and are not written to the file later.
 */
#include "kit/analytics/AnalyticsService.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/RotatingFile.hpp"
#include "kit/timing/UtcTime.hpp"

#include <memory>
#include <nlohmann/json.hpp>

namespace {
struct ServiceState {
    std::filesystem::path folder;
    std::unique_ptr<RotatingFile> file; // open while there is a folder
    std::vector<AnalyticsEvent> record;
    bool writeFailureLogged = false;
};

ServiceState& State() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static ServiceState state;
    return state;
}

std::string ToJsonLine(const AnalyticsEvent& e) {
    nlohmann::json line = {{"time", e.utcTime}, {"kind", e.kind}, {"name", e.name}};
    // A design event has an empty status, so its line carries no "status" key.
    if (!e.status.empty()) line["status"] = e.status;
    // Names come from scene data; never let a bad byte stop the game.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Append(const AnalyticsEvent& e) {
    auto& s = State();
    if (!s.file || s.file->Append(ToJsonLine(e) + '\n') == 0) return;
    if (!s.writeFailureLogged)
        Debug::LogError("Analytics: cannot write " + AnalyticsService::LogFilePath().string() +
                        "; events are kept in memory only");
    s.writeFailureLogged = true;
}
} // namespace

void AnalyticsService::NewProgressionEvent(ProgressionStatus status,
                                           const std::string& progression) {
    Send({UtcTime::Format(UtcTime::Now()), "progression", ToString(status), progression});
}

void AnalyticsService::NewDesignEvent(const std::string& eventName) {
    Send({UtcTime::Format(UtcTime::Now()), "design", "", eventName});
}

void AnalyticsService::SetDataFolder(const std::filesystem::path& folder) {
    auto& s = State();
    s.folder = folder;
    // LogFilePath reads the folder from the shared state, so s.folder must be assigned before this
    // line.
    s.file = folder.empty() ? nullptr : std::make_unique<RotatingFile>(LogFilePath(), MaxFileBytes);
    // A newly set folder gets its own single failure message.
    s.writeFailureLogged = false;
}

std::filesystem::path AnalyticsService::LogFilePath() {
    const auto& folder = State().folder;
    return folder.empty() ? std::filesystem::path{} : folder / "analytics.jsonl";
}

const std::vector<AnalyticsEvent>& AnalyticsService::Recorded() {
    return State().record;
}

void AnalyticsService::ClearRecord() {
    State().record.clear();
}

void AnalyticsService::Send(AnalyticsEvent event) {
    // Must come before the push below, which moves the strings out of event.
    Append(event);
    State().record.push_back(std::move(event));
}
