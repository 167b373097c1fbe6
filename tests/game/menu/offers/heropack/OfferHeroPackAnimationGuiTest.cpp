/*
 * Plays the overlay animation of a hero pack by stepping the tween engine by hand, one sixtieth of
 * a second at a time, and checks positions at chosen frames. HideForAnimation puts the elements in
 * their starting state, PlayAnimation starts the movement, and StopAnimations freezes it. The
 * fixture builds the overlay's children itself and fills the component's fields by name, so no
 * prefab is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/FrameworkFixture.h"
#include "game/menu/offers/heropack/OfferHeroPackAnimationGui.h"

namespace MenuTests {
namespace {

using Engine::Ref;
using Kelvo::OfferHeroPackAnimationGui;

// The same value is given to PlayAnimation and to each update, so one update equals one animation
// frame.
constexpr float kFrame = 1.0f / 60;

/// The overlay of a hero pack's first show, with its wings, texts and explosion.
class OfferHeroPackAnimationGuiTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Tweens are global state, so those left by an earlier test would be advanced by Frames as
        // well.
        Engine::Tweens::KillAll();
        auto root = Engine::GameObject::Create("Overlay");
        root->AddComponent<Engine::RectTransform>();
        overlay = root->AddComponent<OfferHeroPackAnimationGui>();
        for (auto* side : {&left, &right})
            for (int i = 0; i < OfferHeroPackAnimationGui::kWings; ++i)
                side->push_back(Engine::GameObject::Create("Wing", &root->transform())->AddComponent<Engine::Image>());
        top = Engine::GameObject::Create("Top", &root->transform())->AddComponent<Engine::Text>();
        bottom = Engine::GameObject::Create("Bottom", &root->transform())->AddComponent<Engine::Text>();
        burst = Engine::GameObject::Create("Burst", &root->transform());
        Set("m_LeftWings", left);
        Set("m_RightWings", right);
        Set("m_TopText", top);
        Set("m_BottomText", bottom);
        Set("m_ExplodeParticles", burst);
    }
    void TearDown() override {
        Engine::Tweens::KillAll();
        FrameworkTest::TearDown();
    }
    // Writes a field through the type's reflection data. The field is reached by an untyped
    // address, so V must be exactly the declared type of the field and the name must be a
    // registered one.
    template <class V>
    void Set(const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<OfferHeroPackAnimationGui>().FindField(field)->At(overlay.get())) =
            std::move(value);
    }
    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Tweens::Update(Engine::UpdateType::Normal, kFrame, kFrame);
    }
    static float X(const Ref<Engine::Image>& wing) { return wing->rectTransform().anchoredPosition().x; }
    static float Y(const Ref<Engine::Text>& text) { return text->rectTransform().anchoredPosition().y; }

    Ref<OfferHeroPackAnimationGui> overlay;
    std::vector<Ref<Engine::Image>> left, right;
    Ref<Engine::Text> top, bottom;
    Ref<Engine::GameObject> burst;
};

TEST_F(OfferHeroPackAnimationGuiTest, TheWingsRestAtFrameThirtyTheTextsPopInAndAllLeaveByFrameOneHundredAndFour) {
    overlay->HideForAnimation();
    // The two sides start at different distances, so left and right are not mirror images until
    // they come to rest.
    EXPECT_FLOAT_EQ(X(left[0]), -137);
    EXPECT_FLOAT_EQ(X(right[2]), 120);
    EXPECT_FLOAT_EQ(top->alpha(), 0);
    EXPECT_FLOAT_EQ(top->transform().localScale().x, 0.1f);
    EXPECT_FALSE(burst->activeSelf());

    overlay->PlayAnimation(kFrame);
    // Each check runs a little past the frame it is about: 5 updates for frame 4, then 31 in total
    // for frame 30.
    Frames(5);
    EXPECT_TRUE(burst->activeSelf()) << "the explosion at frame 4";
    Frames(26);
    struct Rest {
        int wing;
        float x;
    };
    // At rest the right wings mirror the left ones, so one x per pair is enough.
    for (const Rest& rest : {Rest{0, 4}, Rest{1, 84}, Rest{2, 140}, Rest{3, 218}, Rest{4, 272}, Rest{5, 350}}) {
        EXPECT_NEAR(X(left[rest.wing]), rest.x, 0.01) << rest.wing;
        EXPECT_NEAR(X(right[rest.wing]), -rest.x, 0.01) << rest.wing;
    }
    // After 41 updates the texts are fully visible and their bounce is over.
    Frames(10);
    EXPECT_FLOAT_EQ(top->alpha(), 1);
    EXPECT_NEAR(Y(top), 46, 0.01) << "bounced and settled";
    EXPECT_NEAR(Y(bottom), -66, 0.01);

    // 111 updates in total, beyond frame 104. The top text leaves upwards, from 46 to 239, and the
    // bottom one downwards, from -66 to -149.
    Frames(70);
    EXPECT_NEAR(X(left[0]), -356, 0.01) << "swept out";
    EXPECT_NEAR(X(right[5]), 10, 0.01);
    EXPECT_FLOAT_EQ(top->alpha(), 0);
    EXPECT_NEAR(Y(top), 239, 0.01);
    EXPECT_NEAR(Y(bottom), -149, 0.01);
    EXPECT_NEAR(top->transform().localScale().x, 1, 0.01);
}

TEST_F(OfferHeroPackAnimationGuiTest, StoppingLeavesEveryElementWhereItStands) {
    overlay->HideForAnimation();
    overlay->PlayAnimation(kFrame);
    Frames(6);
    overlay->StopAnimations();
    // Taken six frames in, before the wings' rest at frame 30, so a tween that was still alive
    // would move the wing away from this value.
    const float wing = X(left[4]);
    // Longer than the whole animation, so a delayed tween that survived the stop would also have
    // run.
    Frames(120);
    EXPECT_FLOAT_EQ(X(left[4]), wing);
    EXPECT_FLOAT_EQ(top->alpha(), 0) << "the texts had not begun";
}

}  // namespace
}  // namespace MenuTests
