/*
 * Plays the title's wing animation one tween step at a time and checks where the wings stand at
 * the start, on the way and at the end. The fixture fills both wing lists by field name;
 * PrepareForAnimation sets the starts, Animate begins the moves, and Frames advances the tweens.
 * ShowEnd goes straight to the rest positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/FrameworkFixture.h"
#include "game/menu/shop/OfferHeroPackTopWingsGui.h"

namespace MenuTests {
namespace {

using Engine::Ref;
using Kelvo::OfferHeroPackTopWingsGui;

constexpr float kFrame = 1.0f / 60;

/// The winged title with its six wings a side.
class OfferHeroPackTopWingsGuiTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Tweens are kept globally, so leftovers of another test would be stepped along with
        // these; they are killed before and after each test.
        Engine::Tweens::KillAll();
        auto root = Engine::GameObject::Create("Wings");
        root->AddComponent<Engine::RectTransform>();
        wings = root->AddComponent<OfferHeroPackTopWingsGui>();
        for (auto* side : {&left, &right})
            for (int i = 0; i < OfferHeroPackTopWingsGui::kWings; ++i)
                side->push_back(Engine::GameObject::Create("Wing", &root->transform())->AddComponent<Engine::Image>());
        Set("m_LeftWings", left);
        Set("m_RightWings", right);
    }
    void TearDown() override {
        Engine::Tweens::KillAll();
        FrameworkTest::TearDown();
    }
    void Set(const char* field, std::vector<Ref<Engine::Image>> images) {
        *static_cast<std::vector<Ref<Engine::Image>>*>(
            Engine::TypeOf<OfferHeroPackTopWingsGui>().FindField(field)->At(wings.get())) = std::move(images);
    }
    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Tweens::Update(Engine::UpdateType::Normal, kFrame, kFrame);
    }
    static float X(const Ref<Engine::Image>& wing) { return wing->rectTransform().anchoredPosition().x; }

    Ref<OfferHeroPackTopWingsGui> wings;
    std::vector<Ref<Engine::Image>> left, right;
};

TEST_F(OfferHeroPackTopWingsGuiTest, TheWingsSweepFromTheirStartsToTheirRestsInTwentySixFramesTheRightOnesMirrored) {
    // Positions are those of a left wing; its right partner has the same number with the opposite
    // sign, so -179 on the left is 179 on the right.
    struct Case {
        int wing;
        float start, eighthFrame, rest;
    };
    wings->PrepareForAnimation();
    for (const Case& c : {Case{0, -179, 61, -78}, Case{1, -206, 139, 0}, Case{5, -64, 341, 266}}) {
        EXPECT_FLOAT_EQ(X(left[c.wing]), c.start) << c.wing;
        EXPECT_FLOAT_EQ(X(right[c.wing]), -c.start) << c.wing;
    }
    wings->Animate(kFrame);
    Frames(8);
    EXPECT_NEAR(X(left[5]), 341, 1) << "the first step's end";
    EXPECT_NEAR(X(right[0]), -61, 1);
    // 8 + 19 makes 27 frames, one more than the 26 of the sweep, which leaves room for rounding in
    // the summed frame times.
    Frames(19);
    for (const Case& c : {Case{0, -179, 61, -78}, Case{1, -206, 139, 0}, Case{5, -64, 341, 266}}) {
        EXPECT_NEAR(X(left[c.wing]), c.rest, 0.01) << c.wing;
        EXPECT_NEAR(X(right[c.wing]), -c.rest, 0.01) << c.wing;
    }
}

TEST_F(OfferHeroPackTopWingsGuiTest, AHideStopsTheSweepWhereItStandsAndTheEndIsReachedAtOnce) {
    wings->PrepareForAnimation();
    wings->Animate(kFrame);
    Frames(4);
    wings->BeforeHide();
    // Wing 3 rests at 133. A value past -175 that no longer changes shows a sweep begun and then
    // frozen, and ShowEnd must reach 133 without any frames.
    const float stopped = X(left[3]);
    Frames(30);
    EXPECT_FLOAT_EQ(X(left[3]), stopped) << "a killed tween does not finish";
    EXPECT_GT(stopped, -175.0f);
    wings->ShowEnd();
    EXPECT_FLOAT_EQ(X(left[3]), 133);
    EXPECT_FLOAT_EQ(X(right[4]), -189);
}

}  // namespace
}  // namespace MenuTests
