#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/missions/MissionManager.h"

namespace Kelvo {

class GameReward;
class IMissionConfigRow;
class MissionChallengeConfig;
class MissionMetaData;
class RewardSets;

/// A mission defined by one row of a mission table (the campaign's and the daily operations'): the row gives its
/// map, weapon kinds, enemies, coefficients, rewards and challenges; the kind supplies the row, name and text.
class ConfigBasedMission : public Engine::Object, public IMission {
public:
    static void Describe(Engine::Type<ConfigBasedMission>& type) {
        type.Name("Kelvo::ConfigBasedMission").Interface<IMission>();
    }
    ConfigBasedMission() = default;
    ConfigBasedMission(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<MissionManager> missionStarter,
                       Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationModule);
    /// The injected form of the constructor, for kinds that a container makes.
    void Construct(Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<MissionManager>> missionStarter,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurationModule);
    ~ConfigBasedMission() override;

    /// Reads the row; derived kinds run it first.
    virtual void Initialize();
    void AssignHeroes(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> wingMan1Hero, Engine::Ref<Hero> wingMan2Hero);
    std::vector<std::string> CollectAssets() const override;
    void RegenerateChallenges() override;
    int32_t GetChallengeComplete(int32_t /*challengeIndex*/, bool /*isHard*/) const override { return 0; }
    /// The challenges completed so far.
    int32_t starsInMission() const;
    /// What the mission's metadata entry says of it.
    std::string iconName() const;
    std::string analyticTypeName() const;

    std::string levelName() const override { return m_LevelName; }
    std::string scenarioName() const override { return m_ScenarioName; }
    int32_t levelMissionNumber() const override { return m_LevelMissionNumber; }
    MissionTargetType missionTargetType() const override;
    Engine::Ref<Hero> leader() const override { return m_Leader; }
    Engine::Ref<Hero> wingMan1() const override { return m_WingMan1; }
    Engine::Ref<Hero> wingMan2() const override { return m_WingMan2; }
    void leader(Engine::Ref<Hero> hero) { m_Leader = std::move(hero); }
    void wingMan1(Engine::Ref<Hero> hero) { m_WingMan1 = std::move(hero); }
    void wingMan2(Engine::Ref<Hero> hero) { m_WingMan2 = std::move(hero); }
    std::vector<EnemyProbability> enemyProbabilities() const override { return m_EnemyProbabilities; }
    virtual void enemyProbabilities(std::vector<EnemyProbability> value) { m_EnemyProbabilities = std::move(value); }
    float enemyHpCoefficient() const override { return m_EnemyHpCoefficient; }
    virtual void enemyHpCoefficient(float value) { m_EnemyHpCoefficient = value; }
    float enemyDamageCoefficient() const override { return m_EnemyDamageCoefficient; }
    virtual void enemyDamageCoefficient(float value) { m_EnemyDamageCoefficient = value; }
    float enemyMovementSpeedCoefficient() const override { return m_EnemyMovementSpeedCoefficient; }
    void enemyMovementSpeedCoefficient(float value) { m_EnemyMovementSpeedCoefficient = value; }
    float enemyMovementBonusFromPlayer() const override;
    std::optional<float> timeLimit() const override;
    bool hasChallenges() const override { return true; }
    std::vector<Engine::Ref<Challenge>> missionChallenges() const override { return m_MissionChallenges; }
    bool isReady() const override { return true; }
    bool isBoss() const override;
    bool swapUnIntroducedEnemies() const override { return false; }
    WeaponType leaderType() const override { return m_LeaderType; }
    WeaponType wingMenType() const override { return m_WingMenType; }
    int32_t requiredTier() const override { return -1; }
    ElementType element() const override { return m_Element; }
    Faction faction() const override { return Faction::None; }

    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const std::vector<Engine::Ref<GameReward>>& firstWinRewards() const { return m_FirstWinRewards; }
    const Engine::Ref<GameRewardParsing>& rewardParsing() const { return m_RewardParsing; }
    const Engine::Ref<MissionChallengeConfig>& challengeConfig() const { return m_ChallengeConfig; }
    const Engine::Ref<RewardSets>& rewardSets() const { return m_RewardSets; }

protected:
    /// The row that defines the mission.
    virtual const IMissionConfigRow& missionConfigRow() const = 0;
    /// The mission's metadata entry, asked of the mission starter on every read. A mission made without a starter
    /// (a test's, or one the driver plays straight on a map) has the placeholder.
    Engine::Ref<MissionMetaData> metaData() const;
    void wingMenType(WeaponType value) { m_WingMenType = value; }
    void element(ElementType value) { m_Element = value; }
    /// Puts other rewards in place of those the row gave, for kinds that pay differently.
    void ReplaceRewards(std::vector<Engine::Ref<GameReward>> rewards, std::vector<Engine::Ref<GameReward>> firstWin) {
        m_Rewards = std::move(rewards);
        m_FirstWinRewards = std::move(firstWin);
    }

private:
    void BuildChallenges();

    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Weak<MissionManager> m_MissionStarter;
    Engine::Ref<MissionChallengeConfig> m_ChallengeConfig;
    Engine::Ref<RewardSets> m_RewardSets;

    std::string m_LevelName;
    std::string m_ScenarioName;
    int32_t m_LevelMissionNumber = 0;
    WeaponType m_LeaderType = WeaponType::None;
    WeaponType m_WingMenType = WeaponType::None;
    ElementType m_Element = ElementType::None;
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
    std::vector<EnemyProbability> m_EnemyProbabilities;
    float m_EnemyHpCoefficient = 1;
    float m_EnemyDamageCoefficient = 1;
    float m_EnemyMovementSpeedCoefficient = 1;
    std::vector<Engine::Ref<Challenge>> m_MissionChallenges;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<GameReward>> m_FirstWinRewards;
};

}  // namespace Kelvo
