/*
 * Builds the scrolling list of player options: Build makes the scroll view, then adds headings and
 * rows to its content one call at a time, in the order they are to be read. Each row is an element
 * with a caption and a control, and carries the option component that ties the control to a
 * preference key. The builders only wire things together and keep no state; showing and storing
 * values is left to the components.
 */
#include "game/widgets/OptionRows.hpp"

#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/state/Prefs.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "game/widgets/OptionChoice.hpp"
#include "game/widgets/OptionSlider.hpp"
#include "game/widgets/OptionSwitch.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;
using OptionRows::RowHeight;

// The caption runs from 16 to 316 and the controls start at CaptionWidth + 32 = 332, so a gap of
// 16 stays between them. A wider caption moves the button, the track and the value along with it.
constexpr float CaptionWidth = 300;
constexpr Vector2 ButtonSize{220, 44};
constexpr Vector2 TrackSize{400, 24};
constexpr float ValueWidth = 130;
// The value stands clear of the slider's handle, which overhangs the track's end at full.
constexpr float ValueX = CaptionWidth + 60 + TrackSize.x;
// In a browser F11 is the browser's own key, not the game's.
#ifdef __EMSCRIPTEN__
constexpr const char* FullscreenCaption = "Fullscreen";
#else
constexpr const char* FullscreenCaption = "Fullscreen (F11)";
#endif

// A row of the list: its caption on the left, the control to the right of it.
Transform* Row(Transform* list, const std::string& name, const std::string& caption) {
    // The name is a prefix for the row's objects: "Difficulty" gives "DifficultyRow" and
    // "DifficultyCaption". Two rows with one prefix could not be told apart by name.
    GameObject* row = Element(name + "Row", list, Place::TopBand(RowHeight));
    Label(name + "Caption", row->transform,
          Place::At({0, 0.5f}, {16, 0}, {CaptionWidth, RowHeight}), caption, S::BodySize,
          TextAnchor::MiddleLeft, S::TextLight);
    return row->transform;
}

// A heading is 52 - 12 = 40 tall with its text at the bottom, so it stands nearer to the rows it
// introduces than to those above.
void Heading(Transform* list, const std::string& name, const std::string& text) {
    Text* heading = Label(name, list, Place::TopBand(RowHeight - 12), text, S::SmallSize,
                          TextAnchor::LowerLeft, S::Accent);
    heading->fontStyle = FontStyle::Bold;
}

// The button is made with an empty caption because its text depends on the stored value; a switch
// gets its text from OptionSwitch::Refresh. Called with "VsyncButton", it names the text
// "VsyncButtonText".
Button* RowButton(Transform* row, const std::string& name) {
    return TextButton(name, row, Place::At({0, 0.5f}, {CaptionWidth + 32, 0}, ButtonSize), "",
                      S::Secondary, S::BodySize, name + "Text");
}

void Switch(Transform* list, const std::string& name, const std::string& caption,
            const SwitchPrefKey& key) {
    Transform* row = Row(list, name, caption);
    auto* option = row->gameObject->AddComponent<OptionSwitch>();
    // The component keeps the key's address, not a copy, so the key must outlive the row. A
    // temporary passed here would leave the pointer dangling.
    option->key = &key;
    option->button = RowButton(row, name + "Button");
    option->label = CaptionOf(option->button);
}

void Choice(Transform* list, const std::string& name, const std::string& caption,
            const ChoicePrefKey& key) {
    Transform* row = Row(list, name, caption);
    auto* option = row->gameObject->AddComponent<OptionChoice>();
    option->key = &key;
    option->button = RowButton(row, name + "Button");
    option->label = CaptionOf(option->button);
}

// No limits are passed in: OptionSlider::Refresh copies the key's minimum and maximum to the
// slider, so a range is changed at the key and not here.
void Range(Transform* list, const std::string& name, const std::string& caption,
           const RangedPrefKey& key, OptionSlider::Format format) {
    Transform* row = Row(list, name, caption);
    auto* option = row->gameObject->AddComponent<OptionSlider>();
    option->key = &key;
    // The format affects the written value alone; the slider and the key go on using the raw
    // number.
    option->format = format;
    option->slider = SliderBar(name + "Slider", row,
                               Place::At({0, 0.5f}, {CaptionWidth + 32, 0}, TrackSize), S::Slider);
    // The track spans 332 to 732 and ValueX is 300 + 60 + 400 = 760, which leaves 28 for the
    // handle's overhang.
    option->valueText =
        Label(name + "Value", row, Place::At({0, 0.5f}, {ValueX, 0}, {ValueWidth, RowHeight}), "",
              S::BodySize, TextAnchor::MiddleLeft, S::Accent);
    option->valueText->fontStyle = FontStyle::Bold;
}
} // namespace

namespace OptionRows {

Transform* Build(Transform* dialog, const Place& place) {
    // A well of its own, so the list reads as one that scrolls.
    const auto options = ScrollView<VerticalLayoutGroup>("OptionsScrollView", "OptionsContent",
                                                         dialog, place, S::Panel.WithAlpha(0.6f));
    // Rows and headings state just a height through TopBand, so their width has to come from the
    // layout group.
    options.layout->childControlWidth = true;

    Transform* list = options.content()->transform;
    using Format = OptionSlider::Format;
    // A new option is one more call, placed under the heading it belongs to.
    Heading(list, "GameHeading", "GAME");
    Choice(list, "Difficulty", "Difficulty", Prefs::Difficulty);
    Heading(list, "LookHeading", "LOOK");
    Range(list, "FieldOfView", "Field of view", Prefs::FieldOfView, Format::Degrees);
    Switch(list, "InvertLook", "Invert look", Prefs::InvertLook);
    Switch(list, "RawMouse", "Raw mouse", Prefs::RawMouse);
    Heading(list, "AudioHeading", "AUDIO");
    // Percent multiplies by 100 when writing, so these keys hold fractions: 0.8 reads "80%".
    Range(list, "MasterVolume", "Master volume", Prefs::MasterVolume, Format::Percent);
    Range(list, "MusicVolume", "Music volume", Prefs::MusicVolume, Format::Percent);
    Range(list, "EffectsVolume", "Effects volume", Prefs::EffectsVolume, Format::Percent);
    Switch(list, "HeadphoneSound", "Headphone 3D", Prefs::HeadphoneSound);
    Heading(list, "DisplayHeading", "DISPLAY");
    // Just the caption differs in a browser; the prefix stays "Fullscreen", so the objects have
    // the same names on either platform.
    Switch(list, "Fullscreen", FullscreenCaption, Prefs::Fullscreen);
    Range(list, "RenderScale", "3D resolution", Prefs::RenderScale, Format::Percent);
    Switch(list, "Vsync", "Vsync", Prefs::Vsync);
    Switch(list, "ShowFps", "FPS counter", Prefs::ShowFps);
    Heading(list, "CrosshairHeading", "CROSSHAIR");
    Choice(list, "CrosshairStyle", "Crosshair style", Prefs::CrosshairStyle);
    Range(list, "CrosshairSize", "Crosshair size", Prefs::CrosshairSize, Format::Scale);
    Choice(list, "CrosshairColour", "Crosshair colour", Prefs::CrosshairColour);
    return list;
}

} // namespace OptionRows
