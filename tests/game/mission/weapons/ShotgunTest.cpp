/*
 * Fires shotgun shells at bodies and obstacles to check how pellets are summed into hits, how far
 * they reach and how they spread. The helpers build a shell's setup and the shell object; hits are
 * read as text from the list that Watch fills. Pellets need frames to arrive, so each shot is
 * followed by a few steps before the list is read.
 */
#include <gtest/gtest.h>

#include <set>

#include "../enemies/EnemyFixture.h"
#include "engine/core/Quaternions.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/weapons/ammo/BulletShotgun.h"
#include "game/mission/weapons/ammo/ShotgunSetup.h"
#include "game/mission/weapons/fire/WeaponFireSetupBulletShotgun.h"

namespace MissionTests {

class ShotgunTest : public EnemyTest {
protected:
    static Ref<ShotgunSetup> Shell(int pellets, float angle) {
        auto setup = New<ShotgunSetup>();
        setup->damage = 10;
        setup->bulletSpeed = 80;
        setup->pellets = pellets;
        setup->angle = angle;
        // A mask of -1 has every bit set, so the pellets' rays test all layers.
        setup->castObjectsLayerMask = -1;
        return setup;
    }

    Ref<BulletShotgun> MakeShell(bool summed) {
        auto shell = Make("Shell")->AddComponent<BulletShotgun>();
        shell->cumulateDamageOverride(summed);
        return shell;
    }
};

TEST_F(ShotgunTest, PelletsOnOneBodyLandOneByOneOrAsOneSummedHit) {
    struct Case {
        bool summed;
        float height;
        std::vector<std::string> expected;
    };
    // Three straight pellets into the torso, or into the head (half again as much each).
    for (const Case& c :
         {Case{false, 1, {"hit 10", "hit 10", "hit 10"}}, Case{true, 1, {"hit 30"}}, Case{true, 1.8f, {"hit 45"}}}) {
        auto body = MakeBody("Walker", {0, 0, 1.5f});
        // The list is shared between the cases, so hits from the previous one must be cleared
        // before this body is watched.
        heard.clear();
        Watch(*body.health);
        // An angle of 0 keeps all three pellets on one line. In the head each does 10 * 1.5 = 15,
        // which sums to 45.
        MakeShell(c.summed)->Fire({}, {0, c.height, 0}, {0, c.height, 5}, Shell(3, 0));
        Frames(2);
        EXPECT_EQ(heard, c.expected) << (c.summed ? "summed" : "pellet by pellet") << " at " << c.height;
        // The body is removed at once, or it would still stand in the way of the next case's
        // pellets.
        Engine::DestroyImmediate(body.health->gameObject());
    }
}

TEST_F(ShotgunTest, NoPelletReachesFurtherThanTheStraightOnesHit) {
    // A walker beside the line of fire at 6 m, inside the cone; a post straight ahead at 4 m stops the straight pellet.
    auto body = MakeBody("Walker", {0.8f, 0, 6});
    Watch(*body.health);
    auto post = Make("Post", {0, 1, 4});
    post->AddComponent<Engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    auto shell = MakeShell(false);
    // The walker stands about 7.6 degrees off the line of fire, within the 12-degree spread. Sixty
    // pellets make it very likely that some head its way, so the silence below comes from the
    // range of 4.45 m and not from chance.
    shell->Fire({}, {0, 1, 0}, {0, 1, 10}, Shell(60, 12));
    EXPECT_NEAR(shell->range(), 4.45f, 5e-3) << "the post's face at 3.95 m and half a metre past it";
    Frames(30);
    EXPECT_TRUE(heard.empty()) << "every pellet's ray is only as long as the straight pellet's";

    Engine::DestroyImmediate(*post);
    // A new shell is fired at the same walker, so the missing post is the only thing that differs
    // from the first shot.
    shell = MakeShell(false);
    shell->Fire({}, {0, 1, 0}, {0, 1, 10}, Shell(60, 12));
    EXPECT_FLOAT_EQ(shell->range(), 500) << "a straight pellet that hits nothing leaves the full range";
    Frames(30);
    EXPECT_FALSE(heard.empty()) << "without the post the spread reaches the walker";
}

TEST_F(ShotgunTest, AShellHasFromMinUpToButNotMaxPelletsAndRemembersFiveSpreads) {
    WeaponFireSetupBulletShotgun setup;
    setup.minPellets = 8;
    setup.maxPellets = 10;
    std::set<int32_t> seen;
    // The upper limit is exclusive, so 8 to 10 allows 8 and 9. Two hundred draws make it
    // practically certain that both turn up.
    for (int i = 0; i < 200; ++i) seen.insert(setup.Setup(0).As<ShotgunSetup>()->pellets);
    EXPECT_EQ(seen, (std::set<int32_t>{8, 9}));

    auto shell = MakeShell(false);
    shell->Fire({}, {0, 1, 0}, {0, 1, 10}, Shell(8, 20));
    EXPECT_EQ(shell->shellDirections()[0], Engine::Quaternions::identity) << "the first pellet flies straight";
    for (size_t i = 1; i < shell->shellDirections().size(); ++i) {
        const Vector3 euler = Engine::Quaternions::ToEuler(shell->shellDirections()[i]);
        // The pitch is wrapped before its size is taken, since an angle given as 350 degrees is
        // really a tilt of 10 the other way. The extra 0.01 allows for rounding.
        EXPECT_LE(std::abs(GameCamera::WrapAngle(euler.x)), 20.01f);
    }
}

}  // namespace MissionTests
