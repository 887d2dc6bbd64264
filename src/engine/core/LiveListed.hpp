#pragma once
// A behaviour listed with the others of its kind while it is live (enabled on an active
// object), in the order they came alive, so what reads them all every frame (the renderer)
// finds them without walking the scenes. Leaving takes constant time: the slot goes empty and
// the list closes up once half of it is, so a scene of thousands unloads in linear time.
#include "engine/core/Behaviour.hpp"

#include <cstddef>
#include <vector>

template <class T> class LiveListed : public Behaviour {
  public:
    LiveListed() = default;
    // A copy joins on its own when it comes alive.
    LiveListed(const LiveListed& other) : Behaviour(other) {}
    ~LiveListed() override { Leave(); }

    void OnEnable() override {
        slot = static_cast<int>(items.size());
        items.push_back(static_cast<T*>(this));
    }
    void OnDisable() override { Leave(); }

    // Every live one, in the order they came alive.
    template <class Visit> static void ForEachLive(Visit&& visit) {
        for (T* item : items)
            if (item) visit(*item);
    }

  private:
    void Leave() {
        if (slot < 0) return;
        items[static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
        if (++vacated * 2 > items.size()) CloseUp();
    }
    static void CloseUp() {
        std::size_t kept = 0;
        for (T* item : items)
            if (item) {
                static_cast<LiveListed*>(item)->slot = static_cast<int>(kept);
                items[kept++] = item;
            }
        items.resize(kept);
        vacated = 0;
    }

    static inline std::vector<T*> items;
    static inline std::size_t vacated = 0;
    int slot = -1; // place in items while live
};
