/*
 * Checks how the buff chosen for a mission reaches the player and the wingmen. SetUp binds the
 * game and the ad manager in a container, from which AdBuffFactory builds the buffs for
 * AdsBuffManager. A test names a buff type on the mission and then calls StartMission, which is
 * the step that creates and applies the buff.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "game/start/ads/AdsBuffManager.h"

namespace AdsTests {
namespace {

/// A mission that starts with the buff of a paid-out mission-buff ad ("AdsConfig": +20 % damage and health).
class AdBuffTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        auto container = New<Engine::Container>();
        container->Bind(game);
        container->Bind(ads);
        buffs = Manager<AdsBuffManager>();
        buffs->Construct(New<AdBuffFactory>(container));
        buffs->InitAsync().Forget();
        StartAds();
    }
    /// The damage one shot of the weapon carries.
    float DamageDealtBy(const Ref<BulletWeaponBase>& weapon) { return weapon->bulletSetup()->Setup(0)->damage; }

    Ref<AdsBuffManager> buffs;
};

TEST_F(AdBuffTest, TheDamageBuffRaisesTheDamageOfThePlayerAndTheWingmen) {
    mission->adBuff(BuffType::Damage);
    // Naming the buff changes nothing yet: the shot stays at 10 until the mission starts, then
    // becomes 10 * 1.2 = 12.
    EXPECT_FLOAT_EQ(DamageDealtBy(player->weapon()), 10);
    StartMission();
    ASSERT_TRUE(buffs->buff());
    EXPECT_FLOAT_EQ(buffs->buff().As<AdBuffDamage>()->bonusDamage(), 0.2f);
    EXPECT_FLOAT_EQ(DamageDealtBy(player->weapon()), 12);
    EXPECT_FLOAT_EQ(DamageDealtBy(player->wingmen1()->weapon()), 12);
}

// The hit of 100 lands before the start, so 1200 actual health proves a refill to the raised
// maximum and not just a scaled remainder.
TEST_F(AdBuffTest, TheHealthBuffRaisesMaximumHealthAndStartsFull) {
    mission->adBuff(BuffType::Health);
    DamageInfo hit;
    hit.damageAmount = 100;
    player->destroyableObject()->DoDamage(hit);
    StartMission();
    EXPECT_FLOAT_EQ(player->destroyableObject()->maxHP(), 1200);
    EXPECT_FLOAT_EQ(player->destroyableObject()->actualHP(), 1200);
}

TEST_F(AdBuffTest, NoReloadGivesUnlimitedAmmunitionAndNoBuffGivesNothing) {
    StartMission();
    EXPECT_FALSE(buffs->buff());
    EXPECT_FALSE(player->weapon()->fireSetup()->unlimitedAmmo);
    mission->adBuff(BuffType::NoReload);
    StartMission();
    EXPECT_TRUE(buffs->buff().Is<AdBuffNoReload>());
    EXPECT_TRUE(player->weapon()->fireSetup()->unlimitedAmmo);
}

TEST_F(AdBuffTest, TheFactoryRefusesATypeOutsideTheEnumeration) {
    AdBuffFactory factory(New<Engine::Container>());
    EXPECT_FALSE(factory.Create(BuffType::None));
    try {
        factory.Create(static_cast<BuffType>(7));
        // FAIL returns from the test without throwing, so the handler below sees the factory's own
        // exception only.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("buffType"), std::string::npos);
    }
}

}  // namespace
}  // namespace AdsTests
