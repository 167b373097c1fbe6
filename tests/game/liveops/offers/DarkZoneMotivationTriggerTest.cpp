/*
 * Checks that the dark zone offer appears when a lost game has used up a hero's stamina. The zone
 * manager holds the mission being played with its assigned heroes, and the trigger judges them
 * when the end of the game is published on the aggregator. So a mission has to be assigned and
 * loaded before the end event goes out.
 */
#include <gtest/gtest.h>

#include "game/liveops/offers/triggers/DarkZoneMotivationTrigger.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"

namespace HeroesTests {

/// A dark zone of one mission led by Nolan, who has five stamina, and the dark zone's motivation trigger.
class DarkZoneMotivationTriggerTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        zone = sceneObject->AddComponent<DarkZoneManager>();
        zone->GameManager::Construct(scene, aggregator);
        // Only the configurations are supplied; the other collaborators stay empty.
        zone->Construct({configurations}, {}, {}, {}, {}, {});
        zone->InitAsync().Forget();
        auto raw = New<DarkZoneDataRaw>();
        auto stage = New<DarkZoneStageRaw>();
        stage->leaderWeaponType = "Sniper";
        stage->missions.push_back(New<DarkZoneMissionRaw>());
        raw->stages.push_back(stage);
        zone->data()->Load(raw);
    }
    // The zone goes first, as it holds the scene and the aggregator of the base fixture.
    void TearDown() override {
        zone->Dispose();
        HeroesTest::TearDown();
    }
    /// Nolan plays the mission with the stamina left after `used`; the game ends as told.
    bool FiresAfter(int used, bool won) {
        // Reloading the roster gives Nolan a fresh stamina count on each call. It comes before
        // HeroOf, so that the mission is given the hero with the new count.
        LoadRoster(R"({"Nolan":{"usSt":)" + std::to_string(used) + "}}");
        const auto mission = zone->data()->GetStage(0)->GetMission(0);
        mission->AssignHeroes(HeroOf("Nolan"), {}, {});
        zone->LoadDarkZone(mission).Forget();
        // Built before the publish, as it hears of the game's end only through the aggregator.
        const auto trigger =
            New<DarkZoneMotivationTrigger>(Ref<Wallet>(), aggregator.get(), Ref<PlayerDetailManager>(),
                                           OfferTriggerInfo{"DarkZoneStimPack", "", std::nullopt, 0}, zone);
        auto end = New<EndDarkZoneGameAction>();
        end->gameWon = won;
        aggregator->Publish(end);
        // The window to wait for is named only once the trigger has fired; until then the name is
        // empty.
        EXPECT_EQ(trigger->showAfterGuiWindow(), trigger->didTrigger() ? "Kelvo::DarkZoneEndScreen" : "");
        return trigger->didTrigger();
    }

    Ref<DarkZoneManager> zone;
};

TEST_F(DarkZoneMotivationTriggerTest, ALostGameThatLeftAHeroWithoutStaminaFiresAfterTheEndScreen) {
    // Of five stamina, four used leave one, and the game takes it. With three used, two are left
    // and one remains after the game.
    EXPECT_TRUE(FiresAfter(4, false)) << "the game took Nolan's last stamina";
    EXPECT_FALSE(FiresAfter(3, false)) << "one stamina is left";
    EXPECT_FALSE(FiresAfter(4, true)) << "a won game";
}

}  // namespace HeroesTests
