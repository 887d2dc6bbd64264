#include "kit/shooter/Ironsights.hpp"
#include "engine/platform/Screen.hpp"
#include "kit/shooter/ViewModel.hpp"

#include "ShooterFixture.hpp"

#include <cmath>

namespace {
struct IronsightsTest : ShooterFixture {
    // Screen is static, so the window size is put back for the tests that follow.
    void TearDown() override {
        Screen::width = 1280;
        Screen::height = 720;
        ShooterFixture::TearDown();
    }
    Camera* camera() const { return parts.camera->GetComponent<Camera>(); }
    Ironsights* sights() const { return parts.player->GetComponent<Ironsights>(); }
    // What the camera shows across its width.
    float Across() const {
        // Half the height seen at distance 1; times the aspect it is half the width. At 16:9, 90
        // degrees across is about 58.7 tall.
        const float halfTall = std::tan(camera()->fieldOfView * 0.5f * Mathf::Deg2Rad);
        return 2 * std::atan(halfTall * camera()->aspect()) * Mathf::Rad2Deg;
    }
};

// The field of view is across the view: every window shape down to a square shows the same
// width of the world; narrower ones show a right angle up and down and less across, with the
// weapon at the hip still in the view's lower right.
TEST_F(IronsightsTest, TheViewHoldsItsWidthUntilItWouldBeTallerThanARightAngle) {
    struct Shape {
        int width, height;
        float across, tall;
    };
    MakeArena();
    sights()->horizontalFieldOfView = 90;
    auto* hands = parts.player->GetComponent<ViewModel>();
    for (Shape shape :
         {Shape{1280, 720, 90, 58.72f}, Shape{2560, 1080, 90, 45.75f}, Shape{720, 720, 90, 90},
          Shape{720, 1280, 58.72f, 90}, Shape{390, 844, 49.60f, 90}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Screen::width = shape.width;
        Screen::height = shape.height;
        Engine::Step(1.0f / 60);
        EXPECT_NEAR(Across(), shape.across, 0.01f);
        EXPECT_NEAR(camera()->fieldOfView, shape.tall, 0.01f);
        const Vector3 hip = camera()->WorldToViewportPoint(
            camera()->transform->TransformPoint(hands->HipPosition(parts.weapons->Current())));
        EXPECT_GT(hip.x, 0.6f);
        EXPECT_LT(hip.x, 0.8f);
        EXPECT_LT(hip.y, 0.5f);
    }
}

TEST_F(IronsightsTest, ANewFieldOfViewShowsOnTheNextFrameEvenWhilePaused) {
    MakeArena();
    Engine::Step(1.0f / 60);
    EXPECT_NEAR(Across(), 97, 0.01f);
    // No game time passes at scale 0, so easing by scaled time would never reach the new angle.
    Time::timeScale = 0;
    sights()->horizontalFieldOfView = 75;
    Engine::Step(1.0f / 60);
    EXPECT_NEAR(Across(), 75, 0.01f);
    Time::timeScale = 1;
}
} // namespace
