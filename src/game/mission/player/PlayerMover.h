#pragma once
#include "engine/core/Type.h"
#include "engine/scene/Component.h"
#include "game/mission/player/IPlayerMover.h"

namespace Kelvo {

class Map;
class MissionSetting;
class PlayerController;

/// How the player moves through a mission. The mission's player settings name a template, which the player
/// makes through the map's container, snaps to its start and starts; the player's motion sets its speed.
class PlayerMover : public Engine::Component, public virtual IPlayerMover {
public:
    static void Describe(Engine::Type<PlayerMover>& type) {
        type.Name("Kelvo::PlayerMover").Base<Engine::Component>().Interface<IPlayerMover>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<PlayerController> player);

    float maximumSpeed() const override { return m_MaximumSpeed; }
    void maximumSpeed(float value) override { m_MaximumSpeed = value; }
    Engine::Vector3 velocity() const override { return m_Velocity; }
    /// The settings component the mover needs on the mission description's object; none here.
    virtual const Engine::TypeInfo* requiredComponent() const { return nullptr; }

protected:
    void velocity(const Engine::Vector3& value) { m_Velocity = value; }
    /// The mission description the map runs; none before the map chose one.
    Engine::Ref<MissionSetting> missionSetting() const;
    Engine::Ref<Map> m_Map;
    Engine::Ref<PlayerController> m_PlayerController;

private:
    float m_MaximumSpeed = 0;
    Engine::Vector3 m_Velocity{0, 0, 0};
};

}  // namespace Kelvo
