#pragma once
// The game's addresses and identifiers. The defaults live here and nowhere else; the
// command line may override each of them.
#include <string>
#include <vector>

struct Settings {
    std::string supportEmail = "support@tarnvale.games";
    std::string privacyPolicyUrl = "https://tarnvale.games/privacypolicy.html";
    std::string storeHost = "https://play.google.com";
    std::string applicationIdentifier = "com.tarnvale.game";
    // Empty until we publish more than one game, so the more-games link ends in "id=".
    std::string developerId;

    // The settings the running game uses.
    static Settings& Current();

    // The store's page of an application, e.g. for rating this one.
    std::string AppDetailsUrl(const std::string& applicationId) const;
    std::string DeveloperPageUrl() const;

    // Takes --support-email, --privacy-url, --store-host, --app-id and --developer-id, each
    // followed by its value, and gives back the arguments it did not take, in order.
    std::vector<std::string> ApplyCommandLine(const std::vector<std::string>& args);
};
