#pragma once
// One running game per data folder: an advisory lock on the folder itself, held for the whole
// run. Two games on one folder would each save their own stale copy over the other's.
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

    DataFolderLock(Token, int fd) : fd(fd) {}
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    int fd;
};
