/*
 * Extends the UI test fixture with a reset of input, cursor lock and preferences around each test,
 * and with helpers that put a camera or a coloured box into the scene. The base fixture is set up
 * first and torn down last, so the resets here run between the two.
 */
#pragma once
// A clean engine, pointer, input and in-memory preferences for each test, and small scene
// builders for the 3D view.
#include "engine/platform/Camera.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Renderers.hpp"
#include "engine/ui/UiFixture.hpp"

#include <memory>

struct AppFixture : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        Input::ResetAll();
        Engine::Step(1.0f / 60); // lets go of what a previous test held
        Cursor::lockState = CursorLockMode::None;
        // A new store for each test, so values written by one test are not there for the next.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }
    void TearDown() override {
        Input::ResetAll();
        Cursor::lockState = CursorLockMode::None;
        UiFixture::TearDown();
    }

    static Camera* MakeCamera(Vector3 position, Vector3 eulerAngles, float fieldOfView = 60) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform->localPosition = position;
        go->transform->localRotation = Quaternion::Euler(eulerAngles);
        auto* camera = go->AddComponent<Camera>();
        camera->fieldOfView = fieldOfView;
        return camera;
    }

    static BoxRenderer* MakeBox(const std::string& name, Vector3 position, Vector3 size,
                                Color color, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Relative to the parent: under an unrotated, unscaled parent at x = 2, a position of x =
        // 1 puts the box at x = 3.
        go->transform->localPosition = position;
        auto* box = go->AddComponent<BoxRenderer>();
        box->size = size;
        box->color = color;
        return box;
    }
};
