#pragma once
// A 16-bit stereo WAV file written as it goes; its sizes are filled in when it closes.
#include <cstdint>
#include <fstream>
#include <string>

class WavFile {
  public:
    WavFile(const std::string& path, int sampleRate);
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    bool IsOpen() const { return out.is_open() && out.good(); }
    // `frames` interleaved left, right pairs in -1..1.
    void Append(const float* stereo, int frames);

  private:
    std::ofstream out;
    std::uint32_t dataBytes = 0;
};
