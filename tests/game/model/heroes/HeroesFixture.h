/*
 * Builds a working hero roster from tables and definitions written for the test, with small fakes
 * for the player, the item factory and the texts. SetUp writes the content, points the resource
 * index at it, wires the managers by hand and fills a child container. LoadRoster then sends cards
 * and records through the same managers and has the roster built, while LoadHeroes replaces the
 * records alone. Set the fakes and the cards map before LoadRoster, as the roster is built there.
 * TearDown undoes the wiring and restores the previous resource roots.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/config/ConfigFixture.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/scenes/Scene.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/heroes/IHeroPlayerInfo.h"
#include "game/model/passives/PassiveSkillManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace HeroesTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// Translates a key to itself, followed by its arguments, so that a test sees what was looked up and with what.
class EchoLocalization : public Engine::Object, public Tarnwick::Core::ITimeLocalization {
public:
    static void Describe(Engine::Type<EchoLocalization>& type) { type.Name("HeroesTests::EchoLocalization"); }
    // The id comes first and each argument follows after a bar, so the id K with the argument 7
    // reads K|7. With no arguments the result is the bare key, which is why the tests can compare
    // texts such as ID_Kara directly.
    std::string LocalizeFormat(std::string_view id, std::span<const Tarnwick::Core::FormatArg> args) const override {
        std::string text(id);
        for (const auto& arg : args) text += "|" + Tarnwick::Core::CompositeFormat::FormatValue(arg, "");
        return text;
    }
    std::string currentLanguageName() const override { return "English"; }
};

// Player values held in public fields, so a test can change one directly, as with maxLevel = 3
// before loading a roster. The getters read the fields at the time of the call.
class FakePlayer : public Engine::Object, public IHeroPlayerInfo {
public:
    static void Describe(Engine::Type<FakePlayer>& type) { type.Name("HeroesTests::FakePlayer"); }
    int32_t playerMaxLevel() const override { return maxLevel; }
    int32_t playerLevel() const override { return level; }
    int64_t installTimeStamp() const override { return installTime; }
    bool catalystLabLearnt() const override { return labLearnt; }
    int32_t maxLevel = 30;
    bool labLearnt = true;
    int32_t level = 12;
    // Tests expect this number as the unlock time of a hero whose record says unlocked but carries
    // no time.
    int64_t installTime = 1000;
};

/// Makes no items, and fails as a real factory does for a row whose weapon does not exist.
class FakeItems : public Engine::Object, public IHeroItemsFactory {
public:
    static void Describe(Engine::Type<FakeItems>& type) { type.Name("HeroesTests::FakeItems"); }
    // The weapon id Missing is the one that the Broken row uses. For other rows the returned
    // HeroItems is empty, so tests on this fixture can't read a hero's weapon, and weaponItem()
    // throws.
    HeroItems CreateItems(Hero& hero) override {
        if (hero.config().weaponId() == "Missing") throw std::runtime_error("no weapon Missing");
        return {};
    }
};

/// A roster over tables and definitions of its own: heroes with every start tier and lock state, a row without a
/// definition and one whose weapon is missing.
class HeroesTest : public ConfigTests::ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        WriteTables();
        WriteDefinitions();
        // Keep the old roots before replacing them, because TearDown has to put them back for the
        // tests that follow in the same process.
        m_Roots = Engine::ResourceIndex::roots();
        Engine::ResourceIndex::SetRoots({content->root()});
        sceneObject = Engine::GameObject::Create("Scene");
        // The object stays inactive while its components are added and constructed by hand, and
        // TearDown activates it again just before destroying it.
        sceneObject->SetActive(false);
        scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        aggregator = New<Tarnwick::Core::EventAggregator>();
        // Bindings go into a child, so UnbindAll in TearDown clears this test's container and not
        // the project's.
        container = Engine::Container::project().CreateChild();
        configurations = sceneObject->AddComponent<Tarnwick::Core::ConfigurationsModule>();
        inventory = sceneObject->AddComponent<CardInventory>();
        // The inventory and the passive manager take the configurations module, so it has to be
        // added before them.
        inventory->Construct(configurations);
        passives = sceneObject->AddComponent<PassiveSkillManager>();
        passives->Construct(configurations, localization);
        manager = sceneObject->AddComponent<HeroManager>();
        manager->GameManager::Construct(scene, aggregator);
        playerManager = sceneObject->AddComponent<PlayerManager>();
        // The manager receives the container while it is still empty. The bindings below must be
        // in place before InitAsync and before a roster is built.
        manager->Construct(container, configurations, playerManager);
        container->BindAs<Tarnwick::Core::ITimeLocalization>(localization);
        container->BindAs<IHeroPlayerInfo>(player);
        container->Bind(inventory);
        container->BindAs<IHeroItemsFactory>(items);
        container->Bind(passives);
        container->Bind(manager);
        // The task is not awaited, so a test goes straight on to LoadRoster.
        manager->InitAsync().Forget();
    }
    void TearDown() override {
        // Goes before UnbindAll, so the manager is disposed while its container still has its
        // bindings. The scene object that holds the components is destroyed after both.
        manager->Dispose();
        container->UnbindAll();
        sceneObject->SetActive(true);
        Engine::DestroyImmediate(*sceneObject);
        Engine::ResourceIndex::SetRoots(m_Roots);
        ConfigTest::TearDown();
    }

    void WriteTables() {
        // Several tests lean on single rows here. Gray starts at its maximum tier 3, Nolan is the
        // one hero unlocked by his row, Vex and Secret share start tier 1 and are both locked, and
        // Kara starts at tier 2. Keep these relations when adding a hero.
        WriteSheet("HeroesConfig",
                   "heroId,heroType,damageType,factionType,weaponId,abilityId,armorId,passiveSkillId,unlocked,"
                   "unlockedInEvent,startTier,maxTier,abilityUnlockTier,armorUnlockTier\n"
                   "Nolan,Sniper,Electric,Agents,W,A,R,NolanSteady,true,false,1,3,2,3\n"
                   "Kara,Shotgun,Nuclear,Mercs,W,A,R,KaraGrit,false,false,2,3,2,3\n"
                   "NoLook,LMG,Toxic,Mercs,W,A,R,KaraGrit,false,false,1,3,2,3\n"
                   "Vex,LMG,Toxic,Agents,W,A,R,KaraGrit,false,false,1,3,2,3\n"
                   "Broken,LMG,Toxic,Agents,Missing,A,R,KaraGrit,false,false,1,3,2,3\n"
                   "Gray,Assault,Kinetic,Agents,W,A,R,KaraGrit,false,false,3,3,2,3\n"
                   "Secret,Assault,Kinetic,Agents,W,A,R,KaraGrit,false,true,1,3,2,3\n");
        WriteSheet("CardConfig",
                   "cardId,cardType,isHeroCard,isInRaids,isInStore,IsElementalCard,hasRandomElement\n"
                   "Kara,Hero,true,true,true,false,false\n");
        // A row holds the price of reaching its tier, so a hero at tier 1 needs the 20 cards and
        // 4000 soft of row 2. The unlock count is read from the hero's own tier: Vex at tier 1
        // needs 10.
        WriteSheet("HeroTierConfig",
                   "tier,tierCards,unlockTierCards,softCurrencyCost,tierPowerCoef\n1,10,10,1000,1\n2,20,30,4000,1.2\n"
                   "3,40,60,9000,1.5\n");
        // levelXP works the same way: a hero at level 1 fills the 400 of row 2, so 50 xp is 0.125
        // of the way.
        WriteSheet("HeroLevelConfig", "heroLevel,levelXP,power,health\n1,100,40,500\n2,400,80,600\n3,900,120,700\n");
        WriteSheet("HeroesConstantConfig", "Id,Value\nSecretHeroes,2\nPassiveSkillUnlockLevel,2\nMaxPower,99999\n");
        // The Titan sheet below has a HeroStamina key too, with 3.5. The two values differ, so a
        // lookup in the wrong table shows up in a test.
        WriteSheet("DarkZoneConstants", "id,value\nHeroStamina,5\n");
        WriteSheet("PlayerVsPlayerConstants", "ID,floatValue,stringValue\nDogTags,2.5,\n");
        WriteSheet("TitanConstantsConfig", "id,value\nHeroStamina,3.5\n");
        WriteSheet("KaraGrit", "skillLevel,price,skillPointPrice,power,skillValue\n1,500,1,20,0.25\n2,1000,2,40,0.5\n");
        WriteSheet("NolanSteady",
                   "skillLevel,price,skillPointPrice,power,skillValue1,skillValue2\n1,300,1,10,1.5,0.2\n"
                   "2,600,2,30,1.75,0.3\n3,900,3,50,2,0.4\n");
        // Maps a skill's sheet to its table type. KaraGrit has one skillValue column and
        // NolanSteady has two, so they need different types.
        Write("tables/ConfigurationTables.csv",
              "sheet,table\nKaraGrit,SkillBase1Config\nNolanSteady,SkillBase2Config\n");
    }
    void WriteDefinitions() {
        // The menus' palette at its own colours, which an offer of no look preset falls back to.
        Write("definitions/presets/Colors.xml", "<Colors/>");
        // NoLook is left out on purpose: it is the row without a definition. A hero added to
        // HeroesConfig needs an id here as well, unless it is meant to be a second such case.
        for (const char* id : {"Nolan", "Kara", "Vex", "Broken", "Gray", "Secret"})
            Write(std::string("definitions/heroes/") + id + ".xml",
                  std::string("<HeroDefinition localizationId=\"ID_") + id + "\" analyticsId=\"" + id + "\"/>");
        Write("definitions/passive skills/KaraGrit.xml",
              "<PassiveSkillDefinition localizationSkillId=\"ID_Grit\" mechanic=\"CriticalBonus\"/>");
        Write("definitions/passive skills/NolanSteady.xml",
              "<PassiveSkillDefinition localizationSkillId=\"ID_Steady\" mechanic=\"HighDamageAgainstLowHealth\"/>");
    }
    void Write(const std::string& path, const std::string& text) { WriteContent(path, text); }

    /// Loads records and cards as a player-data reply would, then builds the roster.
    void LoadRoster(const std::string& heroesJson = "{}") {
        // Cards go in first, then the records, and PlayerDataLoaded comes last because it builds
        // the roster from what was loaded. Calling this again in one test starts from the current
        // cards map, so clearing the map and reloading takes the cards away.
        auto reply = New<DatabasePlayerData>();
        reply->heroes = ReadHeroes(heroesJson);
        reply->cards = New<CardsDataRaw>();
        reply->cards->cards = cards;
        inventory->ProcessPlayerData(reply);
        manager->ProcessPlayerData(Reply(reply));
        manager->PlayerDataLoaded();
    }
    // Leaves out the cards and PlayerDataLoaded, so hero objects a test already holds stay in
    // place and can be checked against the new record.
    void LoadHeroes(const std::string& heroesJson) {
        auto reply = New<DatabasePlayerData>();
        reply->heroes = ReadHeroes(heroesJson);
        manager->ProcessPlayerData(Reply(reply));
    }
    // The hero manager takes the whole server result, while the inventory takes the player data
    // inside it, hence this wrapper.
    static Ref<GetKelvoDataResult> Reply(Ref<DatabasePlayerData> playerData) {
        auto reply = New<GetKelvoDataResult>();
        reply->playerData = std::move(playerData);
        return reply;
    }
    static Ref<HeroesDataRaw> ReadHeroes(const std::string& json) {
        // The argument is the inner object, keyed by hero id. The default {} becomes
        // {"heroes":{}}, a player without any records.
        return Engine::JsonSerializer::FromText<Ref<HeroesDataRaw>>(R"({"heroes":)" + json + "}");
    }
    std::vector<std::string> Ids(const std::vector<Ref<Hero>>& heroes) const {
        std::vector<std::string> ids;
        // A null hero is written as a dash, so a gap in a list keeps its position in the
        // comparison.
        for (const Ref<Hero>& hero : heroes) ids.push_back(hero ? hero->heroId() : "-");
        return ids;
    }
    Ref<Hero> HeroOf(const std::string& id) { return manager->GetHero(id); }

    Ref<EchoLocalization> localization = New<EchoLocalization>();
    Ref<FakePlayer> player = New<FakePlayer>();
    /// The player's cards by id, loaded with the roster.
    std::map<std::string, int32_t> cards;
    Ref<FakeItems> items = New<FakeItems>();
    Ref<Engine::GameObject> sceneObject;
    Ref<Tarnwick::Core::Scene> scene;
    Ref<Tarnwick::Core::EventAggregator> aggregator;
    Ref<Engine::Container> container;
    Ref<Tarnwick::Core::ConfigurationsModule> configurations;
    Ref<CardInventory> inventory;
    Ref<PassiveSkillManager> passives;
    Ref<PlayerManager> playerManager;
    Ref<HeroManager> manager;

private:
    std::vector<std::filesystem::path> m_Roots;
};

}  // namespace HeroesTests
