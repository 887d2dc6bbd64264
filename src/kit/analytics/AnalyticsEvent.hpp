#pragma once
#include <string>

enum class ProgressionStatus { Start, Complete, Fail };

const char* ToString(ProgressionStatus status);

// One event as the service sends it. Design events have no status.
struct AnalyticsEvent {
    std::string utcTime;
    std::string kind; // "progression" or "design"
    std::string status;
    std::string name;
    bool operator==(const AnalyticsEvent&) const = default;
};
