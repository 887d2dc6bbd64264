#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <string>

// A menu screen: a root panel that Show turns on and Hide turns off. Every screen keeps the
// first live instance of its class in its static Instance and is also listed here under its
// class name, so a button can open a screen that a scene may lack (or that is not built yet):
// when the name finds no live screen, the button does nothing.
class ScreenWidget : public Behaviour {
  public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The live screen listed under screenName, or null.
    static ScreenWidget* Find(const std::string& screenName);
    // Show / Hide of that screen when it is live; false when it is absent.
    static bool ShowScreen(const std::string& screenName);
    static bool HideScreen(const std::string& screenName);

  protected:
    // For screens that open over whichever screen is showing: puts this screen's object last
    // among its siblings, so it draws over them and takes their taps.
    void BringToFront();
    // Makes self the instance (and the listed screen of its name) unless a live instance is
    // registered already; true when self became the instance. An instance whose scene was
    // unloaded reads as absent, so each load of the menu scene registers its own screens.
    template <class T>
    static bool RegisterFirst(Ref<T>& instance, T* self, const std::string& name) {
        if (instance && instance.get() != self) return false;
        instance = self;
        List(name, self);
        return true;
    }

  private:
    static void List(const std::string& screenName, ScreenWidget* screen);
};
