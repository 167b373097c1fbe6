/*
 * Checks a filter that tells the wingmen which entities they may shoot, inside a mission built by
 * the ads fixture. The filter is constructed with the game, the player and the event aggregator,
 * and becomes the wingmen's targetingOverride when the mission starts. After that the test asks
 * ShouldShoot directly, comparing a filter that lists one kind with one that lists none.
 */
#include <gtest/gtest.h>

#include "../../start/ads/MissionFixture.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/targeting/WingmanTargetingOverride.h"

namespace AdsTests {
namespace {

/// A mission that keeps the wingmen off walkers farther than 5 from the health the enemies attack (at the origin).
class WingmanTargetingOverrideTest : public MissionTest {
protected:
    // Sets the list and the distance by member name before Construct, so the filter is complete
    // when it is wired to the mission.
    Ref<WingmanTargetingOverride> Override(std::vector<Ref<ZombieType>> kinds) {
        auto made = Body("Wingman Targeting")->AddComponent<WingmanTargetingOverride>();
        Set(*made, "nonShootableZombieTypes", std::move(kinds));
        Set(*made, "forcedShootingDistance", 5.0f);
        made->Construct(game, player, core->eventAggregator());
        return made;
    }
    Ref<Zombie> Enemy(const Ref<ZombieType>& kind, Engine::Vector3 at) {
        auto zombie = Body("Enemy", at)->AddComponent<Zombie>();
        zombie->zombieType(kind);
        return zombie;
    }
    // Gives the position a default of the origin, so Override can leave it out.
    Ref<Engine::GameObject> Body(const char* name, Engine::Vector3 at = Engine::Vector3(0)) {
        return MissionTest::Body(name, at);
    }
};

TEST_F(WingmanTargetingOverrideTest, AListedKindIsShotOnlyInsideTheForcedDistanceFromTheMissionStartOn) {
    // No field is set on either kind, so the list has to tell them apart as objects and not by
    // their contents.
    const auto walker = New<ZombieType>(), runner = New<ZombieType>();
    const auto filter = Override({walker});
    EXPECT_FALSE(player->wingmen1()->targetingOverride()) << "nothing before the mission starts";
    StartMission();
    EXPECT_EQ(player->wingmen1()->targetingOverride(), filter);
    // Made after the start, so it is not the wingmen's override; it is just asked for its answers.
    const auto open = Override({});
    struct Case {
        const char* what;
        Ref<IGameEntity> entity;
        bool shot, shotWithoutList;
    };
    // The limit is strict: (3, 0, 4) is exactly 5 away and refused, while (3, 0, 3.99) is about
    // 4.99 away and allowed. An entity that is no zombie, or none at all, passes whatever the list
    // says.
    for (const Case& c : {Case{"a walker at exactly the distance", Enemy(walker, {3, 0, 4}), false, true},
                          Case{"a walker just inside it", Enemy(walker, {3, 0, 3.99f}), true, true},
                          Case{"a walker far off", Enemy(walker, {0, 0, 30}), false, true},
                          Case{"another kind far off", Enemy(runner, {0, 0, 30}), true, true},
                          Case{"no enemy at all", player.As<IGameEntity>(), true, true},
                          Case{"no entity", Ref<IGameEntity>(), true, true}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(filter->ShouldShoot(c.entity), c.shot);
        EXPECT_EQ(open->ShouldShoot(c.entity), c.shotWithoutList) << "an empty list allows everything";
    }
}

}  // namespace
}  // namespace AdsTests
