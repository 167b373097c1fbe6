/*
 * Turns a mission description into a metadata entry and answers lookups on the stored entries.
 * `Extract` reads the scene objects once and fills the entry's fields; the getters,
 * `CollectAssets` and `MissionKeys` then work from those fields without touching the scene.
 * `CollectAssets` gathers asset references from the enemy kinds, the player settings and the extra
 * assets, and `MissionKeys` reduces them to valid keys behind the level and scenario.
 * `MissionsMetaData` groups entries by map name, so `Add` and `Get` both find the level first and
 * deal with the mission number second.
 */
#include "game/mission/runtime/metadata/MissionMetaData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyVehicle.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KeepOutZoneController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/PlayerMissionSettings.h"

namespace Kelvo {

KELVO_REGISTER(MissionMetaData);
KELVO_REGISTER(LevelMetaData);
KELVO_REGISTER(MissionsMetaData);

// Registers each field under a string of its own, which is separate from the member's name:
// renaming a member leaves the registered name as it was.
void MissionMetaData::Describe(Engine::Type<MissionMetaData>& type) {
    type.Name("Kelvo::MissionMetaData")
        .Field("missionModeSettings", &MissionMetaData::m_MissionModeSettings)
        .Field("playerMissionSettings", &MissionMetaData::m_PlayerMissionSettings)
        .Field("alienTypes", &MissionMetaData::m_AlienTypes)
        .Field("additionalAssets", &MissionMetaData::m_AdditionalAssets)
        .Field("targetType", &MissionMetaData::m_TargetType)
        .Field("number", &MissionMetaData::m_Number);
}

void LevelMetaData::Describe(Engine::Type<LevelMetaData>& type) {
    type.Name("Kelvo::LevelMetaData").Base<Engine::DataAsset>().Owned("missions", &LevelMetaData::missions);
}

void MissionsMetaData::Describe(Engine::Type<MissionsMetaData>& type) {
    type.Name("Kelvo::MissionsMetaData").Base<Engine::DataAsset>().Field("levels", &MissionsMetaData::levels);
}

namespace {

/// The class of the game entity on the object, or on the nearest of its ancestors that has one.
std::string GameEntityClass(const Engine::GameObject& object) {
    // The walk starts at the object itself, so an entity there wins over one on a parent. On one
    // object, the first matching component in list order decides.
    for (const Engine::Transform* at = &object.transform(); at; at = at->parent())
        for (const auto& component : at->gameObject().components())
            if (dynamic_cast<const IGameEntity*>(component.get())) return component->GetType().fullName;
    return {};
}

// Walks the tree depth first, an object's own assets before its children's. An inactive object
// ends the walk for its whole subtree, while a disabled component drops only its own assets.
// Repeated references are kept.
void AppendMissionAssets(const Engine::GameObject& object, std::vector<Engine::AssetReference>& assets) {
    if (!object.activeSelf()) return;
    for (const auto& component : object.components())
        if (auto* loadable = dynamic_cast<const IMissionLoadableAsset*>(component.get());
            loadable && component->enabled())
            for (const Engine::AssetReference& asset : loadable->GetMissionAssets()) assets.push_back(asset);
    for (size_t i = 0; i < object.transform().childCount(); ++i)
        AppendMissionAssets(object.transform().GetChild(i).gameObject(), assets);
}

}  // namespace

void MissionMetaData::Extract(const MissionSetting& setting) {
    m_Number = setting.missionNumber;
    if (const auto& target = setting.attackTarget())
        if (std::string found = GameEntityClass(target->gameObject()); !found.empty()) m_TargetType.name = found;
    // Emptied first because the walk only appends; a second `Extract` on the same entry would
    // otherwise keep the earlier assets too.
    m_AdditionalAssets.clear();
    AppendMissionAssets(setting.gameObject(), m_AdditionalAssets);
    m_MissionModeSettings = setting.missionModeSettings;
    m_PlayerMissionSettings = setting.playerSettings;
    m_AlienTypes.clear();
    // Keeps the first occurrence of each kind in the order given: A, B, A is stored as A, B.
    for (const auto& kind : setting.GetUsedZombieTypes())
        if (std::find(m_AlienTypes.begin(), m_AlienTypes.end(), kind) == m_AlienTypes.end())
            m_AlienTypes.push_back(kind);
}

// Null kinds and absent player settings are skipped. References are neither checked for a valid
// key nor stripped of duplicates here; `MissionKeys` does the validity check.
std::vector<Engine::AssetReference> MissionMetaData::CollectAssets() const {
    std::vector<Engine::AssetReference> assets;
    for (const auto& kind : m_AlienTypes)
        if (kind)
            for (const Engine::AssetReference& asset : kind->CollectAssets()) assets.push_back(asset);
    if (m_PlayerMissionSettings)
        for (const Engine::AssetReference& asset : m_PlayerMissionSettings->CollectAssets()) assets.push_back(asset);
    assets.insert(assets.end(), m_AdditionalAssets.begin(), m_AdditionalAssets.end());
    return assets;
}

std::vector<std::string> MissionMetaData::MissionKeys(const std::string& level, const std::string& scenario,
                                                      const std::vector<Engine::Ref<ZombieType>>& standIns) const {
    std::vector<std::string> keys{level};
    if (!scenario.empty()) keys.push_back(scenario);
    const auto append = [&keys](const std::vector<Engine::AssetReference>& assets) {
        for (const Engine::AssetReference& asset : assets)
            if (asset.IsValidKey()) keys.push_back(asset.key);
    };
    for (const auto& kind : standIns)
        if (kind) append(kind->CollectAssets());
    append(CollectAssets());
    return keys;
}

// Both settings objects are created, so code reading them from this entry finds no null reference.
// The number stays 0.
Engine::Ref<MissionMetaData> MissionMetaData::CreateFake() {
    auto fake = Engine::New<MissionMetaData>();
    fake->m_MissionModeSettings = Engine::New<MissionModeSettings>();
    fake->m_MissionModeSettings->iconSpriteName = "";
    fake->m_MissionModeSettings->descriptionId = "<color=#FF0000>NO META DATA</color>";
    fake->m_PlayerMissionSettings = Engine::New<PlayerMissionSettings>();
    return fake;
}

// Compares the exact class, not the inheritance chain: a class derived from `AllyVehicle` would
// give `Player`, as does a name that resolves to no type.
MissionTargetType MissionMetaData::targetType() const {
    const Engine::TypeInfo* type = m_TargetType.type();
    if (!type) return MissionTargetType::Player;
    if (type == &Engine::TypeOf<AllyCharacter>()) return MissionTargetType::Npc;
    if (type == &Engine::TypeOf<AllyVehicle>()) return MissionTargetType::Vehicle;
    if (type == &Engine::TypeOf<KeepOutZoneController>()) return MissionTargetType::Area;
    return MissionTargetType::Player;
}

std::string MissionMetaData::descriptionId() const {
    // The fallback is the four-letter text "null", not an empty string, so callers must compare
    // against that text to detect it.
    if (!m_MissionModeSettings || m_MissionModeSettings->descriptionId.empty()) return "null";
    return m_MissionModeSettings->descriptionId;
}

std::string MissionMetaData::icon() const {
    if (!m_MissionModeSettings || m_MissionModeSettings->iconSpriteName.empty()) return "null";
    return m_MissionModeSettings->iconSpriteName;
}

bool MissionMetaData::isBoss() const { return m_MissionModeSettings && m_MissionModeSettings->isBoss; }

// Without a mode asset this gives an empty string, unlike `descriptionId` and `icon`.
std::string MissionMetaData::analyticName() const {
    return m_MissionModeSettings ? m_MissionModeSettings->analyticName : std::string();
}

// Searches only the first level with that name, and returns its first entry with the number. Null
// levels and null entries are passed over.
Engine::Ref<MissionMetaData> MissionsMetaData::Get(const std::string& mapName, int32_t missionNumber) const {
    auto level = std::find_if(levels.begin(), levels.end(),
                              [&](const Engine::Ref<LevelMetaData>& each) { return each && each->name() == mapName; });
    if (level == levels.end()) return {};
    for (const auto& entry : (*level)->missions)
        if (entry && entry->number() == missionNumber) return entry;
    return {};
}

// Appends without looking for an entry of the same number; since `Get` takes the first match, an
// earlier entry stays the one it returns.
void MissionsMetaData::Add(const std::string& mapName, int32_t missionNumber, Engine::Ref<MissionMetaData> entry) {
    Engine::Log::Info("Adding {0} with number {1} to cache", mapName, missionNumber);
    auto level = std::find_if(levels.begin(), levels.end(),
                              [&](const Engine::Ref<LevelMetaData>& each) { return each && each->name() == mapName; });
    if (level == levels.end()) {
        auto made = Engine::New<LevelMetaData>();
        // The name set here is what `Get` and later calls of `Add` match on, so it must be in
        // place for the level to be found again. A map "Harbor" gets the path
        // "definitions/Game/Missions/Levels/Harbor".
        made->SetIdentity(mapName, kLevelsFolder + mapName);
        levels.push_back(made);
        // `push_back` may reallocate the vector and in any case invalidates the end iterator held
        // in `level`, so the iterator is taken anew.
        level = std::prev(levels.end());
    }
    (*level)->missions.push_back(std::move(entry));
}

}  // namespace Kelvo
