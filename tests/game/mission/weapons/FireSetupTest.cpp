#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

namespace MissionTests {

class FireSetupTest : public EnemyTest {
protected:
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
    Frames(4);
    EXPECT_FALSE(setup->Fire());
    Frames(4);
    EXPECT_TRUE(setup->Fire()) << "the shot that empties the magazine begins the reload";
    EXPECT_EQ(reported, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(setup->remainingAmmo(), 0);
    EXPECT_NEAR(setup->GetRemainingSeconds(), 1, 1e-4);
    EXPECT_LT(setup->GetReloadProgress(), 1);
    Frames(32);
    EXPECT_TRUE(setup->canFire()) << "asking after the end finishes the reload";
    EXPECT_EQ(setup->remainingAmmo(), 3);
    EXPECT_EQ(setup->GetRemainingSeconds(), 0);
}

TEST_F(FireSetupTest, AReloadIsRefusedOnlyForAPerfectReloadsContentOrWhileOneRuns) {
    auto setup = Magazine(30, 0.1f, 2);
    EXPECT_TRUE(setup->StartReloading()) << "a full standard magazine may still be reloaded";
    EXPECT_FALSE(setup->StartReloading()) << "one reload at a time";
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
    for (const Case& c :
         {Case{41, 0.5f, 62}, Case{43, 0.5f, 64}, Case{10, 0, 10}, Case{10.5f, 0, 10}, Case{7, 2, 21}}) {
        auto setup = Magazine(1, 0.1f, 1);
        setup->bulletDamage = c.damage;
        EXPECT_EQ(setup->GetBulletDamage(c.bonus), c.expected) << c.damage << " with " << c.bonus;
        EXPECT_EQ(setup->Setup(c.bonus)->damage, c.expected);
    }
}

TEST_F(FireSetupTest, RateOfFireModifiersRescaleTheCadenceAndAPendingWait) {
    auto setup = Magazine(30, 1, 1);
    setup->Fire();
    setup->ChangeRateOfFireModifier(2, true);
    setup->ChangeRateOfFireModifier(2, true);
    Frames(8);  // 0.27 s: a quarter of the cadence has passed
    EXPECT_TRUE(setup->canFire());
    setup->Fire();
    setup->ChangeRateOfFireModifier(2, false);
    Frames(9);  // 0.3 s of the half cadence that now applies
    EXPECT_FALSE(setup->canFire());
    Frames(7);
    EXPECT_TRUE(setup->canFire());
}

TEST_F(FireSetupTest, TheCopyOfAWeaponIsIndependentOfTheAsset) {
    auto asset = New<WeaponFireSetupBullet>();
    asset->bulletDamage = 20;
    asset->castObjectsLayerMask = 1140850945;
    int heard = 0;
    asset->Fired.Add(this, [&] { ++heard; });
    auto copy = asset->Clone().As<WeaponFireSetupBullet>();
    copy->InitWeapon({});
    copy->Scale(2);
    copy->Fire();
    EXPECT_EQ(asset->bulletDamage, 20);
    EXPECT_EQ(copy->Setup(0)->damage, 40);
    EXPECT_EQ(copy->Setup(0)->castObjectsLayerMask, 1140850945);
    EXPECT_EQ(heard, 0) << "the asset's listeners do not follow the copy";
}

}  // namespace MissionTests
