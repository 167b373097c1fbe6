#include "game/modes/campaign/map/records/MissionNodeAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/world/WorldFixture.h"

namespace KelvoTests {

namespace {

// One step of the animation is one frame of the test loop.
constexpr float kStep = 1.0f / 30;

class MissionNodeAnimationTest : public Engine::Testing::WorldTest {
protected:
    Engine::Ref<Engine::Image> Part(const char* name, bool active = true) {
        auto part = Engine::GameObject::Create(name, &node->transform())->AddComponent<Engine::Image>();
        part->gameObject().SetActive(active);
        return part;
    }
    void Bind() {
        animation.Use(*node->AddComponent<Engine::Image>(), nullptr);
        Kelvo::MissionNodeAnimation::Parts parts;
        parts.border = border;
        parts.unlockBorder = unlockBorder;
        parts.lock = lock;
        parts.stars = stars;
        animation.SetParts(std::move(parts));
    }

    /// The padlock's turn in degrees, from -180 to 180.
    float Angle() const {
        const float z = lock->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    Engine::Ref<Engine::GameObject> node = Make("Node");
    Engine::Ref<Engine::Image> border = Part("Border");
    Engine::Ref<Engine::Image> unlockBorder = Part("Unlock Border");
    Engine::Ref<Engine::Image> lock = Part("Lock");
    std::vector<Engine::Ref<Engine::Image>> stars = {Part("Star 0", false), Part("Star 1", false),
                                                     Part("Star 2", false)};
    Kelvo::MissionNodeAnimation animation;
};

}  // namespace

// The padlock turns seven times four steps, swinging the short way between -12 and +10 degrees, then bursts
// while the unlock border comes in over twenty: the node opens once, at the end, with its own border standing again
// and the padlock gone.
TEST_F(MissionNodeAnimationTest, AnUnlockShakesThePadlockThenOpensTheNodeOnce) {
    Bind();
    int unlocked = 0;
    animation.StartUnlock(2 * kStep, kStep, [&unlocked] { ++unlocked; });
    Frames(4);
    EXPECT_LT(Angle(), 0) << "the first turn goes to -12 degrees";
    float widest = 0;
    for (int frame = 0; frame < 28; ++frame) {
        Frames(1);
        widest = std::max(widest, std::abs(Angle()));
    }
    EXPECT_LE(widest, 12.01f) << "no turn takes the long way round";
    Frames(10);
    EXPECT_EQ(unlocked, 0) << "still bursting";
    Frames(16);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(lock->alpha(), 0);
    EXPECT_EQ(border->alpha(), 1);
    EXPECT_EQ(unlockBorder->alpha(), 0);
    Frames(30);
    EXPECT_EQ(unlocked, 1);
}

// A replay that adds the third star to a node with one: only the new stars pop in, six steps apart, and what
// follows is laid out twelve steps after the finished sound.
TEST_F(MissionNodeAnimationTest, OnlyTheNewStarsPopInSixStepsApart) {
    Bind();
    float starsSeconds = -1;
    animation.StartFinish(1, 3, 2 * kStep, kStep, [&starsSeconds](float seconds) { starsSeconds = seconds; });
    Frames(3);
    EXPECT_FLOAT_EQ(starsSeconds, 12 * kStep);
    EXPECT_FALSE(stars[0]->gameObject().activeSelf()) << "an old star is left as it was";
    EXPECT_TRUE(stars[1]->gameObject().activeSelf());
    EXPECT_GT(stars[1]->transform().localScale().x, 1) << "a star comes in from four times its size";
    EXPECT_FALSE(stars[2]->gameObject().activeSelf());
    Frames(6);
    EXPECT_TRUE(stars[2]->gameObject().activeSelf());
    Frames(30);
    EXPECT_FLOAT_EQ(stars[1]->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(stars[2]->alpha(), 1);
}

// Stopping an unlock half way leaves the node as it stood before it: padlock upright, border whole.
TEST_F(MissionNodeAnimationTest, AStoppedUnlockNeverOpensTheNode) {
    Bind();
    int unlocked = 0;
    animation.StartUnlock(0, kStep, [&unlocked] { ++unlocked; });
    Frames(10);
    animation.StopUnlock();
    Frames(80);
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(lock->transform().localEulerAngles().z, 0);
    EXPECT_EQ(border->alpha(), 1);
}

}  // namespace KelvoTests
