#pragma once
// A component that others must reach keeps itself in its class's static Instance, a Ref that
// is empty while there is none; others reach it by its type through that Instance only.
// IfPresent is that reach for one call.
#include <utility>

// Calls member on T's live instance and gives its result; with no instance, skips the call and
// gives R's default (nothing, false, 0).
template <class T, class R, class... Params, class... Args>
R IfPresent(R (T::*member)(Params...), Args&&... args) {
    T* instance = T::Instance.get();
    if (!instance) return R();
    return (instance->*member)(std::forward<Args>(args)...);
}
template <class T, class R, class... Params, class... Args>
R IfPresent(R (T::*member)(Params...) const, Args&&... args) {
    const T* instance = T::Instance.get();
    if (!instance) return R();
    return (instance->*member)(std::forward<Args>(args)...);
}
