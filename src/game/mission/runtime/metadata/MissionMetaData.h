#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeName.h"
#include "framework/core/assets/IAssetsCollect.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class MissionModeSettings;
class MissionSetting;
class PlayerMissionSettings;
class ZombieType;

/// A component of a mission description that names content the mission must have on the device before it starts.
class IMissionLoadableAsset {
public:
    virtual ~IMissionLoadableAsset() = default;
    virtual std::vector<Engine::AssetReference> GetMissionAssets() const = 0;
};

/// What the menus know of one mission description before its map is loaded: its mode and player assets, the
/// enemy kinds it sends, what else it preloads, and what the enemies attack. Written by the content build from
/// the map scenes (`Extract`), read-only in the game.
class MissionMetaData : public Engine::Object, public Tarnwick::Core::IAssetsCollect {
public:
    static void Describe(Engine::Type<MissionMetaData>& type);

    /// Fills the entry from a description of a map scene.
    void Extract(const MissionSetting& setting);
    /// The keys to preload: the enemy kinds' content, the player asset's stage model, then the additional assets.
    std::vector<Engine::AssetReference> CollectAssets() const override;
    /// The keys a mission of this entry loads: its level, its scenario when it has one, the valid keys of the
    /// stand-in kinds' content, then those of the entry's assets.
    std::vector<std::string> MissionKeys(const std::string& level, const std::string& scenario,
                                         const std::vector<Engine::Ref<ZombieType>>& standIns = {}) const;
    /// The entry of a mission that has none: a blank mode with a red description that says so.
    static Engine::Ref<MissionMetaData> CreateFake();

    MissionTargetType targetType() const;
    /// "null" without a mode asset or with an empty id.
    std::string descriptionId() const;
    /// "null" without a mode asset or with an empty name.
    std::string icon() const;
    bool isBoss() const;
    std::string analyticName() const;

    const std::vector<Engine::Ref<ZombieType>>& alienTypes() const { return m_AlienTypes; }
    void alienTypes(std::vector<Engine::Ref<ZombieType>> kinds) { m_AlienTypes = std::move(kinds); }
    const Engine::Ref<MissionModeSettings>& modeSettings() const { return m_MissionModeSettings; }
    void modeSettings(Engine::Ref<MissionModeSettings> value) { m_MissionModeSettings = std::move(value); }
    const Engine::Ref<PlayerMissionSettings>& playerSettings() const { return m_PlayerMissionSettings; }
    void playerSettings(Engine::Ref<PlayerMissionSettings> value) { m_PlayerMissionSettings = std::move(value); }
    const std::vector<Engine::AssetReference>& additionalAssets() const { return m_AdditionalAssets; }
    const Engine::TypeName& targetTypeClass() const { return m_TargetType; }
    int32_t number() const { return m_Number; }
    void number(int32_t value) { m_Number = value; }

private:
    Engine::Ref<MissionModeSettings> m_MissionModeSettings;
    Engine::Ref<PlayerMissionSettings> m_PlayerMissionSettings;
    std::vector<Engine::Ref<ZombieType>> m_AlienTypes;
    std::vector<Engine::AssetReference> m_AdditionalAssets;
    /// The class of the game entity the enemies attack; empty when they attack the player.
    Engine::TypeName m_TargetType;
    int32_t m_Number = 0;
};

/// The metadata of one map's descriptions; the asset is named after the map.
class LevelMetaData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<LevelMetaData>& type);
    std::vector<Engine::Ref<MissionMetaData>> missions;
};

/// The metadata of every map, loaded once by the mission manager, which answers for a mission that has none.
class MissionsMetaData : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "definitions/Game/Missions/MissionsMetaData";
    /// Where each map's own asset lies, named after the map.
    static constexpr const char* kLevelsFolder = "definitions/Game/Missions/Levels/";

    static void Describe(Engine::Type<MissionsMetaData>& type);
    /// The entry of the map (its name exactly, letter case included) and number; none when either is missing.
    Engine::Ref<MissionMetaData> Get(const std::string& mapName, int32_t missionNumber) const;
    void Add(const std::string& mapName, int32_t missionNumber, Engine::Ref<MissionMetaData> entry);

    std::vector<Engine::Ref<LevelMetaData>> levels;
};

}  // namespace Kelvo
