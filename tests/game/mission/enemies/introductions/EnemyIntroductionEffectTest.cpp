#include <gtest/gtest.h>

#include "../../../../engine/world/WorldFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/enemies/introductions/EnemyIntroductionEffect.h"
#include "game/mission/enemies/introductions/IIntroducible.h"
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Bounds;
using Engine::Vector3;
using AnimState = EnemyIntroductionEffect::AnimState;

class EnemyIntroductionEffectTest : public Engine::Testing::WorldTest {
protected:
    /// An effect whose camera is its own object, looking along +z from the origin.
    Engine::Ref<EnemyIntroductionEffect> MakeEffect(Bounds body) {
        auto effect = Make("Effect")->AddComponent<EnemyIntroductionEffect>();
        effect->SetParameters([body] { return body; }, {}, 1);
        effect->StateChanged.Add(this, [this](AnimState, AnimState to) { states.push_back(to); });
        effect->EffectStopped.Add(this, [this] { ++stopped; });
        return effect;
    }
    std::vector<AnimState> states;
    int stopped = 0;
};

/// A body that is only its box.
class Box : public IIntroducible {
public:
    explicit Box(Bounds box) : m_Box(box) {}
    std::string typeName() const override { return "Box"; }
    Bounds visualBounds() const override { return m_Box; }
    bool exactVisualBounds() const override { return true; }
    void exactVisualBounds(bool) override {}
    Engine::Ref<Tarnwick::Core::SoundEntryBase> sound() const override { return {}; }
    Engine::Ref<DestroyableObject> destroyableObject() const override { return {}; }

private:
    Bounds m_Box;
};

TEST_F(EnemyIntroductionEffectTest, ABodyBehindAWallIsNotFullyVisibleAndOneWithoutWidthIsAtOnce) {
    auto camera = Make("Camera", Vector3(0, 1, 0))->AddComponent<Engine::SceneCamera>();
    const Box open(Bounds{Vector3(4, 1, 10), Vector3(0.4f, 1, 0.4f)});
    const Box hidden(Bounds{Vector3(-4, 1, 10), Vector3(0.4f, 1, 0.4f)});
    Make("Wall", Vector3(-2, 1, 5))->AddComponent<Engine::BoxCollider>()->SetSize({1, 4, 1});
    Frames(1);
    EXPECT_TRUE(IntroductionControllerEnemy::IsAlienFullyVisible(open, *camera));
    EXPECT_FALSE(IntroductionControllerEnemy::IsAlienFullyVisible(hidden, *camera));
    EXPECT_TRUE(IntroductionControllerEnemy::IsAlienFullyVisible(Box(Bounds{Vector3(0, 1, 10), Vector3(0)}), *camera));
}

TEST_F(EnemyIntroductionEffectTest, ATinyBodyIsFramedAsAFigureAndAWiderOneFromFarther) {
    const Bounds tiny = EnemyIntroductionEffect::FramedBounds(Bounds{Vector3(0, 1, 5), Vector3(0.05f)});
    EXPECT_EQ(tiny.size(), Vector3(0.8f, 2.2f, 0.8f));
    EXPECT_EQ(tiny.center, Vector3(0, 1, 5));
    const Vector3 towards(0, 0, 1);
    const Bounds narrow{Vector3(0, 1, 10), Vector3(0.4f, 1, 0.3f)}, wide{Vector3(0, 1, 10), Vector3(1.6f, 1, 1.2f)};
    const Vector3 near = EnemyIntroductionEffect::FlyTargetFor(narrow, towards, 1);
    const Vector3 far = EnemyIntroductionEffect::FlyTargetFor(wide, towards, 1);
    EXPECT_FLOAT_EQ(near.z, 10 - 2.5f * 0.5f);
    EXPECT_FLOAT_EQ(far.z, 10 - 2.5f * 2.0f);
    EXPECT_FLOAT_EQ(near.y, 1.5f) << "level with the upper half of the body";
}

TEST_F(EnemyIntroductionEffectTest, ItFliesToTheBodySwingsWithinItsLimitAndReturnsOnceWhenDismissedTwice) {
    auto effect = MakeEffect(Bounds{Vector3(2, 1, 12), Vector3(0.4f, 1, 0.4f)});
    effect->StartPlaying();
    ASSERT_TRUE(effect->isPlaying());
    for (int frame = 0; frame < 600 && effect->state() == AnimState::Flying; ++frame) Frames(1);
    ASSERT_EQ(effect->state(), AnimState::Swinging);
    EXPECT_LT(glm::distance(effect->transform().position(), effect->flyTarget()), 0.3f);
    float widest = 0;
    for (int frame = 0; frame < 30 * 40; ++frame) {
        Frames(1);
        widest = std::max(widest, std::abs(effect->currentSwingAngle()));
    }
    EXPECT_GT(widest, 20);
    EXPECT_LE(widest, 25);
    effect->FinishIntroduction();
    effect->FinishIntroduction();
    for (int frame = 0; frame < 120 && effect->isPlaying(); ++frame) Frames(1);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(states, (std::vector<AnimState>{AnimState::Flying, AnimState::Swinging, AnimState::Returning}));
    EXPECT_EQ(effect->transform().position(), Vector3(0)) << "the camera is back where it started";
}

TEST_F(EnemyIntroductionEffectTest, WithoutABoundsProviderItStopsAtOnceSoTheIntroductionStillEnds) {
    auto effect = Make("Effect")->AddComponent<EnemyIntroductionEffect>();
    int started = 0;
    effect->EffectStarted.Add(this, [&started] { ++started; });
    effect->EffectStopped.Add(this, [this] { ++stopped; });
    effect->StartPlaying();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(effect->isPlaying());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("Mandatory parameter: boundsProvider!"), std::string::npos);
}

}  // namespace
}  // namespace MissionTests
