/*
 * Gives each new object the next id and a LifeBlock pointing at it, and counts those still alive.
 */
#include "engine/core/Object.hpp"

namespace {
// Starts at 1, so MadeSoFar is this minus one.
std::uint64_t nextId = 1;
std::size_t liveObjects = 0;
} // namespace

CloneContext* CloneContext::current = nullptr;

std::uint64_t Object::MadeSoFar() {
    return nextId - 1;
}

Object::Object() : id(nextId++), life(std::make_shared<LifeBlock>()) {
    life->target = this;
    ++liveObjects;
}

Object::Object(std::string name_) : Object() {
    name = std::move(name_);
}

Object::Object(const Object& other) : Object() {
    name = other.name;
}

Object::~Object() {
    life->target = nullptr;
    --liveObjects;
}

std::size_t LiveObjectCount() {
    return liveObjects;
}
