/*
 * Takes the known options out of a command line, stores their values in the shared settings and
 * returns the other arguments in order. A missing or invalid value is logged and leaves the
 * setting as it was. When an option is repeated, the last valid value wins.
 */
#include "engine/platform/Settings.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/Url.hpp"

#include <string_view>

namespace {
struct Option {
    const char* name;
    // A pointer to member lets one loop fill whichever setting the matching row names.
    std::string Settings::*field;
    bool (*isValid)(std::string_view); // null: any text
    const char* kind;
};
} // namespace

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

std::vector<std::string> Settings::ApplyCommandLine(const std::vector<std::string>& args) {
    const Option options[] = {
        {"--support-email", &Settings::supportEmail, Url::IsEmailAddress, "an e-mail address"},
        {"--privacy-url", &Settings::privacyPolicyUrl, Url::IsHttpsPage, "an https address"},
        {"--store-host", &Settings::storeHost, Url::IsHttpsHost,
         "an https address of a host alone"},
        {"--app-id", &Settings::applicationIdentifier, nullptr, ""},
        {"--developer-id", &Settings::developerId, nullptr, ""},
    };
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = nullptr;
        for (const Option& o : options)
            if (args[i] == o.name) option = &o;
        if (!option) {
            rest.push_back(args[i]);
            continue;
        }
        std::string Settings::*field = option->field;
        // An empty value is allowed (a developer id may be blank); another option is not.
        const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        // The next argument is not consumed, so in "--app-id --store-host" the second is still
        // read as an option of its own.
        if (!hasValue) {
            Debug::LogError("The option " + args[i] + " needs a value; keeping \"" + this->*field +
                            "\"");
            continue;
        }
        // Steps past the value, so even a rejected one is dropped rather than returned in `rest`;
        // the option's name is now at `i - 1`.
        const std::string& value = args[++i];
        if (option->isValid && !option->isValid(value)) {
            Debug::LogError("The option " + args[i - 1] + " needs " + option->kind +
                            "; keeping \"" + this->*field + "\"");
            continue;
        }
        this->*field = value;
    }
    return rest;
}
