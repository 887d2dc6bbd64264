#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

// A component that can run routines. A routine dies with its behaviour (destroyed) or
// its object (deactivated); disabling the behaviour alone leaves it running.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override;

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();
};

using MonoBehaviour = Behaviour;
