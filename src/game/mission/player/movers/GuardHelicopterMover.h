#pragma once
#include "game/mission/paths/BezierPathFollow.h"
#include "game/mission/player/PlayerMover.h"

namespace Kelvo {

/// The flight of an escort helicopter: its path and how it eases its speed.
class GuardHelicopterSettings : public Engine::Component {
public:
    static void Describe(Engine::Type<GuardHelicopterSettings>& type) {
        type.Name("Kelvo::GuardHelicopterSettings")
            .Base<Engine::Component>()
            .Field("helicopterPath", &GuardHelicopterSettings::helicopterPath)
            .Field("maxAcceleration", &GuardHelicopterSettings::maxAcceleration)
            .Field("smoothingTime", &GuardHelicopterSettings::smoothingTime)
            .Field("maximumSpeed", &GuardHelicopterSettings::maximumSpeed);
    }
    Engine::Ref<BezierPathCreator> helicopterPath;
    float maxAcceleration = 4;
    float smoothingTime = 2;
    float maximumSpeed = 3;
};

/// Flies the player along a Bezier path in a helicopter, looking out of its left side, keeping pace with the
/// escorted target: it eases to a halt while the target is held at a checkpoint or stands still.
class GuardHelicopterMover : public PlayerMover {
public:
    static void Describe(Engine::Type<GuardHelicopterMover>& type) {
        type.Name("Kelvo::GuardHelicopterMover").Base<PlayerMover>();
    }
    void Construct();

    float maximumSpeed() const override { return m_Settings ? m_Settings->maximumSpeed : 0; }
    void maximumSpeed(float value) override {
        if (m_Settings) m_Settings->maximumSpeed = value;
    }
    const Engine::TypeInfo* requiredComponent() const override;
    void SnapToFirstPoint() override;
    void StartMoving() override;
    void StopMoving() override;
    const Engine::Ref<BezierPathFollow>& pathFollow() const { return m_BezierPathFollow; }

private:
    void Update() override;
    void PlacePlayer();

    Engine::Ref<GuardHelicopterSettings> m_Settings;
    Engine::Ref<BezierPathFollow> m_BezierPathFollow;
    Engine::Ref<Engine::Transform> m_HeliParent;
    float m_Acceleration = 0;
    bool m_IsMoving = false;
};

}  // namespace Kelvo
