#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Scene;

class GameObject final : public Object {
  public:
    std::string tag = "Untagged";
    int layer = 0;
    Transform* transform = nullptr;

    // A new active object: a child of parent, or a root of the scene being built / the active
    // scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // An active object among every loaded scene, by name or by a path of names ("Canvas/Panel").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    Scene* scene() const;
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->LearnMoments<T>();
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component*>(raw)->cloner =
                [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Attach(std::move(component));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : transform->children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = transform; t; t = t->parent())
            if (T* c = t->gameObject->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Every component of the loaded scenes, the kept one first, in tree order, until visit
    // returns false. Objects on their way out are skipped; inactive ones unless asked for.
    static void VisitLoadedComponents(bool includeInactive,
                                      const std::function<bool(Component*)>& visit);

    // Engine plumbing for building copies outside any scene.
    static std::unique_ptr<GameObject> MakeDetached(std::string name);
    void AttachDetached(std::unique_ptr<Component> component);
    void SetActiveSelfDetached(bool value) { activeSelf_ = value; }

  private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name_);
    void Attach(std::unique_ptr<Component> component);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (auto& child : transform->children)
            child->CollectInChildren<T>(out, includeInactive);
    }

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // kept in step by the engine
    bool destroying = false;
    Scene* ownerScene = nullptr; // set on roots only
    std::vector<std::unique_ptr<Component>> components;
};

template <class T> T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject->GetComponentInParent<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject->GetComponentsInChildren<T>(includeInactive);
}

// The first component of type T on an active object of the loaded scenes, in tree order.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    GameObject::VisitLoadedComponents(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    GameObject::VisitLoadedComponents(includeInactive, [&](Component* c) {
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
        return true;
    });
    return found;
}

// Destruction takes effect at the end of the frame (or after delaySeconds of scaled time).
void Destroy(Object* obj, float delaySeconds = 0.0f);
void DestroyImmediate(Object* obj);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(Object* obj);

// A copy of the object tree with its components and their field values. Refs inside the
// copied tree point to the copies; others stay. The copy keeps the original's names.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
Component* InstantiateComponent(const Component* original, Transform* parent);
// The copy of a component's object; returns the copy's counterpart of the component.
template <class T> T* Instantiate(const T* original, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>);
    return dynamic_cast<T*>(InstantiateComponent(original, parent));
}
