#pragma once
// Appends every log line, stamped with the UTC time, to a file (its folder is made when
// missing). A file that cannot be
// written is reported once to the other sinks and otherwise ignored: logging never stops
// the game.
#include <cstdint>
#include <filesystem>

struct LogLine;

class FileLogSink {
  public:
    static constexpr const char* fileName = "tarnvale.log";

    explicit FileLogSink(const std::filesystem::path& file);
    ~FileLogSink();
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

  private:
    void Write(const LogLine& line);
    void ReportFailure(const char* what, int error);

    std::filesystem::path file;
    int fd = -1;
    bool failureReported = false;
    std::uint64_t sinkId = 0;
};
