/*
 * Checks that a pool supplied as content gets its particles back: five hits in a row, each given
 * time to finish, must leave the pool with a single idle instance.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"

namespace MissionTests {

using Tarnwick::Core::BasicObjectPool;

class ParticlesSystemTest : public EnemyTest {};

TEST_F(ParticlesSystemTest, AContentPoolTakesItsEffectsBackSoThatHitsReuseThem) {
    // As content sets it: the pool names the template by its object's transform.
    auto spark = Make("Spark");
    spark->AddComponent<PooledParticle>();
    spark->SetActive(false);
    auto pool = Engine::New<BasicObjectPool>(Engine::Ref<Engine::Component>(&spark->transform()));
    auto holder = Make("Particles");
    // The holder stays off until the pool is added, so the particle system first becomes active
    // with its pool already in place.
    holder->SetActive(false);
    auto particles = holder->AddComponent<ParticlesSystem>();
    particles->AddPoolIfAbsent(pool);
    holder->SetActive(true);

    for (int hit = 0; hit < 5; ++hit) {
        particles->ShowHitParticle("Spark", Vector3(0, 0, hit));
        // At 30 frames a second this is 5 seconds, long enough for the effect to end. Without the
        // return to the pool, five hits would leave five instances.
        Frames(150);
    }
    ASSERT_EQ(pool->instances().size(), 1u) << "each hit after the first reuses the effect the last one gave back";
    EXPECT_FALSE(pool->instances().front()->gameObject().activeSelf());
    EXPECT_TRUE(pool->instances().front()->GetComponent<PooledParticle>());
    EXPECT_EQ(pool->idleCount(), 1u);
}

}  // namespace MissionTests
