// The shop's turnable model stays in its own part of the screen, at its size next to the
// widgets, whatever the window's shape.
#include "game/widgets/PreviewFraming.hpp"
#include "engine/platform/Camera.hpp"

#include "game/support/ShopFixture.hpp"

#include <ostream>

namespace {
struct WindowCase {
    const char* name;
    int width, height;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of WindowCase.
// Failures then print the case's name, not its raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopPreview : public ShopFixture, public ::testing::WithParamInterface<WindowCase> {};
} // namespace

TEST_P(ShopPreview, StaysCentredInItsAreaAtItsSizeNextToTheWidgets) {
    const WindowCase& c = GetParam();
    // The window takes its shape before the shop opens. Further down it changes while the shop is
    // open, so both the first framing and a later resize are covered.
    Screen::width = c.width;
    Screen::height = c.height;
    OpenShop();
    Step();
    auto* framing = Get<PreviewFraming>("GunPreview");
    ASSERT_TRUE(framing && framing->camera && framing->stage && framing->area);
    const Rect area = framing->area->GetScreenRect();
    const Vector3 stage = framing->camera->WorldToScreenPoint(framing->stage->position());
    EXPECT_NEAR(stage.x, area.x + area.width / 2, 1.0f);
    EXPECT_NEAR(stage.y, area.y + area.height / 2, 1.0f);

    // A tenth of a metre upright on the stage, in canvas units: the same at every shape.
    const Vector3 top = framing->camera->WorldToScreenPoint(
        framing->stage->position() + framing->camera->transform->up() * 0.1f);
    // Screen pixels divided by the canvas scale give canvas units: 40 pixels at a scale of 0.5 are
    // 80 units. This has to be worked out before the window changes below, while the scale still
    // belongs to this case.
    const float canvasUnits =
        Vector2::Distance({stage.x, stage.y}, {top.x, top.y}) / Canvas::ScaleFactor();
    Screen::width = 1280;
    Screen::height = 720;
    Step();
    const Vector3 stageAtReference =
        framing->camera->WorldToScreenPoint(framing->stage->position());
    const Vector3 topAtReference = framing->camera->WorldToScreenPoint(
        framing->stage->position() + framing->camera->transform->up() * 0.1f);
    // The reference distance is not divided, which takes the canvas scale to be 1 at 1280 by 720.
    EXPECT_NEAR(canvasUnits,
                Vector2::Distance({stageAtReference.x, stageAtReference.y},
                                  {topAtReference.x, topAtReference.y}),
                0.5f);
}

// The shapes lie on both sides of the reference's 16:9 (1.78): 1.33, 2.4 and 0.56 wide to tall.
INSTANTIATE_TEST_SUITE_P(Windows, ShopPreview,
                         ::testing::Values(WindowCase{"Reference", 1280, 720},
                                           WindowCase{"FourByThree", 800, 600},
                                           WindowCase{"Wide", 1920, 800},
                                           WindowCase{"Portrait", 720, 1280}),
                         [](const auto& test) { return std::string(test.param.name); });
