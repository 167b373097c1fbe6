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

/// The roster of the hero tests with real items: every row's weapon W, armor R and ability A over tables and
/// definitions of the test's own; the row whose weapon is missing still fails.
class HeroItemsFactoryTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        player->maxLevel = 3;  // one level row for each player level
        WriteSheet("W",
                   "itemLevel,cardId,cardCount,softCost,power,dps,shotDamage,magazineSize,reloadTime,cadence,"
                   "accuracy,critical\n1,-,0,0,100,50,10,30,2,0.5,0.9,0.1\n2,-,1,100,200,100,20,30,2,0.5,0.9,0.1\n");
        WriteSheet("R", "itemLevel,cardId,cardCount,softCost,power,armor\n1,-,0,0,30,5\n2,-,1,100,60,10\n");
        WriteSheet("A", "itemLevel,cardId,cardCount,softCost,power,rechargeTime\n1,-,0,0,20,10\n2,-,1,100,40,9\n");
        WriteSheet("AscensionConfig",
                   "itemLevel,cardCount,cardId,softCost,ascensionPowerCoef,power\n1,0,-,0,1,0\n2,5,-,100,1.5,10\n");
        WriteSheet("AscensionConstants", "id,floatValue\nheroTierRequirement,2\nheroCardsForCatalyst,10\n");
        WriteSheet("PlayerConstants",
                   "id,value\nshotDamageCalculation,1\nabilityDamageMultiplier,1\n"
                   "armorDamageMultiplier,1\nskillDamageMultiplier,1\nlevelDamageMultiplier,1\n");
        Write("tables/ConfigurationTables.csv",
              "sheet,table\nKaraGrit,SkillBase1Config\nNolanSteady,SkillBase2Config\n"
              "W,WeaponConfig\nR,ArmorConfig\nA,AbilityBaseConfig\n");
        Write("definitions/weapons/W.xml",
              R"(<WeaponDefinition localizationId="ID_W" weaponType="AssaultRifle" weaponReference="prefabs/W.xml" )"
              R"(weaponModel="models/W.glb"/>)");
        Write("definitions/armors/R.xml", R"(<ArmorDefinition localizationId="ID_R"/>)");
        Write("definitions/abilities/A.xml",
              R"(<CriticalAbilityDefinition localizationId="ID_A" configType="AbilityBaseConfig">)"
              R"(<abilitySetup type="CriticalSetup" abilityAnimationPrefab="prefabs/A.xml"/>)"
              R"(</CriticalAbilityDefinition>)");

        // The buffer stores its commands as they come, on a scratch store.
        storeFile = std::filesystem::temp_directory_path() / ("kelvo-items-buffer-" + std::to_string(::getpid()));
        store = std::make_unique<Engine::Preferences>(storeFile);
        Tarnwick::Core::RecordStore::Use(store.get());
        server = sceneObject->AddComponent<Tarnwick::Core::ServerModule>();
        buffer = New<Tarnwick::Core::RequestBuffer>();
        buffer->Construct(server, sceneObject->AddComponent<Tarnwick::Core::PersistenceModule>());
        server->Construct(buffer);
        auto weapons = sceneObject->AddComponent<WeaponsManager>();
        weapons->Construct(configurations, {}, inventory);
        weapons->InitAsync().Forget();
        auto armors = sceneObject->AddComponent<ArmorManager>();
        armors->Construct(configurations, {}, inventory);
        auto abilities = sceneObject->AddComponent<AbilityManager>();
        abilities->Construct(configurations, {}, inventory);
        abilities->InitAsync().Forget();
        auto ascension = sceneObject->AddComponent<AscensionManager>();
        ascension->Construct(server, inventory, configurations, {});
        ascension->ReadConstants();
        factory = sceneObject->AddComponent<HeroItemsFactory>();
        factory->Construct(weapons, armors, abilities, ascension, manager, configurations, server);
        // The heroes are made in a child container that finds these items before the fixture's empty ones.
        auto withItems = container->CreateChild();
        withItems->BindAs<IHeroItemsFactory>(factory);
        withItems->BindAs<IHeroPower>(factory);
        manager->Construct(withItems, configurations);
    }

    void TearDown() override {
        Tarnwick::Core::RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(storeFile);
        HeroesTest::TearDown();
    }

    size_t PowerReports() const {
        size_t count = 0;
        for (const auto& command : buffer->currentBuffer()->serverActions)
            if (command->id() == "cacheheropower") ++count;
        return count;
    }

    std::filesystem::path storeFile;
    std::unique_ptr<Engine::Preferences> store;
    Ref<Tarnwick::Core::ServerModule> server;
    Ref<Tarnwick::Core::RequestBuffer> buffer;
    Ref<HeroItemsFactory> factory;
};

TEST_F(HeroItemsFactoryTest, RosterHeroesGetTheirItemsAndPower) {
    LoadRoster(R"({"Nolan":{"power":-1}})");
    EXPECT_FALSE(HeroOf("Broken")) << "a hero whose weapon is missing is left out";
    const auto nolan = HeroOf("Nolan");
    ASSERT_TRUE(nolan);
    EXPECT_EQ(nolan->weaponItem().itemGrade(), Grade::Iron);
    EXPECT_EQ(nolan->armorItem().slotType(), "armorId");
    EXPECT_EQ(nolan->abilityItem().slotId(), "2");
    EXPECT_EQ(nolan->ascension().maxLevel(), 1);
    // Tier 1, level 1: weapon 100 and level 40; armor, ability and skill are still locked.
    EXPECT_EQ(nolan->totalPower(), 140);
    EXPECT_EQ(nolan->serverHeroPower(), 140) << "the record caches what it reported";
    // The ceiling: tier 1.5 x ascension 1 over weapon 200, armor 60, ability 40, level 120 and the skill's 50.
    EXPECT_EQ(nolan->maxTotalPower(), 680);
    // One shot: 10 plus the level's 40 / 100 of it.
    EXPECT_FLOAT_EQ(nolan->weaponItem().shotDamage(), 14);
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

TEST_F(HeroItemsFactoryTest, TheShotDamageSentTakesTheDamageBonusOfTheMissionsMode) {
    LoadRoster(R"({"Nolan":{}})");
    auto playerManager = sceneObject->AddComponent<PlayerManager>();
    auto rewards = std::make_shared<std::vector<Ref<GameReward>>>();
    CampaignMission mission(1, false);
    Ref<Hero> nolan = HeroOf("Nolan");
    mission.SetSquad(nolan, nullptr, nullptr);
    const float shot = nolan->weaponItem().shotDamage();
    ASSERT_GT(shot, 0.0f);
    HeroPower& power = nolan->ascension().owner().power();
    power.SetDamageModifiers(std::map<GameModesGui::GameMode, float>{{GameModesGui::GameMode::NormalMode, 0.5f},
                                                                     {GameModesGui::GameMode::Raid, 3.0f}});
    power.SetDamageModifierForAllGameModes(1.0f);
    const auto damage = [&] {
        auto ended = New<EndGameAction>(playerManager, nullptr, rewards, EndGameAction::Outcome{}, mission);
        return Engine::Json::Parse(ended->postData["heroes"]).Find("Nolan")->Find("d")->AsFloat();
    };
    EXPECT_FLOAT_EQ(static_cast<float>(damage()), 1.5f * shot) << "the normal campaign's bonus";
    EXPECT_FLOAT_EQ(nolan->GetShotDamage(nullptr), shot) << "no mission, no bonus";
    // The weapon fires what the server is told it fired.
    auto running = New<CampaignMission>(1, false);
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
