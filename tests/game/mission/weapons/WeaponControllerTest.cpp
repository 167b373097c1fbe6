#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponAutoPlayBehaviorMinigun.h"
#include "game/mission/weapons/controllers/WeaponControllerManual.h"
#include "game/mission/weapons/controllers/WeaponControllerMinigun.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace MissionTests {

/// A player's weapon in an empty scene: nothing is ever under the crosshair.
class WeaponControllerTest : public EnemyTest {
protected:
    template <class C>
    Ref<C> Weapon() {
        auto object = Make("Weapon");
        weapon = object->AddComponent<PlayerWeapon>();
        object->AddComponent<WeaponRenderer>();
        auto controller = object->AddComponent<C>();
        input = New<AimInputProcessor>();
        controller->Construct({}, input, {}, {}, {}, {}, {});
        weapon->Initialize();
        controller->Init();
        Frames(2);
        return controller;
    }

    Ref<PlayerWeapon> weapon;
    Ref<AimInputProcessor> input;
};

TEST_F(WeaponControllerTest, AManualTapOnEmptySkyEndsInTheAfterAimPoseWithoutAShot) {
    auto controller = Weapon<WeaponControllerManual>();
    EXPECT_EQ(controller->stateMachine()->actualState(), controller->walkState);
    input->pressed = true;
    Frames(2);
    input->pressed = false;
    input->stoppedTap = true;
    Frames(1);
    input->stoppedTap = false;
    Frames(1);
    EXPECT_EQ(controller->stateMachine()->actualState(), controller->afterAimState);
    EXPECT_EQ(weapon->shotsFired, 0);
}

TEST_F(WeaponControllerTest, TheMinigunFiresAtOnceOnItsFirstPressAndSpinsUpAfterAPause) {
    auto controller = Weapon<WeaponControllerMinigun>();
    EXPECT_TRUE(controller->autoPlayBehaviour.As<WeaponAutoPlayBehaviorMinigun>())
        << "auto-play works it as a machine gun";
    input->pressed = true;
    Frames(3);  // the two idle frames since the draw are all it waits
    EXPECT_GE(weapon->shotsFired, 1) << "the first press of a mission fires without a target";
    input->pressed = false;
    Frames(20);  // 0.67 s without the finger: a full spin-up is owed
    const int before = weapon->shotsFired;
    input->pressed = true;
    Frames(12);  // 0.4 s
    EXPECT_EQ(weapon->shotsFired, before);
    Frames(6);
    EXPECT_GT(weapon->shotsFired, before);
}

TEST_F(WeaponControllerTest, ASniperRaisesItsRifleIntoTheScopeAgainAfterAReload) {
    auto controller = Weapon<WeaponControllerSniper>();
    auto renderer = controller->GetComponent<WeaponRenderer>();
    // The rifle rises into the scope once the view's springs report that the rising pose has settled.
    const auto raise = [&] {
        controller->stateMachine()->ForceSwitch(controller->walkState);
        input->pressed = true;
        Frames(10);
        renderer->WeaponIsNearFinalPosition.Raise();
        Frames(10);
        input->pressed = false;
        return controller->stateMachine()->actualState() == controller->aimState;
    };
    EXPECT_TRUE(raise());
    // A reload's faster springs stop listening once they settle, and only they stop.
    weapon->ReloadingStarted.Raise(nullptr);
    renderer->WeaponIsNearFinalPosition.Raise();
    EXPECT_EQ(renderer->m_SpeedUpSprings, 1);
    EXPECT_TRUE(raise()) << "the rifle stayed in its rising pose";
}

TEST_F(WeaponControllerTest, AutoPlayHoldsASniperShotWhileTheBodyUnderTheCrosshairMayNotBeTargeted) {
    auto controller = Weapon<WeaponControllerSniper>();
    auto renderer = controller->GetComponent<WeaponRenderer>();
    Body body = MakeBody("Riot", Vector3(0, -1, 8));
    for (const auto& part : {body.torso, body.head}) part->gameObject().SetLayer(KelvoLayers::destroyableObjects);
    controller->autoPlayControl(true);
    input->pressed = true;
    Frames(10);
    renderer->WeaponIsNearFinalPosition.Raise();
    Frames(120);  // a full charge, held past its delay
    ASSERT_EQ(controller->stateMachine()->actualState(), controller->shootState);
    EXPECT_TRUE(controller->CanManualFire());
    // A glowing shield cannot be targeted: auto-play keeps the finger down; a player's own release is not held.
    body.health->MakeTargetable(false);
    EXPECT_FALSE(controller->CanManualFire());
    controller->autoPlayControl(false);
    EXPECT_TRUE(controller->CanManualFire());
    controller->autoPlayControl(true);
    body.health->MakeTargetable(true);
    EXPECT_TRUE(controller->CanManualFire());
}

TEST_F(WeaponControllerTest, ASniperReleasedAtFullChargeFiresThreeTimesItsDamageAndAtHalfChargeTwice) {
    auto controller = Weapon<WeaponControllerSniper>();
    auto renderer = controller->GetComponent<WeaponRenderer>();
    weapon->bulletSetup()->bulletDamage = 40;
    Body body = MakeBody("Target", Vector3(0, -1, 8));
    for (const auto& part : {body.torso, body.head}) part->gameObject().SetLayer(KelvoLayers::destroyableObjects);
    struct Case {
        int heldFrames;
        float bonus;
    };
    // A full charge takes 1.25 s; the frames are 1/30 s, counted from the rifle settling into the scope.
    for (Case c : {Case{60, 2}, Case{19, 1}}) {
        SCOPED_TRACE(c.heldFrames);
        controller->stateMachine()->ForceSwitch(controller->walkState);
        input->pressed = true;
        Frames(10);
        renderer->WeaponIsNearFinalPosition.Raise();
        Frames(c.heldFrames);
        ASSERT_EQ(controller->stateMachine()->actualState(), controller->shootState);
        const int before = weapon->shotsFired;
        input->pressed = false;
        input->stoppedTap = true;
        Frames(1);
        input->stoppedTap = false;
        ASSERT_EQ(weapon->shotsFired, before + 1) << "the release fires";
        EXPECT_NEAR(weapon->dmgBonus(), c.bonus, 0.05f);
        EXPECT_NEAR(weapon->bulletSetup()->Setup(weapon->dmgBonus())->damage, (1 + c.bonus) * 40, 2)
            << "the bullet carries the charged damage";
        Frames(60);
    }
}

}  // namespace MissionTests
