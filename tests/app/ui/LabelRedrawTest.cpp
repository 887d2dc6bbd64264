// A label's quads are kept from frame to frame: whatever changes about it after it was drawn
// must show in the next frame exactly as a renderer that never saw it would draw it.
#include "app/render/OffscreenFrame.hpp"
#include "engine/ui/UiBuilder.hpp"

#include "app/AppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
constexpr int W = 320, H = 180;

// The name becomes the end of the test's name, so it must be unique in the list and hold no spaces
// or punctuation.
struct LabelChange {
    const char* name;
    std::function<void(Text&)> change;
};

struct LabelRedraw : AppFixture, ::testing::WithParamInterface<LabelChange> {
    void SetUp() override {
        AppFixture::SetUp();
        Screen::width = W;
        Screen::height = H;
    }
};

TEST_P(LabelRedraw, AChangeAfterItWasDrawnShowsAsAFreshDrawingOfIt) {
    Canvas* canvas = UiBuilder::RootCanvas("Canvas", 0);
    Text* shown =
        UiBuilder::Label("Label", canvas->transform, Place::At({0.5f, 0.5f}, {0, 0}, {600, 200}),
                         "AMMO 30", 60, TextAnchor::MiddleCenter);
    // This renderer draws both before and after the change, so whatever it keeps from the first
    // drawing is put to the test in the second.
    OffscreenFrame kept(W, H);
    kept.Render();
    const std::vector<std::uint8_t> before = ReadFramebuffer(W, H);
    GetParam().change(*shown);
    Engine::Step(1.0f / 60);
    kept.Render();
    const std::vector<std::uint8_t> after = ReadFramebuffer(W, H);
    // Without this check a change that reached neither renderer would pass, as both would draw the
    // same old label.
    EXPECT_NE(after, before) << "the change shows nowhere";
    // Created after the change, so it has no earlier drawing to reuse. The comparison is byte for
    // byte, with no tolerance.
    OffscreenFrame fresh(W, H);
    fresh.Render();
    EXPECT_EQ(after, ReadFramebuffer(W, H));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LabelRedraw,
    ::testing::Values(
        LabelChange{"Text", [](Text& label) { label.text = "AMMO 29"; }},
        LabelChange{"Colour", [](Text& label) { label.color = Color::red(); }},
        LabelChange{"Size", [](Text& label) { label.fontSize = 40; }},
        LabelChange{"Style", [](Text& label) { label.fontStyle = FontStyle::Bold; }},
        LabelChange{"Alignment", [](Text& label) { label.alignment = TextAnchor::MiddleLeft; }},
        LabelChange{"RichText",
                    [](Text& label) {
                        // The text changes along with the flag because "AMMO 30" has no tags, so
                        // switching rich text off alone would leave nothing to see.
                        label.text = "AMMO <color=#ff0000>30</color>";
                        label.supportRichText = false;
                    }},
        LabelChange{"Place",
                    [](Text& label) {
                        // Only the position moves, from an offset of {0, 0}; the letters and their
                        // style stay the same.
                        label.rectTransform()->anchoredPosition = {37, -21};
                    }},
        LabelChange{"Hidden", [](Text& label) { label.gameObject->SetActive(false); }}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace
