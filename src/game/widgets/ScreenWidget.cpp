#include "game/widgets/ScreenWidget.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Debug.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {
std::map<std::type_index, Ref<ScreenWidget>>& Listed() {
    static std::map<std::type_index, Ref<ScreenWidget>> screens;
    return screens;
}

std::string ClassName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
} // namespace

void ScreenWidget::BringToFront() {
    transform->SetAsLastSibling();
}

void ScreenWidget::List(std::type_index type, ScreenWidget* screen) {
    Listed().insert_or_assign(type, Ref<ScreenWidget>(screen));
}

ScreenWidget* ScreenWidget::Find(std::type_index type) {
    auto it = Listed().find(type);
    return it == Listed().end() ? nullptr : it->second.get();
}

ScreenWidget* ScreenWidget::FindRequired(std::type_index type, const char* caller) {
    ScreenWidget* screen = Find(type);
    if (!screen) Debug::LogError(std::string(caller) + ": this scene has no " + ClassName(type));
    return screen;
}
