/*
 * Checks the data that describes a mission outside its scene: how an entry reads its texts and
 * target type, how entries are filed by map and number, and how Extract copies a mission
 * description into an entry. Extract comes before MissionKeys where the entry's own enemy kinds
 * matter, since those kinds are what Extract stored. Lookups and keys compare map names exactly.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/metadata/MapAndMission.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"

namespace MissionTests {
namespace {

class MissionMetaDataTest : public EnemyTest {};

// The class is kept by name and turned into a target type on reading. A class that is none of the
// known kinds, such as TestEntity, counts as Player.
TEST_F(MissionMetaDataTest, TheTargetTypeFollowsTheClassOfWhatTheEnemiesAttack) {
    const std::pair<const char*, MissionTargetType> cases[] = {
        {"", MissionTargetType::Player},
        {"Kelvo::AllyCharacter", MissionTargetType::Npc},
        {"Kelvo::AllyVehicle", MissionTargetType::Vehicle},
        {"Kelvo::KeepOutZoneController", MissionTargetType::Area},
        {"MissionTests::TestEntity", MissionTargetType::Player},
    };
    for (const auto& [name, expected] : cases) {
        auto entry = New<MissionMetaData>();
        Set(*entry, "targetType", Engine::TypeName{name});
        EXPECT_EQ(entry->targetType(), expected) << name;
    }
}

TEST_F(MissionMetaDataTest, TheModesTextsReadNullWhenTheyAreMissing) {
    auto entry = New<MissionMetaData>();
    // The missing text is the word null itself, not an empty string or a pointer, so callers can
    // show or compare it directly.
    EXPECT_EQ(entry->descriptionId(), "null");
    EXPECT_EQ(entry->icon(), "null");
    EXPECT_FALSE(entry->isBoss());
    auto mode = New<MissionModeSettings>();
    // The entry keeps a reference to the mode, not a copy: the texts set on it further down show
    // through the entry without assigning it again.
    entry->modeSettings(mode);
    EXPECT_EQ(entry->descriptionId(), "null") << "an empty id";
    mode->descriptionId = "ID_MissionDescription_Street";
    mode->iconSpriteName = "boss-skull";
    mode->isBoss = true;
    EXPECT_EQ(entry->descriptionId(), "ID_MissionDescription_Street");
    EXPECT_EQ(entry->icon(), "boss-skull");
    EXPECT_TRUE(entry->isBoss());
    EXPECT_EQ(MissionMetaData::CreateFake()->descriptionId(), "<color=#FF0000>NO META DATA</color>");
}

TEST_F(MissionMetaDataTest, AnEntryIsFoundByItsMapsExactNameAndItsNumber) {
    auto metaData = New<MissionsMetaData>();
    MissionsMetaData& all = *metaData;
    auto first = New<MissionMetaData>();
    first->number(1);
    auto second = New<MissionMetaData>();
    second->number(2);
    all.Add("street01", 1, first);
    all.Add("street01", 2, second);
    // Both entries went in under one map name, so the second joined the asset the first had made
    // instead of adding another.
    ASSERT_EQ(all.levels.size(), 1u) << "one asset per map";
    EXPECT_EQ(all.levels[0]->path(), std::string(MissionsMetaData::kLevelsFolder) + "street01");
    EXPECT_EQ(all.Get("street01", 2), second);
    EXPECT_FALSE(all.Get("Street01", 1)) << "letter case counts";
    EXPECT_FALSE(all.Get("street01", 3));
    EXPECT_FALSE(all.Get("street02", 1));
}

TEST(MapAndMissionTest, BothPartsMakeTheKey) {
    const MapAndMission key{"street01", 2};
    EXPECT_EQ(key, (MapAndMission{"street01", 2}));
    EXPECT_NE(key, (MapAndMission{"Street01", 2}));
    EXPECT_NE(key, (MapAndMission{"street01", 3}));
    // The name's hash is multiplied by 397 and then combined with the number by exclusive or.
    // Equal keys hash alike, while a change of case gives a different key.
    EXPECT_EQ(key.Hash(), (std::hash<std::string>{}("street01") * 397) ^ 2u);
    EXPECT_EQ((MapAndMission{"", 7}).Hash(), 7u) << "a mission of no map";
}

TEST_F(MissionMetaDataTest, ADescriptionGivesItsNumberTargetAndEachEnemyKindOnce) {
    auto description = Make("Mission 3");
    auto setting = description->AddComponent<MissionSetting>();
    setting->missionNumber = 3;
    auto walker = New<ZombieType>(), runner = New<ZombieType>();
    // The walker is added twice on purpose: the entry must list it once, in the place where it
    // first appeared.
    for (const auto& kind : {walker, runner, walker}) setting->AddZombieType(kind);
    // The attack target's body sits below the entity it belongs to.
    auto truck = Make("Truck");
    truck->AddComponent<TestEntity>();
    auto bed = Make("Bed");
    bed->transform().SetParent(&truck->transform());
    // The target is the bed, but the entity sits on its parent truck. The class name expected
    // below is the truck's entity, so Extract has to search upwards from the target.
    setting->attackTarget(bed->AddComponent<DestroyableObject>());

    auto entry = New<MissionMetaData>();
    entry->Extract(*setting);
    EXPECT_EQ(entry->number(), 3);
    EXPECT_EQ(entry->targetTypeClass().name, "MissionTests::TestEntity");
    ASSERT_EQ(entry->alienTypes().size(), 2u);
    EXPECT_EQ(entry->alienTypes()[0], walker);
    EXPECT_EQ(entry->alienTypes()[1], runner);

    auto untargeted = New<MissionMetaData>();
    // The same description is reused without a target, and a new entry reads it, so nothing of the
    // first extraction carries over.
    setting->attackTarget({});
    untargeted->Extract(*setting);
    EXPECT_EQ(untargeted->targetType(), MissionTargetType::Player);
}

TEST_F(MissionMetaDataTest, AMissionLoadsItsMapThenTheStandInsContentThenItsOwnKinds) {
    // Makes a kind with content to load by writing its skin references through reflection. The
    // cast is unchecked, so the vector type must be the field's own.
    const auto kindWithSkin = [](const char* key) {
        auto kind = New<ZombieType>();
        *static_cast<std::vector<Engine::AssetReference>*>(
            Engine::TypeOf<ZombieType>().FindField("skins")->At(kind.get())) = {{key}, {""}};
        return kind;
    };
    auto description = Make("Mission 1");
    auto setting = description->AddComponent<MissionSetting>();
    setting->AddZombieType(kindWithSkin("enemies/brute"));
    auto entry = New<MissionMetaData>();
    entry->Extract(*setting);

    EXPECT_EQ(entry->MissionKeys("street01", ""), (std::vector<std::string>{"street01", "enemies/brute"}));
    // A stand-in's content comes before the map's kinds; a kind without content, or none, adds nothing.
    EXPECT_EQ(
        entry->MissionKeys("street01", "street01-Night", {kindWithSkin("enemies/runner"), New<ZombieType>(), nullptr}),
        (std::vector<std::string>{"street01", "street01-Night", "enemies/runner", "enemies/brute"}));
}

}  // namespace
}  // namespace MissionTests
