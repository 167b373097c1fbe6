#include "engine/ui/UiRenderFixture.h"
#include "framework/gui/widgets/GyroCanvasBackground.h"
#include "framework/gui/widgets/MirrorImageForGyro.h"

namespace Engine {
using Tarnwick::Core::GyroCanvasBackground;
using Tarnwick::Core::MirrorImageForGyro;

/// Tiles need the atlases for their sprite's size.
class MirrorImageForGyroTest : public UiRenderTest {};

TEST_F(MirrorImageForGyroTest, TilesCoverTheAreaAndItsOffsetWithMirroredNeighbours) {
    // A 256x80 sprite over a 1000x100 area moving 40 each way: five columns and three rows.
    Ref<RectTransform> area = Box("Area", {1000, 100});
    Ref<RectTransform> holder = Box("Background", {1000, 100});
    Ref<Image> source = Sprite("ribbon", {10, 10}, &holder->gameObject());
    holder->gameObject().AddComponent<GyroCanvasBackground>();
    holder->gameObject().AddComponent<MirrorImageForGyro>()->SetUp(area, source);
    Frames(1);
    ASSERT_EQ(holder->transform().childCount(), 15u);
    EXPECT_TRUE(Near(source->rectTransform().anchoredPosition(), {0, 0}));  // the middle cell is the source
    EXPECT_TRUE(Near(source->rectTransform().size(), {256, 80}));
    auto tile = [&](int i, int j) { return GameObject::Find(fmt::format("Canvas/Background/ribbon {}x{}", i, j)); };
    ASSERT_TRUE(tile(1, 1));
    EXPECT_FALSE(tile(2, 1));
    EXPECT_TRUE(Near(tile(0, 0)->GetComponent<RectTransform>()->anchoredPosition(), {-512, -80}));
    const Vector3 mirroredAboutY = tile(1, 1)->transform().localEulerAngles();
    EXPECT_NEAR(std::fabs(mirroredAboutY.y), 180, 1e-3);
    EXPECT_NEAR(mirroredAboutY.x, 0, 1e-3);
    const Quaternion turned = tile(2, 0)->transform().localRotation();
    EXPECT_NEAR(glm::angle(turned), glm::pi<float>(), 1e-3);  // turned over about x
    EXPECT_NEAR(std::fabs(glm::axis(turned).x), 1, 1e-3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace Engine
