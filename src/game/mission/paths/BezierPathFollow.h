#pragma once
#include "engine/core/Event.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/runtime/commands/MissionCommands.h"

namespace Kelvo {

/// Moves an object along a Bezier path at a speed in path units a second (backwards when negative), facing along
/// the curve; it stops by itself at either end.
class BezierPathFollow : public Engine::Component, public IMissionCommandReceiver {
public:
    static void Describe(Engine::Type<BezierPathFollow>& type) {
        type.Name("Kelvo::BezierPathFollow")
            .Base<Engine::Component>()
            .Interface<IMissionCommandReceiver>()
            .Field("pathSupplier", &BezierPathFollow::m_PathCreator)
            .Field("objectToMove", &BezierPathFollow::objectToMove)
            .Field("speed", &BezierPathFollow::speed)
            .Field("updateRotation", &BezierPathFollow::updateRotation)
            .Field("operatesInRealtime", &BezierPathFollow::operatesInRealtime)
            .Field("autoStartOnAwake", &BezierPathFollow::autoStartOnAwake)
            .Field("obstacleMask", &BezierPathFollow::obstacleMask)
            .Field("sphereRadius", &BezierPathFollow::m_SphereRadius)
            .Field("sphereCastDistance", &BezierPathFollow::m_SphereCastDistance);
    }

    /// Starts from the path's beginning; nothing when already moving.
    void StartMoving();
    /// Moves on from where it is.
    void ResumeMoving();
    void StopMoving();
    /// Any message starts it from the path's beginning.
    void OnCommandFrom(Engine::GameObject& /*sender*/, const std::string& /*message*/) override { StartMoving(); }
    std::vector<std::string> commands() const override { return {"start"}; }
    /// Places the object at its position, then steps the position by the speed over the time. An obstacle just
    /// ahead halts it instead: its speed drops to 0 until someone sets it again.
    void DoMove(float deltaTime);
    void pathSupplier(Engine::Ref<IBezierPathSupplier> supplier) { m_PathSupplier = std::move(supplier); }
    Engine::Ref<IBezierPathSupplier> pathSupplier() const;
    bool isMoving() const { return m_IsMoving; }
    const Engine::Ref<BezierPath>& path() const { return m_Path; }

    Engine::Event<> OnStartedMoving, OnReachedEndOfPath, OnStoppedMoving;
    Engine::Ref<BezierPathPosition> positionOnPath = Engine::New<BezierPathPosition>();
    Engine::Ref<Engine::Transform> objectToMove;
    float speed = 3;
    bool updateRotation = true;
    bool operatesInRealtime = false;
    bool autoStartOnAwake = false;
    /// Layers whose colliders halt the follower; none by default.
    int32_t obstacleMask = 0;

private:
    void Awake() override;
    void Update() override;
    bool TakePath();
    bool ObstacleAhead(const Engine::Transform& moved, Engine::Vector3 next) const;

    Engine::Ref<BezierPathCreator> m_PathCreator;
    Engine::Ref<IBezierPathSupplier> m_PathSupplier;
    Engine::Ref<BezierPath> m_Path;
    bool m_IsMoving = false;
    float m_SphereRadius = 0.25f;
    float m_SphereCastDistance = 0.15f;
};

}  // namespace Kelvo
