#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/missions/ITestMission.h"
#include "game/modes/missions/launch/MissionLaunchHelper.h"
#include "game/modes/titans/ITitanMission.h"
#include "game/modes/versus/IPlayerVsPlayerMission.h"

namespace Kelvo {

class MissionMetaData;

/// A test mission: a map's mission with the squad, the enemy mix and the difficulty a developer chose, its target
/// and description from the map's own entry, no time limit and no challenges.
class MissionLaunchHelper::SimpleMission : public Engine::Object,
                                           public IDynamicDifficultyMission,
                                           public Debugging::ITestMission {
public:
    static void Describe(Engine::Type<SimpleMission>& type) {
        type.Name("Kelvo::MissionLaunchHelper::SimpleMission").Interface<IMission>();
    }
    /// The map and its lighting: a "-" in the path names the scenario, the part before it the map.
    static std::string LevelOf(const std::string& scenePath);
    static std::string ScenarioOf(const std::string& scenePath);

    /// Filled from the settings, the squad as the hero manager knows it (an unknown id leaves its place empty).
    void Fill(const MissionLaunchSettings& settings, const HeroManager& heroes);
    /// The target, the description and the icon of the map's entry for this mission.
    void TakeMetaData(const MissionMetaData& entry);
    void SetSquad(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> first, Engine::Ref<Hero> second);
    void SetEnemyProbabilities(std::vector<EnemyProbability> probabilities) {
        m_EnemyProbabilities = std::move(probabilities);
    }

    std::vector<std::string> CollectAssets() const override { return {}; }
    std::string levelName() const override { return m_LevelName; }
    std::string scenarioName() const override { return m_ScenarioName; }
    int32_t levelMissionNumber() const override { return m_LevelMissionNumber; }
    std::string missionName() const override { return "Test Mission"; }
    std::string analyticTypeName() const { return "testing"; }
    std::string iconName() const { return m_IconName; }
    MissionTargetType missionTargetType() const override { return m_MissionTargetType; }
    std::string missionDescription() const override { return m_MissionDescription; }
    Engine::Ref<Hero> leader() const override { return m_Leader; }
    Engine::Ref<Hero> wingMan1() const override { return m_WingMan1; }
    Engine::Ref<Hero> wingMan2() const override { return m_WingMan2; }
    std::vector<EnemyProbability> enemyProbabilities() const override { return m_EnemyProbabilities; }
    float enemyHpCoefficient() const override { return m_HpCoefficient; }
    float enemyDamageCoefficient() const override { return m_DamageCoefficient; }
    float enemyMovementSpeedCoefficient() const override { return m_SpeedCoefficient; }
    void enemyHpCoefficient(float value) override { m_HpCoefficient = value; }
    void enemyDamageCoefficient(float value) override { m_DamageCoefficient = value; }
    void enemyMovementSpeedCoefficient(float value) override { m_SpeedCoefficient = value; }
    float enemyMovementBonusFromPlayer() const override { return m_MovementBonusFromPlayer; }
    std::optional<float> timeLimit() const override { return std::nullopt; }
    bool hasChallenges() const override { return false; }
    std::vector<Engine::Ref<Challenge>> missionChallenges() const override { return {}; }
    bool isReady() const override { return true; }
    bool isBoss() const override { return false; }
    bool swapUnIntroducedEnemies() const override { return false; }
    WeaponType leaderType() const override { return WeaponType::None; }
    WeaponType wingMenType() const override { return WeaponType::None; }
    int32_t requiredTier() const override { return -1; }
    ElementType element() const override { return m_Element; }
    void element(ElementType value) { m_Element = value; }
    Faction faction() const override { return Faction::None; }
    int32_t GetChallengeComplete(int32_t, bool) const override { return 0; }
    void RegenerateChallenges() override {}
    bool noEnemyIntroduction() const override { return m_NoEnemyIntroduction; }

private:
    std::string m_LevelName;
    std::string m_ScenarioName;
    int32_t m_LevelMissionNumber = 0;
    Engine::Ref<Hero> m_Leader;
    Engine::Ref<Hero> m_WingMan1;
    Engine::Ref<Hero> m_WingMan2;
    std::vector<EnemyProbability> m_EnemyProbabilities;
    float m_HpCoefficient = 1;
    float m_DamageCoefficient = 1;
    float m_SpeedCoefficient = 1;
    float m_MovementBonusFromPlayer = 0;
    bool m_NoEnemyIntroduction = false;
    MissionTargetType m_MissionTargetType = MissionTargetType::Player;
    std::string m_MissionDescription;
    std::string m_IconName;
    ElementType m_Element = ElementType::None;
};

/// A test mission played as an arena run from a chosen wave, its boss at a chosen last wave.
class MissionLaunchHelper::SimpleMissionArena : public MissionLaunchHelper::SimpleMission, public IArenaMission {
public:
    static void Describe(Engine::Type<SimpleMissionArena>& type) {
        type.Name("Kelvo::MissionLaunchHelper::SimpleMissionArena")
            .Base<SimpleMission>()
            .Interface<IMission>()
            .Interface<IArenaMission>();
    }
    int32_t reachedWave() const override { return m_ReachedWave; }
    int32_t maxWave() const override { return m_MaxWave; }
    ElementType element() const override { return SimpleMission::element(); }
    bool isHoliday() const { return m_IsHoliday; }
    bool shouldOverrideParameters() const { return m_ShouldOverrideParameters; }
    std::string GetMapConfig(const std::string& baseConfigName) const override {
        return m_IsHoliday ? baseConfigName + "_br1" : baseConfigName;
    }
    /// The run's waves and kind from the settings; its element is the mix's first.
    void FillArena(const MissionLaunchSettings& settings);

private:
    int32_t m_ReachedWave = 0;
    int32_t m_MaxWave = 0;
    bool m_IsHoliday = false;
    bool m_ShouldOverrideParameters = false;
};

/// A test mission played as a titan fight of a chosen rarity, every enemy of one element.
class MissionLaunchHelper::SimpleMissionTitan : public MissionLaunchHelper::SimpleMission,
                                                public ITitanMission,
                                                public IArenaMission {
public:
    static void Describe(Engine::Type<SimpleMissionTitan>& type) {
        type.Name("Kelvo::MissionLaunchHelper::SimpleMissionTitan")
            .Base<SimpleMission>()
            .Interface<IMission>()
            .Interface<IArenaMission>();
    }
    int32_t reachedWave() const override { return 0; }
    int32_t maxWave() const override { return 100; }
    ElementType element() const override { return SimpleMission::element(); }
    std::string missionId() const override { return {}; }
    TitanRarity titanRarity() const override { return m_TitanRarity; }
    void titanRarity(TitanRarity rarity) { m_TitanRarity = rarity; }
    /// A titan of no kind: the fight is the map's own.
    Alliances::TitanType titanType() const override { return Alliances::TitanType::None; }
    /// The base name, "_" and the rarity's name.
    std::string GetMapConfig(const std::string& baseConfigName) const override;
    /// Every enemy of the one element.
    void SetEnemyProbabilities(ElementType element);

private:
    TitanRarity m_TitanRarity = TitanRarity::Normal;
};

/// A test mission played as a versus match against a bot.
class MissionLaunchHelper::SimpleMissionPVP : public MissionLaunchHelper::SimpleMission, public IPlayerVsPlayerMission {
public:
    static void Describe(Engine::Type<SimpleMissionPVP>& type) {
        type.Name("Kelvo::MissionLaunchHelper::SimpleMissionPVP").Base<SimpleMission>().Interface<IMission>();
    }
    bool playerWasKilled() const override { return m_PlayerWasKilled; }
    void playerWasKilled(bool killed) { m_PlayerWasKilled = killed; }
    std::string opponentName() const override { return m_OpponentName; }
    void opponentName(std::string name) { m_OpponentName = std::move(name); }
    float totalTime() const { return m_TotalTime; }
    void totalTime(float seconds) { m_TotalTime = seconds; }
    int32_t id() const { return m_Id; }
    void id(int32_t value) { m_Id = value; }

private:
    float m_TotalTime = 0;
    bool m_PlayerWasKilled = false;
    std::string m_OpponentName;
    int32_t m_Id = 0;
};

}  // namespace Kelvo
