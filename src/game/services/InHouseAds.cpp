/*
 * Rotates the promotion pictures and opens the store page of the tapped one. Enabling the panel
 * starts the Rotate coroutine and disabling stops it; adCounter survives in between, so the turn
 * resumes where it stopped. A picture's name is its index in linkStr.
 */
#include "game/services/InHouseAds.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/Application.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/services/StoreLinks.hpp"

#include <charconv>
#include <optional>
#include <string_view>

namespace {
// A whole decimal number and nothing else, or none.
std::optional<int> ParsePictureNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the digits counts as failure, as do an empty name and a number too
    // large for int: "7" gives 7, "7b" gives none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
} // namespace

void InHouseAds::OnEnable() {
    StartCoroutine(Rotate());
}

void InHouseAds::OnDisable() {
    // Disabling alone would leave the rotation running beside the next one.
    StopAllCoroutines();
}

Routine InHouseAds::Rotate() {
    while (transform->childCount() > 0) {
        const int count = transform->childCount();
        ShowOnly(isRandom ? Random::Range(0, count) : adCounter);
        co_await WaitForSecondsRealtime{SecondsPerPicture};
        // The children are counted again because they may have changed during the wait. Three
        // pictures go 0, 1, 2, 0.
        adCounter = adCounter >= transform->childCount() - 1 ? 0 : adCounter + 1;
    }
}

void InHouseAds::ShowOnly(int picture) {
    // An index without a child hides every picture.
    for (int i = 0; i < transform->childCount(); ++i)
        transform->GetChild(i)->gameObject->SetActive(i == picture);
}

void InHouseAds::OpenLink() {
    const GameObject* selected = EventSystem::currentSelectedGameObject.get();
    if (!selected) return;
    const std::optional<int> picture = ParsePictureNumber(selected->name);
    // A picture the panel does not promote opens nothing.
    if (!picture || *picture < 0 || *picture >= static_cast<int>(linkStr.size())) return;
    const std::string& appId = linkStr[static_cast<std::size_t>(*picture)];
    Application::OpenURL(StoreLinks::AppDetails(appId));
}
