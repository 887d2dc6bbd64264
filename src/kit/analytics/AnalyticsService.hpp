#pragma once
#include "kit/analytics/AnalyticsEvent.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The analytics service: every event is kept in a record and, once the app has given a data
// folder, appended to "analytics.jsonl" there as one JSON line (mode 0600; past MaxFileBytes
// it starts over, keeping the one before). A failing write is logged once and the game goes on.
class AnalyticsService {
  public:
    static constexpr std::uintmax_t MaxFileBytes = 4 << 20;

    static void NewProgressionEvent(ProgressionStatus status, const std::string& progression);
    static void NewDesignEvent(const std::string& eventName);

    // An empty folder (the default) keeps the record only.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path LogFilePath();

    static const std::vector<AnalyticsEvent>& Recorded();
    static void ClearRecord();

  private:
    static void Send(AnalyticsEvent event);
};
