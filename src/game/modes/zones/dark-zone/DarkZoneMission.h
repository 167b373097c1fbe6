#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/missions/IMission.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class CampaignMission;
class DarkZoneData;
class DarkZoneMissionRaw;
class DarkZoneStageBase;
class GameReward;
class GameRewardParsing;
class MissionManager;

/// What the dark zone's stages and missions read besides their raw records: the player's record, the campaign
/// whose maps they play, the reward conversion, the texts and the tables.
class DarkZoneMissionServices : public Engine::Object {
public:
    Engine::Weak<DarkZoneData> data;
    Engine::Weak<CampaignManager> campaignManager;
    /// Lists the content of the enemy kinds that may stand in for those the player has not met.
    Engine::Weak<MissionManager> missionManager;
    Engine::Ref<GameRewardParsing> rewardParsing;
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations;
};

/// A mission of a dark-zone or abyssal stage: a campaign map dealt by the server, played with a team of the
/// stage's weapon class against enemies of the dealt elements, strengthened by the stage's power. Its finished
/// state and lock are read from the player's record by index, so a mission kept across a load stays right.
class DarkZoneMission : public Engine::Object, public IMission {
public:
    static void Describe(Engine::Type<DarkZoneMission>& type) {
        type.Name("Kelvo::DarkZoneMission").Interface<IMission>();
    }
    void Setup(Engine::Ref<DarkZoneMissionServices> services, const DarkZoneStageBase& stage, int32_t indexMission);
    /// Rewards, enemy mix, required power and enemy coefficients.
    void Initialize();

    int32_t stageIndex() const { return m_StageIndex; }
    int32_t stageNumber() const { return m_StageIndex + 1; }
    int32_t missionIndex() const { return m_MissionIndex; }
    int32_t missionNumber() const { return m_MissionIndex + 1; }
    int32_t guiStageNumber() const { return m_GuiStageNumber; }
    /// The stage that dealt it is abyssal.
    bool isAbyssal() const { return m_IsAbyssal; }
    /// The stage in the player's current record at this mission's index; none after a load that lacks it.
    Engine::Ref<DarkZoneStageBase> stage() const;
    bool isFinished() const;
    void SetCompleted();
    bool isLocked() const;
    void AssignHeroes(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> wingMan1Hero, Engine::Ref<Hero> wingMan2Hero);
    /// One stamina point of each assigned hero.
    void SpendDarkZoneStamina();
    /// The assigned heroes' ids, leader first, empty slots left out.
    std::vector<std::string> heroIds() const;
    bool ContainCardReward(const std::string& cardId) const;
    bool ContainsReward(const GameReward& specificReward) const;

    std::string stageName() const;
    std::string shortMissionName() const;
    std::string darkZoneName() const { return stageName() + " " + shortMissionName(); }
    std::string missionDebugName() const;
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    int32_t requiredPower() const { return m_RequiredPower; }
    int32_t campaignMissionId() const;

    std::vector<std::string> CollectAssets() const override;
    std::string levelName() const override;
    std::string scenarioName() const override;
    int32_t levelMissionNumber() const override;
    std::string missionName() const override { return darkZoneName(); }
    MissionTargetType missionTargetType() const override;
    std::string missionDescription() const override;
    Engine::Ref<Hero> leader() const override { return m_Leader; }
    Engine::Ref<Hero> wingMan1() const override { return m_WingMan1; }
    Engine::Ref<Hero> wingMan2() const override { return m_WingMan2; }
    std::vector<EnemyProbability> enemyProbabilities() const override { return m_EnemyProbabilities; }
    float enemyHpCoefficient() const override { return m_EnemyHpCoefficient; }
    float enemyDamageCoefficient() const override { return m_EnemyDamageCoefficient; }
    float enemyMovementSpeedCoefficient() const override;
    float enemyMovementBonusFromPlayer() const override;
    std::optional<float> timeLimit() const override;
    bool hasChallenges() const override { return false; }
    std::vector<Engine::Ref<Challenge>> missionChallenges() const override { return {}; }
    bool isReady() const override { return true; }
    bool isBoss() const override;
    bool swapUnIntroducedEnemies() const override { return true; }
    WeaponType leaderType() const override { return m_LeaderWeaponType; }
    WeaponType wingMenType() const override { return m_LeaderWeaponType; }
    int32_t requiredTier() const override { return -1; }
    ElementType element() const override { return ElementType::None; }
    Faction faction() const override { return Faction::None; }
    int32_t GetChallengeComplete(int32_t /*challengeIndex*/, bool /*isHard*/) const override { return 0; }
    void RegenerateChallenges() override {}

private:
    DarkZoneMissionRaw* raw() const;
    /// The campaign mission whose map and pace it plays, looked up once.
    Engine::Ref<CampaignMission> campaignMission() const;
    void ReadPower(const DarkZoneStageBase& stage);
    void ReadCoefficients(const DarkZoneStageBase& stage);
    std::string Translate(const std::string& id, int32_t number) const;

    Engine::Ref<DarkZoneMissionServices> m_Services;
    mutable Engine::Ref<CampaignMission> m_MissionCached;
    int32_t m_GuiStageNumber = 1;
    int32_t m_MissionIndex = 0;
    int32_t m_StageIndex = 0;
    bool m_IsAbyssal = false;
    WeaponType m_LeaderWeaponType = WeaponType::None;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<EnemyProbability> m_EnemyProbabilities;
    int32_t m_RequiredPower = 0;
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
    float m_EnemyHpCoefficient = 1;
    float m_EnemyDamageCoefficient = 1;
};

}  // namespace Kelvo
