#include "engine/platform/WholeFile.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string Failure(const std::filesystem::path& path, int error) {
    return "could not write " + path.string() + ": " + std::strerror(error);
}

// Writes and syncs every byte; 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    // A disk that filled up may only say so here.
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Puts the written file under its name unless the name is taken; 0 or the errno. link() never
// replaces, so a name another picture took in the meantime stays its own. A file system without
// hard links (the browser's) gets a look first and a rename: it has one writer.
int PlaceUnlessTaken(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    if (::link(temporary.c_str(), path.c_str()) == 0) return 0;
    const int error = errno;
    if (error != EMLINK && error != EPERM && error != ENOSYS && error != EOPNOTSUPP) return error;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return EEXIST;
    return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
}
} // namespace

WholeFile::WriteResult WholeFile::Write(const std::filesystem::path& path, std::string_view bytes,
                                        Existing existing, Readers readers) {
    WriteResult result;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            result.error = "could not write " + path.string() + ": not a regular file";
            return result;
        }
        if (existing == Existing::Keep) {
            result.taken = true;
            return result;
        }
    }
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path temporary =
        path.parent_path() / ("." + path.filename().string() + ".tmp-" +
                              std::to_string(::getpid()) + "-" + std::to_string(++serial));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          readers == Readers::Owner ? 0600 : 0644);
    if (fd < 0) {
        result.error = Failure(path, errno);
        return result;
    }
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) {
        if (existing == Existing::Replace)
            error = ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
        else
            error = PlaceUnlessTaken(temporary, path);
    }
    if (error != 0 || existing == Existing::Keep) ::unlink(temporary.c_str());
    if (error == EEXIST && existing == Existing::Keep)
        result.taken = true;
    else if (error != 0)
        result.error = Failure(path, error);
    return result;
}
