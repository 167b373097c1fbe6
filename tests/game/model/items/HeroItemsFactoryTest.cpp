/*
 * Checks whole heroes, loaded from a JSON roster and given real weapons, armors, abilities and
 * ascension, rather than single items. Each test writes any sheet it changes first, calls
 * LoadRoster, and then looks heroes up with HeroOf. Numbers are followed from the fixture's small
 * tables up to what leaves the hero: the power commands in the request buffer, the mission's asset
 * list, the end-of-game post data and the damage the weapon setups fire with. Event bonuses are
 * set on the HeroPower reached through the ascension item's owner.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/platform/Preferences.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/module/ServerModule.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"
#include "game/mission/weapons/fire/WeaponFireSetupMissile.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/items/HeroItemsFixture.h"
#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/ArmorManager.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponsManager.h"
#include "game/model/power/HeroPower.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/roster/RosterCommands.h"
#include "game/start/server/missions/EndGameActions.h"

namespace HeroesTests {
namespace {

TEST_F(HeroItemsFactoryTest, RosterHeroesGetTheirItemsAndPower) {
    // The stored power of -1 differs from any computed total, so the first reading has something
    // to report.
    LoadRoster(R"({"Nolan":{"power":-1}})");
    EXPECT_FALSE(HeroOf("Broken")) << "a hero whose weapon is missing is left out";
    const auto nolan = HeroOf("Nolan");
    ASSERT_TRUE(nolan);
    EXPECT_EQ(nolan->weaponItem().itemGrade(), Grade::Iron);
    EXPECT_EQ(nolan->armorItem().slotType(), "armorId");
    EXPECT_EQ(nolan->abilityItem().slotId(), "2");
    // The fixture's AscensionConfig has two rows, for ascension levels 0 and 1, so the top level
    // is 1.
    EXPECT_EQ(nolan->ascension().maxLevel(), 1);
    // Tier 1, level 1: weapon 100 and level 40; armor, ability and skill are still locked.
    EXPECT_EQ(nolan->totalPower(), 140);
    EXPECT_EQ(nolan->serverHeroPower(), 140) << "the record caches what it reported";
    // The ceiling: tier 1.5 x ascension 1 over weapon 200, armor 60, ability 40, level 120 and the skill's 50.
    EXPECT_EQ(nolan->maxTotalPower(), 680);
    // One shot: 10 plus the level's 40 / 100 of it.
    EXPECT_FLOAT_EQ(nolan->weaponItem().shotDamage(), 14);
    // The count is taken after the readings above have made their report. Only a comparison with
    // it shows that one more reading adds no command, since the number of earlier reports is not
    // fixed here.
    const size_t reports = PowerReports();
    EXPECT_GE(reports, 1u);
    EXPECT_EQ(nolan->totalPower(), 140);
    EXPECT_EQ(PowerReports(), reports) << "an unchanged power is not reported again";
    // A mission loads the weapon's template, the hero's picture and what the ability's setup uses (its sound, none
    // here, and the object in the hands); only the leader's model is seen.
    auto keys = [](const std::vector<Engine::AssetReference>& assets) {
        std::vector<std::string> names;
        for (const auto& asset : assets) names.push_back(asset.key);
        return names;
    };
    EXPECT_EQ(keys(nolan->CollectGameAssets(false)),
              (std::vector<std::string>{"prefabs/W.xml", "", "", "prefabs/A.xml"}));
    EXPECT_EQ(keys(nolan->CollectGameAssets(true)),
              (std::vector<std::string>{"prefabs/W.xml", "", "models/W.glb", "", "prefabs/A.xml"}));
}

TEST_F(HeroItemsFactoryTest, AnAscendedHeroShortOfCatalystsBadgesTheLabUntilItsLessonIsOver) {
    // Replaces the fixture's two-row sheet before the roster is loaded. With three rows a hero at
    // ascension level 1 still has a next level, priced at 5 cards, so there is something to be
    // short of.
    WriteSheet("AscensionConfig",
               "itemLevel,cardCount,cardId,softCost,ascensionPowerCoef,power\n"
               "1,0,-,0,1,0\n2,5,-,100,1.5,10\n3,5,-,100,2,20\n");
    player->labLearnt = false;
    // Slot 4 holds the ascension level: Nolan starts at 1, while Kara has no slots entry and so
    // reads as level 0.
    LoadRoster(R"({"Nolan":{"tier":3,"unlck":1,"slots":{"4":1}},"Kara":{"tier":3,"unlck":1}})");
    const auto nolan = HeroOf("Nolan");
    ASSERT_TRUE(nolan);
    ASSERT_EQ(nolan->ascension().level(), 1);
    EXPECT_TRUE(nolan->hasCatalystLabTutorialNotification());
    // The lab's badge adds exactly one to the hero's count, on top of whatever the upgrades
    // contribute.
    EXPECT_EQ(nolan->heroNotification(), nolan->heroUpgradeNotification() + 1);
    EXPECT_FALSE(HeroOf("Kara")->hasCatalystLabTutorialNotification()) << "never ascended";
    // The flag is changed on the live player without reloading the roster, so the notification has
    // to be worked out at each reading and not kept from the load.
    player->labLearnt = true;
    EXPECT_FALSE(nolan->hasCatalystLabTutorialNotification());
}

// The hero selections' records show the damage bonus the running events give a hero in the mode chosen for.
TEST_F(HeroItemsFactoryTest, AHerosEventDamageBonusIsReadForTheModeItIsChosenFor) {
    using GameModesGui::GameMode;
    LoadRoster(R"({"Nolan":{}})");
    const Ref<Hero> nolan = HeroOf("Nolan");
    ASSERT_TRUE(nolan);
    EXPECT_FLOAT_EQ(nolan->GetShotDamageMultiplier(GameMode::Titan), 1) << "no event";
    // The ascension item's owner leads to the same HeroPower that the hero asks for its
    // multiplier, so a bonus set here shows up on nolan at once.
    nolan->ascension().owner().power().SetDamageModifierForAllGameModes(1.5f);
    EXPECT_FLOAT_EQ(nolan->GetShotDamageMultiplier(GameMode::Titan), 1.5f);
    EXPECT_FLOAT_EQ(nolan->GetShotDamageMultiplier(GameMode::Raid), 1) << "events boost no raid";
    EXPECT_FLOAT_EQ(New<Hero>()->GetShotDamageMultiplier(GameMode::Titan), 1) << "a hero without items";
}

TEST_F(HeroItemsFactoryTest, TheShotDamageSentTakesTheDamageBonusOfTheMissionsMode) {
    LoadRoster(R"({"Nolan":{}})");
    auto playerManager = sceneObject->AddComponent<PlayerManager>();
    auto rewards = std::make_shared<std::vector<Ref<GameReward>>>();
    CampaignMission mission(1, false);
    Ref<Hero> nolan = HeroOf("Nolan");
    // Only the leader's place is filled; the two other squad places stay empty, and the post data
    // has to cope with that.
    mission.SetSquad(nolan, nullptr, nullptr);
    const float shot = nolan->weaponItem().shotDamage();
    ASSERT_GT(shot, 0.0f);
    HeroPower& power = nolan->ascension().owner().power();
    // The bonus for a mode and the one for all modes add up: 0.5 + 1.0 gives 1.5 in the normal
    // campaign. Raid gets a clearly different 3.0, so taking the wrong mode's entry would fail the
    // expectations below.
    power.SetDamageModifiers(std::map<GameModesGui::GameMode, float>{{GameModesGui::GameMode::NormalMode, 0.5f},
                                                                     {GameModesGui::GameMode::Raid, 3.0f}});
    power.SetDamageModifierForAllGameModes(1.0f);
    // Builds the end-of-game request and reads the damage back out of it. The heroes field is
    // itself a JSON text inside the post data, so it is parsed first, then searched by hero id and
    // for the d entry.
    const auto damage = [&] {
        auto ended = New<EndGameAction>(playerManager, nullptr, rewards, EndGameAction::Outcome{}, mission);
        return Engine::Json::Parse(ended->postData["heroes"]).Find("Nolan")->Find("d")->AsFloat();
    };
    EXPECT_FLOAT_EQ(static_cast<float>(damage()), 1.5f * shot) << "the normal campaign's bonus";
    EXPECT_FLOAT_EQ(nolan->GetShotDamage(nullptr), shot) << "no mission, no bonus";
    // The weapon fires what the server is told it fired.
    auto running = New<CampaignMission>(1, false);
    // The weapon setups take a shared mission, so a second one is made with New and given the same
    // squad; its mode decides the bonus just as for the request above.
    running->SetSquad(nolan, nullptr, nullptr);
    WeaponFireSetupBullet bullets;
    bullets.LoadWeaponSetup(running, nolan);
    EXPECT_FLOAT_EQ(bullets.bulletDamage, 1.5f * shot);
    WeaponFireSetupMissile missiles;
    missiles.LoadWeaponSetup(running, nolan);
    EXPECT_FLOAT_EQ(missiles.missileDamage, 1.5f * shot);
}

}  // namespace
}  // namespace HeroesTests
