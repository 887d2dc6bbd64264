#pragma once
// The window's drawable size in pixels, set by whoever drives the frame.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline bool fullScreen = false;
};

enum class CursorLockMode { None, Locked, Confined };

// The pointer: the app captures the mouse while it is locked and hides it when not visible.
struct Cursor {
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
};
