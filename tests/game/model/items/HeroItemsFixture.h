/*
 * Extends the hero fixture so that rostered heroes get items built by the real managers and
 * factory. SetUp writes the tables and definitions, puts a request buffer over a scratch store,
 * constructs the managers and hands them to the factory, and then rebuilds the hero manager over a
 * child container that resolves to that factory. The order matters, since each step passes on
 * objects made by the one before. TearDown detaches the store before destroying it and leaves the
 * base fixture for last.
 */
#pragma once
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

/// The roster of the hero tests with real items: every row's weapon W, armor R and ability A over tables and
/// definitions of the test's own; the row whose weapon is missing still fails.
class HeroItemsFactoryTest : public HeroesTest {
protected:
    void SetUp() override {
        // The base comes first because player, sceneObject, configurations, inventory, manager and
        // container are used below and are not created here.
        HeroesTest::SetUp();
        player->maxLevel = 3;  // one level row for each player level
        // The first rows of W, R and A give a new hero's values and the second rows its ceiling:
        // weapon power 100 and 200, armor 30 and 60, ability 20 and 40. Changing any of them moves
        // the totals the tests expect.
        WriteSheet("W",
                   "itemLevel,cardId,cardCount,softCost,power,dps,shotDamage,magazineSize,reloadTime,cadence,"
                   "accuracy,critical\n1,-,0,0,100,50,10,30,2,0.5,0.9,0.1\n2,-,1,100,200,100,20,30,2,0.5,0.9,0.1\n");
        WriteSheet("R", "itemLevel,cardId,cardCount,softCost,power,armor\n1,-,0,0,30,5\n2,-,1,100,60,10\n");
        WriteSheet("A", "itemLevel,cardId,cardCount,softCost,power,rechargeTime\n1,-,0,0,20,10\n2,-,1,100,40,9\n");
        WriteSheet("AscensionConfig",
                   "itemLevel,cardCount,cardId,softCost,ascensionPowerCoef,power\n1,0,-,0,1,0\n2,5,-,100,1.5,10\n");
        WriteSheet("AscensionConstants", "id,floatValue\nheroTierRequirement,2\nheroCardsForCatalyst,10\n");
        // With a level multiplier of 1 the level's power counts in full towards a shot: 10 x (1 +
        // 40 / 100) = 14.
        WriteSheet("PlayerConstants",
                   "id,value\nshotDamageCalculation,1\nabilityDamageMultiplier,1\n"
                   "armorDamageMultiplier,1\nskillDamageMultiplier,1\nlevelDamageMultiplier,1\n");
        // Ties each sheet name to the table type it is read as. A sheet named after an item, such
        // as W, says nothing about its type by itself.
        Write("tables/ConfigurationTables.csv",
              "sheet,table\nKaraGrit,SkillBase1Config\nNolanSteady,SkillBase2Config\n"
              "W,WeaponConfig\nR,ArmorConfig\nA,AbilityBaseConfig\n");
        // Both paths come back in the asset lists: the template for every squad member, the model
        // only for the leader.
        Write("definitions/weapons/W.xml",
              R"(<WeaponDefinition localizationId="ID_W" weaponType="AssaultRifle" weaponReference="prefabs/W.xml" )"
              R"(weaponModel="models/W.glb"/>)");
        Write("definitions/armors/R.xml", R"(<ArmorDefinition localizationId="ID_R"/>)");
        // The setup names a prefab but no sound, which is why the asset lists hold an empty key
        // just before prefabs/A.xml.
        Write("definitions/abilities/A.xml",
              R"(<CriticalAbilityDefinition localizationId="ID_A" configType="AbilityBaseConfig">)"
              R"(<abilitySetup type="CriticalSetup" abilityAnimationPrefab="prefabs/A.xml"/>)"
              R"(</CriticalAbilityDefinition>)");

        // The buffer stores its commands as they come, on a scratch store.
        storeFile = std::filesystem::temp_directory_path() / ("kelvo-items-buffer-" + std::to_string(::getpid()));
        store = std::make_unique<Engine::Preferences>(storeFile);
        // RecordStore is handed a bare pointer while the fixture keeps ownership, so it must be
        // detached before the store goes.
        Tarnwick::Core::RecordStore::Use(store.get());
        server = sceneObject->AddComponent<Tarnwick::Core::ServerModule>();
        // Server and buffer need each other. The buffer is therefore created and given the server
        // first, and the server is then constructed with the finished buffer.
        buffer = New<Tarnwick::Core::RequestBuffer>();
        buffer->Construct(server, sceneObject->AddComponent<Tarnwick::Core::PersistenceModule>());
        server->Construct(buffer);
        auto weapons = sceneObject->AddComponent<WeaponsManager>();
        weapons->Construct(configurations, {}, inventory);
        // The returned task is let go; nothing here waits for it.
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
        // The factory needs the hero manager and the manager needs the factory's container, so the
        // factory takes the existing manager here and the manager is constructed over the
        // container at the end.
        factory->Construct(weapons, armors, abilities, ascension, manager, configurations, server);
        // The heroes are made in a child container that finds these items before the fixture's empty ones.
        auto withItems = container->CreateChild();
        withItems->BindAs<IHeroItemsFactory>(factory);
        withItems->BindAs<IHeroPower>(factory);
        manager->Construct(withItems, configurations);
    }

    void TearDown() override {
        // Detaching comes before the reset, or RecordStore would be left with a pointer to a
        // destroyed object. The file is removed once the Preferences that use it are gone.
        Tarnwick::Core::RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(storeFile);
        HeroesTest::TearDown();
    }

    // Counts the power commands held in the current buffer, skipping commands of other kinds.
    // Tests compare two counts to see whether a reading reported anything.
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
    // One object bound under two interfaces, IHeroItemsFactory and IHeroPower, so heroes get their
    // items and their power from the same place.
    Ref<HeroItemsFactory> factory;
};

}  // namespace HeroesTests
