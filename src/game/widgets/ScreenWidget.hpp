#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <typeindex>

// A menu screen: a root panel that Show turns on and Hide turns off. Every screen keeps the
// first live instance of its class in its static Instance, through which others reach it by
// its type; a scene that lacks the screen leaves it empty (the top bar's profile and rankings
// in a level), and a button for it then does nothing.
class ScreenWidget : public Behaviour {
  public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // T's live Instance, for a caller whose scene is built with the screen T: its absence is an
    // authoring error, logged as one, naming the caller.
    template <class T> static T* Required(const char* caller) {
        T* screen = T::Instance.get();
        if (!screen) LogMissing(typeid(T), caller);
        return screen;
    }

  protected:
    // For screens that open over whichever screen is showing: puts this screen's object last
    // among its siblings, so it draws over them and takes their taps.
    void BringToFront();
    // Makes self the instance unless a live instance is registered already; true when self
    // became the instance. An instance whose scene was unloaded reads as absent, so each load
    // of the menu scene registers its own screens.
    template <class T> static bool RegisterFirst(Ref<T>& instance, T* self) {
        if (instance && instance.get() != self) return false;
        instance = self;
        return true;
    }

  private:
    static void LogMissing(std::type_index type, const char* caller);
};
