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

    // Takes --support-email, --privacy-url, --store-host, --app-id and --developer-id, each
    // followed by its value, and gives back the arguments it did not take, in order. An
    // address that is not one of its kind (an e-mail address with a query, a host with a
    // path or a line break) is refused with an error line and the setting kept; identifiers
    // may hold anything, since every link encodes them.
    std::vector<std::string> ApplyCommandLine(const std::vector<std::string>& args);
};
