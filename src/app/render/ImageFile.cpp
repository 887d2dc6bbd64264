/*
 * Encodes a picture to PNG in memory first and only then hands the bytes to WholeFile, so a failed
 * encoding never touches the disk. Both savers share Write and differ in whether an existing file
 * is replaced and who may read the result; errors travel back as text, empty meaning success.
 */
#include "app/render/ImageFile.hpp"

#include "app/system/StbWriter.hpp"
#include "engine/platform/UtcTime.hpp"
#include "engine/platform/WholeFile.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
// The PNG bytes, or empty when they could not be made.
std::string Encode(const RgbaPicture& picture) {
    int size = 0;
    unsigned char* png = stbi_write_png_to_mem(picture.rgba, picture.stride, picture.width,
                                               picture.height, 4, &size);
    if (!png) return {};
    std::string bytes(reinterpret_cast<const char*>(png), static_cast<std::size_t>(size));
    std::free(png);
    return bytes;
}

std::string Write(const std::string& path, const RgbaPicture& picture, WholeFile::Existing existing,
                  WholeFile::Readers readers, bool& taken) {
    const std::string bytes = Encode(picture);
    if (bytes.empty()) return "could not encode the picture for " + path;
    WholeFile::WriteResult written = WholeFile::Write(path, bytes, existing, readers);
    // Kept apart from the error text so that a caller can tell a name collision from other
    // failures.
    taken = written.taken;
    return written.error;
}
} // namespace

std::string SavePng(const std::string& path, const RgbaPicture& picture) {
    bool taken = false;
    return Write(path, picture, WholeFile::Existing::Replace, WholeFile::Readers::Everyone, taken);
}

std::string SaveNewPng(const std::string& folder, const std::string& prefix,
                       const RgbaPicture& picture, std::string& path) {
    if (folder.empty()) return "there is no data folder to save it in";
    const auto now = std::chrono::system_clock::now();
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    char fraction[8];
    // Padded to three digits, so 7 ms becomes 007 and names sort by time.
    std::snprintf(fraction, sizeof fraction, "%03d", static_cast<int>(millis));
    const std::string stem =
        folder + "/" + prefix + FormatUtcTime(now, "%Y%m%dT%H%M%S.") + fraction + "Z";
    // The first try has no suffix and the last ends in -100.
    for (int n = 1; n <= 100; ++n) {
        path = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
        bool taken = false;
        std::string failure =
            Write(path, picture, WholeFile::Existing::Keep, WholeFile::Readers::Owner, taken);
        // Success and failures other than a taken name both end the search; an encoding failure
        // leaves taken false, so it is not retried.
        if (!taken) return failure;
    }
    return "every name like " + stem + ".png is taken";
}
