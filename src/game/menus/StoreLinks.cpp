/*
 * Builds store page addresses from settings. AppDetails and DeveloperPage pick the path and
 * identifier, Build joins them to the host, and UrlEncode escapes the identifier only, so host and
 * path must already be valid.
 */
#include "game/menus/StoreLinks.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}
} // namespace

std::string StoreLinks::UrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned, since a negative char would shift to a negative index into hex. A space,
    // 0x20, gives digits 2 and 0, so "%20".
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string StoreLinks::Build(std::string_view host, std::string_view path, std::string_view id) {
    std::string url(host);
    // The paths passed in begin with a slash, so trailing ones on the host would double it.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    url += path;
    url += "?id=";
    url += UrlEncode(id);
    return url;
}

std::string StoreLinks::AppDetails() {
    return Build(Settings::Current().storeHost, "/store/apps/details", Application::identifier());
}

std::string StoreLinks::DeveloperPage() {
    const Settings& settings = Settings::Current();
    return Build(settings.storeHost, "/store/apps/developer", settings.developerId);
}
