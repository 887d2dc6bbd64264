/*
 * Turns the campaign's episodes into JSON text and back. Write assembles the text by hand in a
 * fixed member order, while Read parses it with nlohmann::json and checks each member. Reading is
 * all or nothing: one bad value in any level rejects the whole record, so callers never get a
 * partly read campaign. Absent members keep their defaults, except for the list of levels, which
 * is required.
 */
#include "game/state/CampaignRecord.hpp"

#include "engine/core/FloatChars.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
using Json = nlohmann::json;

// The shortest text that reads back to the same float, always with a decimal point.
std::string FloatText(float value) {
    std::string text = FloatChars::ShortestFixed(value);
    // A whole value such as 50 becomes "50.0", so it stays recognisable as a float.
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string Bool(bool value) {
    // std::to_string would write a bool as 1 or 0.
    return value ? "true" : "false";
}

void WriteLevel(std::string& out, const Level& level) {
    out += "{\"Id\":" + std::to_string(level.Id);
    out += ",\"levelTarget\":" + std::to_string(level.levelTarget);
    out += ",\"levelSceneIndex\":" + std::to_string(level.levelSceneIndex);
    out += ",\"isUnlocked\":" + Bool(level.isUnlocked);
    out += ",\"isCompleted\":" + Bool(level.isCompleted);
    out += ",\"time\":" + std::to_string(level.time) + "}";
}

void WriteEpisode(std::string& out, const Episode& episode) {
    out += "{\"Id\":" + std::to_string(episode.Id);
    out += ",\"unlockEpisode\":" + std::to_string(episode.unlockEpisode);
    out += ",\"unlockLevel\":" + std::to_string(episode.unlockLevel);
    out += ",\"isUnlocked\":" + Bool(episode.isUnlocked);
    out += ",\"currentLevel\":" + std::to_string(episode.currentLevel);
    out += ",\"levels\":[";
    for (std::size_t i = 0; i < episode.levels.size(); ++i) {
        if (i > 0) out += ',';
        WriteLevel(out, episode.levels[i]);
    }
    // This text may hold quotes or line breaks, so the library escapes it and adds the quotes. It
    // must be valid UTF-8, or dump throws. Like the percentage after it, it is computed by the
    // episode and not read back.
    out += "],\"UnLockInfoString\":" + Json(episode.UnLockInfoString()).dump();
    out += ",\"PercentageCompleted\":" + FloatText(episode.PercentageCompleted()) + "}";
}

// Reads one member into field when present; false when it has the wrong type or range.
// Older writers and hand edits give 2.0 for 2 and true for 1: those read as what they mean.
template <class T> bool ReadInteger(const Json& object, const char* member, T& field) {
    auto it = object.find(member);
    // An absent member is no error: the field keeps the value it had.
    if (it == object.end()) return true;
    if (it->is_boolean()) {
        field = it->get<bool>() ? 1 : 0;
        return true;
    }
    // Tested before the signed case, because is_number_integer is true for unsigned numbers too
    // and one beyond the int64 range would turn negative there. Negative integers are left for the
    // last branch.
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        field = static_cast<T>(value);
        return true;
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        // Only a whole number that fits (below minus the minimum, a power of two a double
        // holds exactly); the range test also turns away NaN.
        const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
        // For a 32-bit T, 2.0 is stored as 2, while 2.5 and 2147483648.0 are refused.
        if (!(value >= lowest && value < -lowest) || std::trunc(value) != value) return false;
        field = static_cast<T>(value);
        return true;
    }
    if (!it->is_number_integer()) return false;
    auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return false;
    field = static_cast<T>(value);
    return true;
}

// true and false, or the numbers 1 and 0 that stand for them.
bool ReadBool(const Json& object, const char* member, bool& field) {
    auto it = object.find(member);
    if (it == object.end()) return true;
    if (it->is_boolean()) {
        field = it->get<bool>();
        return true;
    }
    if (!it->is_number()) return false;
    // Reading as double lets 1 and 1.0 pass alike; any number but 0 and 1 is refused.
    const double value = it->get<double>();
    if (value != 0 && value != 1) return false;
    field = value == 1;
    return true;
}

std::optional<Level> ReadLevel(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    Level level;
    // The chain stops at the first bad member, and the half-filled level is then dropped.
    bool ok = ReadInteger(object, "Id", level.Id) &&
              ReadInteger(object, "levelTarget", level.levelTarget) &&
              ReadInteger(object, "levelSceneIndex", level.levelSceneIndex) &&
              ReadBool(object, "isUnlocked", level.isUnlocked) &&
              ReadBool(object, "isCompleted", level.isCompleted) &&
              ReadInteger(object, "time", level.time);
    if (!ok) return std::nullopt;
    return level;
}

std::optional<Episode> ReadEpisode(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    Episode episode;
    bool ok = ReadInteger(object, "Id", episode.Id) &&
              ReadInteger(object, "unlockEpisode", episode.unlockEpisode) &&
              ReadInteger(object, "unlockLevel", episode.unlockLevel) &&
              ReadBool(object, "isUnlocked", episode.isUnlocked) &&
              ReadInteger(object, "currentLevel", episode.currentLevel);
    if (!ok) return std::nullopt;
    auto levels = object.find("levels");
    // Every episode has a level to play; one without is not a campaign.
    if (levels == object.end() || !levels->is_array() || levels->empty()) return std::nullopt;
    for (const Json& item : *levels) {
        auto level = ReadLevel(item);
        // One bad level fails its episode, and through it the whole read.
        if (!level) return std::nullopt;
        episode.levels.push_back(*level);
    }
    return episode;
}
} // namespace

std::string CampaignRecord::Write(const std::vector<Episode>& episodes) {
    std::string out = "[";
    for (std::size_t i = 0; i < episodes.size(); ++i) {
        if (i > 0) out += ',';
        WriteEpisode(out, episodes[i]);
    }
    return out + "]";
}

std::optional<std::vector<Episode>> CampaignRecord::Read(std::string_view text) {
    // The last argument turns exceptions off: malformed text yields a discarded value, tested
    // next.
    Json root = Json::parse(text, nullptr, false);
    // An empty list is refused as well, so the "[]" that Write makes from no episodes does not
    // read back.
    if (root.is_discarded() || !root.is_array() || root.empty()) return std::nullopt;
    std::vector<Episode> episodes;
    for (const Json& item : root) {
        auto episode = ReadEpisode(item);
        if (!episode) return std::nullopt;
        episodes.push_back(std::move(*episode));
    }
    return episodes;
}
