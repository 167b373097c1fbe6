#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

class NavCrowd;

/// How an agent moves. Angular speed is in degrees a second. Among agents avoiding each other, the lower
/// priority value wins: it keeps its line and the other gives way.
struct NavAgentSettings {
    float speed = 3.5f, acceleration = 8, angularSpeed = 120;
    float radius = 0.5f, height = 2, stoppingDistance = 0, baseOffset = 0;
    bool autoBraking = true, updateRotation = true, avoidance = true;
    int priority = 50;
    uint32_t areaMask = NavArea::AllAreas;
};

/// The link an agent has reached: its ends in the order the agent crosses them, and the link's owner.
struct NavLinkCrossing {
    int link = -1;
    Vector3 start{0}, end{0};
    void* user = nullptr;
};

/// One walker of a crowd. It steers to its destination on its own, but stops at every link it reaches until its
/// owner has carried it across and calls `CompleteLink`. While disabled it is off the mesh and its calls change
/// only its settings.
class NavAgent : public Object {
public:
    const NavAgentSettings& settings() const { return m_Settings; }
    void Configure(const NavAgentSettings& settings);
    void SetSpeed(float speed) { m_Settings.speed = speed; }
    void SetAcceleration(float acceleration) { m_Settings.acceleration = acceleration; }
    void SetAngularSpeed(float degreesPerSecond) { m_Settings.angularSpeed = degreesPerSecond; }
    void SetPriority(int priority) { m_Settings.priority = priority; }
    void SetBaseOffset(float offset) { m_Settings.baseOffset = offset; }
    void SetUpdateRotation(bool update) { m_Settings.updateRotation = update; }
    void SetStoppingDistance(float distance) { m_Settings.stoppingDistance = distance; }
    void SetAreaMask(uint32_t areaMask);

    /// Puts the agent on the mesh near where it stands; false when there is no mesh near or the crowd is full.
    bool Enable();
    void Disable();
    bool IsEnabled() const { return m_Index >= 0; }

    bool SetDestination(Vector3 destination);
    /// Follows a path found before, to its last corner.
    bool SetPath(const NavPath& path);
    void ResetPath();
    /// Moves the agent at once; its destination, if any, is planned again from there.
    bool Warp(Vector3 position);
    /// A stopped agent slows to a halt but keeps its path.
    void SetStopped(bool stopped) { m_Stopped = stopped; }
    bool IsStopped() const { return m_Stopped; }

    Vector3 position() const { return m_Position + Vector3(0, m_Settings.baseOffset, 0); }
    Quaternion rotation() const { return m_Rotation; }
    void SetRotation(Quaternion rotation) { m_Rotation = rotation; }
    Vector3 velocity() const { return m_Velocity; }
    Vector3 destination() const { return m_Destination; }
    bool hasPath() const { return m_HasDestination && m_PathStatus != NavPathStatus::None; }
    NavPathStatus pathStatus() const { return m_PathStatus; }
    bool pathPending() const;
    float remainingDistance() const;

    bool IsOnLink() const { return m_OnLink.has_value(); }
    const std::optional<NavLinkCrossing>& currentLink() const { return m_OnLink; }
    /// Puts the agent at the far end of the link it is on and lets it walk on.
    void CompleteLink();

private:
    friend class NavCrowd;
    bool Plan();
    /// Close enough to the entry of the link ahead to start crossing it.
    bool ReachedLinkEntry() const;
    void Follow(float dt);
    void TurnTowards(Vector3 heading, float dt);

    Weak<NavCrowd> m_Crowd;
    NavAgentSettings m_Settings;
    int m_Index = -1;
    bool m_Stopped = false, m_HasDestination = false, m_Arrived = false;
    Vector3 m_Position{0}, m_Velocity{0}, m_Destination{0};
    Quaternion m_Rotation{1, 0, 0, 0};
    NavPathStatus m_PathStatus = NavPathStatus::None;
    int m_LinkAhead = -1;
    Vector3 m_LinkEntry{0}, m_LinkExit{0};
    std::optional<NavLinkCrossing> m_OnLink;
};

/// Steers the agents of one navigation mesh together, each avoiding the others.
class NavCrowd : public Object {
public:
    explicit NavCrowd(Ref<NavMesh> mesh, int capacity = 100);
    ~NavCrowd() override;

    /// A new agent, put on the mesh at once when there is mesh near `position`.
    Ref<NavAgent> CreateAgent(const NavAgentSettings& settings, Vector3 position);
    void RemoveAgent(const Ref<NavAgent>& agent);
    const Ref<NavMesh>& mesh() const { return m_Mesh; }
    int capacity() const { return m_Capacity; }

    /// Moves every agent by `dt` seconds.
    void Update(float dt);
    /// Updates once a frame, in the frame's Update phase before the components.
    void JoinFrame();
    void LeaveFrame();

    struct State;

private:
    friend class NavAgent;
    void ApplyParameters(NavAgent& agent);
    void GivePriorities();

    Ref<NavMesh> m_Mesh;
    int m_Capacity;
    std::unique_ptr<State> m_State;
    std::vector<Ref<NavAgent>> m_Agents;
    int m_FrameStep = -1;
};

}  // namespace Engine
