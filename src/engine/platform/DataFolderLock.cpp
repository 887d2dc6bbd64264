#include "engine/platform/DataFolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::TakeResult DataFolderLock::Lock(const std::filesystem::path& path, int flags) {
    TakeResult result;
    // Close-on-exec, so a program the game starts does not inherit the lock.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        result.error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return result;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        result.heldElsewhere = error == EWOULDBLOCK;
        result.error = "cannot lock " + path.string() + ": " + std::strerror(error);
        return result;
    }
    result.lock = std::make_unique<DataFolderLock>(Token{}, fd);
    return result;
}

DataFolderLock::TakeResult DataFolderLock::Take(const std::filesystem::path& folder) {
    // The folder, not a file in it: a read-only folder can be locked too, and nothing is
    // left behind.
    return Lock(folder, O_RDONLY | O_DIRECTORY);
}

DataFolderLock::TakeResult DataFolderLock::TakeStore(const std::filesystem::path& storeFile) {
    // Exclusive creation never follows a link; the open after it does, to the real file.
    const int made = ::open(storeFile.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) ::close(made);
    return Lock(storeFile, O_RDONLY | O_NONBLOCK | O_NOCTTY);
}

DataFolderLock::~DataFolderLock() {
    ::close(fd);
}
