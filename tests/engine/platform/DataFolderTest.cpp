/*
 * Checks where the data folder is looked for: an override first, then XDG_DATA_HOME, then HOME,
 * and an absolute folder even with neither variable. A scoped guard changes the real process
 * environment around each lookup and then restores it, so cases do not affect each other.
 */
#include "engine/platform/DataFolder.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Sets (or clears) an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* variable, std::optional<std::string> value) : name(variable) {
        // Copied into a string at once, since the text getenv points to may change when Apply sets
        // the variable.
        if (const char* old = std::getenv(variable)) previous = old;
        Apply(value);
    }
    // A variable that was not set before is removed again, not left as an empty one.
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Only the pointer is kept, so the name must outlive the guard, as a literal does.
    const char* name;
    std::optional<std::string> previous;
};
} // namespace

TEST(DataFolderTest, TheOverrideThenXdgDataHomeThenTheHomeFolder) {
    struct Case {
        const char* name;
        // nullopt leaves the variable unset and "" sets it empty; both must fall through to HOME.
        std::optional<std::string> xdg, home;
        std::string overrideFolder, expected;
    };
    const Case cases[] = {
        {"override wins", "/xdg", "/home/p", "/given/dir", "/given/dir"},
        {"xdg data home", "/xdg", "/home/p", "", "/xdg/tarnvale"},
        {"xdg unset", std::nullopt, "/home/p", "", "/home/p/.local/share/tarnvale"},
        {"xdg empty", "", "/home/p", "", "/home/p/.local/share/tarnvale"},
        {"xdg relative is ignored", "rel/dir", "/home/p", "", "/home/p/.local/share/tarnvale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::Resolve(c.overrideFolder), std::filesystem::path(c.expected));
    }
}

TEST(DataFolderTest, WithoutHomeTheAccountsFolderIsUsed) {
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    const auto folder = DataFolder::Resolve();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "tarnvale");
}
