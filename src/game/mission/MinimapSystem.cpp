/*
 * Gives each registered object an icon and moves that icon every frame. RegisterMMObject gets the
 * icon from ConstructIcon and stores it twice: in the pool that Update walks, and in the map
 * through which UnRegisterMMObject finds it by object. For each usable icon Update asks
 * CheckVisibility whether to show it, then turns the target's world position into map coordinates
 * with ConvertPosition and scales them by m_Scale.
 */
#include "game/mission/MinimapSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>
#include <cstddef>

MinimapSystem::MinimapSystem(Ref<Transform> mapFocus, Ref<RectTransform> iconsRoot,
                             Ref<MinimapIcon> iconTemplate, float maxIconDistance, float scale)
    : m_mapFocus(mapFocus), m_iconsRoot(iconsRoot), m_iconTemplate(iconTemplate),
      m_maxIconDistance(maxIconDistance), m_Scale(scale) {}

MinimapSystem* MinimapSystem::Instance() {
    // The scene is searched only while the cached reference is empty; if the search finds nothing,
    // the next call searches again.
    if (!m_instance) m_instance = FindObjectOfType<MinimapSystem>();
    return m_instance.get();
}

void MinimapSystem::RegisterMMObject(MinimapObject* obj) {
    if (MinimapIcon* icon = ConstructIcon(obj)) {
        m_iconsPool.emplace_back(icon);
        m_objs_iconsDict[obj] = icon;
    }
}

void MinimapSystem::UnRegisterMMObject(MinimapObject* obj) {
    const auto entry = m_objs_iconsDict.find(obj);
    if (entry == m_objs_iconsDict.end() || !entry->second) {
        Debug::LogError("Trying to unregister icon that is not registered, how did this happen?");
        return;
    }
    MinimapIcon* icon = entry->second.get();
    // The icon object is switched off, not destroyed; once both containers have dropped it, Update
    // no longer touches it.
    icon->gameObject->SetActive(false);
    std::erase_if(m_iconsPool,
                  [icon](const Ref<MinimapIcon>& pooled) { return pooled.get() == icon; });
    m_objs_iconsDict.erase(entry);
}

Vector3 MinimapSystem::minimapCenter() const {
    if (!m_iconsRoot) return Vector3::zero();
    const Vector2 center = m_iconsRoot->rect().center();
    return {center.x, center.y, 0};
}

void MinimapSystem::Start() {
    if (!m_mapFocus)
        Debug::LogError("MinimapSystem on '" + gameObject->name +
                        "': no map focus; icons are placed around the world origin");
}

void MinimapSystem::Update() {
    // Activating icons never enables a marked object, so the pool holds still meanwhile.
    const std::size_t count = m_iconsPool.size();
    for (std::size_t i = 0; i < count; ++i) {
        MinimapIcon* icon = m_iconsPool[i].get();
        // An entry without an icon, target or rectTransform is passed over but keeps its place in
        // the pool.
        if (!icon || !icon->target || !icon->rectTransform) continue;
        icon->gameObject->SetActive(CheckVisibility(icon));
        const Vector3 p = ConvertPosition(icon->target->transform->position());
        icon->rectTransform->anchoredPosition = {p.x * m_Scale, p.y * m_Scale};
    }
}

MinimapIcon* MinimapSystem::ConstructIcon(MinimapObject* mmobj) {
    if (!m_iconTemplate) {
        Debug::Log("Icon prefab is null, aborting icon construction.");
        return nullptr;
    }
    GameObject* templateObject = m_iconTemplate->gameObject;
    // A copy of an inactive template starts inactive, so its target is set before it wakes.
    templateObject->SetActive(false);
    MinimapIcon* icon =
        Instantiate(m_iconTemplate.get(), m_iconsRoot ? m_iconsRoot->transform : nullptr);
    icon->target = mmobj;
    icon->gameObject->SetActive(true);
    templateObject->SetActive(true);
    return icon;
}

// Measures the anchored position, which already includes m_Scale, so the limit is in panel units.
// The comparison is strict: with a limit of 100, an icon at (60, 80) has length 100 and is hidden.
bool MinimapSystem::CheckVisibility(MinimapIcon* icon) {
    const Vector2 at = icon->rectTransform->anchoredPosition;
    return Vector3(at.x, at.y, 0).magnitude() < m_maxIconDistance;
}

// Height is dropped and depth becomes the upward axis: a target 3 to the right of the focus and 10
// ahead gives (3, 10, 0), whatever its height.
Vector3 MinimapSystem::ConvertPosition(Vector3 position) {
    const Vector3 local = m_mapFocus ? m_mapFocus->InverseTransformPoint(position) : position;
    return {local.x, local.z, 0};
}
