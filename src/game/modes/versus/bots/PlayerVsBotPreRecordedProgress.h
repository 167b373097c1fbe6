#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/modes/versus/bots/PlayerVsBotProgressDataRaw.h"

namespace Kelvo::PVP {

/// One versus mission's shipped kill times.
class PlayerVsBotMissionData : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsBotMissionData>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotPreRecordedProgress::MissionData")
            .Field("missionId", &PlayerVsBotMissionData::missionId)
            .Field("version", &PlayerVsBotMissionData::version)
            .Field("timestamp", &PlayerVsBotMissionData::timestamp)
            .Field("killTimes", &PlayerVsBotMissionData::killTimes);
    }
    int32_t missionId = 0;
    int32_t version = 0;
    int64_t timestamp = 0;
    std::vector<float> killTimes;
};

/// The kill times shipped with the game for the versus missions, which a bot replays until the player's own won
/// matches give better ones.
class PlayerVsBotPreRecordedProgress : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<PlayerVsBotPreRecordedProgress>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotPreRecordedProgress")
            .Base<Engine::DataAsset>()
            .Field("dataVersion", &PlayerVsBotPreRecordedProgress::m_DataVersion)
            .Field("allData", &PlayerVsBotPreRecordedProgress::m_AllData);
    }

    /// Builds `data` from the shipped series, each both the best and the worst run; a version other than the
    /// asset's keeps it empty.
    void Initialize(uint32_t dataVersion);
    const Engine::Ref<PlayerVsBotProgressDataRaw>& data() const { return m_Data; }

private:
    uint32_t m_DataVersion = 0;
    std::vector<Engine::Ref<PlayerVsBotMissionData>> m_AllData;
    Engine::Ref<PlayerVsBotProgressDataRaw> m_Data = Engine::New<PlayerVsBotProgressDataRaw>();
};

}  // namespace Kelvo::PVP
