#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"

namespace Kelvo {

class DarkZoneMission;
class DarkZoneMissionServices;
class GameReward;

/// One stage of the dark zone's ladder as the server dealt it: its missions, the weapon class its team must
/// carry and the reward for finishing all its missions. Progress is read from and written to the raw stage the
/// player's record holds, so a change made through a stage is seen at once by everything reading the record.
class DarkZoneStageBase : public Engine::Object {
public:
    enum class StageState : int32_t { Locked = 0, Opened = 1, Completed = 2 };

    static void Describe(Engine::Type<DarkZoneStageBase>& type) { type.Name("Kelvo::DarkZoneStageBase"); }

    /// `indexStage` counts every stage of the ladder; `stageNumber` counts from 1 among stages of the same kind.
    void Setup(Engine::Ref<DarkZoneMissionServices> services, Engine::Ref<DarkZoneStageRaw> data, int32_t indexStage,
               int32_t stageNumber);
    /// Builds the rewards, the weapon class and the missions.
    void Initialize();

    bool isLocked() const;
    int32_t completedKeys() const;
    StageState GetStageState() const;
    bool rewardsClaimed() const { return m_Data->rewardsClaimed; }
    void ClaimRewards() { m_Data->rewardsClaimed = true; }
    /// The reward can be taken: every mission is finished and the reward is not yet claimed.
    bool isClaimable() const { return GetStageState() == StageState::Completed && !rewardsClaimed(); }
    int32_t teamPower() const { return m_Data->teamMaxPower; }
    bool isTutorial() const { return m_Data->isTutorial; }
    /// The mission at the index, clamped into the stage; none for a stage without missions.
    Engine::Ref<DarkZoneMission> GetMission(int32_t missionIndex) const;
    Engine::Ref<DarkZoneMission> GetLastMission() const;
    bool ContainCardReward(const std::string& cardId) const;
    bool ContainsReward(const GameReward& specificReward) const;

    int32_t stageIndex() const { return m_StageIndex; }
    int32_t guiStageNumber() const { return m_GuiStageNumber; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const std::vector<Engine::Ref<DarkZoneMission>>& missions() const { return m_Missions; }
    WeaponType leaderWeaponType() const { return m_LeaderWeaponType; }
    const DarkZoneStageRaw& raw() const { return *m_Data; }

protected:
    DarkZoneStageRaw& rawData() { return *m_Data; }

private:
    Engine::Ref<DarkZoneMissionServices> m_Services;
    Engine::Ref<DarkZoneStageRaw> m_Data = Engine::New<DarkZoneStageRaw>();
    int32_t m_StageIndex = 0;
    int32_t m_GuiStageNumber = 1;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<DarkZoneMission>> m_Missions;
    WeaponType m_LeaderWeaponType = WeaponType::None;
};

/// A stage of the regular ladder.
class RegularDarkZoneStage : public DarkZoneStageBase {
public:
    static void Describe(Engine::Type<RegularDarkZoneStage>& type) {
        type.Name("Kelvo::RegularDarkZoneStage").Base<DarkZoneStageBase>();
    }
};

/// An extra stage after the regular ladder, played only once bought with abyssal-zone tickets.
class AbyssalZoneStage : public DarkZoneStageBase {
public:
    static void Describe(Engine::Type<AbyssalZoneStage>& type) {
        type.Name("Kelvo::AbyssalZoneStage").Base<DarkZoneStageBase>();
    }
    int32_t ticketsCost() const { return raw().abyssalTicketsCost; }
    bool bought() const { return raw().abyssalBought; }
    void BuyLocally() { rawData().abyssalBought = true; }
};

}  // namespace Kelvo
