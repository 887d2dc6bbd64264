#pragma once
// One running game per data folder: an advisory lock on the folder itself, and one on the
// real file of its store, held for the whole run. Two games on one folder, or on two folders
// whose stores are links to one file, would each save their own stale copy over the other's.
#include <filesystem>
#include <memory>
#include <string>

class DataFolderLock {
    struct Token {
        explicit Token() = default;
    };

  public:
    struct TakeResult {
        std::unique_ptr<DataFolderLock> lock; // null when not taken
        bool heldElsewhere = false;           // another run has the folder
        std::string error;
    };
    // Never waits. The kernel lets go when the process ends, however it ends.
    static TakeResult Take(const std::filesystem::path& folder);
    // The same on the file a store's path leads to (made, private, when missing). Keep it
    // until the store is closed: it is a lock of its own kind, which SQLite's locks on the
    // file neither see nor disturb.
    static TakeResult TakeStore(const std::filesystem::path& storeFile);

    DataFolderLock(Token, int lockedFd) : fd(lockedFd) {}
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    static TakeResult Lock(const std::filesystem::path& path, int flags);
    int fd;
};
