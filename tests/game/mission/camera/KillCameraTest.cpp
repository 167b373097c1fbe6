#include <gtest/gtest.h>

#include <cmath>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/GameObject.h"
#include "game/mission/camera/effects/FocusLastKillEffect.h"
#include "game/mission/camera/effects/LastKillCameraRotate.h"
#include "game/mission/camera/effects/LastKillCameraWeaponFocus.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"

namespace CameraTests {
using namespace MissionTests;
namespace {

/// A weapon-focus camera with the pivot it flies, as a level designer sets it.
class PivotedWeaponFocus : public LastKillCameraWeaponFocus {
public:
    static void Describe(Engine::Type<PivotedWeaponFocus>& type) {
        type.Name("CameraTests::PivotedWeaponFocus").Base<LastKillCameraWeaponFocus>();
    }
    void Pivot(Engine::Ref<Engine::Transform> pivot) { m_CameraParent = std::move(pivot); }
};
KELVO_REGISTER(PivotedWeaponFocus);

/// The last-kill effect of a won mission listening to a spawner's enemies, with its two cameras.
class KillCameraTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        player = Make("Player")->AddComponent<PlayerController>();
        others = Make("Others")->AddComponent<LastKillCameraRotate>();
        own = Make("Own")->AddComponent<LastKillCameraRotate>();
        effect = Make("Last Kill")->AddComponent<FocusLastKillEffect>();
        effect->m_CameraEffectOthers = others;
        effect->m_CameraEffectPlayer = own;
        effect->Construct(spawner, player);
    }
    Ref<PlayerWeapon> Arm(const char* name) {
        auto object = Make(name);
        auto weapon = object->AddComponent<PlayerWeapon>();
        auto controller = object->AddComponent<WeaponController>();
        // The controller finds its weapon as its injection does.
        controller->GetWeapon();
        player->SetWeapon(controller);
        return weapon;
    }
    Ref<Zombie> Kill(const DamageInfo& hit) {
        auto zombie = Make("Enemy")->AddComponent<Zombie>();
        spawner->Add(zombie);
        zombie->Killed.Raise(zombie, hit);
        return zombie;
    }

    Ref<ZombieSpawner> spawner;
    Ref<PlayerController> player;
    Ref<LastKillCameraRotate> others, own;
    Ref<FocusLastKillEffect> effect;
};

TEST_F(KillCameraTest, TheCameraFollowsWhoseWeaponMadeTheLastKill) {
    DamageInfo hit = Hit(100);
    // Before the player holds a weapon, no kill can be the player's.
    Kill(hit);
    EXPECT_EQ(effect->currentEffect(), Ref<ILastKillEffect>(others));

    auto first = Arm("Rifle");
    hit.weapon = first;
    auto zombie = Kill(hit);
    EXPECT_EQ(effect->currentEffect(), Ref<ILastKillEffect>(own));
    EXPECT_EQ(effect->lastKilledEnemy(), zombie);

    // After a change of weapons the old one is another's.
    Arm("Shotgun");
    Kill(hit);
    EXPECT_EQ(effect->currentEffect(), Ref<ILastKillEffect>(others));
    hit.weapon = {};
    Kill(hit);
    EXPECT_EQ(effect->currentEffect(), Ref<ILastKillEffect>(others));
}

TEST_F(KillCameraTest, ABlastIsShownWhereItWentOffWithoutABody) {
    DamageInfo hit = Hit(100);
    hit.type = DamageInfo::Explosive;
    hit.hitPosition = {3, 1, 8};
    hit.normal = {0, 1, 0};
    Kill(hit);
    EXPECT_FALSE(effect->lastKilledEnemy());
    EXPECT_EQ(effect->focusPosition(), Engine::Vector3(3, 0, 8));
    EXPECT_EQ(effect->focusDistance(), 4);
}

TEST_F(KillCameraTest, TheBodyOfAKillThatLeavesNobodyStandingLiesUntilTheNextKillOrACameraTakesItOver) {
    // A route's end comes long after its last kill: the body must still lie there for the swing round it.
    const auto fall = [this] {
        auto zombie = Make("Enemy")->AddComponent<Zombie>();
        zombie->isAlive(false);
        spawner->Add(zombie);
        zombie->Killed.Raise(zombie, Hit(100));
        return zombie;
    };
    auto first = fall();
    first->dieParams.time = 0.1f;
    Frames(5);
    EXPECT_GE(first->dieParams.time, FocusLastKillEffect::kBodyHoldSeconds);
    auto second = fall();
    first->dieParams.time = 0.1f;
    Frames(5);
    EXPECT_FLOAT_EQ(first->dieParams.time, 0.1f) << "an older body goes as it always did";
    EXPECT_GE(second->dieParams.time, FocusLastKillEffect::kBodyHoldSeconds);
    effect->StartPlaying();
    EXPECT_TRUE(others->isPlaying());
    effect->StopPlaying();
    second->dieParams.time = 0.1f;
    Frames(5);
    EXPECT_FLOAT_EQ(second->dieParams.time, 0.1f) << "once shown, the body goes";
}

TEST_F(KillCameraTest, AWeaponFocusWithNothingToFlyStillCirclesAndEnds) {
    auto camera = Make("Weapon Focus")->AddComponent<PivotedWeaponFocus>();
    auto pivot = Make("Pivot");
    camera->Pivot(Engine::Ref<Engine::Transform>(&pivot->transform()));
    int stops = 0;
    camera->EffectStopped.Add(this, [&] { ++stops; });
    // A blast where nobody stands: no player to fly from, so the fly takes no time.
    camera->SetTarget(Engine::Vector3(0, 0, 5), 4);
    EXPECT_EQ(camera->FlyTime(), 0);
    camera->StartPlaying();
    for (int frame = 0; frame < 3000 && stops == 0; ++frame) Frames(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(camera->isPlaying());
    // The circling ends looking at the spot from a real place.
    const Engine::Vector3 at = pivot->transform().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_GT(glm::length(at - Engine::Vector3(0, 0, 5)), 1.0f);
}

}  // namespace
}  // namespace CameraTests
