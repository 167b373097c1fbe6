#pragma once
#include <vector>

#include "engine/core/Quaternions.h"
#include "game/mission/player/PlayerMover.h"

namespace Kelvo {

/// Where a helicopter mission's helicopter hovers to shoot from, in order, and how it flies between them.
class HelicopterWanderSettings : public Engine::Component {
public:
    struct HelicopterMovementSettings {
        static void Describe(Engine::Type<HelicopterMovementSettings>& type);
        float maxSpeed = 3;
        /// Degrees a second.
        float maxAngularSpeed = 15;
        float smoothingDuration = 2;
        float angularSmoothingDuration = 2;
    };
    struct ShootPoint {
        static void Describe(Engine::Type<ShootPoint>& type);
        Engine::Vector3 position() const;
        Engine::Quaternion rotation() const;
        Engine::Ref<Engine::Transform> point;
        float waitDuration = 2;
        float stoppingDistance = 2;
        /// Flies to this point with its own movement settings.
        bool changeMovement = false;
        HelicopterMovementSettings movementSettings;
    };

    static void Describe(Engine::Type<HelicopterWanderSettings>& type);

    std::vector<ShootPoint> shootPoints;
    HelicopterMovementSettings movementSettings;
};

/// Flies the player in a helicopter from one shooting point to the next, hovering at each for its wait, banking
/// with its acceleration, and starting over after the last.
class HelicopterMover : public PlayerMover {
public:
    static void Describe(Engine::Type<HelicopterMover>& type) {
        type.Name("Kelvo::HelicopterMover").Base<PlayerMover>();
    }
    void Construct();

    float maximumSpeed() const override;
    void maximumSpeed(float value) override;
    const Engine::TypeInfo* requiredComponent() const override;
    void SnapToFirstPoint() override;
    void StartMoving() override;
    void StopMoving() override { m_IsMoving = false; }
    /// Raised each time the wait at the last point ends.
    Engine::Event<> EndReached;
    int currentPointIndex() const { return m_CurrentPointIndex; }
    bool isMoving() const { return m_IsMoving; }

private:
    void Update() override;
    void PlacePlayer();
    const HelicopterWanderSettings::HelicopterMovementSettings& CurrentMovement() const;

    Engine::Ref<HelicopterWanderSettings> m_HeliSettings;
    Engine::Ref<Engine::Transform> m_ParentTransform;
    bool m_IsMoving = false;
    int m_CurrentPointIndex = 0;
    float m_TimeToMove = 0;
    Engine::Vector3 m_Acceleration{0, 0, 0};
    float m_AngularVelocity = 0;
    // The rig's heading before its banking tilt; read back from the tilted rotation it would drift off the point's.
    Engine::Quaternion m_Heading = Engine::Quaternions::identity;
};

}  // namespace Kelvo
