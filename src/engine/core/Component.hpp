#pragma once
#include "engine/core/Object.hpp"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class GameObject;
class Transform;
class Collider;

// A part of a GameObject. The engine calls its moments in this order of life:
// Awake (once, when first active), OnEnable, Start (once, before its first Update),
// Update / LateUpdate (every frame), OnDisable, OnDestroy.
class Component : public Object {
  public:
    GameObject* gameObject = nullptr; // the owner; set before Awake
    Transform* transform = nullptr;   // the owner's transform

    Component() = default;
    Component(const Component& other);
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy: its moments are running.
    bool isActiveAndEnabled() const { return live; }

    // A copy with the same field values, or null for a type that cannot be copied.
    std::unique_ptr<Component> Clone() const { return cloner ? cloner(*this) : nullptr; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  private:
    friend class World;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Only components that bring their own Update / LateUpdate are called each frame. An
    // override that cannot be seen from here (a private one) counts as one.
    template <class T> void LearnMoments() {
        if constexpr (requires { &T::Update; })
            runsUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        if constexpr (requires { &T::LateUpdate; })
            runsLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    }

    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false; // enabled on an active object: its moments are running
    bool destroying = false;
    bool runsUpdate = true;
    bool runsLateUpdate = true;
    int updateIndex = -1; // place in the engine's update lists, -1 when not in them
    int lateUpdateIndex = -1;
    Cloner cloner = nullptr;
};
