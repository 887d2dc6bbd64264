#pragma once
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/CheckedPrefKey.hpp"
#include "game/widgets/OptionRow.hpp"

// A number option on a slider over the key's range, its value shown beside it.
class OptionSlider : public OptionRow {
  public:
    enum class Format { Degrees, Percent, Scale };

    const RangedPrefKey* key = nullptr;
    Format format = Format::Percent;
    Ref<Slider> slider;
    Ref<Text> valueText;

    void Refresh() override;
    void ValueChanged(float value);

    // "97 deg", "80%", "X1.25".
    static std::string FormatValue(float value, Format format);

  protected:
    void Listen(bool on) override;
};
