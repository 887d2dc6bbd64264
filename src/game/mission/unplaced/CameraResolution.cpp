/*
 * Derives a camera's orthographic size from two aspect ratios and leaves it untouched when either
 * height is unusable.
 */
#include "game/mission/unplaced/CameraResolution.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Screen.hpp"

void CameraResolution::Start() {
    RectTransform* frame = rink ? rink->rectTransform() : nullptr;
    if (!camera || !frame) {
        Debug::LogError("CameraResolution on '" + gameObject->name + "': needs rink and camera");
        return;
    }
    const Rect shown = frame->rect();
    if (shown.height <= 0.0f || Screen::height <= 0) return;
    // A 1920 by 1080 screen and a 400 by 200 frame give 1.78 * 2, about 3.56.
    camera->orthographicSize = static_cast<float>(Screen::width) /
                               static_cast<float>(Screen::height) * shown.width / shown.height;
}
