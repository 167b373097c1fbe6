/*
 * Takes a mission through InitializeGame(), StartGame() and the release that
 * BeforeGameSceneDestroyed triggers, and checks what is loaded, bound, spawning or switched off at
 * each stage. The tests change the fixture's setting, configuration or mission first, because
 * InitializeGame() is where these take effect.
 */
#include <gtest/gtest.h>

#include "../ads/MissionFixture.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/model/heroes/Hero.h"
#include "game/model/tables/missions/MissionsStringConfig.h"
#include "game/modes/campaign/CampaignMission.h"

namespace AdsTests {
namespace {

/// Preparing, starting and releasing a mission on its map.
class KelvoGameManagerTest : public MissionTest {
protected:
    // The update gets the whole table, so every row is copied and only the value of
    // AllowMultipleAbilities is swapped. Two leading rows, the column names and a filler, come
    // before the data.
    void SetMultipleAbilities(const std::string& value) {
        auto strings = config->GetConfig<MissionsStringConfig>("MissionsStringConfig");
        Tarnwick::Core::SheetData wire{{"id", "Value"}, {"skipped"}};
        for (const auto& row : strings->rows)
            wire.push_back({row->id(), row->id() == "AllowMultipleAbilities" ? value : row->Value()});
        ASSERT_TRUE(config->UpdateConfiguration("MissionsStringConfig", wire));
    }
};

TEST_F(KelvoGameManagerTest, KindsSharingABehaviourResourceLoadItOnceAndReleaseItSafely) {
    auto shared = New<ZombieBehaviourResources>();
    for (int i = 0; i < 2; ++i) {
        auto kind = New<ZombieType>();
        kind->behaviour->AddResource(shared);
        setting->AddZombieType(kind);
    }
    // An empty kind sits in the list as well, and both loading and releasing have to get past it.
    setting->AddZombieType({});
    game->InitializeGame(map).Forget();
    EXPECT_EQ(shared->loads(), 1);
    EXPECT_TRUE(setting->GetUsedZombieTypes()[0]->isLoaded());
    EXPECT_EQ(CountLines("#GameLoad# LoadMap: Finished"), 1u);
    core->eventAggregator()->Publish(New<BeforeGameSceneDestroyed>());
    // One load for two kinds has to be matched by one release, so the count returns to exactly 0.
    EXPECT_EQ(shared->loads(), 0);
    EXPECT_FALSE(setting->GetUsedZombieTypes()[1]->isLoaded());
}

TEST_F(KelvoGameManagerTest, OnlyTheExactTextTrueLoadsTheWingmensAbilities) {
    // Both values go through the same game object, so the second pass also shows that the setting
    // is read again at each initialization.
    for (const char* value : {"true", "TRUE"}) {
        SCOPED_TRACE(value);
        SetMultipleAbilities(value);
        game->InitializeGame(map).Forget();
        EXPECT_EQ(game->multipleAbilitiesAllowed(), std::string(value) == "TRUE");
        EXPECT_TRUE(player->abilityController()->group()) << "the leader's always loads";
    }
}

TEST_F(KelvoGameManagerTest, AMissionWithoutWingmenDisablesThemAndTimeCountsFromTheStart) {
    // Before any start there is nothing to subtract, so the result equals the engine's time.
    EXPECT_FLOAT_EQ(game->timeSinceMissionStart(), static_cast<float>(Engine::Time::time()));
    game->InitializeGame(map).Forget();
    EXPECT_FALSE(player->wingmen1()->gameObject().activeSelf());
    game->StartGame();
    EXPECT_TRUE(spawner->isSpawning());
    EXPECT_EQ(player->missionSetting(), setting);
    RunFrames(10);
    // Ten frames make 0.2 seconds, so a frame lasts 0.02 here and the time is counted from
    // StartGame().
    EXPECT_NEAR(game->timeSinceMissionStart(), 0.2f, 0.001f);
    core->eventAggregator()->Publish(New<BeforeGameSceneDestroyed>());
    EXPECT_FALSE(spawner->isSpawning());
}

TEST_F(KelvoGameManagerTest, TheMissionsHeroesAreBoundToTheirBodiesAndAMissingWingmanToNone) {
    const auto leader = New<Hero>();
    mission->AssignHeroes(leader, nullptr, nullptr);
    // An earlier mission's wingman must not stay on the body.
    player->wingmen1()->SetupHero(New<Hero>());
    game->InitializeGame(map).Forget();
    EXPECT_EQ(player->hero(), leader);
    EXPECT_EQ(player->abilityController()->loadedHero(), leader);
    EXPECT_FALSE(player->wingmen1()->hero());
    // Clearing the hero is not enough: the body must be inactive too.
    EXPECT_FALSE(player->wingmen1()->gameObject().activeSelf());
    EXPECT_EQ(player->destroyableObject(), player->GetComponent<DestroyableObject>()) << "the health beside it";
}

}  // namespace
}  // namespace AdsTests
