/*
 * Checks the camera move that introduces an enemy: whether the body can be seen, where the camera
 * should stop, and how the flight, the swing and the return follow each other. The visibility and
 * framing tests call static functions with hand-made boxes and walls, so their expected positions
 * can be worked out on paper. The playback tests run a real effect frame by frame, with handlers
 * that record each state entered and count the stops.
 */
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
        // The provider holds its own copy of the bounds, so the effect can go on asking for them
        // after this function has returned.
        effect->SetParameters([body] { return body; }, {}, 1);
        // Handlers are added before StartPlaying, so the change to Flying is recorded too. Only
        // the new state is kept.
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
    // Ignores the request: the box is fixed and already counts as exact.
    void exactVisualBounds(bool) override {}
    Engine::Ref<Tarnwick::Core::SoundEntryBase> sound() const override { return {}; }
    Engine::Ref<DestroyableObject> destroyableObject() const override { return {}; }

private:
    Bounds m_Box;
};

TEST_F(EnemyIntroductionEffectTest, ABodyBehindAWallIsNotFullyVisibleAndOneWithoutWidthIsAtOnce) {
    auto camera = Make("Camera", Vector3(0, 1, 0))->AddComponent<Engine::SceneCamera>();
    // The two bodies mirror each other about the camera's line of sight, so only the wall can make
    // their results differ. The line from the camera at x 0, z 0 to the hidden body at x -4, z 10
    // passes x -2 at z 5, the middle of the wall.
    const Box open(Bounds{Vector3(4, 1, 10), Vector3(0.4f, 1, 0.4f)});
    const Box hidden(Bounds{Vector3(-4, 1, 10), Vector3(0.4f, 1, 0.4f)});
    Make("Wall", Vector3(-2, 1, 5))->AddComponent<Engine::BoxCollider>()->SetSize({1, 4, 1});
    Frames(1);
    EXPECT_TRUE(IntroductionControllerEnemy::IsAlienFullyVisible(open, *camera));
    EXPECT_FALSE(IntroductionControllerEnemy::IsAlienFullyVisible(hidden, *camera));
    // A box with zero extents, straight ahead and clear of the wall, which spans x from -2.5 to
    // -1.5.
    EXPECT_TRUE(IntroductionControllerEnemy::IsAlienFullyVisible(Box(Bounds{Vector3(0, 1, 10), Vector3(0)}), *camera));
}

TEST_F(EnemyIntroductionEffectTest, ATinyBodyIsFramedAsAFigureAndAWiderOneFromFarther) {
    // The second value of Bounds is a half size, so this body is 0.1 on each side. Framing
    // enlarges it to 0.8 by 2.2 by 0.8 about the same centre.
    const Bounds tiny = EnemyIntroductionEffect::FramedBounds(Bounds{Vector3(0, 1, 5), Vector3(0.05f)});
    EXPECT_EQ(tiny.size(), Vector3(0.8f, 2.2f, 0.8f));
    EXPECT_EQ(tiny.center, Vector3(0, 1, 5));
    const Vector3 towards(0, 0, 1);
    const EnemyIntroductionEffect::Lens portrait;  // 60 degrees high, 9 by 16
    const Bounds narrow{Vector3(0, 1, 10), Vector3(0.4f, 1, 0.3f)}, wide{Vector3(0, 1, 10), Vector3(3, 1, 2)};
    const auto near = EnemyIntroductionEffect::FramingFor(narrow, towards, 1, portrait);
    const auto far = EnemyIntroductionEffect::FramingFor(wide, towards, 1, portrait);
    // The body reaches from y 0 to 2, so 1.5 is the middle of its upper half.
    EXPECT_FLOAT_EQ(near.position.y, 1.5f) << "level with the upper half of the body";
    EXPECT_GT(near.position.z, far.position.z) << "nearer than a wider body";
    // For the wide body the horizontal extent is the length of (3, 2), about 3.61. Times 2.5 that
    // is about 9.01, so the camera must stand at z 0.99 or less.
    EXPECT_LE(far.position.z, 10 - 2.5f * glm::length(Engine::Vector2(3, 2))) << "2.5 times its horizontal extent";
    // Seen from where it stops, the whole figure stands in the view above the card: its feet just above the lower
    // part of the screen, its head below the top, and its sides inside the view.
    for (const auto& [box, framing] : {std::pair{narrow, near}, std::pair{wide, far}}) {
        const Vector3 look = glm::normalize(framing.lookAt - framing.position);
        // The cross products are ordered for a view along +z with x to the right: up (0, 1, 0)
        // crossed with look (0, 0, 1) gives (1, 0, 0). Swapping the operands would mirror the
        // picture.
        const Vector3 right = glm::normalize(glm::cross(Vector3(0, 1, 0), look));
        const Vector3 up = glm::cross(look, right);
        const auto onScreen = [&](Vector3 point) {
            const Vector3 way = point - framing.position;
            const float ahead = glm::dot(way, look);
            // Projects a point to the screen, with 0 at the left or lower edge, 1 at the opposite
            // edge and 0.5 in the centre. halfHeight is the view's half height at distance 1,
            // about 0.577 for 60 degrees, so a point 10 ahead and 5.77 above the axis lands on 1.
            return Engine::Vector2(0.5f + 0.5f * glm::dot(way, right) / ahead / (portrait.halfHeight * portrait.aspect),
                                   0.5f + 0.5f * glm::dot(way, up) / ahead / portrait.halfHeight);
        };
        // The face nearest the camera looks largest, so if it fits in the view the rest of the box
        // does too.
        const Vector3 front = box.center - Vector3(0, 0, box.extents.z);
        EXPECT_NEAR(onScreen(front - Vector3(0, box.extents.y, 0)).y, 0.47f, 0.02f);
        EXPECT_LT(onScreen(front + Vector3(0, box.extents.y, 0)).y, 0.95f);
        EXPECT_GT(onScreen(front - Vector3(box.extents.x, 0, 0)).x, 0.05f);
        EXPECT_LT(onScreen(front + Vector3(box.extents.x, 0, 0)).x, 0.95f);
        EXPECT_FLOAT_EQ(framing.lookAt.x, box.center.x) << "on the body's upright axis, round which the view swings";
        EXPECT_FLOAT_EQ(framing.lookAt.z, box.center.z);
    }
}

TEST_F(EnemyIntroductionEffectTest, AWallBehindTheViewpointStopsTheCameraShortOfIt) {
    const Bounds body{Vector3(0, 1, 10), Vector3(0.4f, 1, 0.3f)};
    const Vector3 towards(0, 0, 1);
    // Measured before the wall exists, to show that the shorter room found later comes from the
    // wall.
    EXPECT_GT(EnemyIntroductionEffect::RoomBehind(body, towards), 20) << "an open street";
    Make("Wall", Vector3(0, 1, 7))->AddComponent<Engine::BoxCollider>()->SetSize({6, 4, 1});
    Frames(1);
    const float room = EnemyIntroductionEffect::RoomBehind(body, towards);
    // The wall is centred at z 7 and 1 deep, so its face towards the body is at 7.5. That leaves
    // 2.5 to the body's centre, and 2.5 - 0.25 - 0.4 = 1.85 of room.
    EXPECT_NEAR(room, 10 - 7.5f - 0.25f - 0.4f, 0.05f);
    const auto framing = EnemyIntroductionEffect::FramingFor(body, towards, 1, {}, room);
    // The camera uses all the room it has: 10 - 1.85 = 8.15, which is 0.65 in front of the wall's
    // face.
    EXPECT_NEAR(framing.position.z, 10 - room, 0.001f) << "in front of the wall";
}

TEST_F(EnemyIntroductionEffectTest, ItFliesToTheBodySwingsWithinItsLimitAndReturnsOnceWhenDismissedTwice) {
    auto effect = MakeEffect(Bounds{Vector3(2, 1, 12), Vector3(0.4f, 1, 0.4f)});
    effect->StartPlaying();
    ASSERT_TRUE(effect->isPlaying());
    // The frame limit keeps a flight that never arrives from hanging the test; the check below
    // then fails instead.
    for (int frame = 0; frame < 600 && effect->state() == AnimState::Flying; ++frame) Frames(1);
    ASSERT_EQ(effect->state(), AnimState::Swinging);
    // The swing may already have moved the camera a little, so it need only be near the target.
    EXPECT_LT(glm::distance(effect->transform().position(), effect->flyTarget()), 0.3f);
    float widest = 0;
    // Forty seconds give the swing time to come near its limit. The widest angle to either side
    // must pass 20, so it really swings, and must not exceed 25.
    for (int frame = 0; frame < 30 * 40; ++frame) {
        Frames(1);
        widest = std::max(widest, std::abs(effect->currentSwingAngle()));
    }
    EXPECT_GT(widest, 20);
    EXPECT_LE(widest, 25);
    effect->FinishIntroduction();
    // The second dismissal comes before any frame has run, while the return is only beginning. It
    // must not start another return or cause a second stop.
    effect->FinishIntroduction();
    for (int frame = 0; frame < 120 && effect->isPlaying(); ++frame) Frames(1);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(stopped, 1);
    // Coming to rest adds no state change to the list; the end shows in isPlaying and the single
    // EffectStopped.
    EXPECT_EQ(states, (std::vector<AnimState>{AnimState::Flying, AnimState::Swinging, AnimState::Returning}));
    EXPECT_EQ(effect->transform().position(), Vector3(0)) << "the camera is back where it started";
}

TEST_F(EnemyIntroductionEffectTest, WithoutABoundsProviderItStopsAtOnceSoTheIntroductionStillEnds) {
    // Built by hand because MakeEffect would supply the bounds provider that this test leaves out.
    auto effect = Make("Effect")->AddComponent<EnemyIntroductionEffect>();
    int started = 0;
    effect->EffectStarted.Add(this, [&started] { ++started; });
    effect->EffectStopped.Add(this, [this] { ++stopped; });
    effect->StartPlaying();
    // No frame has run since StartPlaying, so both events must have fired within that call. A
    // listener waiting for the stop is therefore released even though nothing was played.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(effect->isPlaying());
    // An assertion rather than an expectation, because front() on an empty list would be
    // undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("Mandatory parameter: boundsProvider!"), std::string::npos);
}

}  // namespace
}  // namespace MissionTests
