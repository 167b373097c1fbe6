#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/missions/NeutralMission.h"

namespace Kelvo {

class CampaignMission;

/// Missions a developer starts straight away on a map, outside the modes' menus.
class MissionLaunchHelper {
public:
    /// A test mission of the arena kind: a map's mission played as an arena run from a chosen wave, with the boss
    /// at a chosen last wave. Its map, name and squad it answers as a campaign mission started on its map would, the
    /// rest as a mission with nothing of its own.
    class SimpleMissionArena : public Engine::Object,
                               public NeutralMissionOf<IDynamicDifficultyMission>,
                               public IArenaMission {
    public:
        static void Describe(Engine::Type<SimpleMissionArena>& type) {
            type.Name("Kelvo::MissionLaunchHelper::SimpleMissionArena")
                .Interface<IMission>()
                .Interface<IArenaMission>();
        }
        SimpleMissionArena() : SimpleMissionArena(1, 0, 0) {}
        SimpleMissionArena(int32_t missionNumber, int32_t reachedWave, int32_t maxWave, bool isHolidayArena = false);
        void SetSquad(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> first, Engine::Ref<Hero> second);

        int32_t reachedWave() const override { return m_ReachedWave; }
        int32_t maxWave() const override { return m_MaxWave; }
        ElementType element() const override { return m_Element; }
        void element(ElementType value) { m_Element = value; }
        std::string GetMapConfig(const std::string& baseConfigName) const override {
            return m_IsHolidayArena ? baseConfigName + "_br1" : baseConfigName;
        }

        float enemyHpCoefficient() const override { return m_HpCoefficient; }
        float enemyDamageCoefficient() const override { return m_DamageCoefficient; }
        float enemyMovementSpeedCoefficient() const override { return m_SpeedCoefficient; }
        void enemyHpCoefficient(float value) override { m_HpCoefficient = value; }
        void enemyDamageCoefficient(float value) override { m_DamageCoefficient = value; }
        void enemyMovementSpeedCoefficient(float value) override { m_SpeedCoefficient = value; }

        std::vector<std::string> CollectAssets() const override;
        std::string levelName() const override;
        std::string scenarioName() const override;
        int32_t levelMissionNumber() const override;
        std::string missionName() const override;
        MissionTargetType missionTargetType() const override;
        std::string missionDescription() const override;
        Engine::Ref<Hero> leader() const override;
        Engine::Ref<Hero> wingMan1() const override;
        Engine::Ref<Hero> wingMan2() const override;
        std::vector<EnemyProbability> enemyProbabilities() const override;
        float enemyMovementBonusFromPlayer() const override;

    private:
        /// The map's own mission, whose answers this one repeats.
        Engine::Ref<CampaignMission> m_Base;
        int32_t m_ReachedWave = 0;
        int32_t m_MaxWave = 0;
        bool m_IsHolidayArena = false;
        ElementType m_Element = ElementType::None;
        float m_HpCoefficient = 1;
        float m_DamageCoefficient = 1;
        float m_SpeedCoefficient = 1;
    };
};

}  // namespace Kelvo
