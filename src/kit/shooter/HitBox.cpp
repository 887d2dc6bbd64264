/*
 * Enabled hit boxes add themselves to one shared list and leave it when disabled.
 */
#include "kit/shooter/HitBox.hpp"

#include <algorithm>

namespace {
std::vector<HitBox*>& Live() {
    static std::vector<HitBox*> boxes;
    return boxes;
}
} // namespace

void HitBox::OnEnable() {
    Live().push_back(this);
}

void HitBox::OnDisable() {
    std::erase(Live(), this);
}

// The reference is to the live list, so enabling or disabling a hit box while looping over it
// invalidates the loop.
const std::vector<HitBox*>& HitBox::All() {
    return Live();
}
