#pragma once
#include <cstdint>
#include <memory>
#include <string>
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

// Collects the Refs copied while Instantiate builds a copy, so they can be pointed at the copies.
class CloneContext {
public:
    static CloneContext* current;
    std::vector<RefBase*> refs;
};

class RefBase {
public:
    virtual ~RefBase() = default;
    virtual Object* TargetObject() const = 0;
    virtual void Retarget(Object* target) = 0;

protected:
    void RegisterCopy() {
        if (CloneContext::current) CloneContext::current->refs.push_back(this);
    }
};

// The one way to refer to an object one does not own: reads as false once the target is destroyed.
template <class T> class Ref final : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Set(other.get());
    }
    Ref(const Ref& other) : ptr(other.ptr), life(other.life) { RegisterCopy(); }
    Ref& operator=(const Ref& other) {
        ptr = other.ptr;
        life = other.life;
        return *this;
    }
    Ref& operator=(T* target) {
        Set(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        ptr = nullptr;
        life.reset();
        return *this;
    }

    T* get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    Object* TargetObject() const override { return get(); }
    void Retarget(Object* target) override { Set(dynamic_cast<T*>(target)); }

private:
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
