/*
 * Gives UI tests a known global state and builds their widgets in code, handing back raw pointers.
 * The helpers stack: a button is made from an image, which is made from a rect, and each takes a
 * parent transform, such as that of a canvas made first. The same reset runs before and after a
 * test, so it neither inherits engine, pointer or screen state nor leaves any behind.
 */
#pragma once
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>
#include <string>

// A 1280 x 720 screen, a clean pointer and helpers that lay out widgets by centre and size.
struct UiFixture : ::testing::Test {
    // A fixture that overrides SetUp or TearDown must call the version here too, or the reset is
    // skipped.
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean() {
        Engine::Reset();
        EventSystem::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        Image::alphaReader = Image::SpriteAlpha;
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // An element centred at `centre` of its parent's lower left corner, in canvas units.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 centre,
                                   Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
        // element's full size.
        rt->anchorMin = rt->anchorMax = Vector2::zero();
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        return rt;
    }

    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 centre,
                            Vector2 size) {
        return MakeRect(name, parent, centre, size)->gameObject->AddComponent<Image>();
    }

    // A button that counts its clicks.
    static Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre,
                              Vector2 size, int& clicks) {
        GameObject* go = MakeImage(name, parent, centre, size)->gameObject;
        auto* button = go->AddComponent<Button>();
        // The listener keeps a reference to the counter, so the counter must outlive the last
        // click.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};
