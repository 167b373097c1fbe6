#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/modes/arena/ArenaMissionBase.h"

namespace Kelvo::HolidayArena {

/// A run of the holiday arena: the player's bracket's map from the season's last checkpoint up to its boss. Each
/// bracket plays its own difficulty sheet, and its enemies come of every element alike.
class HolidayArenaMission : public Engine::Object, public ArenaMissionBase {
public:
    void SetBracket(int32_t bracketIndex) { m_BracketIndex = bracketIndex; }
    int32_t bracketIndex() const { return m_BracketIndex; }
    /// Only the leader is bound to the bracket's class.
    WeaponType wingMenType() const override { return WeaponType::All; }
    /// The map's sheet of the bracket: "ArenaStreets_br1" for the first.
    std::string GetMapConfig(const std::string& baseConfigName) const override {
        return baseConfigName + "_br" + std::to_string(m_BracketIndex + 1);
    }
    /// Every element a fifth, so that a team is weighed against all of them.
    std::vector<IMission::EnemyProbability> enemyProbabilities() const override {
        return {{0.2f, ElementType::Electric},
                {0.2f, ElementType::Magnetic},
                {0.2f, ElementType::Kinetic},
                {0.2f, ElementType::Nuclear},
                {0.2f, ElementType::Toxic}};
    }

private:
    int32_t m_BracketIndex = 0;
};

}  // namespace Kelvo::HolidayArena
