#pragma once
#include "engine/core/Object.h"
#include "game/modes/arena/ArenaMissionBase.h"
#include "game/modes/missions/IAdBuffableMission.h"

namespace Kelvo {

/// A run of the day's arena: the player's bracket's map, from the last checkpoint up to its boss. A replay granted
/// by a mission-buff ad starts with that ad's buff.
class ArenaMission : public Engine::Object, public ArenaMissionBase, public IAdBuffableMission {
public:
    BuffType adBuff() const override { return m_AdBuff; }
    void adBuff(BuffType buff) override { m_AdBuff = buff; }

private:
    BuffType m_AdBuff = BuffType::None;
};

}  // namespace Kelvo
