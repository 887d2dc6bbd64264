#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <string>
#include <typeindex>

// A menu screen: a root panel that Show turns on and Hide turns off. Every screen keeps the
// first live instance of its class in its static Instance and is also listed here under its
// class, so a button opens a screen by type, also one that a scene lacks (the top bar's
// profile and rankings in a level): then the button does nothing.
class ScreenWidget : public Behaviour {
  public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The live screen listed under T, or null.
    template <class T> static ScreenWidget* Find() { return Find(typeid(T)); }
    // Find for a screen this scene is built with: its absence is an authoring error, logged
    // as one, naming the caller.
    template <class T> static ScreenWidget* FindRequired(const char* caller) {
        return FindRequired(typeid(T), caller);
    }

  protected:
    // For screens that open over whichever screen is showing: puts this screen's object last
    // among its siblings, so it draws over them and takes their taps.
    void BringToFront();
    // Makes self the instance (and the listed screen of T) unless a live instance is
    // registered already; true when self became the instance. An instance whose scene was
    // unloaded reads as absent, so each load of the menu scene registers its own screens.
    template <class T> static bool RegisterFirst(Ref<T>& instance, T* self) {
        if (instance && instance.get() != self) return false;
        instance = self;
        List(typeid(T), self);
        return true;
    }
    // Lists a stand-in for the screen of another type (tests).
    static void List(std::type_index type, ScreenWidget* screen);

  private:
    static ScreenWidget* Find(std::type_index type);
    static ScreenWidget* FindRequired(std::type_index type, const char* caller);
};
