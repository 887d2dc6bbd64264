#include "layers/IncludeOrder.hpp"

#include <algorithm>
#include <iterator>

namespace IncludeOrder {
namespace {

// The first `count` parts of a path split at '/'; fewer when the path is shorter.
struct Parts {
    std::string_view part[3];
    int count = 0;
};

Parts Split(std::string_view path) {
    Parts parts;
    while (parts.count < 3) {
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos) break; // the file name itself is no folder
        parts.part[parts.count++] = path.substr(0, slash);
        path.remove_prefix(slash + 1);
    }
    return parts;
}

template <std::size_t N> int RankIn(const std::string_view (&order)[N], std::string_view name) {
    const auto* found = std::find(std::begin(order), std::end(order), name);
    return found == std::end(order) ? -1 : static_cast<int>(found - std::begin(order));
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

std::optional<std::string> Violation(std::string_view file, std::string_view included) {
    const Parts from = Split(file);
    const Parts to = Split(included);
    if (from.count < 2 || to.count < 1) return std::nullopt;
    const bool inSource = from.part[0] == "src";
    if (!inSource && from.part[0] != "tests") return std::nullopt;

    const int fromLibrary = RankIn(Libraries, from.part[1]);
    const int toLibrary = RankIn(Libraries, to.part[0]);
    if (toLibrary < 0) return std::nullopt;
    if (fromLibrary < 0) {
        // Code beside the libraries (shared test support, fuzz targets) sees them all; a
        // folder of src/ must be one of them.
        if (inSource) return Quoted(from.part[1]) + " is not one of the libraries";
        return std::nullopt;
    }
    if (toLibrary > fromLibrary)
        return Quoted(from.part[1]) + " may not include " + Quoted(to.part[0]) +
               ", which is above it";
    if (!inSource || from.part[1] != "game" || to.part[0] != "game") return std::nullopt;

    // Between the folders of game/.
    if (from.count < 3) return "a file of game/ must be in one of its folders";
    const int fromFolder = RankIn(GameFolders, from.part[2]);
    if (fromFolder < 0) return "game/" + std::string(from.part[2]) + " is not in the folder order";
    if (to.count < 2) return "an include of game/ must name one of its folders";
    const int toFolder = RankIn(GameFolders, to.part[1]);
    if (toFolder < 0) return "game/" + std::string(to.part[1]) + " is not in the folder order";
    if (toFolder > fromFolder)
        return "game/" + std::string(from.part[2]) + " may not include game/" +
               std::string(to.part[1]) + ", which comes after it";
    return std::nullopt;
}

} // namespace IncludeOrder
