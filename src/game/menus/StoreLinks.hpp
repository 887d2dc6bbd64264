#pragma once
#include <string>
#include <string_view>

// Addresses of the app store pages the top bar opens.
class StoreLinks {
  public:
    // Percent-encodes everything outside the unreserved set, so an identifier can never add
    // its own query keys or path to the address.
    static std::string UrlEncode(std::string_view text);
    // host + path + "?id=" + the encoded identifier.
    static std::string Build(std::string_view host, std::string_view path, std::string_view id);
    // The store page of this game, from the store host and application id settings.
    static std::string AppDetails();
    // The developer's page, from the store host and developer id settings.
    static std::string DeveloperPage();
};
