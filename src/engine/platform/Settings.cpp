#include "engine/platform/Settings.hpp"

#include "engine/platform/Debug.hpp"

#include <utility>

namespace {
std::string StoreUrl(const Settings& settings, const std::string& page, const std::string& id) {
    std::string host = settings.storeHost;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host + page + "?id=" + id;
}
} // namespace

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

std::string Settings::AppDetailsUrl(const std::string& applicationId) const {
    return StoreUrl(*this, "/store/apps/details", applicationId);
}

std::string Settings::DeveloperPageUrl() const {
    return StoreUrl(*this, "/store/apps/developer", developerId);
}

std::vector<std::string> Settings::ApplyCommandLine(const std::vector<std::string>& args) {
    const std::pair<const char*, std::string Settings::*> options[] = {
        {"--support-email", &Settings::supportEmail},
        {"--privacy-url", &Settings::privacyPolicyUrl},
        {"--store-host", &Settings::storeHost},
        {"--app-id", &Settings::applicationIdentifier},
        {"--developer-id", &Settings::developerId},
    };
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string Settings::*field = nullptr;
        for (const auto& [name, member] : options)
            if (args[i] == name) field = member;
        if (!field) {
            rest.push_back(args[i]);
            continue;
        }
        // An empty value is allowed (a developer id may be blank); another option is not.
        const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        if (!hasValue) {
            Debug::LogError("The option " + args[i] + " needs a value; keeping \"" + this->*field +
                            "\"");
            continue;
        }
        this->*field = args[++i];
    }
    return rest;
}
