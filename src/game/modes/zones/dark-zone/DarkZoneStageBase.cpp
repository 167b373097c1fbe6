/*
 * Turns one raw stage record into live missions and rewards and answers questions about its
 * progress. Setup must run before Initialize, which builds everything from the services and the
 * record. Lock and completion are not stored here: they are worked out from the missions on each
 * call.
 */
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"

#include <algorithm>

#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStageBase);
KELVO_REGISTER(RegularDarkZoneStage);
KELVO_REGISTER(AbyssalZoneStage);

void DarkZoneStageBase::Setup(Engine::Ref<DarkZoneMissionServices> services, Engine::Ref<DarkZoneStageRaw> data,
                              int32_t indexStage, int32_t stageNumber) {
    m_Services = std::move(services);
    // A null record leaves the default one in place, since the other methods dereference m_Data
    // unchecked.
    if (data) m_Data = std::move(data);
    m_StageIndex = indexStage;
    m_GuiStageNumber = stageNumber;
}

// Clearing both lists first lets a repeated call rebuild them instead of appending duplicates.
void DarkZoneStageBase::Initialize() {
    m_Rewards.clear();
    if (m_Services && m_Services->rewardParsing)
        m_Rewards = m_Services->rewardParsing->ConvertToGameRewards(&m_Data->rewards, nullptr, false);
    m_LeaderWeaponType = ConfigParsing::GetHeroType(m_Data->leaderWeaponType, true);
    m_Missions.clear();
    for (size_t i = 0; i < m_Data->missions.size(); ++i) {
        auto mission = Engine::New<DarkZoneMission>();
        mission->Setup(m_Services, *this, static_cast<int32_t>(i));
        mission->Initialize();
        m_Missions.push_back(mission);
    }
}

// The first mission decides for the whole stage. A stage without missions counts as locked, which
// also keeps GetStageState from reading 0 of 0 finished as Completed.
bool DarkZoneStageBase::isLocked() const { return m_Missions.empty() || m_Missions.front()->isLocked(); }

int32_t DarkZoneStageBase::completedKeys() const {
    return static_cast<int32_t>(
        std::count_if(m_Missions.begin(), m_Missions.end(), [](const auto& mission) { return mission->isFinished(); }));
}

DarkZoneStageBase::StageState DarkZoneStageBase::GetStageState() const {
    if (isLocked()) return StageState::Locked;
    if (completedKeys() == static_cast<int32_t>(m_Missions.size())) return StageState::Completed;
    return StageState::Opened;
}

// With three missions, index 7 gives the last one and -1 the first.
Engine::Ref<DarkZoneMission> DarkZoneStageBase::GetMission(int32_t missionIndex) const {
    if (m_Missions.empty()) return nullptr;
    const auto count = static_cast<int32_t>(m_Missions.size());
    return m_Missions[static_cast<size_t>(std::clamp(missionIndex, 0, count - 1))];
}

Engine::Ref<DarkZoneMission> DarkZoneStageBase::GetLastMission() const {
    return m_Missions.empty() ? nullptr : m_Missions.back();
}

bool DarkZoneStageBase::ContainCardReward(const std::string& cardId) const {
    return std::any_of(m_Rewards.begin(), m_Rewards.end(), [&](const auto& reward) {
        return reward.template As<GameRewardCard>() && reward->param() == cardId;
    });
}

// Compares by IsSameType alone, whereas ContainCardReward also matches the card's id.
bool DarkZoneStageBase::ContainsReward(const GameReward& specificReward) const {
    return std::any_of(m_Rewards.begin(), m_Rewards.end(),
                       [&](const auto& reward) { return reward && specificReward.IsSameType(*reward); });
}

}  // namespace Kelvo
