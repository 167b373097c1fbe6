/*
 * Turns the shipped list of mission kill times into records keyed by mission id, the form in which
 * the player's own runs are also kept, so that one lookup and one drawing of times serve both.
 */
#include "game/modes/versus/bots/PlayerVsBotPreRecordedProgress.h"

#include "engine/core/Log.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MissionKillTimesRecord);
KELVO_REGISTER(PlayerVsBotProgressDataRaw);
KELVO_REGISTER(PlayerVsBotMissionData);
KELVO_REGISTER(PlayerVsBotPreRecordedProgress);

void PlayerVsBotPreRecordedProgress::Initialize(uint32_t dataVersion) {
    m_Data = Engine::New<PlayerVsBotProgressDataRaw>();
    m_Data->dataVersion = dataVersion;
    if (dataVersion != m_DataVersion) {
        Engine::Log::Error("#PVP# prerecordings data version does not match!");
        return;
    }
    for (const auto& mission : m_AllData) {
        if (!mission) continue;
        auto record = Engine::New<MissionKillTimesRecord>();
        record->version = mission->version;
        // Equal series leave no spread for a bot's times to be drawn from.
        record->best = record->worst = mission->killTimes;
        // When a mission id is listed twice, the later entry replaces the earlier.
        m_Data->recordings[mission->missionId] = record;
    }
}

}  // namespace Kelvo::PVP
