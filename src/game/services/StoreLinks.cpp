/*
 * Puts together store addresses from the configured host, a fixed page path and an identifier; the
 * public page methods all go through Build.
 */
#include "game/services/StoreLinks.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/Url.hpp"

std::string StoreLinks::Build(std::string_view host, std::string_view path, std::string_view id) {
    std::string url(host);
    // The paths begin with a slash, so "host//" and "/page" join as "host/page". The empty check
    // must come before back().
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    url += path;
    url += "?id=";
    url += Url::Encode(id);
    return url;
}

std::string StoreLinks::AppDetails() {
    return AppDetails(Application::identifier());
}

std::string StoreLinks::AppDetails(std::string_view applicationId) {
    return Build(Settings::Current().storeHost, "/store/apps/details", applicationId);
}

std::string StoreLinks::DeveloperPage() {
    const Settings& settings = Settings::Current();
    return Build(settings.storeHost, "/store/apps/developer", settings.developerId);
}
