#pragma once
#include "kit/analytics/AnalyticsEvent.hpp"

#include <filesystem>
#include <string>
#include <vector>

// The analytics service: every event is kept in a record and, once the app has given a data
// folder, appended to "analytics.jsonl" there as one JSON line. A failing write is logged once
// and the game goes on.
class AnalyticsService {
  public:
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
