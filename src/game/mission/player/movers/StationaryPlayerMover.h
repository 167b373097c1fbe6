#pragma once
#include "game/mission/player/PlayerMover.h"

namespace Kelvo {

/// Keeps the player at one spot: the description's stationary position, or the first waypoint of the map's path.
class StationaryPlayerMover : public PlayerMover {
public:
    static void Describe(Engine::Type<StationaryPlayerMover>& type) {
        type.Name("Kelvo::StationaryPlayerMover").Base<PlayerMover>();
    }
    void Construct();

    float maximumSpeed() const override { return 0; }
    void maximumSpeed(float) override {}
    Engine::Vector3 velocity() const override { return {0, 0, 0}; }
    void SnapToFirstPoint() override;
    void StartMoving() override {}
    void StopMoving() override {}

private:
    Engine::Ref<Engine::Transform> m_PlayerPosition;
};

}  // namespace Kelvo
