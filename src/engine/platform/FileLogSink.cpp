#include "engine/platform/FileLogSink.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/UtcTime.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

FileLogSink::FileLogSink(const std::filesystem::path& file) : file(file) {
    // Installed before anything else opens the data folder, so it may have to make it.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const int openError = errno;
    sinkId = Debug::AddSink([this](const LogLine& line) { Write(line); });
    if (fd < 0) ReportFailure("open", openError);
}

FileLogSink::~FileLogSink() {
    Debug::RemoveSink(sinkId);
    if (fd >= 0) ::close(fd);
}

void FileLogSink::Write(const LogLine& line) {
    if (fd < 0) return;
    const std::string text = FormatUtcTime(std::chrono::system_clock::now(), "%Y-%m-%dT%H:%M:%SZ") +
                             (line.level == LogLevel::Error ? " ERROR " : " INFO ") + line.text +
                             "\n";
    // O_APPEND: each write lands at the end, also when another run shares the file.
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ReportFailure("write to", n < 0 ? errno : ENOSPC);
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

void FileLogSink::ReportFailure(const char* what, int error) {
    if (failureReported) return;
    // Set first: the report comes back through this sink.
    failureReported = true;
    Debug::LogError(std::string("Could not ") + what + " the log file " + file.string() + ": " +
                    std::strerror(error));
}
