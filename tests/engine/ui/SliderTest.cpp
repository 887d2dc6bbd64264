/*
 * Checks a slider's value rules, its response to the pointer, where its fill and handle stand, and
 * when the canvas draws it. Values are clamped and rounded first and compared afterwards, so
 * listeners hear only real changes. The pointer tests send screen positions through the event
 * system and expect the value that the position along the track stands for. Two tables drive the
 * value and handle cases; the other tests build one slider each and need no frame step before
 * reading it.
 */
#include "UiFixture.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Slider.hpp"

#include <vector>

namespace {
struct SliderCase {
    const char* name;
    float minValue, maxValue;
    bool wholeNumbers;
    float start; // set without notifying
    float set;
    // The value after clamping and rounding: 6.6 becomes 7 with whole numbers, and 5 in a range up
    // to 2 becomes 2.
    float expected;
    // Depends on the stored value, not on the argument: setting 3 while at the top of 0..1 gives 1
    // again and stays silent, as does 6.8 rounded to a 7 already held.
    bool raised;
};

const SliderCase kSliderCases[] = {
    {"inside the range", 0, 1, false, 0.75f, 0.5f, 0.5f, true},
    {"same value", 0, 1, false, 0.75f, 0.75f, 0.75f, false},
    {"above the range", 0.1f, 2, false, 1, 5, 2, true},
    {"below the range", 0.1f, 2, false, 1, -3, 0.1f, true},
    {"above while at the top", 0, 1, false, 1, 3, 1, false},
    {"whole numbers round", 0, 10, true, 2, 6.6f, 7, true},
    {"whole numbers same after rounding", 0, 10, true, 7, 6.8f, 7, false},
    {"not a number goes to the bottom", 0.2f, 1, false, 0.5f, std::nanf(""), 0.2f, true},
};

class SliderValues : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

// The track spans x 440..840 and y 340..380, so with the default range of 0 to 1 each 100 pixels
// are worth 0.25.
Slider* MakeSlider(Transform* parent) {
    GameObject* go =
        UiFixture::MakeRect("SensitivitySlider", parent, {640, 360}, {400, 40})->gameObject;
    return go->AddComponent<Slider>();
}
} // namespace

TEST_P(SliderValues, ClampsAndRaisesOnlyOnChange) {
    const SliderCase& c = GetParam();
    Slider* slider = MakeSlider(MakeCanvas("Canvas")->transform);
    slider->minValue = c.minValue;
    slider->maxValue = c.maxValue;
    slider->wholeNumbers = c.wholeNumbers;
    std::vector<float> raised;
    slider->onValueChanged.AddListener([&](float v) { raised.push_back(v); });
    // The listener is already attached, so the empty list proves that this call is silent, and
    // whatever is recorded later comes from SetValue.
    slider->SetValueWithoutNotify(c.start);
    ASSERT_TRUE(raised.empty());

    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
    if (c.raised) {
        // Has to stop the test on a wrong count, because the next line reads the first element.
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_FLOAT_EQ(raised[0], c.expected);
    } else {
        EXPECT_TRUE(raised.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderValues, ::testing::ValuesIn(kSliderCases),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(UiFixture, SliderValueFollowsANarrowedRange) {
    Slider* slider = MakeSlider(MakeCanvas("Canvas")->transform);
    slider->SetValue(0.9f);
    slider->maxValue = 0.5f;
    // Nothing was set after the range shrank, so reading the value has to respect the new limit:
    // 0.9 reads as 0.5, the top of the range.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(UiFixture, PressingAndDraggingTheSliderSetsItFromThePointer) {
    Slider* slider = MakeSlider(MakeCanvas("Canvas")->transform); // x from 440 to 840
    slider->minValue = 0;
    slider->maxValue = 4;
    std::vector<float> raised;
    slider->onValueChanged.AddListener([&](float v) { raised.push_back(v); });

    // 100 of the 400 pixels along a range of 4 gives 1; x 740 gives 3 in the same way.
    EventSystem::PointerDown({540, 360});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EventSystem::Drag({740, 360}, {200, 0});
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The pointer is far off the track, but the pressed slider still follows it and stops at its
    // maximum.
    EventSystem::Drag({2000, 360}, {1260, 0});
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EventSystem::PointerUp({2000, 360});
    // One event for each change, and none for the release.
    EXPECT_EQ(raised, (std::vector<float>{1, 3, 4}));

    Rect fill = slider->FillScreenRect();
    EXPECT_FLOAT_EQ(fill.width, 400);
    slider->interactable = false;
    // This press would give 1 if the slider still reacted.
    EventSystem::Click({540, 360});
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(UiFixture, ReversedSliderFillsFromTheRight) {
    Slider* slider = MakeSlider(MakeCanvas("Canvas")->transform);
    slider->direction = Slider::Direction::RightToLeft;
    EventSystem::Click({740, 360}); // a quarter from the right end
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Rect fill = slider->FillScreenRect();
    EXPECT_FLOAT_EQ(fill.x, 740);
    EXPECT_FLOAT_EQ(fill.xMax(), 840);
    const Rect handle = slider->HandleScreenRect();
    // The handle has a width of its own, so its rect is only required to span the fill's edge at
    // 740, not to begin there.
    EXPECT_LE(handle.x, 740) << "the handle stands on the fill's edge";
    EXPECT_GE(handle.xMax(), 740);
}

namespace {
struct HandleCase {
    const char* name;
    Slider::Direction direction;
    float value;
    // The handle's low edge has 400 - 40 = 360 to travel. Half way from left to right it stands at
    // 440 + 180 = 620, and at the top at 800, where its far edge meets the track's end at 840.
    float low; // the handle's left (across) or bottom (upright) edge
};

// A 400 x 40 track from x 440 to 840 across, or from y 160 to 560 upright: the 40-unit handle
// travels between the ends and never hangs over them.
const HandleCase kHandleCases[] = {
    {"left to right at the bottom", Slider::Direction::LeftToRight, 0, 440},
    {"left to right half way", Slider::Direction::LeftToRight, 0.5f, 620},
    {"left to right at the top", Slider::Direction::LeftToRight, 1, 800},
    {"right to left at the bottom", Slider::Direction::RightToLeft, 0, 800},
    {"right to left at the top", Slider::Direction::RightToLeft, 1, 440},
    {"bottom to top at the bottom", Slider::Direction::BottomToTop, 0, 160},
    {"bottom to top at the top", Slider::Direction::BottomToTop, 1, 520},
    {"top to bottom at the bottom", Slider::Direction::TopToBottom, 0, 520},
    {"top to bottom at the top", Slider::Direction::TopToBottom, 1, 160},
};

class SliderHandle : public UiFixture, public ::testing::WithParamInterface<HandleCase> {};
} // namespace

TEST_P(SliderHandle, TravelsWithinTheTrack) {
    const HandleCase& c = GetParam();
    const bool across = c.direction == Slider::Direction::LeftToRight ||
                        c.direction == Slider::Direction::RightToLeft;
    // Upright sliders swap the sides, so the track is 40 thick either way and the handle stays 40
    // x 40.
    const Vector2 size = across ? Vector2{400, 40} : Vector2{40, 400};
    Slider* slider =
        UiFixture::MakeRect("Slider", MakeCanvas("Canvas")->transform, {640, 360}, size)
            ->gameObject->AddComponent<Slider>();
    slider->direction = c.direction;
    slider->SetValue(c.value);
    const Rect track = RectTransform::On(slider->gameObject)->GetScreenRect();
    const Rect handle = slider->HandleScreenRect();
    EXPECT_FLOAT_EQ(handle.width, 40);
    EXPECT_FLOAT_EQ(handle.height, 40);
    EXPECT_FLOAT_EQ(across ? handle.x : handle.y, c.low);
    // Across its direction of travel the handle must line up with the track's own edge.
    EXPECT_FLOAT_EQ(across ? handle.y : handle.x, across ? track.y : track.x);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderHandle, ::testing::ValuesIn(kHandleCases),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The canvas draws a slider's track, fill and handle only while the slider is live, and a copy
// of a slider on its own element.
TEST_F(UiFixture, TheCanvasDrawsASliderOnlyWhileItIsLive) {
    Canvas* canvas = MakeCanvas("Canvas");
    Slider* slider = MakeSlider(canvas->transform);
    // Builds a new draw list on every call, so a change shows at once without a frame step. Items
    // that carry no slider are passed over.
    const auto drawnSliders = [&] {
        std::vector<const Slider*> drawn;
        for (const UIDrawItem& item : canvas->BuildDrawList())
            if (item.slider) drawn.push_back(item.slider);
        return drawn;
    };
    EXPECT_EQ(drawnSliders(), (std::vector<const Slider*>{slider}));
    slider->SetEnabled(false);
    EXPECT_TRUE(drawnSliders().empty()) << "disabled";
    slider->SetEnabled(true);
    slider->gameObject->SetActive(false);
    EXPECT_TRUE(drawnSliders().empty()) << "on an inactive element";
    slider->gameObject->SetActive(true);
    EXPECT_EQ(drawnSliders(), (std::vector<const Slider*>{slider})) << "live again";

    GameObject* copy = Instantiate(slider->gameObject, canvas->transform);
    const Slider* copied = copy->GetComponent<Slider>();
    // The original comes first and the copy after it, each drawn through its own component rather
    // than both through the original's.
    EXPECT_EQ(drawnSliders(), (std::vector<const Slider*>{slider, copied}));
    // Takes effect before the next line, with no step in between. From here on the slider pointer
    // must not be used.
    DestroyImmediate(slider->gameObject);
    EXPECT_EQ(drawnSliders(), (std::vector<const Slider*>{copied})) << "the original gone";
}
