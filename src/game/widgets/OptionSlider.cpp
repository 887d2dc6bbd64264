/*
 * Ties a slider to a ranged preference in both directions. Refresh carries the key's range and
 * value to the slider and the text, while a move of the slider goes through ValueChanged into the
 * key and then to Changed.
 */
#include "game/widgets/OptionSlider.hpp"

#include <cmath>
#include <cstdio>

std::string OptionSlider::FormatValue(float value, Format format) {
    char text[32];
    switch (format) {
    case Format::Degrees:
        std::snprintf(text, sizeof text, "%d deg", static_cast<int>(std::lround(value)));
        break;
    case Format::Percent:
        // Rounds instead of cutting off: 0.796 gives 79.6 and reads "80%", where a bare cast would
        // give 79.
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(value * 100)));
        break;
    case Format::Scale:
        // Written as the look sensitivity's label is, the two scales read alike.
        std::snprintf(text, sizeof text, "X%.2f", value);
        break;
    }
    return text;
}

void OptionSlider::Refresh() {
    if (!key) return;
    const float value = key->Get();
    if (slider) {
        // The range goes in before the value, so the value is set against this key's limits and
        // not the slider's earlier ones.
        slider->minValue = key->minValue;
        slider->maxValue = key->maxValue;
        // Setting it without notice keeps a refresh from coming back through ValueChanged and
        // storing the value again.
        slider->SetValueWithoutNotify(value);
    }
    if (valueText) valueText->text = FormatValue(value, format);
}

void OptionSlider::ValueChanged(float value) {
    if (!key) return;
    key->Set(value);
    Changed();
}

void OptionSlider::Listen(bool on) {
    if (!slider) return;
    // Removing first means that listening twice in a row still leaves one registration, so one
    // move stores once.
    slider->onValueChanged.RemoveListener(this, &OptionSlider::ValueChanged);
    if (on) slider->onValueChanged.AddListener(this, &OptionSlider::ValueChanged);
}
