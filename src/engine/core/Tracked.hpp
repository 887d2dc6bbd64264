#pragma once
#include "engine/core/Math.hpp"

// A vector's parts read as they always have (`t->localScale.x`); they cannot be written.
template <class T> struct TrackedParts {
    explicit TrackedParts(const T&) {}
};
template <> struct TrackedParts<Vector3> {
    explicit TrackedParts(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    const float &x, &y, &z;
};

// A value that reads as itself and tells its owner of every write, so what depends on it
// (a cached world box, say) can never miss a change. Its parts are read, never written one
// by one: `t->localScale.x` or `t->localRotation->eulerAngles()` reads,
// `t->localPosition = {1, y, z}` writes.
template <class T, class Owner, void (Owner::*Changed)()> class Tracked : public TrackedParts<T> {
  public:
    explicit Tracked(Owner* of, T initial = T{})
        : TrackedParts<T>(this->value), owner(of), value(initial) {}
    Tracked(const Tracked&) = delete;
    // Takes the other's value; the owner stays.
    Tracked& operator=(const Tracked& other) { return *this = other.value; }
    Tracked& operator=(const T& v) {
        value = v;
        (owner->*Changed)();
        return *this;
    }
    template <class U> Tracked& operator+=(const U& d) { return *this = value + d; }
    template <class U> Tracked& operator-=(const U& d) { return *this = value - d; }
    template <class U> Tracked& operator*=(const U& s) { return *this = value * s; }

    operator const T&() const { return value; }
    const T& get() const { return value; }
    const T* operator->() const { return &value; }
    bool operator==(const Tracked& other) const { return value == other.value; }
    template <class U> auto operator+(const U& o) const { return value + o; }
    template <class U> auto operator-(const U& o) const { return value - o; }
    template <class U> auto operator*(const U& o) const { return value * o; }

  private:
    Owner* owner;
    T value;
};
