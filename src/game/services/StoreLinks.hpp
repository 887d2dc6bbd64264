#pragma once
#include <string>
#include <string_view>

// The one builder of app store addresses: the store host setting, a page, and the identifier
// percent-encoded as the one query value, so no identifier can add keys or paths of its own.
class StoreLinks {
  public:
    // host (its trailing slashes dropped) + path + "?id=" + the encoded identifier.
    static std::string Build(std::string_view host, std::string_view path, std::string_view id);
    // The store page of this game.
    static std::string AppDetails();
    // The store page of another application, e.g. one the promotion panel shows.
    static std::string AppDetails(std::string_view applicationId);
    // The developer's page, from the developer id setting.
    static std::string DeveloperPage();
};
