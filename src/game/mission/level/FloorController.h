#pragma once
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Engine {
class Collider;
}

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class DestroyableObject;
class MissionStartedEvent;

/// A box in the floor controller's own space: its middle and its size.
struct FloorBounds {
    static void Describe(Engine::Type<FloorBounds>& type);
    Engine::Vector3 center{0};
    Engine::Vector3 size{1};
};

/// Belongs to a building of several floors: the colliders lying wholly above the floor the mission's target stands
/// on are tagged "IgnoreMissiles", so that missiles, bombs, beams and enemy projectiles pass the upper floors.
class FloorController : public Engine::Component {
public:
    static void Describe(Engine::Type<FloorController>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    /// Takes over every collider of the building, those already tagged too, and tags them all "Untagged".
    void ResetColliders();
    int actualFloorIndex() const { return m_ActualFloorIndex; }
    const std::vector<Engine::Ref<Engine::Collider>>& colliders() const { return m_Colliders; }
    /// The floor a height lies on, 0 at the base and below, the top floor at its base and above.
    int FloorIndexAt(float height) const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    /// Takes the colliders lying wholly inside the building's box; with `all`, also those tagged "IgnoreMissiles".
    void GatherColliders(bool all);
    Engine::Bounds WorldBox() const;
    float BaseHeight() const;
    void SetMaskedFloors(int floor);

    FloorBounds m_Bounds;
    float m_FloorHeight = 1;
    float m_FloorCount = 1;
    std::vector<Engine::Ref<Engine::Collider>> m_Colliders;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Disposable m_MissionStarted;
    Engine::Ref<DestroyableObject> m_MissionTarget;
    int m_ActualFloorIndex = -1;
};

}  // namespace Kelvo
