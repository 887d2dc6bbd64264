#pragma once
#include "kit/shooter/WeaponData.hpp"

#include <string>

class Camera;
class GameObject;
class RectTransform;
class Transform;

// The lit stage weapon models are shown on in the menus: a camera with a studio light, and
// stages kept framed in widgets' areas.
namespace GunPreview {
// A camera far above the menus' world looking a little down, under parent (so it draws only
// while parent is shown).
Camera* BuildCamera(const std::string& name, Transform* parent);
// A stage under parent that stands where camera sees area's centre. With a viewport the camera
// draws only inside that widget.
Transform* BuildStage(const std::string& name, Transform* parent, RectTransform* area,
                      Camera* camera, RectTransform* viewport = nullptr);
// slot's model on stage, turned three-quarters to the viewer and scaled to the shown length.
GameObject* AddModel(const std::string& name, const WeaponData& slot, Transform* stage);
// slot's model seen from its side, barrel to the right, by an orthographic camera in the
// previews' light that frames it to fill a picture of aspect (width over height). The weapon
// icons are drawn from this view.
Camera* BuildSideView(const std::string& name, const WeaponData& slot, float aspect);
} // namespace GunPreview
