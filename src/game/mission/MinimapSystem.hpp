#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/mission/MinimapIcon.hpp"
#include "game/mission/MinimapObject.hpp"

#include <unordered_map>
#include <vector>

// The minimap of a scene: an icon under the map panel for every registered MinimapObject,
// placed each frame where the object lies relative to the focus (ahead is up) and hidden
// outside a radius.
class MinimapSystem : public Behaviour {
  public:
    MinimapSystem() = default;
    // Scene data: the focus the map turns with, the map panel, the inactive icon template
    // and the radius and scale in map panel units.
    MinimapSystem(Ref<Transform> mapFocus, Ref<RectTransform> iconsRoot,
                  Ref<MinimapIcon> iconTemplate, float maxIconDistance = 100.0f,
                  float scale = 1.0f);

    // The scene's system, looked up again once the cached one is gone; may be null.
    static MinimapSystem* Instance();
    // The system found last, never looked up again: once it is gone, nothing registered with
    // it is left to leave, and a search per object would make leaving a level quadratic.
    static MinimapSystem* Found() { return m_instance.get(); }

    void RegisterMMObject(MinimapObject* obj);
    void UnRegisterMMObject(MinimapObject* obj);

  protected:
    static inline Ref<MinimapSystem> m_instance;

    std::vector<Ref<MinimapIcon>> m_iconsPool;
    std::unordered_map<const MinimapObject*, Ref<MinimapIcon>> m_objs_iconsDict;
    Ref<Transform> m_mapFocus;
    Ref<RectTransform> m_iconsRoot;
    Ref<MinimapIcon> m_iconTemplate;
    float m_maxIconDistance = 100.0f;
    float m_Scale = 1.0f;

    // The centre of the map panel's own rectangle, for minimaps built on this one; the icons
    // are placed without it.
    Vector3 minimapCenter() const;

    void Start() override;
    void Update() override;
    virtual MinimapIcon* ConstructIcon(MinimapObject* mmobj);
    virtual bool CheckVisibility(MinimapIcon* icon);
    // A world position on the map plane (focus right = x, focus forward = y), unscaled.
    virtual Vector3 ConvertPosition(Vector3 position);
};
