#pragma once
// Appends every log line, stamped with the UTC time, to a file (its folder is made when
// missing) that starts over past MaxBytes, keeping the one before. Debug lines only with
// Debug::verbose. A file that cannot be written is reported once to the other sinks and
// otherwise ignored: logging never stops the game.
#include "engine/platform/RotatingFile.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

struct LogLine;

class FileLogSink {
  public:
    static constexpr const char* fileName = "tarnvale.log";
    static constexpr std::uintmax_t MaxBytes = 4 << 20;

    explicit FileLogSink(const std::filesystem::path& file);
    ~FileLogSink();
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

  private:
    void Write(const LogLine& line);
    void ReportFailure(const char* what, int error);

    std::unique_ptr<RotatingFile> out;
    bool failureReported = false;
    std::uint64_t sinkId = 0;
};
