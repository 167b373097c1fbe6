#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/missions/IMission.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class GameReward;
class GameRewardParsing;
class HeroManager;
class MissionChallengeConfig;
class MissionManager;
class RewardSets;
class TutorialConfig;

/// The first scripted mission: a mission like the campaign's to the mission manager, built from the small
/// "TutorialConfig" table, led by the roster's first "Nolan" alone, with no time limit, no boss and three
/// challenges whose results the tutorial's end stores as server flags.
class TutorialMission : public Engine::Object, public IMission {
public:
    static constexpr const char* kLeaderIdPart = "Nolan";
    static constexpr const char* kNameId = "ID_TutorialMissionName";
    static constexpr const char* kDescriptionId = "ID_TutorialMissionDescription";

    static void Describe(Engine::Type<TutorialMission>& type) {
        type.Name("Kelvo::TutorialMission").Interface<IMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager);
    /// The three tables the tutorial manager hands over.
    void SetTables(Engine::Ref<RewardSets> rewardSets, Engine::Ref<TutorialConfig> config,
                   Engine::Ref<MissionChallengeConfig> challengeConfig);

    /// Reads the tables. The possible rewards need the player's cards, so a start before the player data reads
    /// everything else only.
    void Initialize(bool withRewards = true);
    /// Reads the tables again and becomes ready.
    void UpdateWithConfigs();
    void SetChallenges(std::vector<int32_t> completed) { m_Challenges = std::move(completed); }
    /// The challenges completed, 0 to 3.
    int32_t stars() const;
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    std::string iconName() const { return m_IconName; }
    std::string analyticTypeName() const { return m_AnalyticTypeName; }

    /// Set by the first mission's script when it ends the mission at once because the player data already count
    /// it done; the end screen then moves on without its presentation.
    bool endedForcefully = false;

    std::vector<std::string> CollectAssets() const override;
    std::string levelName() const override { return m_LevelName; }
    std::string scenarioName() const override { return m_ScenarioName; }
    int32_t levelMissionNumber() const override { return m_LevelMissionNumber; }
    std::string missionName() const override;
    MissionTargetType missionTargetType() const override { return m_MissionTargetType; }
    std::string missionDescription() const override;
    Engine::Ref<Hero> leader() const override;
    Engine::Ref<Hero> wingMan1() const override { return {}; }
    Engine::Ref<Hero> wingMan2() const override { return {}; }
    std::vector<EnemyProbability> enemyProbabilities() const override { return m_EnemyProbabilities; }
    float enemyHpCoefficient() const override { return m_EnemyHpCoefficient; }
    float enemyDamageCoefficient() const override { return m_EnemyDamageCoefficient; }
    float enemyMovementSpeedCoefficient() const override { return m_EnemySpeedCoefficient; }
    float enemyMovementBonusFromPlayer() const override { return m_EnemySpeedPlayerBonus; }
    std::optional<float> timeLimit() const override { return std::nullopt; }
    bool hasChallenges() const override { return true; }
    std::vector<Engine::Ref<Challenge>> missionChallenges() const override { return m_MissionChallenges; }
    bool isReady() const override { return m_IsReady; }
    bool isBoss() const override { return false; }
    bool swapUnIntroducedEnemies() const override { return false; }
    WeaponType leaderType() const override { return WeaponType::AssaultRifle; }
    WeaponType wingMenType() const override { return WeaponType::AssaultRifle; }
    int32_t requiredTier() const override { return -1; }
    ElementType element() const override { return ElementType::None; }
    Faction faction() const override { return Faction::None; }
    int32_t GetChallengeComplete(int32_t challengeIndex, bool isHard) const override;
    void RegenerateChallenges() override {}

    /// A number in the invariant form, or 0 for a text that is none.
    static float ParseCoefficient(std::string_view text);

private:
    std::string Value(int id) const;
    void ReadLevel();
    void ReadEnemies();
    void ReadChallenges();

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Weak<MissionManager> m_MissionManager;
    Engine::Ref<RewardSets> m_RewardSets;
    Engine::Ref<TutorialConfig> m_Config;
    Engine::Ref<MissionChallengeConfig> m_ChallengeConfig;

    std::string m_LevelName;
    std::string m_ScenarioName;
    int32_t m_LevelMissionNumber = 1;
    std::string m_IconName;
    std::string m_AnalyticTypeName = "tutorial";
    MissionTargetType m_MissionTargetType = MissionTargetType::Player;
    std::string m_DescriptionId = kDescriptionId;
    float m_EnemyHpCoefficient = 0;
    float m_EnemyDamageCoefficient = 0;
    float m_EnemySpeedCoefficient = 0;
    float m_EnemySpeedPlayerBonus = 0;
    std::vector<EnemyProbability> m_EnemyProbabilities;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<Challenge>> m_MissionChallenges;
    std::vector<int32_t> m_Challenges;
    bool m_IsReady = false;
};

}  // namespace Kelvo
