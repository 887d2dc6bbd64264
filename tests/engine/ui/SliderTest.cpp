#include "UiFixture.hpp"

#include "engine/ui/Slider.hpp"

#include <vector>

namespace {
struct SliderCase {
    const char* name;
    float minValue, maxValue;
    bool wholeNumbers;
    float start; // set without notifying
    float set;
    float expected;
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
    slider->SetValueWithoutNotify(c.start);
    ASSERT_TRUE(raised.empty());

    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
    if (c.raised) {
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
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(UiFixture, PressingAndDraggingTheSliderSetsItFromThePointer) {
    Slider* slider = MakeSlider(MakeCanvas("Canvas")->transform); // x from 440 to 840
    slider->minValue = 0;
    slider->maxValue = 4;
    std::vector<float> raised;
    slider->onValueChanged.AddListener([&](float v) { raised.push_back(v); });

    EventSystem::PointerDown({540, 360});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EventSystem::Drag({740, 360}, {200, 0});
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EventSystem::Drag({2000, 360}, {1260, 0});
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EventSystem::PointerUp({2000, 360});
    EXPECT_EQ(raised, (std::vector<float>{1, 3, 4}));

    Rect fill = slider->FillScreenRect();
    EXPECT_FLOAT_EQ(fill.width, 400);
    slider->interactable = false;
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
    EXPECT_FLOAT_EQ(slider->HandleScreenRect().center().x, 740);
}
