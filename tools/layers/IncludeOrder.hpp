#pragma once
#include <optional>
#include <string>
#include <string_view>

// The one-way order of the code: each library includes only itself and those below it
// (engine <- kit <- game <- app), and each folder of game/ only itself and those before it.
namespace IncludeOrder {

// The libraries, lowest first.
inline constexpr std::string_view Libraries[] = {"engine", "kit", "game", "app"};
// The folders of game/, in the order they may be included: a folder sees those before it.
inline constexpr std::string_view GameFolders[] = {"data",    "state",   "services", "widgets",
                                                   "screens", "mission", "scenes"};

// Why `#include "included"` in the file at `file` (relative to the repository, such as
// "src/game/state/Prefs.hpp") breaks the order, or nothing when it keeps it. Includes that
// name no library (system headers, a test's neighbours) are not judged; tests are judged
// between the libraries only.
std::optional<std::string> Violation(std::string_view file, std::string_view included);

} // namespace IncludeOrder
