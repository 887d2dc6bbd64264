#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

// A strip along the bottom of every screen that tells the player their progress is not being
// kept, and why, for as long as that is so. It survives scene loads; a copy that a reloaded
// menu scene brings removes itself.
class SaveNoticeWidget : public Behaviour {
  public:
    static inline Ref<SaveNoticeWidget> Instance;

    Ref<GameObject> SaveNoticeRoot;
    Ref<Text> noticeText;

    void Awake() override;
    void Update() override;
};
