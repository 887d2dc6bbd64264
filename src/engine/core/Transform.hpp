#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Tracked.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

enum class Space { Self, World };

// Told when a transform, or any transform above it, moves, turns, scales or changes parent.
class TransformWatcher {
  public:
    virtual void OnTransformMoved() = 0;

  protected:
    ~TransformWatcher() = default;
};

// Where a transform's local space lies in the world, for what reads it every frame (the
// renderer). Play reads position() and rotation(), whose rounding it was recorded with.
struct WorldPlacement {
    Vector3 origin;
    Vector3 axes[3]; // where local x, y and z go, turned and scaled
    Quaternion rotation;
    Vector3 lossyScale;
    Vector3 TransformVector(Vector3 local) const {
        return axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
    }
    Vector3 TransformPoint(Vector3 local) const { return origin + TransformVector(local); }
};

// Position, rotation and scale relative to the parent. A transform owns its child objects.
class Transform : public Component {
  public:
    // Tells the watchers here and below that the world placement changed.
    void Moved();

    // Every write reaches the watchers of this transform and of those below it.
    Tracked<Vector3, Transform, &Transform::Moved> localPosition{this};
    Tracked<Quaternion, Transform, &Transform::Moved> localRotation{this};
    Tracked<Vector3, Transform, &Transform::Moved> localScale{this, Vector3::one()};

    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation->eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 lossyScale() const;
    // Worked out when first asked for after a move of this transform or one above it, and
    // kept until the next.
    const WorldPlacement& placement() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(rotation()) * world;
    }

    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Keeps the world placement unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path of names joined by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    // Counts every change of parent anywhere, so what depends on a transform's ancestors can
    // keep it until the count moves.
    static std::uint64_t ParentChanges() { return parentChanges; }

    // Engine plumbing: adopts a detached child.
    void SetParentDetached(Transform* newParent, std::unique_ptr<GameObject> self);

    // A watcher hears of every move until it stops watching (at the latest before it dies).
    void Watch(TransformWatcher* watcher);
    void Unwatch(TransformWatcher* watcher);

  private:
    friend class World;
    friend class GameObject;
    Transform* parent_ = nullptr;
    static inline std::uint64_t parentChanges = 0;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<TransformWatcher*> watchers;
    // A watcher here or below, once: a move of a subtree nobody watches stops at once.
    bool watchedBelow = false;
    void MarkWatchedUp();
    // Stale here means stale below too, so marking stops at the first stale transform.
    mutable WorldPlacement placement_;
    mutable bool placementStale = true;
    void MarkPlacementStale();
};
