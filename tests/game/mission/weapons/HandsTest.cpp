/*
 * Builds the game's hands prefab around a weapon model and checks the animator's parameters as
 * reloads, jams, abilities and death come in. SetUp wires weapon, mini game and model before it
 * creates the hands, which then listen to the weapon's events. Reloads are only announced, by
 * raising ReloadingStarted with a chosen length, so the tests see how the hands react and not the
 * weapon's own reload. Expected speeds come from the lengths of the clips, so they hold when the
 * art changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/SceneFile.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/mission/weapons/view/WeaponModel.h"

namespace MissionTests {

/// The game's hands prefab made around a weapon model, as the weapon view makes it.
class HandsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The prefab needs built models. A skip in SetUp also keeps the test's body from running,
        // so the empty members are never used.
        if (!HasArt()) GTEST_SKIP() << "the build made no models";
        weapon = Make("weapon")->AddComponent<PlayerWeapon>();
        miniGame = Make("managers")->AddComponent<ReloadingMiniGame>();
        model = Make("model")->AddComponent<WeaponModel>();
        // The order counts: the model gets its mini game and the hands prefab first, because
        // CreateHandsInstance makes the instance from that prefab and fills `handsAnimator` and
        // `handsInstance`.
        model->Construct({}, {}, miniGame);
        model->SetHands(Engine::SceneFile::Prefab("prefabs/player/hands"));
        model->CreateHandsInstance(weapon->transform(), weapon);
        hands = model->handsAnimator;
        ASSERT_TRUE(hands);
        animator = model->handsInstance->GetComponent<Engine::SceneAnimator>();
    }

    void Reload(float seconds) {
        // The length must be set before the event is raised, as the listeners work out their speed
        // while it runs.
        weapon->fireSetup()->fullReloadTime = seconds;
        weapon->ReloadingStarted.Raise(weapon->fireSetup().get());
    }
    float Clip(const char* name) const { return animator->ClipLength(name); }

    Ref<PlayerWeapon> weapon;
    Ref<ReloadingMiniGame> miniGame;
    Ref<WeaponModel> model;
    Ref<HandsAnimator> hands;
    Ref<Engine::SceneAnimator> animator;
};

TEST_F(HandsTest, TheHandsHangBesideTheViewWithTheirBonesFound) {
    ASSERT_NE(hands->weaponModelParent(), nullptr);
    EXPECT_EQ(hands->weaponModelParent()->gameObject().name(), "Weapon");
    EXPECT_EQ(hands->GetLeftHandParent().gameObject().name(), "Arm_L");
    EXPECT_EQ(hands->GetLeftHandFingerParent().gameObject().name(), "Finger_1_3_L");
    EXPECT_TRUE(hands->leftArm());
    EXPECT_NE(hands->GetLeftHand(), Vector3(0));
    EXPECT_EQ(model->handsInstance->transform().parent(), &weapon->transform());
    EXPECT_EQ(model->handsInstance->layer(), 31);
    EXPECT_TRUE(model->isSniperRifle) << "only an assault rifle pins its left hand";
    EXPECT_TRUE(errors.empty());
}

TEST_F(HandsTest, AReloadPlaysItsClipsInTheTimeItHasNeverSlowerNorOverTwentyTimesFaster) {
    const float shortPair = Clip("reload_start_short") + Clip("reload_end_short");
    const float pair = Clip("reload_start") + Clip("reload_end");
    ASSERT_GT(shortPair, 0);
    ASSERT_GT(pair, shortPair);
    // The short clips are taken when the reload is no longer than they are at normal speed, the
    // full ones otherwise. The speed is the clips' length over the reload's, held between 1 and
    // 20: a reload three times as long as the full pair would give a third and gets 1, while 0.01
    // s gets 20.
    struct Case {
        float seconds;
        bool isShort;
        float multiplier;
    };
    for (const Case& c : {Case{shortPair, true, 1}, Case{shortPair * 0.5f, true, 2}, Case{pair * 3, false, 1},
                          Case{shortPair + 0.01f, false, pair / (shortPair + 0.01f)}, Case{0.01f, true, 20}}) {
        Reload(c.seconds);
        EXPECT_EQ(animator->GetBool("ReloadShort"), c.isShort) << c.seconds;
        EXPECT_NEAR(animator->GetFloat("ReloadSpeedMultiplier"), c.multiplier, 1e-4) << c.seconds;
        EXPECT_FALSE(animator->GetBool("ReloadEnd"));
    }
}

TEST_F(HandsTest, AJamFumblesForExactlyTheRestOfTheReload) {
    // A pressed jam takes the long clip with 7 s left but the middle one with 3 s; an unpressed
    // one takes the short clip. The clip is stretched or squeezed to the time left, and with 0 s
    // left the duration becomes 0.01, which keeps the division for the speed finite.
    struct Case {
        float left;
        bool pressed;
        const char* clip;
        float duration;
    };
    for (const Case& c : {Case{8, true, "jam_long", 8}, Case{7, true, "jam_long", 7}, Case{3, true, "jam", 3},
                          Case{2, false, "jam_short", 2}, Case{0, false, "jam_short", 0.01f}}) {
        hands->WeaponJammed(c.left, c.pressed);
        EXPECT_FLOAT_EQ(animator->GetFloat("JamDuration"), c.duration) << c.left;
        EXPECT_NEAR(animator->GetFloat("JamSpeedMultiplier"), Clip(c.clip) / c.duration, 1e-3) << c.left;
    }
}

TEST_F(HandsTest, AfterDeathTheHandsNoLongerFollowTheReloads) {
    Reload(10);
    hands->StartDeathAnimation();
    EXPECT_TRUE(hands->hideAbilityAnimationPrefab);
    // Heard, a reload this short would push the multiplier to 20.
    Reload(0.01f);
    EXPECT_FLOAT_EQ(animator->GetFloat("ReloadSpeedMultiplier"), 1) << "the death's reload start went unheard";
}

TEST_F(HandsTest, AbilityClipsRunToTheirEndAndAGrenadeThrowLoopsOncePerGrenade) {
    const auto framesWhile = [&](const std::function<bool()>& running) {
        int frames = 0;
        // The limit of 900 frames is 30 s, so a clip that never ends gives a count the checks can
        // refuse instead of an endless loop.
        while (running() && frames < 900) {
            Frames(1);
            ++frames;
        }
        return frames;
    };
    hands->abilityIsReadyToStart = true;
    hands->StartRoutine(hands->UseStimPack());
    EXPECT_TRUE(hands->animationNotRequiresHandsOffset) << "the stim pack keeps the hands where its clip puts them";
    framesWhile([&] { return hands->animationNotRequiresHandsOffset; });
    EXPECT_FALSE(hands->animationNotRequiresHandsOffset);
    EXPECT_FALSE(hands->abilityIsReadyToStart);

    const auto throwing = [&](int32_t loops) {
        // Four seconds let the animator leave the state of the clip before, so that the count
        // starts from rest.
        Frames(120);
        hands->StartRoutine(hands->ThrowGrenade(loops));
        EXPECT_TRUE(animator->GetBool("GrenadeThrowing"));
        return framesWhile([&] { return animator->GetBool("GrenadeThrowing"); });
    };
    const int one = throwing(1), three = throwing(3);
    EXPECT_LT(one, 30) << "one grenade waits for no second cycle";
    // Three grenades must take clearly longer than one, which shows that the throw loops.
    EXPECT_GT(three, one + 10);
    EXPECT_LT(three, 900);
}

TEST_F(HandsTest, AReloadCutsAnAbilityClipShortEvenBeforeItHasBegun) {
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "the phone" : "the launcher");
        Frames(120);
        Engine::Routine clip = hands->StartRoutine(phone ? hands->UseMobilePhone() : hands->ThrowGrenade(3));
        // No frame passes between starting the clip and the reload, so the routine is stopped at
        // its very beginning, before the animator has moved into the clip.
        Reload(2);
        Frames(2);
        EXPECT_FALSE(clip.IsRunning()) << "the reload took the hands over";
        EXPECT_FALSE(animator->GetBool("GrenadeThrowing"));
    }
}

}  // namespace MissionTests
