/*
 * Gives each progression status the lower-case word that events store; a value outside the enum
 * reads "start".
 */
#include "kit/analytics/AnalyticsEvent.hpp"

const char* ToString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    return "start";
}
