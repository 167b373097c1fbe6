#include "engine/input/InputSystem.h"
#include "engine/ui/UiRenderFixture.h"
#include "framework/gui/widgets/GUICustomImageStretch.h"

namespace Engine {
using Tarnwick::Core::GUICustomImageStretch;

/// The stretch needs the atlases for its sprite's size.
class GUICustomImageStretchTest : public UiRenderTest {};

TEST_F(GUICustomImageStretchTest, PointAnchoredAxesGrowToTheScreenAndStretchedOnesStay) {
    InputSystem::SetScreenSize({540, 960});
    Ref<Image> point = Sprite("ribbon", {10, 10});  // 256x80 pixels
    point->gameObject().AddComponent<GUICustomImageStretch>();
    Ref<Image> wide = Sprite("dialog", {10, 10});  // 192x224 pixels, stretched across
    wide->rectTransform().SetAnchors({0, 0.5f}, {1, 0.5f});
    wide->rectTransform().SetSizeDelta({-20, 10});
    wide->gameObject().AddComponent<GUICustomImageStretch>();
    Frames(1);
    EXPECT_TRUE(Near(point->rectTransform().sizeDelta(), {540, 960}));
    EXPECT_TRUE(Near(wide->rectTransform().sizeDelta(), {-20, 960}));
    InputSystem::SetScreenSize({100, 50});
    Ref<Image> small = Sprite("ribbon", {10, 10});
    small->gameObject().AddComponent<GUICustomImageStretch>();
    Frames(1);
    EXPECT_TRUE(Near(small->rectTransform().sizeDelta(), {256, 80}));  // the sprite is larger than the screen
}

}  // namespace Engine
