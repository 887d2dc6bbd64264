#pragma once
#include "engine/core/Behaviour.hpp"

#include <string>
#include <vector>

// The cross-promotion panel: its child pictures take turns, one every 3 s of real time, and
// tapping one opens the store page of the application it promotes.
class InHouseAds : public Behaviour {
  public:
    static constexpr float SecondsPerPicture = 3.0f;

    std::vector<std::string> linkStr; // promoted application ids, by picture number
    bool isRandom = false;
    int adCounter = 0; // the picture shown next when they go in turn

    void OnEnable() override;
    void OnDisable() override;

    // Bound to the pictures' buttons; each picture is named by its number.
    void OpenLink();

  private:
    Routine Rotate();
    void ShowOnly(int picture);
};
