#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/modes/missions/NeutralMission.h"
#include "game/modes/titans/ITitanMission.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class MissionManager;
class TitanMissionsConfigRow;

/// The fight against one kind of alliance titan, from its row of "TitanMissionsConfig": its map and mission
/// setting, the scenarios (lightings) one of which the titan's spawn time picks, the leader's weapon class and the
/// time limit. The titans manager stamps the titan's rarity and element before a fight, and the titan provider sets
/// its enemy coefficients as the titan rises in level.
class TitanMission : public Engine::Object, public NeutralMissionOf<IDynamicDifficultyMission>, public ITitanMission {
public:
    using IDynamicDifficultyMission::enemyDamageCoefficient;
    using IDynamicDifficultyMission::enemyHpCoefficient;
    using IDynamicDifficultyMission::enemyMovementSpeedCoefficient;

    static void Describe(Engine::Type<TitanMission>& type) { type.Name("Kelvo::TitanMission"); }
    explicit TitanMission(const TitanMissionsConfigRow& row);
    void Construct(Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Picks the scenario from the low 32 bits of the titan's spawn time: the same on every device.
    void SetRandomScenario(int64_t titanSpawnTime);
    void SetEnemyProbabilities(ElementType enemyElement) { m_EnemyProbabilities = {{1.0f, enemyElement}}; }
    void AssignHeroes(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2);
    /// As the other missions a map is played on without the menus take their team.
    void SetSquad(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2) {
        AssignHeroes(std::move(leader), std::move(wingMan1), std::move(wingMan2));
    }
    /// One titan stamina of each assigned hero.
    void SpendTitanStamina();
    void SetTitanRarity(Alliances::TitanRarity rarity) { m_Rarity = rarity; }
    /// Only a scenario of the row's list is taken; any other leaves none.
    void SetScenarioName(const std::string& scenario);
    const std::vector<std::string>& scenarios() const { return m_Scenarios; }

    /// The name of the map's sheet for this titan's rarity: the base name, "_" and the rarity.
    std::string GetMapConfig(const std::string& baseConfigName) const {
        return baseConfigName + "_" + Engine::TypeOf<Alliances::TitanRarity>().EnumName(static_cast<int>(m_Rarity));
    }

    std::vector<std::string> CollectAssets() const override;
    std::string missionId() const override { return m_MissionId; }
    Alliances::TitanRarity titanRarity() const override { return m_Rarity; }
    Alliances::TitanType titanType() const override { return m_Type; }
    std::string levelName() const override { return m_LevelName; }
    std::string scenarioName() const override { return m_ScenarioName; }
    int32_t levelMissionNumber() const override { return m_LevelMissionNumber; }
    std::string missionName() const override;
    MissionTargetType missionTargetType() const override;
    std::string missionDescription() const override;
    std::vector<EnemyProbability> enemyProbabilities() const override { return m_EnemyProbabilities; }
    std::optional<float> timeLimit() const override { return m_TimeLimit; }
    WeaponType leaderType() const override { return m_LeaderType; }

    float enemyHpCoefficient() const override { return m_HpCoefficient; }
    float enemyDamageCoefficient() const override { return m_DamageCoefficient; }
    float enemyMovementSpeedCoefficient() const override { return m_SpeedCoefficient; }
    void enemyHpCoefficient(float value) override { m_HpCoefficient = value; }
    void enemyDamageCoefficient(float value) override { m_DamageCoefficient = value; }
    void enemyMovementSpeedCoefficient(float value) override { m_SpeedCoefficient = value; }

    Engine::Ref<Hero> leader() const override { return m_Leader; }
    Engine::Ref<Hero> wingMan1() const override { return m_WingMan1; }
    Engine::Ref<Hero> wingMan2() const override { return m_WingMan2; }

private:
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::string m_MissionId;
    std::string m_LevelName;
    std::string m_ScenarioName;
    std::vector<std::string> m_Scenarios;
    int32_t m_LevelMissionNumber = 1;
    std::optional<float> m_TimeLimit;
    WeaponType m_LeaderType = WeaponType::None;
    Alliances::TitanRarity m_Rarity = Alliances::TitanRarity::Normal;
    Alliances::TitanType m_Type = Alliances::TitanType::None;
    std::vector<EnemyProbability> m_EnemyProbabilities;
    float m_HpCoefficient = 1;
    float m_DamageCoefficient = 1;
    float m_SpeedCoefficient = 1;
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
};

}  // namespace Kelvo
