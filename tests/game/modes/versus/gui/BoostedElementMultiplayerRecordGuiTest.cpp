#include <gtest/gtest.h>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modes/versus/gui/BoostedElementMultiplayerRecordGui.h"

namespace VersusTests {

using Kelvo::BoostedElementMultiplayerRecordGui;

class BoostedElementMultiplayerRecordGuiTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        record = Engine::GameObject::Create("Row")->AddComponent<BoostedElementMultiplayerRecordGui>();
        flash = Engine::GameObject::Create("Flash")->AddComponent<Engine::Image>();
        *static_cast<Engine::Ref<Engine::Image>*>(
            Engine::TypeOf<BoostedElementMultiplayerRecordGui>().FindField("m_Flash")->At(record.get())) = flash;
        auto& curve = *static_cast<Engine::AnimationCurve*>(
            Engine::TypeOf<BoostedElementMultiplayerRecordGui>().FindField("m_FlashScaleCurve")->At(record.get()));
        curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    float scale() const { return flash->transform().localScale().x; }

    Engine::Ref<BoostedElementMultiplayerRecordGui> record;
    Engine::Ref<Engine::Image> flash;
};

// The flash waits for its delay, lights at once, then fades while it swells along the curve, and ends at rest.
TEST_F(BoostedElementMultiplayerRecordGuiTest, TheFlashLightsAfterItsDelayThenFadesAsItSwells) {
    record->Animate(0.42f);
    RunFrames(20);
    EXPECT_EQ(flash->color().a, 0);
    RunFrames(5);
    EXPECT_GT(flash->color().a, 0.6f);
    EXPECT_GT(scale(), 0.05f);
    EXPECT_LT(scale(), 0.5f);
    RunFrames(40);
    EXPECT_EQ(flash->color().a, 0);
    EXPECT_FLOAT_EQ(scale(), 1);
}

// Hiding the row ends a flash under way: it shows nothing and stands at its size.
TEST_F(BoostedElementMultiplayerRecordGuiTest, HidingTheRowEndsItsFlash) {
    record->Animate(0);
    RunFrames(10);
    record->gameObject().SetActive(false);
    RunFrames(30);
    EXPECT_EQ(flash->color().a, 0);
    EXPECT_FLOAT_EQ(scale(), 1);
}

}  // namespace VersusTests
