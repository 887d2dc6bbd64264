/*
 * Keeps a duplicate of stderr's descriptor while descriptor 2 points at /dev/null, and puts it
 * back on destruction.
 */
#include "app/system/QuietStderr.hpp"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) return;
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved >= 0) dup2(sink, STDERR_FILENO);
    close(sink);
}

QuietStderr::~QuietStderr() {
    // Still -1 means the constructor changed nothing.
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}
