#pragma once
// Pictures from the assets folder by resource path: Load<Sprite>("WeaponIcons/AK47") reads
// <root>/WeaponIcons/AK47.png. A path that is missing, unreadable, absolute or climbs out of
// the root ("..") gives a null pointer and one log line; each path is decoded once.
#include "engine/platform/Sprite.hpp"

#include <filesystem>
#include <memory>
#include <string>

class Resources {
  public:
    template <class T> static std::shared_ptr<const T> Load(const std::string& path);
    // Whether Load<Sprite> would find a picture there, from the file's header alone: the
    // pixels are decoded when something first shows them. A failure is logged as Load logs it.
    static bool Exists(const std::string& path);

    // The assets folder; the build's assets/ unless set. Setting it forgets what was loaded.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
};

template <> std::shared_ptr<const Sprite> Resources::Load<Sprite>(const std::string& path);
