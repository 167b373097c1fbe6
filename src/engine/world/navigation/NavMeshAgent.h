#pragma once
#include <optional>
#include <vector>

#include "engine/navigation/NavCrowd.h"
#include "engine/scene/Component.h"

namespace Engine {

class OffMeshLink;

/// The link an agent stands at: its ends in the order it crosses them, and the component that owns it.
struct OffMeshLinkData {
    Vector3 startPos{0}, endPos{0};
    Ref<OffMeshLink> owner;
};

/// Walks its object over the scene's navigation mesh among the other agents of the crowd. Enabling puts it on
/// the mesh where it stands; a disabled agent's calls do nothing. Each frame it moves its transform to the
/// agent's place (and turns it, with `updateRotation`), except while it is stopped and still, so that code may
/// turn or tween a halted figure. At a link it waits for `CompleteOffMeshLink`, or jumps across by itself with
/// `autoTraverseOffMeshLink`.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type) {
        type.Name("Engine::NavMeshAgent")
            .Base<Component>()
            .Field("speed", &NavMeshAgent::m_Speed)
            .Field("acceleration", &NavMeshAgent::m_Acceleration)
            .Field("angularSpeed", &NavMeshAgent::m_AngularSpeed)
            .Field("radius", &NavMeshAgent::m_Radius)
            .Field("height", &NavMeshAgent::m_Height)
            .Field("stoppingDistance", &NavMeshAgent::m_StoppingDistance)
            .Field("baseOffset", &NavMeshAgent::m_BaseOffset)
            .Field("autoBraking", &NavMeshAgent::m_AutoBraking)
            .Field("updatePosition", &NavMeshAgent::m_UpdatePosition)
            .Field("updateRotation", &NavMeshAgent::m_UpdateRotation)
            .Field("avoidance", &NavMeshAgent::m_Avoidance)
            .Field("avoidancePriority", &NavMeshAgent::m_Priority)
            .Field("areaMask", &NavMeshAgent::m_AreaMask)
            .Field("autoTraverseOffMeshLink", &NavMeshAgent::m_AutoTraverse)
            .Field("linkJumpHeight", &NavMeshAgent::m_JumpHeight)
            .Field("linkDuration", &NavMeshAgent::m_LinkDuration);
    }

    bool isOnNavMesh() const { return m_Agent && m_Agent->IsEnabled(); }
    bool SetDestination(const Vector3& destination);
    void ResetPath();
    bool Warp(const Vector3& position);
    bool isStopped() const { return m_Agent && m_Agent->IsStopped(); }
    void SetStopped(bool stopped);
    Vector3 velocity() const;
    Vector3 destination() const;
    /// Infinity while there is no path.
    float remainingDistance() const;
    /// The corners of the way from where it stands to its destination, planned now with its area mask; empty
    /// without a path.
    std::vector<Vector3> pathCorners() const;
    /// The area of the mesh under it (0 ground, 2 jump, 3 obstacle, 4 flying); none off the mesh.
    std::optional<int> currentArea() const;
    bool hasPath() const { return isOnNavMesh() && m_Agent->hasPath(); }
    bool pathPending() const { return isOnNavMesh() && m_Agent->pathPending(); }
    NavPathStatus pathStatus() const { return isOnNavMesh() ? m_Agent->pathStatus() : NavPathStatus::None; }
    bool isOnOffMeshLink() const { return isOnNavMesh() && m_Agent->IsOnLink(); }
    std::optional<OffMeshLinkData> currentOffMeshLinkData() const;
    void CompleteOffMeshLink();
    /// Off, links wait for `CompleteOffMeshLink`; on, the agent jumps across by itself.
    void SetAutoTraverseOffMeshLink(bool automatic) { m_AutoTraverse = automatic; }

    float speed() const { return m_Speed; }
    void SetSpeed(float speed);
    float acceleration() const { return m_Acceleration; }
    void SetAcceleration(float acceleration);
    /// Degrees a second.
    float angularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    float stoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float distance);
    bool autoBraking() const { return m_AutoBraking; }
    void SetAutoBraking(bool braking);
    int avoidancePriority() const { return m_Priority; }
    uint32_t areaMask() const { return static_cast<uint32_t>(m_AreaMask); }
    float baseOffset() const { return m_BaseOffset; }
    /// Follows a path planned before; false off the mesh or for a path without corners.
    bool SetPath(const NavPath& path);
    float radius() const { return m_Radius; }
    void SetRadius(float radius);
    void SetAreaMask(uint32_t mask);
    void SetAvoidancePriority(int priority);
    void SetBaseOffset(float offset);
    /// The crowd's agent; empty before the first enable on a mesh.
    const Ref<NavAgent>& agent() const { return m_Agent; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    NavAgentSettings Settings() const;
    bool Join();
    void FollowAgent();
    void AdoptTransform();
    void CrossLink();

    Ref<NavAgent> m_Agent;
    Ref<NavCrowd> m_Crowd;
    float m_Speed = 3.5f, m_Acceleration = 8, m_AngularSpeed = 120, m_Radius = 0.5f, m_Height = 2;
    float m_StoppingDistance = 0, m_BaseOffset = 0;
    bool m_AutoBraking = true, m_UpdatePosition = true, m_UpdateRotation = true, m_Avoidance = true;
    int m_Priority = 50;
    int64_t m_AreaMask = NavArea::AllAreas;
    bool m_AutoTraverse = true;
    float m_JumpHeight = 0.9f, m_LinkDuration = 0.7f;
    float m_LinkTime = -1;
    bool m_WantsMesh = false;
    /// Stopped and still: its transform is the code's until it moves again.
    bool m_Resting = false;
};

}  // namespace Engine
