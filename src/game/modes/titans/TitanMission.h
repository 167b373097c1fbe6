#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/modes/missions/NeutralMission.h"
#include "game/modes/titans/ITitanMission.h"

namespace Kelvo {

/// A fight against an alliance titan on its map: the titan provider sets its enemy coefficients as the titan
/// rises in level.
// TODO(titans): the titan mission of the alliance titans, with its stamina, rewards and fight screens.
class TitanMission : public Engine::Object, public NeutralMissionOf<IDynamicDifficultyMission>, public ITitanMission {
public:
    using IDynamicDifficultyMission::enemyDamageCoefficient;
    using IDynamicDifficultyMission::enemyHpCoefficient;
    using IDynamicDifficultyMission::enemyMovementSpeedCoefficient;

    TitanMission(std::string missionId, std::string levelName, int32_t levelMissionNumber, TitanRarity rarity,
                 Alliances::TitanType type = Alliances::TitanType::None)
        : m_MissionId(std::move(missionId)),
          m_LevelName(std::move(levelName)),
          m_LevelMissionNumber(levelMissionNumber),
          m_Rarity(rarity),
          m_Type(type) {}

    /// The name of the map's sheet for this titan's rarity: the base name, "_" and the rarity.
    std::string GetMapConfig(const std::string& baseConfigName) const {
        return baseConfigName + "_" + Engine::TypeOf<TitanRarity>().EnumName(static_cast<int>(m_Rarity));
    }

    std::string missionId() const override { return m_MissionId; }
    TitanRarity titanRarity() const override { return m_Rarity; }
    Alliances::TitanType titanType() const override { return m_Type; }
    std::string levelName() const override { return m_LevelName; }
    int32_t levelMissionNumber() const override { return m_LevelMissionNumber; }
    bool isBoss() const override { return true; }

    float enemyHpCoefficient() const override { return m_HpCoefficient; }
    float enemyDamageCoefficient() const override { return m_DamageCoefficient; }
    float enemyMovementSpeedCoefficient() const override { return m_SpeedCoefficient; }
    void enemyHpCoefficient(float value) override { m_HpCoefficient = value; }
    void enemyDamageCoefficient(float value) override { m_DamageCoefficient = value; }
    void enemyMovementSpeedCoefficient(float value) override { m_SpeedCoefficient = value; }

    Engine::Ref<Hero> leader() const override { return m_Leader; }
    Engine::Ref<Hero> wingMan1() const override { return m_WingMan1; }
    Engine::Ref<Hero> wingMan2() const override { return m_WingMan2; }
    void SetSquad(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2) {
        m_Leader = std::move(leader);
        m_WingMan1 = std::move(wingMan1);
        m_WingMan2 = std::move(wingMan2);
    }

private:
    std::string m_MissionId;
    std::string m_LevelName;
    int32_t m_LevelMissionNumber = 1;
    TitanRarity m_Rarity = TitanRarity::Normal;
    Alliances::TitanType m_Type = Alliances::TitanType::None;
    float m_HpCoefficient = 1;
    float m_DamageCoefficient = 1;
    float m_SpeedCoefficient = 1;
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
};

}  // namespace Kelvo
