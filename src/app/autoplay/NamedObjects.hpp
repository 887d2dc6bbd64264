#pragma once
// The objects the bot asks after by name on every tick (which screen shows, an interstitial
// over it). A walk of the whole scene per question was much of the bot's time; the objects of
// every name asked after are found in one walk, shown or not, and kept until a new object is
// made anywhere.
#include "engine/core/GameObject.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class NamedObjects {
  public:
    // The first object of that name active in the loaded scenes, as GameObject::Find gives it
    // for a plain name; null when none is.
    GameObject* Active(std::string_view name);
    bool IsShown(std::string_view name) { return Active(name) != nullptr; }

  private:
    void Gather(GameObject& go);

    std::uint64_t madeSoFar = 0;
    std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> byName;
};
