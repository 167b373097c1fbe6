/*
 * Checks the lookup that decides whether a chain of headshots pays an ammo bonus and how large a
 * share it pays, first on tables filled in the test and then on the definition asset loaded by its
 * path.
 */
#include <gtest/gtest.h>

#include "engine/scene/DefinitionAssets.h"
#include "game/mission/weapons/bonus/HeadshotAmmoBonusConfig.h"

namespace MissionTests {

using Kelvo::HeadshotAmmoBonusConfig;
using Kelvo::WeaponType;

TEST(HeadshotAmmoBonusTest, OnlyListedChainsPayInsideTheTableAndEveryEvenOneBeyondIt) {
    HeadshotAmmoBonusConfig config;
    config.m_AssaultRifleTable = {{3, 0.25f}, {5, 0.5f}};
    config.m_Table = {{2, 0.1f}};
    struct Case {
        WeaponType type;
        int headshots;
        bool pays;
        float percent;
    };
    // The rifle's last listed chain is 5, so 4 falls in a gap of the table and pays nothing, while
    // 6 and 8 lie beyond it and pay 1 for being even. The shotgun's table is left empty, so its
    // chain of 2 already counts as beyond. None reads m_Table.
    for (const Case& c : {Case{WeaponType::AssaultRifle, 1, false, 0}, Case{WeaponType::AssaultRifle, 2, false, 0},
                          Case{WeaponType::AssaultRifle, 3, true, 0.25f}, Case{WeaponType::AssaultRifle, 4, false, 0},
                          Case{WeaponType::AssaultRifle, 5, true, 0.5f}, Case{WeaponType::AssaultRifle, 6, true, 1},
                          Case{WeaponType::AssaultRifle, 7, false, 0}, Case{WeaponType::AssaultRifle, 8, true, 1},
                          Case{WeaponType::Shotgun, 2, true, 1}, Case{WeaponType::Shotgun, 3, false, 0},
                          Case{WeaponType::None, 2, true, 0.1f}, Case{WeaponType::All, 4, true, 1}}) {
        // Starting from -1 shows that TryGet writes the percent even when it returns false: the
        // cases that do not pay expect 0.
        float percent = -1;
        EXPECT_EQ(config.TryGet(c.headshots, percent, c.type), c.pays)
            << static_cast<int>(c.type) << " with " << c.headshots;
        EXPECT_FLOAT_EQ(percent, c.percent) << static_cast<int>(c.type) << " with " << c.headshots;
    }
}

TEST(HeadshotAmmoBonusTest, TheGamesTablesReadAsWritten) {
    auto config =
        Engine::DefinitionAssets::Load<HeadshotAmmoBonusConfig>("definitions/Game/Weapons/HeadshotAmmoBonusConfig");
    ASSERT_TRUE(config);
    float percent = 0;
    EXPECT_TRUE(config->TryGet(3, percent, WeaponType::AssaultRifle));
    EXPECT_FLOAT_EQ(percent, 0.25f);
    EXPECT_TRUE(config->TryGet(2, percent, WeaponType::SniperRifle));
    EXPECT_FLOAT_EQ(percent, 0.34f);
}

}  // namespace MissionTests
