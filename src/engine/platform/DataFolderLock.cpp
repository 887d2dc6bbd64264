#include "engine/platform/DataFolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::TakeResult DataFolderLock::Take(const std::filesystem::path& folder) {
    TakeResult result;
    // The folder, not a file in it: a read-only folder can be locked too, and nothing is
    // left behind. Close-on-exec, so a program the game starts does not inherit the lock.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        result.error = "cannot open " + folder.string() + ": " + std::strerror(errno);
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
        result.error = "cannot lock " + folder.string() + ": " + std::strerror(error);
        return result;
    }
    result.lock = std::make_unique<DataFolderLock>(Token{}, fd);
    return result;
}

DataFolderLock::~DataFolderLock() {
    ::close(fd);
}
