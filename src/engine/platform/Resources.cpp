#include "engine/platform/Resources.hpp"

#include "engine/platform/Debug.hpp"

#include <map>
#include <optional>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {
struct ResourceState {
    std::filesystem::path root = TARNVALE_ASSETS_DIR;
    // Failures are kept too, so a missing picture is reported once.
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Resource paths come from data: keep them inside the root.
bool IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const std::filesystem::path p(path);
    if (p.has_root_path()) return false;
    // Whole components are compared: "a..b" passes, while "a/../b" is refused even though it would
    // stay inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// The file of a resource path, or nothing (logged) when the path may not be read.
std::optional<std::filesystem::path> FileOf(const std::string& path) {
    if (!IsSafeResourcePath(path)) {
        Debug::LogError("Refusing the resource path \"" + path +
                        "\": it must stay inside the assets folder");
        return std::nullopt;
    }
    return State().root / (path + ".png");
}

void LogUnreadable(const std::filesystem::path& file) {
    Debug::LogError("Could not load the picture " + file.string() + ": " + stbi_failure_reason());
}

std::shared_ptr<const Sprite> Decode(const std::string& path) {
    const std::optional<std::filesystem::path> file = FileOf(path);
    if (!file) return nullptr;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file->c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        LogUnreadable(*file);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->pixels.assign(pixels, pixels + static_cast<std::size_t>(width) *
                                               static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    sprite->width = width;
    sprite->height = height;
    sprite->path = path;
    return sprite;
}

// Only the picture's header is read: its pixels wait until something shows it.
bool Readable(const std::string& path) {
    const std::optional<std::filesystem::path> file = FileOf(path);
    if (!file) return false;
    int width = 0, height = 0, channels = 0;
    if (stbi_info(file->c_str(), &width, &height, &channels)) return true;
    LogUnreadable(*file);
    return false;
}
} // namespace

template <> std::shared_ptr<const Sprite> Resources::Load<Sprite>(const std::string& path) {
    auto& sprites = State().sprites;
    auto it = sprites.find(path);
    // A null result is stored as well, so a failed path is not tried again until `SetRoot` clears
    // the cache.
    if (it == sprites.end()) it = sprites.emplace(path, Decode(path)).first;
    return it->second;
}

bool Resources::Exists(const std::string& path) {
    auto& sprites = State().sprites;
    if (auto it = sprites.find(path); it != sprites.end()) return it->second != nullptr;
    if (Readable(path)) return true;
    sprites.emplace(path, nullptr); // reported once, as a failed Load is
    return false;
}

void Resources::SetRoot(const std::filesystem::path& root) {
    State().root = root;
    // Sprites already handed out stay valid through their shared pointers.
    State().sprites.clear();
}

const std::filesystem::path& Resources::Root() {
    return State().root;
}
