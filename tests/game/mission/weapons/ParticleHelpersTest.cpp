/*
 * Tests two helpers for effects: a component that pulls live particles towards a target, and a
 * weighted random pick. The gravity fixture emits particles, brings them to rest at the origin and
 * writes them back, so that any velocity read later comes from the pull alone.
 */
#include <gtest/gtest.h>

#include <map>

#include "../enemies/EnemyFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/effects/ParticleGravityPoint.h"
#include "game/mission/effects/WeightedRandomOption.h"

namespace MissionTests {

/// A burst of still particles in world space at the origin, pulled towards a target 10 m along x.
class ParticleGravityPointTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto object = Make("effect");
        // The object stays inactive until both the effect and the target are set, so the
        // components start up fully configured.
        object->SetActive(false);
        particles = object->AddComponent<Engine::SceneParticles>();
        particles->SetEffect("particles/dust_puff");
        gravity = object->AddComponent<ParticleGravityPoint>();
        gravity->target = Engine::Ref<Engine::Transform>(&Make("target", {10, 0, 0})->transform());
        object->SetActive(true);
        ASSERT_TRUE(particles->system());
        // World space puts the particles in the same coordinates as the target, and zero gravity
        // keeps y at 0 so that only the pull shows.
        particles->system()->settings().main.simulationSpace = Engine::SimulationSpace::World;
        particles->system()->settings().main.gravityModifier = Engine::MinMaxCurve(0);
        particles->system()->Emit(4);
        // GetParticles fills a copy and returns how many are alive. The changes therefore need
        // SetParticles to take effect, and the span passes only those n entries.
        std::vector<Engine::Particle> all(4);
        const int n = particles->system()->GetParticles(all);
        for (int i = 0; i < n; ++i)
            all[static_cast<size_t>(i)].position = Vector3(0), all[static_cast<size_t>(i)].velocity = Vector3(0);
        particles->system()->SetParticles(std::span<const Engine::Particle>(all.data(), static_cast<size_t>(n)));
    }
    // With no particle left this returns -1 on each axis, which fails the check for a pull towards
    // positive x.
    Vector3 Velocity() {
        std::vector<Engine::Particle> all(16);
        return particles->system()->GetParticles(all) > 0 ? all.front().velocity : Vector3(-1);
    }

    Ref<Engine::SceneParticles> particles;
    Ref<ParticleGravityPoint> gravity;
};

TEST_F(ParticleGravityPointTest, ParticlesArePulledTowardsTheTargetButAStillTargetPullsNothingRelativeToDistance) {
    gravity->Force = 3;
    Frames(1);
    const Vector3 pulled = Velocity();
    EXPECT_GT(pulled.x, 0) << "towards the target";
    EXPECT_NEAR(pulled.y, 0, 1e-4);
    // In this mode the pull depends on how the target moves, so with a still target the velocity
    // gained earlier stays as it was.
    gravity->DistanceRelative = true;
    const Vector3 before = Velocity();
    Frames(2);
    EXPECT_NEAR(Velocity().x, before.x, 1e-3) << "the target has not moved";
}

TEST(WeightedRandomOptionTest, OptionsComeUpByTheirShareOfTheWeights) {
    using Option = WeightedRandomOptionOf<int>;
    // The positive weights add up to 4, so 4000 draws should give about 1000 and 3000. The fixed
    // seed makes the counts repeatable, and the zero and negative weights must not disturb the
    // total.
    const std::vector<Option> options = {{1, 10}, {3, 20}, {0, 30}, {-2, 40}};
    Engine::Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[Option::Pick(options, random)];
    EXPECT_NEAR(seen[10], 1000, 120);
    EXPECT_NEAR(seen[20], 3000, 120);
    EXPECT_EQ(seen.count(30) + seen.count(40), 0u) << "no weight, no chance";
    // An empty list has nothing to pick and gives the type's default value, 0 for an int.
    EXPECT_EQ(Option::Pick({}, random), 0);
}

}  // namespace MissionTests
