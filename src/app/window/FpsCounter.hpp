#pragma once
// Frame time and frames per second in the bottom right corner, over everything, when the player
// asks for it. Averaged over half a second so the figures can be read.
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

#include <string>

class FpsCounter {
  public:
    FpsCounter();
    ~FpsCounter();
    FpsCounter(const FpsCounter&) = delete;
    FpsCounter& operator=(const FpsCounter&) = delete;

    void SetShown(bool shown);
    // Once a frame, with the frame's real length.
    void Tick(float seconds);
    // "16.7 ms  60 fps" for frames of that average length.
    static std::string Label(double averageSeconds);

  private:
    Ref<GameObject> root;
    Ref<Text> label;
    double sum = 0;
    int frames = 0;
};
