#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/runtime/GameFinishState.h"
#include "game/mission/runtime/conditions/IMissionEndCondition.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

/// How a mission is played: its end conditions per finish state, its music and ambience, its shadow distance and
/// the texts of its card.
class MissionModeSettings : public Engine::DataAsset {
public:
    using EndConditions = std::map<GameFinishState, std::vector<Engine::Ref<IMissionEndCondition>>>;

    static void Describe(Engine::Type<MissionModeSettings>& type) {
        type.Name("Kelvo::MissionModeSettings")
            .Base<Engine::DataAsset>()
            .Field("shadowsDistance", &MissionModeSettings::shadowsDistance)
            .Field("lookAtFirstSpawnPoint", &MissionModeSettings::lookAtFirstSpawnPoint)
            .Owned("spawnMethod", &MissionModeSettings::spawnMethod)
            .Field("gameEndConditions", &MissionModeSettings::gameEndConditions)
            .Owned("progressReporter", &MissionModeSettings::progressReporter)
            .Field("music", &MissionModeSettings::music)
            .Field("environmentLoop", &MissionModeSettings::environmentLoop)
            .Field("iconSpriteName", &MissionModeSettings::iconSpriteName)
            .Field("descriptionId", &MissionModeSettings::descriptionId)
            .Field("isBoss", &MissionModeSettings::isBoss)
            .Field("analyticName", &MissionModeSettings::analyticName);
    }

    /// None when the asset has no table.
    const EndConditions* GameEndConditions() const { return hasEndConditions ? &gameEndConditions : nullptr; }

    float shadowsDistance = 16;
    bool lookAtFirstSpawnPoint = false;
    /// The spawn provider: when and which spawn points start. Each run of the mission plays a copy of it.
    Engine::Ref<Engine::Object> spawnMethod;
    EndConditions gameEndConditions;
    bool hasEndConditions = true;
    /// What the HUD shows as the mission's progress until something hands it another.
    Engine::Ref<MissionProgressReporter> progressReporter;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> music;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> environmentLoop;
    std::string iconSpriteName;
    std::string descriptionId;
    bool isBoss = false;
    std::string analyticName;
};

}  // namespace Kelvo
