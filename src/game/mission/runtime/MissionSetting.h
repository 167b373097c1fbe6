#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/hud/InGameEffect.h"
#include "game/mission/runtime/GameFinishState.h"
#include "game/mission/runtime/PlayerMissionSettings.h"

#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

/// One way of playing a map: its spawn points, the target the enemies attack and the effects of its end.
// TODO(mission): spawn points, waves, end conditions and the mode a setting applies.
class MissionSetting : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionSetting>& type) {
        type.Name("Kelvo::MissionSetting")
            .Base<Engine::Component>()
            .Field("attackTarget", &MissionSetting::m_AttackTarget)
            .Field("disableTacticalRetreat", &MissionSetting::m_DisableTacticalRetreat)
            .Field("playerSettings", &MissionSetting::playerSettings)
            .Field("playerStationaryPosition", &MissionSetting::playerStationaryPosition)
            .Field("firstLookPoint", &MissionSetting::m_FirstLookPoint);
    }

    /// The enemy kinds of the spawn points; may hold none.
    std::vector<Engine::Ref<ZombieType>> GetUsedZombieTypes() const { return m_ZombieTypes; }
    void AddZombieType(Engine::Ref<ZombieType> kind) { m_ZombieTypes.push_back(std::move(kind)); }
    /// The effects played at the end, by finish state; a state may have none.
    std::map<GameFinishState, std::vector<Engine::Ref<IInGameEffect>>>& missionEndEffects() { return m_EndEffects; }
    /// The health of what the enemies attack.
    const Engine::Ref<DestroyableObject>& attackTarget() const { return m_AttackTarget; }

    const Engine::Ref<Engine::Transform>& firstLookPoint() const { return m_FirstLookPoint; }
    bool supportsTacticalRetreat() const { return !m_DisableTacticalRetreat; }

    Engine::Ref<PlayerMissionSettings> playerSettings;
    /// Where the stationary mover places the player.
    Engine::Ref<Engine::Transform> playerStationaryPosition;

private:
    Engine::Ref<DestroyableObject> m_AttackTarget;
    bool m_DisableTacticalRetreat = false;
    Engine::Ref<Engine::Transform> m_FirstLookPoint;
    std::vector<Engine::Ref<ZombieType>> m_ZombieTypes;
    std::map<GameFinishState, std::vector<Engine::Ref<IInGameEffect>>> m_EndEffects;
};

}  // namespace Kelvo
