/*
 * Builds, finds, copies and destroys the objects of the scene tree. An object owns its components,
 * its transform among them, and the transform owns the child objects. New objects and copies start
 * detached: MakeDetached gives a bare object, CloneTree fills it for a copy, and only after it is
 * linked to a parent or added as a root does World::Sync see it. The searches walk depth first
 * from the World's roots. Destroy merely queues a request, which Engine::Step has processed late
 * in the frame.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>
#include <unordered_map>

GameObject::GameObject(std::string name_) : Object(std::move(name_)) {}

GameObject::~GameObject() {
    // Children first, while this object's components still exist.
    if (transform) transform->children.clear();
    // The transform is one of these components, so the children it owns had to be released before
    // this.
    components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = World::Get();
    std::unique_ptr<GameObject> go = MakeDetached(std::move(name));
    GameObject* raw = go.get();
    if (parent) {
        raw->transform->parent_ = parent;
        parent->children.push_back(std::move(go));
    } else {
        w.AddRoot(std::move(go), w.SceneForNewObjects());
    }
    // Comes after linking, because whether the object is active in the hierarchy depends on its
    // place in the tree.
    w.Sync(raw);
    return raw;
}

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    auto t = std::make_unique<Transform>();
    t->gameObject = go.get();
    t->transform = t.get();
    // The built-in transform has no moments of its own: nothing to start or update.
    t->started = true;
    // AddComponent is not used here, so this must be called by hand; the update flags would
    // otherwise keep their default of true.
    t->LearnMoments<Transform>();
    go->transform = t.get();
    go->components.push_back(std::move(t));
    return go;
}

bool GameObject::activeInHierarchy() const {
    return activeInHierarchy_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::Get().Sync(this);
}

// Only roots carry ownerScene, so this climbs to the topmost parent to read it.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->transform->parent())
        g = g->transform->parent()->gameObject;
    return g->ownerScene;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // An unnamed component takes its object's name.
    if (c->name.empty()) c->name = name;
    c->gameObject = this;
    c->transform = transform;
    components.push_back(std::move(component));
    World& w = World::Get();
    // While moments are deferred the object is only noted for later; otherwise the component is
    // activated before AddComponent returns.
    if (w.deferDepth > 0)
        w.NoteDeferred(this);
    else
        w.Activate(c);
}

namespace {
GameObject* FindWithTagIn(GameObject* go, std::string_view tag) {
    // An inactive object hides its whole subtree, so the search need not go below it.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->tag == tag) return go;
    for (int i = 0; i < go->transform->childCount(); ++i)
        if (GameObject* hit = FindWithTagIn(go->transform->GetChild(i)->gameObject, tag))
            return hit;
    return nullptr;
}

// Below go, active children named by parts[next], parts[next + 1], ...
GameObject* FollowPath(GameObject* go, const std::vector<std::string_view>& parts,
                       std::size_t next) {
    if (next == parts.size()) return go;
    for (int i = 0; i < go->transform->childCount(); ++i) {
        GameObject* child = go->transform->GetChild(i)->gameObject;
        if (!child->activeInHierarchy() || child->name != parts[next]) continue;
        // A dead end moves on to the next sibling, since names may repeat: with two children B
        // under A and C under the second one only, A/B/C is still found.
        if (GameObject* hit = FollowPath(child, parts, next + 1)) return hit;
    }
    return nullptr;
}

// The first active object, go or below it (or go only when anchored), where the path starts.
GameObject* FindPath(GameObject* go, const std::vector<std::string_view>& parts, bool anchored) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name == parts[0])
        if (GameObject* hit = FollowPath(go, parts, 1)) return hit;
    // An anchored path must match at the root itself, so its children are not tried as starting
    // points.
    if (anchored) return nullptr;
    for (int i = 0; i < go->transform->childCount(); ++i)
        if (GameObject* hit = FindPath(go->transform->GetChild(i)->gameObject, parts, false))
            return hit;
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // "A/B" may start anywhere; "/A/B" starts at a root.
    bool anchored = nameOrPath.starts_with('/');
    if (anchored) nameOrPath.remove_prefix(1);
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t slash = nameOrPath.find('/', start);
        // For the last part slash is npos, and substr cuts the oversized count at the end of the
        // text. "A/B" gives the parts A and B.
        parts.push_back(nameOrPath.substr(start, slash - start));
        // An empty name, a doubled slash or a trailing slash finds nothing.
        if (parts.back().empty()) return nullptr;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    GameObject* found = nullptr;
    World::Get().ForEachRoot([&](GameObject* root) {
        // ForEachRoot is not stopped by a hit, so the check keeps later roots from replacing the
        // first match.
        if (!found) found = FindPath(root, parts, anchored);
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Get().ForEachRoot([&](GameObject* root) {
        if (!found) found = FindWithTagIn(root, tag);
    });
    return found;
}

namespace {
// False means visit asked to stop, and it ends the walk at every level. A skipped inactive subtree
// returns true, so its siblings are still visited.
bool VisitTree(const GameObject* go, bool includeInactive,
               const std::function<bool(Component*)>& visit) {
    if (!includeInactive && !go->activeInHierarchy()) return true;
    for (Component* c : go->GetComponents<Component>())
        if (!visit(c)) return false;
    for (int i = 0; i < go->transform->childCount(); ++i)
        if (!VisitTree(go->transform->GetChild(i)->gameObject, includeInactive, visit))
            return false;
    return true;
}
} // namespace

void GameObject::VisitLoadedComponents(bool includeInactive,
                                       const std::function<bool(Component*)>& visit) {
    bool going = true;
    World::Get().ForEachRoot([&](GameObject* root) {
        if (going && !root->destroying) going = VisitTree(root, includeInactive, visit);
    });
}

// The due time is on the scaled clock: a delay of 2 requested at time 10 falls due at 12, and a
// timeScale of 0 holds it back. A negative delay counts as 0.
void Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    World::Get().destroyQueue.push_back(
        {Ref<Object>(obj), Time::timeAsDouble + std::max(0.0f, delaySeconds)});
}

void DestroyImmediate(Object* obj) {
    World::Get().DestroyNow(obj);
}

void DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    // A component stands for its object; anything else, or a component without an owner, is
    // ignored.
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject;
    if (go) World::Get().KeepAcrossLoads(go);
}

namespace {
using CloneMap = std::unordered_map<const Object*, Object*>;

// Copies depth first and records each original with its copy in map, which InstantiateMapped needs
// to redirect refs.
std::unique_ptr<GameObject> CloneTree(const GameObject* original, CloneMap& map) {
    std::unique_ptr<GameObject> copy = GameObject::MakeDetached(original->name);
    copy->tag = original->tag;
    copy->layer = original->layer;
    // Sets the flag directly, because SetActive would call Sync on a copy that is not in the world
    // yet.
    copy->SetActiveSelfDetached(original->activeSelf());
    map[original] = copy.get();
    map[original->transform] = copy->transform;
    copy->transform->localPosition = original->transform->localPosition;
    copy->transform->localRotation = original->transform->localRotation;
    copy->transform->localScale = original->transform->localScale;
    for (auto& c : original->Components()) {
        // MakeDetached has already made the copy's transform, so its local values are copied above
        // instead of cloning a second one.
        if (c.get() == original->transform) continue;
        std::unique_ptr<Component> cc = c->Clone();
        // The copy goes on without this component. It gets no map entry, so refs to it keep
        // pointing at the original.
        if (!cc) {
            Debug::LogError("A component of '" + original->name + "' cannot be copied");
            continue;
        }
        map[c.get()] = cc.get();
        copy->AttachDetached(std::move(cc));
    }
    for (int i = 0; i < original->transform->childCount(); ++i) {
        std::unique_ptr<GameObject> child =
            CloneTree(original->transform->GetChild(i)->gameObject, map);
        child->transform->SetParentDetached(copy->transform, std::move(child));
    }
    return copy;
}

GameObject* InstantiateMapped(const GameObject* original, Transform* parent, CloneMap& map) {
    if (!original) return nullptr;
    CloneContext context;
    // The previous context is put back after the copy, so an enclosing one is not lost.
    CloneContext* outer = CloneContext::current;
    CloneContext::current = &context;
    std::unique_ptr<GameObject> copy = CloneTree(original, map);
    CloneContext::current = outer;
    // Waits until the whole tree is copied, because a ref may point to an object that is cloned
    // later than its holder. Targets outside the tree are not in map and stay as they are.
    for (RefBase* ref : context.refs) {
        auto it = map.find(ref->TargetObject());
        if (it != map.end()) ref->Retarget(it->second);
    }
    GameObject* raw = copy.get();
    World& w = World::Get();
    if (parent)
        raw->transform->SetParentDetached(parent, std::move(copy));
    else
        w.AddRoot(std::move(copy), w.SceneForNewObjects());
    // Runs after the refs are redirected and the copy is placed, so moments set off by it find
    // both settled.
    w.Sync(raw);
    return raw;
}
} // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    // The copy wakes where it is put.
    DeferMoments placing;
    CloneMap map;
    GameObject* copy = InstantiateMapped(original, parent, map);
    if (copy && parent && worldPositionStays) {
        // Takes over the world position and rotation only; the scale stays the original's local
        // one under the new parent.
        copy->transform->SetPosition(original->transform->position());
        copy->transform->SetRotation(original->transform->rotation());
    }
    return copy;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    // The inner Instantiate ends its own deferral before the pose is set, so this outer one must
    // last until the end.
    DeferMoments placing;
    GameObject* copy = Instantiate(original, parent);
    if (copy) {
        copy->transform->SetPosition(position);
        copy->transform->SetRotation(rotation);
    }
    return copy;
}

// Copies the whole object, then looks up the component's counterpart in map. The result is null if
// that component could not be copied, even though the new object exists.
Component* InstantiateComponent(const Component* original, Transform* parent) {
    if (!original) return nullptr;
    CloneMap map;
    InstantiateMapped(original->gameObject, parent, map);
    auto it = map.find(original);
    return it == map.end() ? nullptr : dynamic_cast<Component*>(it->second);
}

// Unlike Attach, this neither activates the component nor fills in an empty name; activation is
// left to the later Sync.
void GameObject::AttachDetached(std::unique_ptr<Component> component) {
    component->gameObject = this;
    component->transform = transform;
    components.push_back(std::move(component));
}
