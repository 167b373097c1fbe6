/*
 * Checks the rules by which a fire setup hands out shots: cadence, magazine, reload, damage
 * rounding and rate modifiers, then the same for bursts. The tests work on a clone of an asset
 * that has gone through InitWeapon, so that ammunition and waits belong to the copy. Time passes
 * only through Frames, and several results show up only when canFire is asked, since that call
 * also completes a reload whose time is over. Fire returns true for the shot that starts a reload,
 * not for each shot that succeeds.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/core/Time.h"
#include "game/mission/weapons/ammo/MissileSetup.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"
#include "game/mission/weapons/fire/WeaponFireSetupBurst.h"
#include "game/mission/weapons/fire/WeaponFireSetupMissile.h"

namespace MissionTests {

class FireSetupTest : public EnemyTest {
protected:
    // The values are set on the asset before it is cloned, and InitWeapon runs on the clone, which
    // is what the tests fire.
    Ref<WeaponFireSetupBullet> Magazine(int size, float cadence, float reload) {
        auto asset = New<WeaponFireSetupBullet>();
        asset->magazineSize = size;
        asset->cadence = cadence;
        asset->fullReloadTime = reload;
        auto setup = asset->Clone().As<WeaponFireSetupBullet>();
        setup->InitWeapon({});
        return setup;
    }
};

TEST_F(FireSetupTest, AMagazineFiresAtTheCadenceAndItsLastShotStartsTheReload) {
    auto setup = Magazine(3, 0.1f, 1);
    std::vector<int> reported;
    setup->AmmoChanged.Add(this, [&](int ammo, int) { reported.push_back(ammo); });
    EXPECT_FALSE(setup->Fire());
    EXPECT_FALSE(setup->canFire()) << "the next shot waits for the cadence";
    // Four frames are 0.13 s, just past the cadence of 0.1 s.
    Frames(4);
    EXPECT_FALSE(setup->Fire());
    Frames(4);
    EXPECT_TRUE(setup->Fire()) << "the shot that empties the magazine begins the reload";
    EXPECT_EQ(reported, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(setup->remainingAmmo(), 0);
    EXPECT_NEAR(setup->GetRemainingSeconds(), 1, 1e-4);
    EXPECT_LT(setup->GetReloadProgress(), 1);
    // 32 frames are 1.07 s, so the reload of 1 s is over, but the magazine is filled only by the
    // canFire call below. Reading the ammunition first would not show the refill.
    Frames(32);
    EXPECT_TRUE(setup->canFire()) << "asking after the end finishes the reload";
    EXPECT_EQ(setup->remainingAmmo(), 3);
    EXPECT_EQ(setup->GetRemainingSeconds(), 0);
}

TEST_F(FireSetupTest, AReloadIsRefusedOnlyForAPerfectReloadsContentOrWhileOneRuns) {
    auto setup = Magazine(30, 0.1f, 2);
    EXPECT_TRUE(setup->StartReloading()) << "a full standard magazine may still be reloaded";
    EXPECT_FALSE(setup->StartReloading()) << "one reload at a time";
    // This adds ten rounds on top of a full magazine, 30 + 10 = 40, and ends the reload that was
    // running. With more than the magazine's size loaded, a new reload is refused.
    setup->InstantReload(10);
    EXPECT_EQ(setup->remainingAmmo(), 40);
    EXPECT_FALSE(setup->StartReloading());
    setup->CancelReload();
    EXPECT_FALSE(setup->canFire());
    EXPECT_FALSE(setup->StartReloading()) << "a cancelled reload blocks until reset";
    setup->ReloadReset();
    EXPECT_TRUE(setup->StartReloading());
}

TEST_F(FireSetupTest, ShotDamageIsWholeWithHalvesToEven) {
    struct Case {
        float damage, bonus, expected;
    };
    // The bonus is a share added to the damage: 41 * 1.5 = 61.5 goes up to 62, while 43 * 1.5 =
    // 64.5 goes down to 64, the even neighbour in both cases. The 10.5 shows that the rounding
    // applies without a bonus too.
    for (const Case& c :
         {Case{41, 0.5f, 62}, Case{43, 0.5f, 64}, Case{10, 0, 10}, Case{10.5f, 0, 10}, Case{7, 2, 21}}) {
        auto setup = Magazine(1, 0.1f, 1);
        setup->bulletDamage = c.damage;
        EXPECT_EQ(setup->GetBulletDamage(c.bonus), c.expected) << c.damage << " with " << c.bonus;
        EXPECT_EQ(setup->Setup(c.bonus)->damage, c.expected);
        Kelvo::WeaponFireSetupMissile missiles;
        missiles.missileDamage = c.damage;
        EXPECT_EQ(missiles.Setup(c.bonus)->damage, c.expected) << "a missile's damage is rounded alike";
    }
    Kelvo::WeaponFireSetupMissile launcher;
    launcher.speed = 25;
    EXPECT_FLOAT_EQ(launcher.Setup(0)->missileSpeed(), 25) << "the missile flies at the setup's speed";
}

TEST_F(FireSetupTest, RateOfFireModifiersRescaleTheCadenceAndAPendingWait) {
    auto setup = Magazine(30, 1, 1);
    setup->Fire();
    // Modifiers multiply: two of 2 cut the cadence from 1 s to 0.25 s. They come after the shot,
    // so the wait already running must shrink with them.
    setup->ChangeRateOfFireModifier(2, true);
    setup->ChangeRateOfFireModifier(2, true);
    Frames(8);  // 0.27 s: a quarter of the cadence has passed
    EXPECT_TRUE(setup->canFire());
    setup->Fire();
    // Taking one modifier back leaves a factor of 2, so the pending wait grows to 0.5 s. It is not
    // over after 9 frames (0.3 s) but is after 16 (0.53 s).
    setup->ChangeRateOfFireModifier(2, false);
    Frames(9);  // 0.3 s of the half cadence that now applies
    EXPECT_FALSE(setup->canFire());
    Frames(7);
    EXPECT_TRUE(setup->canFire());
}

TEST_F(FireSetupTest, TheCopyOfAWeaponIsIndependentOfTheAsset) {
    auto asset = New<WeaponFireSetupBullet>();
    asset->bulletDamage = 20;
    // This mask needs more digits than a float can hold, so a copy that passed through a float
    // would come out changed.
    asset->castObjectsLayerMask = 1140850945;
    int heard = 0;
    asset->Fired.Add(this, [&] { ++heard; });
    auto copy = asset->Clone().As<WeaponFireSetupBullet>();
    copy->InitWeapon({});
    // Scaling doubles the copy's damage from 20 to 40, and the asset must keep its 20.
    copy->Scale(2);
    copy->Fire();
    EXPECT_EQ(asset->bulletDamage, 20);
    EXPECT_EQ(copy->Setup(0)->damage, 40);
    EXPECT_EQ(copy->Setup(0)->castObjectsLayerMask, 1140850945);
    EXPECT_EQ(heard, 0) << "the asset's listeners do not follow the copy";
}

class BurstTest : public FireSetupTest {
protected:
    Ref<WeaponFireSetupBurst> Burst(int size) {
        // A frame becomes 10 ms here instead of a thirtieth of a second, fine enough to time shots
        // 0.1 s apart. Frame counts in the burst tests are therefore hundredths of a second.
        loop.UseVirtualClock(0.01f);
        auto asset = New<WeaponFireSetupBurst>();
        asset->magazineSize = size;
        asset->cadence = 0.1f;
        asset->fullReloadTime = 1;
        asset->burstBulletsAmount = 3;
        asset->delayBetweenBursts = 0.5f;
        auto setup = asset->Clone().As<WeaponFireSetupBurst>();
        setup->InitWeapon({});
        return setup;
    }
    /// Holds the trigger for the given seconds as the player's weapon does: a pull starts a burst, and the burst's
    /// shots follow whenever their wait is over. Returns the times of the shots.
    std::vector<float> Hold(WeaponFireSetupBurst& setup, float seconds) {
        std::vector<float> shots;
        setup.Fired.Add(this, [&] { shots.push_back(static_cast<float>(Engine::Time::time())); });
        for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
            // canFire covers the start of a burst. During one, the shots that follow are let
            // through by the second half, once the hold-up delay has run out.
            if (setup.canFire() || (setup.isDuringFireAction() && setup.holdUpDelay() <= 0)) setup.Fire();
            Frames(1);
        }
        // The listener refers to the local `shots`, so it must be gone before the function
        // returns; a later shot would write to a dead vector.
        setup.Fired.RemoveAll(this);
        return shots;
    }
};

TEST_F(BurstTest, ABurstFiresItsShotsAtTheCadenceAndTheNextWaitsForTheDelay) {
    auto setup = Burst(30);
    EXPECT_TRUE(setup->fireHoldUp());
    // Shots are due at about 0, 0.1, 0.2, 0.7, 0.8 and 0.9 s and the next burst at 1.4 s, so
    // holding for 1.2 s ends between two bursts.
    const std::vector<float> shots = Hold(*setup, 1.2f);
    ASSERT_GE(shots.size(), 6u);
    EXPECT_NEAR(shots[1] - shots[0], 0.1f, 0.015f);
    EXPECT_NEAR(shots[2] - shots[1], 0.1f, 0.015f);
    EXPECT_NEAR(shots[3] - shots[2], 0.5f, 0.015f) << "the next burst no sooner than the delay";
    EXPECT_NEAR(shots[4] - shots[3], 0.1f, 0.015f);
    EXPECT_FALSE(setup->isDuringFireAction()) << "between bursts";
}

TEST_F(BurstTest, AnEmptyMagazineReloadsAndRefillsWhenAskedToFire) {
    auto setup = Burst(4);
    // Three shots go in the first burst and the fourth at about 0.7 s, where the magazine runs dry
    // with the second burst barely begun.
    Hold(*setup, 0.8f);
    EXPECT_EQ(setup->remainingAmmo(), 0);
    EXPECT_FALSE(setup->isDuringFireAction()) << "an empty magazine ends the burst";
    EXPECT_GT(setup->GetRemainingSeconds(), 0);
    Frames(120);
    EXPECT_TRUE(setup->canFire()) << "asking to fire after the reload's end refills, as a wingman does";
    EXPECT_EQ(setup->remainingAmmo(), 4);
}

TEST_F(BurstTest, AReloadAskedForMidBurstBeginsAfterTheBurstsLastShot) {
    auto setup = Burst(30);
    setup->Fire();
    auto reload = setup->StartReloadingAsync();
    EXPECT_FALSE(reload.IsDone());
    EXPECT_FALSE(setup->StartReloading()) << "one burst reload at a time";
    const std::vector<float> shots = Hold(*setup, 0.25f);
    EXPECT_EQ(shots.size(), 2u) << "the burst ends";
    EXPECT_EQ(setup->remainingAmmo(), 27);
    // 0.85 s have now passed since the first shot. A reload begun at once would have about 0.15 s
    // left, so more than 0.4 s shows that it waited. The task is done when the reload begins, not
    // when it ends: the 27 rounds are gone and the time still runs.
    Frames(60);
    ASSERT_TRUE(reload.IsDone());
    EXPECT_TRUE(reload.Result());
    EXPECT_EQ(setup->remainingAmmo(), 0);
    EXPECT_GT(setup->GetRemainingSeconds(), 0.4f) << "the reload began after the burst's last shot";
}

}  // namespace MissionTests
