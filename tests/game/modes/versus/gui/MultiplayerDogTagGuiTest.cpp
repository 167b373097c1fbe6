#include <gtest/gtest.h>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"

namespace VersusTests {

using Kelvo::PVP::MultiplayerDogTagGui;

class MultiplayerDogTagGuiTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        pip = Engine::GameObject::Create("Pip")->AddComponent<MultiplayerDogTagGui>();
        tag = Engine::GameObject::Create("Tag")->AddComponent<Engine::Image>();
        spending = Engine::GameObject::Create("Spending")->AddComponent<Engine::Image>();
        Set("m_DogTag", tag);
        Set("m_AnimationDogTag", spending);
    }
    void Set(const char* field, const Engine::Ref<Engine::Image>& image) {
        *static_cast<Engine::Ref<Engine::Image>*>(
            Engine::TypeOf<MultiplayerDogTagGui>().FindField(field)->At(pip.get())) = image;
    }

    Engine::Ref<MultiplayerDogTagGui> pip;
    Engine::Ref<Engine::Image> tag, spending;
};

// A spent tag stays filled until its moment, then empties while its filled copy fades away.
TEST_F(MultiplayerDogTagGuiTest, ASpentTagEmptiesAfterItsDelayAndItsCopyFades) {
    pip->Initialize(true);
    pip->Animate(0.5f, 0.05f);
    RunFrames(10);
    EXPECT_TRUE(pip->isFilled());
    EXPECT_EQ(spending->color().a, 0);
    RunFrames(16);
    EXPECT_FALSE(pip->isFilled());
    EXPECT_GT(spending->color().a, 0.1f);
    EXPECT_EQ(spending->sprite(), MultiplayerDogTagGui::kFilledSprite);
    RunFrames(40);
    EXPECT_EQ(spending->color().a, 0);
}

// Drawing the pip again ends a spending under way: the tag shows as asked and empties no more.
TEST_F(MultiplayerDogTagGuiTest, DrawingThePipAgainEndsItsSpending) {
    pip->Animate(0.2f, 0.05f);
    pip->Initialize(true);
    RunFrames(30);
    EXPECT_TRUE(pip->isFilled());
    EXPECT_EQ(spending->color().a, 0);
}

}  // namespace VersusTests
