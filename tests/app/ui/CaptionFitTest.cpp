// Button captions of the top bar, shown over every screen, measured with the font the window
// draws them in: each one fits its button on a single line.
#include "app/ui/FontLibrary.hpp"
#include "app/ui/TextLayout.hpp"
#include "engine/ui/RectTransform.hpp"

#include "game/support/MenuFixture.hpp"

#include <string>
#include <vector>

namespace {

class CaptionFit : public MenuFixture {};

TEST_F(CaptionFit, EveryTopBarCaptionFitsOnOneLine) {
    LoadMenu();
    FontLibrary fonts;
    const TextMetrics metrics = fonts.Metrics();
    std::vector<std::string> wrapped;
    std::size_t captions = 0;
    World::Get().ForEachRoot([&](GameObject* root) {
        if (root->name != "TopBarCanvas") return;
        for (Button* button : root->GetComponentsInChildren<Button>(true))
            for (Text* caption : button->gameObject->GetComponentsInChildren<Text>(true)) {
                if (caption->text.empty() || caption->text.find('\n') != std::string::npos)
                    continue;
                const Rect area = RectTransform::On(caption->gameObject)->rect();
                TextLayoutRequest request;
                request.areaWidth = area.width;
                request.areaHeight = area.height;
                request.alignment = caption->alignment;
                const std::vector<TextPiece> pieces = LayOutText(caption->Runs(), request, metrics);
                ++captions;
                for (const TextPiece& piece : pieces)
                    if (piece.y != pieces.front().y) {
                        wrapped.push_back(button->gameObject->name + ": " + caption->text);
                        break;
                    }
            }
    });
    EXPECT_GE(captions, 6u);
    EXPECT_EQ(wrapped, std::vector<std::string>{});
}

} // namespace
