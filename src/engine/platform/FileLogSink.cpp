/*
 * Writes log lines to a rotating file by registering as a sink for as long as the object lives. A
 * failure to open or write goes back out through the log, so this sink hears its own report. The
 * failureReported flag and the OpenError test in Write keep that from looping.
 */
#include "engine/platform/FileLogSink.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/UtcTime.hpp"

#include <cstring>
#include <string>

FileLogSink::FileLogSink(const std::filesystem::path& file) {
    // Installed before anything else opens the data folder, so it may have to make it.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    out = std::make_unique<RotatingFile>(file, MaxBytes);
    // Registered after out exists, because Write uses it, and before the open error is reported.
    sinkId = Debug::AddSink([this](const LogLine& line) { Write(line); });
    if (out->OpenError() != 0) ReportFailure("open", out->OpenError());
}

FileLogSink::~FileLogSink() {
    Debug::RemoveSink(sinkId);
}

void FileLogSink::Write(const LogLine& line) {
    if (!Debug::Shows(line) || out->OpenError() != 0) return;
    const char* level = line.level == LogLevel::Error   ? " ERROR "
                        : line.level == LogLevel::Debug ? " DEBUG "
                                                        : " INFO ";
    const std::string text = FormatUtcTime(std::chrono::system_clock::now(), "%Y-%m-%dT%H:%M:%SZ") +
                             level + line.text + "\n";
    // If this fails, the report re-enters Write and may fail here again; the second ReportFailure
    // then returns at once.
    if (int error = out->Append(text); error != 0) ReportFailure("write to", error);
}

void FileLogSink::ReportFailure(const char* what, int error) {
    if (failureReported) return;
    // Set first: the report comes back through this sink.
    failureReported = true;
    Debug::LogError(std::string("Could not ") + what + " the log file " + out->path().string() +
                    ": " + std::strerror(error));
}
