/*
 * Keeps the registered layout controllers in one static list and runs them in two passes ordered
 * by depth in the transform tree. The first registration also hooks the passes to the end of the
 * frame, and RebuildAll can be called directly when rectangles are needed sooner. Sizes settle
 * from the deepest element outwards before children are placed from the outermost inwards.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <vector>

namespace {
std::vector<Ref<Component>>& Controllers() {
    static std::vector<Ref<Component>> controllers;
    return controllers;
}

int Depth(const Component* c) {
    int depth = 0;
    for (const Transform* t = c->transform->parent(); t; t = t->parent())
        ++depth;
    return depth;
}

void InstallFrameHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Before the app draws: the frame's new cells and sizes are in place.
    Engine::AddFrameHook(FramePhase::End, [] { LayoutRebuilder::RebuildAll(); });
}
} // namespace

void LayoutRebuilder::Register(Component* controller) {
    InstallFrameHook();
    Controllers().emplace_back(controller);
}

void LayoutRebuilder::Unregister(Component* controller) {
    // References that have gone empty are swept out along with the controller.
    std::erase_if(Controllers(),
                  [&](const Ref<Component>& c) { return !c || c.get() == controller; });
}

void LayoutRebuilder::RebuildAll() {
    auto& controllers = Controllers();
    if (controllers.empty()) return;
    // The passes run over a copy, so a controller that registers or unregisters meanwhile cannot
    // invalidate the iteration.
    std::vector<std::pair<int, Ref<Component>>> byDepth;
    byDepth.reserve(controllers.size());
    for (const Ref<Component>& c : controllers)
        if (c) byDepth.emplace_back(Depth(c.get()), c);
    // Depths 0, 1 and 2 get FitSize as 2, 1, 0 and ArrangeChildren as 0, 1, 2. Equal depths keep
    // registration order in the first pass and reverse it in the second.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, c] : byDepth)
        if (auto* controller = dynamic_cast<ILayoutController*>(c.get())) controller->FitSize();
    for (auto it = byDepth.rbegin(); it != byDepth.rend(); ++it)
        if (auto* controller = dynamic_cast<ILayoutController*>(it->second.get()))
            controller->ArrangeChildren();
}
