#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/FrameworkFixture.h"
#include "game/menu/aliengifts/GiftShake.h"

namespace GiftShakeTests {
using Kelvo::GiftShake;

class GiftShakeTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        icon = Engine::GameObject::Create("Gift")->AddComponent<Engine::RectTransform>();
    }
    /// The icon's turn about the view axis, in degrees from -180 to 180.
    float Turn() const { return std::remainder(icon->transform().localEulerAngles().z, 360.0f); }

    Engine::Ref<Engine::RectTransform> icon;
    const std::vector<GiftShake::Step> steps{{{0, 0, -10}, {-4, 0}}, {{0, 0, 10}, {4, 0}}, {{0, 0, 0}, {0, 0}}};
};

TEST_F(GiftShakeTest, AShakeRunsThroughItsStepsInFourFramesEachThenWaitsForTheNext) {
    GiftShake shake;
    shake.Start(10);
    const double step = GiftShake::kStepSeconds;
    // The first frame at the due time starts the shake; each step ends on its own pose, reached from the one before.
    shake.Update(*icon, steps, 2, 10);
    shake.Update(*icon, steps, 2, 10 + step * 0.999);
    EXPECT_NEAR(Turn(), -10, 0.1);
    shake.Update(*icon, steps, 2, 10 + step * 1.5);
    EXPECT_NEAR(Turn(), 0, 0.1) << "half-way from -10 to 10";
    shake.Update(*icon, steps, 2, 10 + step * 3 + 0.01);
    EXPECT_NEAR(Turn(), 0, 0.01);
    EXPECT_FLOAT_EQ(icon->anchoredPosition().x, 0) << "at rest after the last step";
    // Nothing moves before the interval has passed since the shake began.
    shake.Update(*icon, steps, 2, 11.5);
    EXPECT_NEAR(Turn(), 0, 0.01);
    shake.Update(*icon, steps, 2, 12);
    shake.Update(*icon, steps, 2, 12 + step * 0.5);
    EXPECT_LT(Turn(), -0.1) << "the next shake has begun";
}

TEST_F(GiftShakeTest, WithoutStepsTheIconStaysAtRest) {
    GiftShake shake;
    shake.Start(0);
    shake.Update(*icon, {}, 2, 0.01);
    shake.SetEndState(*icon, {});
    EXPECT_NEAR(Turn(), 0, 0.01);
    EXPECT_FLOAT_EQ(icon->anchoredPosition().y, 0);
}

}  // namespace GiftShakeTests
