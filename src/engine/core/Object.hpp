#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class Object;

// Shared between an object and every Ref to it; the target goes null when the object dies.
struct LifeBlock {
    Object* target = nullptr;
};

class Object {
  public:
    std::string name;

    Object();
    explicit Object(std::string name_);
    // A copy is a new object: its own id and its own liveness.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t GetInstanceID() const { return id; }
    // How many objects have been made so far: what was found in the scene still stands while
    // this stays the same (short of a rename or a move).
    static std::uint64_t MadeSoFar();
    const std::shared_ptr<LifeBlock>& Life() const { return life; }

  protected:
    // Called by the owner right before the object is freed: every Ref reads false from here on.
    void MarkDead() { life->target = nullptr; }
    friend class World;

  private:
    std::uint64_t id;
    std::shared_ptr<LifeBlock> life;
};

class RefBase;

// Collects the Refs made while Instantiate copies a tree, so they can be pointed at the copies.
class CloneContext {
  public:
    static CloneContext* current;
    std::vector<RefBase*> refs;
};

class RefBase {
  public:
    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase&) = default;
    virtual ~RefBase() {
        // A temporary made by a copy constructor must not be remapped after it is gone.
        if (CloneContext::current) std::erase(CloneContext::current->refs, this);
    }
    virtual Object* TargetObject() const = 0;
    virtual void Retarget(Object* target) = 0;

  protected:
    // Every Ref that gets a target while a copy is made, however a copy constructor sets it.
    void NoteForClone() {
        if (CloneContext::current) CloneContext::current->refs.push_back(this);
    }
};

// The one way to refer to an object one does not own: reads as false once the target is destroyed.
template <class T> class Ref final : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.get());
    }
    Ref(const Ref& other) : RefBase(other), ptr(other.ptr), life(other.life) { NoteForClone(); }
    Ref& operator=(const Ref& other) {
        ptr = other.ptr;
        life = other.life;
        NoteForClone();
        return *this;
    }
    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Set(nullptr);
        return *this;
    }

    T* get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    // One exact overload per kind of operand, so `ref == rawPointer` is never ambiguous.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(T* o) const { return get() == o; }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    Object* TargetObject() const override { return get(); }
    void Retarget(Object* target) override { Set(dynamic_cast<T*>(target)); }

  private:
    void Assign(T* target) {
        Set(target);
        if (target) NoteForClone();
    }
    void Set(T* target) {
        ptr = target;
        if (target)
            life = static_cast<const Object*>(target)->Life();
        else
            life.reset();
    }
    T* ptr = nullptr;
    std::shared_ptr<LifeBlock> life;
};

// Live engine objects, for soak checks.
std::size_t LiveObjectCount();
