/*
 * Holds the parts of a screen that need no knowledge of its type: raising it among its siblings,
 * and logging a missing screen under a readable class name.
 */
#include "game/widgets/ScreenWidget.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Debug.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {
std::string ClassName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw type name is logged instead.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
} // namespace

void ScreenWidget::BringToFront() {
    transform->SetAsLastSibling();
}

void ScreenWidget::LogMissing(std::type_index type, const char* caller) {
    Debug::LogError(std::string(caller) + ": this scene has no " + ClassName(type));
}
