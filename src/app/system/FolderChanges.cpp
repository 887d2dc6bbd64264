/*
 * Compares a map of the folder's files, keyed by path, with the one from the last look, so a
 * differing path, size or write time makes them unequal.
 */
#include "app/system/FolderChanges.hpp"

namespace fs = std::filesystem;

FolderChanges::FolderChanges(fs::path watched) : folder(std::move(watched)), last(Take()) {}

bool FolderChanges::Changed() {
    Look now = Take();
    if (now == last) return false;
    last = std::move(now);
    return true;
}

FolderChanges::Look FolderChanges::Take() const {
    Look look;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return look;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        // Folders are left out: making an empty one is no change.
        if (!it->is_regular_file(ec)) continue;
        const std::uintmax_t size = it->file_size(ec);
        const fs::file_time_type written = it->last_write_time(ec);
        look[it->path().string()] = {size, written};
    }
    return look;
}
