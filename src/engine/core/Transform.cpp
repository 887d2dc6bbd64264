/*
 * Keeps each local position, rotation and scale relative to a parent, and derives world values by
 * walking up the parent chain. World setters convert into the parent's space and write a local
 * field; that write calls Moved, which marks cached placements stale down the subtree and then
 * tells watchers. Reparenting passes ownership of the object through World, so the order of
 * detaching, attaching and restoring matters.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

// A copy starts without children: Instantiate copies those as objects of their own.
Transform::Transform(const Transform& other)
    : Component(other), localPosition(this, other.localPosition),
      localRotation(this, other.localRotation), localScale(this, other.localScale) {}

Transform::~Transform() {
    watchers.clear();
    children.clear();
}

// Scales, then turns, then offsets, one level at a time up to the root. With localScale 2, no turn
// and localPosition x = 1, local x = 3 gives 7.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root down: in that example, (7 - 1) / 2 = 3. An axis with zero
// scale yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = Quaternion::Inverse(localRotation) * (inParent - localPosition);
    auto div = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
    const Vector3& scale = localScale;
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

const WorldPlacement& Transform::placement() const {
    if (!placementStale) return placement_;
    const Vector3& scale = localScale;
    const Quaternion& turn = localRotation;
    const Vector3 axes[3] = {turn * Vector3(scale.x, 0, 0), turn * Vector3(0, scale.y, 0),
                             turn * Vector3(0, 0, scale.z)};
    WorldPlacement& p = placement_;
    if (parent_) {
        // Asking the parent first refreshes every ancestor, so a fresh placement implies fresh
        // ones above it. MarkPlacementStale relies on this to stop early.
        const WorldPlacement& above = parent_->placement();
        p.origin = above.TransformPoint(localPosition);
        for (int k = 0; k < 3; ++k)
            p.axes[k] = above.TransformVector(axes[k]);
        p.rotation = above.rotation * turn;
        p.lossyScale = Vector3::Scale(above.lossyScale, scale);
    } else {
        p.origin = localPosition;
        for (int k = 0; k < 3; ++k)
            p.axes[k] = axes[k];
        p.rotation = turn;
        p.lossyScale = scale;
    }
    placementStale = false;
    return p;
}

void Transform::MarkPlacementStale() {
    if (placementStale) return;
    placementStale = true;
    for (const auto& child : children)
        child->transform->MarkPlacementStale();
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    // Since world = parent * local, the parent's inverse goes on the left. Normalizing keeps
    // rounding errors from building up over repeated turns.
    const Quaternion local = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
    localRotation = local.normalized();
}

// Multiplies scales axis by axis and ignores rotations between levels, unlike the axes in
// placement().
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// Multiplying on the right turns about the transform's own axes, on the left about the world's.
void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        localRotation = (localRotation * q).normalized();
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        localRotation = (localRotation * q).normalized();
    else
        SetRotation(q * rotation());
}

// A Self delta is turned but not scaled, so its length stays in world units.
void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // A target almost at this position gives no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() > Mathf::Epsilon) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[index]->transform;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& list = parent_->children;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children;
    int from = GetSiblingIndex();
    // The index is the final place, counted after removal: moving A to 2 in A B C D gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children.size()) - 1);
}

// Backtracks among children of the same name: for "a/b", if the first "a" has no "b", the next "a"
// is tried.
Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& child : children) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return child->transform;
        if (Transform* hit = child->transform->Find(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

// A transform counts as its own child here, which also lets SetParent refuse itself as parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return; // would make a cycle
    // Nothing leaves a tree that is being destroyed.
    if (gameObject->destroying || (newParent && newParent->gameObject->destroying)) return;
    World& w = World::Get();
    // World values must be read before Detach clears parent_.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Scene* oldScene = gameObject->scene();
    std::unique_ptr<GameObject> self = w.Detach(gameObject);
    // Neither a parent nor a scene held the object, so nothing has changed yet.
    if (!self) return;
    ++parentChanges;
    if (newParent) {
        SetParentDetached(newParent, std::move(self));
    } else {
        w.AddRoot(std::move(self), oldScene ? oldScene : w.SceneForNewObjects());
    }
    // Runs once parent_ is final, because both setters convert through it. localScale is left
    // alone, so the world scale may differ under the new parent.
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
    }
    Moved();
    // Comes last because activity may change with the parent, and the moments this can run should
    // see the final placement.
    w.Sync(gameObject);
}

void Transform::SetParentDetached(Transform* newParent, std::unique_ptr<GameObject> self) {
    parent_ = newParent;
    ++parentChanges;
    newParent->children.push_back(std::move(self));
    // Without this, a move above the new parent would stop before reaching watchers in the adopted
    // subtree.
    if (watchedBelow) newParent->MarkWatchedUp();
    Moved();
}

// A marked transform has only marked ancestors, so the climb ends at the first one. Unwatch leaves
// the marks set.
void Transform::MarkWatchedUp() {
    for (Transform* t = this; t && !t->watchedBelow; t = t->parent_)
        t->watchedBelow = true;
}

void Transform::Watch(TransformWatcher* watcher) {
    if (std::find(watchers.begin(), watchers.end(), watcher) == watchers.end())
        watchers.push_back(watcher);
    MarkWatchedUp();
}

void Transform::Unwatch(TransformWatcher* watcher) {
    std::erase(watchers, watcher);
}

// Placements go stale before any watcher is called, so a watcher reading placement() gets the new
// one. OnTransformMoved must not add or remove watchers or children here, as both lists are being
// walked.
void Transform::Moved() {
    MarkPlacementStale();
    if (!watchedBelow) return;
    for (TransformWatcher* watcher : watchers)
        watcher->OnTransformMoved();
    for (const auto& child : children)
        child->transform->Moved();
}
