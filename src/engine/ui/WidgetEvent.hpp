#pragma once
#include "engine/core/Event.hpp"

#include <cstddef>
#include <functional>

// A widget's listener list (a button's click, a slider's change). A copied widget starts
// with no listeners: they belong to the code that added them, not to the template.
template <class... Args> class WidgetEvent {
  public:
    WidgetEvent() = default;
    WidgetEvent(const WidgetEvent&) {}
    WidgetEvent& operator=(const WidgetEvent&) { return *this; }

    EventToken AddListener(std::function<void(Args...)> listener) {
        return listeners.Add(std::move(listener));
    }
    template <class T> void AddListener(T* owner, void (T::*method)(Args...)) {
        listeners.Add(owner, method);
    }
    // Removes every registration of this owner and method: one stray double add must not
    // leave a listener behind on an owner that is about to go away.
    template <class T> void RemoveListener(T* owner, void (T::*method)(Args...)) {
        for (std::size_t before = listeners.Count();; before = listeners.Count()) {
            listeners.Remove(owner, method);
            if (listeners.Count() == before) break;
        }
    }
    void RemoveListener(EventToken token) { listeners.Remove(token); }
    void RemoveAllListeners() { listeners.Clear(); }

    // Calls the listeners in the order they were added; one may remove itself while it runs.
    void Invoke(Args... args) { listeners.Invoke(args...); }
    std::size_t GetListenerCount() const { return listeners.Count(); }

  private:
    Event<Args...> listeners;
};
