/*
 * Checks that a weapon with several barrels moves its spawn point on after each shot. The test
 * raises the weapon's Fired event by hand, so no bullet is needed, and records the spawn point
 * before the first shot and after each of the six.
 */
#include <gtest/gtest.h>

#include <string>

#include "../enemies/EnemyFixture.h"
#include "game/mission/weapons/SimpleBulletWeapon.h"
#include "game/mission/weapons/WeaponChangeBarrels.h"

namespace MissionTests {

TEST_F(EnemyTest, AWeaponWithBarrelsFiresFromItsOwnPointAndThenFromEachBarrelInTurn) {
    auto object = Make("gun");
    auto weapon = object->AddComponent<SimpleBulletWeapon>();
    std::vector<Ref<Engine::Transform>> barrels;
    for (int i = 0; i < 3; ++i) barrels.emplace_back(&Make(("barrel " + std::to_string(i)).c_str())->transform());
    auto own = Ref<Engine::Transform>(&Make("inspector point")->transform());
    weapon->projectileSpawnPoint(own);
    object->AddComponent<WeaponChangeBarrels>()->projectileSpawnPositions(barrels);

    std::vector<Ref<Engine::Transform>> used{weapon->projectileSpawnPoint()};
    for (int shot = 0; shot < 6; ++shot) {
        weapon->Fired.Raise(weapon.get(), {});
        used.push_back(weapon->projectileSpawnPoint());
    }
    // The first step goes to barrel 1, not barrel 0, which comes up only when the count wraps
    // after barrel 2. Six shots cover the round of three twice.
    const std::vector<Ref<Engine::Transform>> expected{own,        barrels[1], barrels[2], barrels[0],
                                                       barrels[1], barrels[2], barrels[0]};
    EXPECT_EQ(used, expected);
}

}  // namespace MissionTests
