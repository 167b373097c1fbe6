#include <cmath>

#include "EnemyFixture.h"
#include "engine/core/Time.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"

namespace MissionTests {
namespace {

class ZombieAnimatorTest : public EnemyTest {
protected:
    static bool Is(float value, float expected) { return std::abs(value - expected) < 1e-4f; }

    /// Plays a hit at each time, in seconds from now, and gives what each one played.
    std::vector<float> HitsAt(const std::vector<double>& times, float area = 1.01f) {
        auto animator = Make("Skin")->AddComponent<ZombieAnimator>();
        std::vector<float> played;
        const double start = Engine::Time::time();
        for (double at : times) {
            Engine::Time::BeginFrame(static_cast<float>(start + at - Engine::Time::time()));
            played.push_back(animator->Hit(area));
        }
        return played;
    }
};

TEST_F(ZombieAnimatorTest, ABurstOfHitsEndsInOneHardFlinchAfterWhichTheEnemyReelsWithoutFlinching) {
    // Hard: more than three hits since the newest one older than half a second. It adds 0.5 to the zone's
    // area and the small random part (0.01 or 0.25); for half a second after it no hit plays at all.
    const auto played = HitsAt({0, 1, 2, 3.0, 3.1, 3.2, 3.3, 3.4, 3.8});
    ASSERT_EQ(played.size(), 9u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Is(played[i], 1.02f) || Is(played[i], 1.26f)) << i << ": " << played[i];
    EXPECT_TRUE(Is(played[5], 1.52f) || Is(played[5], 1.76f)) << played[5];
    EXPECT_LT(played[6], 0);
    EXPECT_LT(played[7], 0);
    EXPECT_GT(played[8], 0) << "half a second on, hits flinch again";
}

TEST_F(ZombieAnimatorTest, HitsCloserTogetherThanTheWindowAreNeverHardAndTheHeadFlinchesFromZero) {
    for (float played : HitsAt({0, 0.09, 0.18, 0.27, 0.36, 0.45}, 0))
        EXPECT_TRUE(Is(played, 0.01f) || Is(played, 0.25f)) << played;
}

TEST_F(ZombieAnimatorTest, TheJumpClipIsPickedByTheLinkAndTheHeightToCover) {
    using State = OffMeshLinkState;
    const struct {
        State state;
        float height, on, off;
    } cases[] = {
        {State::Up, 0.3f, 0, 0},
        {State::Up, 0.7f, 0.261f, 0.6f},
        {State::Up, 1.2f, 0.511f, 0.6f},
        {State::Up, 2, 1, 0.6f},
        {State::FenceUp, 1, -0.5f, 0.6f},
        {State::FenceUp, 1.4f, -1, 0.6f},
        {State::FenceDown, 1, 0.511f, -0.5f},
        {State::FenceDown, 1.4f, 0.511f, -1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ZombieAnimator::JumpOnValue(c.state, c.height), c.on) << c.height;
        EXPECT_FLOAT_EQ(ZombieAnimator::JumpOffValue(c.state, c.height, 0.6f), c.off) << c.height;
    }
}

TEST_F(ZombieAnimatorTest, ABodyWhoseThrowerDiedMidThrowThrowsAgainInItsNextLife) {
    auto skin = Make("Skin");
    auto animator = skin->AddComponent<ZombieAnimator>();
    auto throwing = skin->AddComponent<ThrowAnimationSupport>();
    throwing->StartPushingFramePlayed();
    ASSERT_FALSE(throwing->IsIdle());
    animator->Reset(nullptr, 1);
    EXPECT_TRUE(throwing->IsIdle()) << "a new life must not wait for the old throw's last frame";
}

}  // namespace
}  // namespace MissionTests
