#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/formation/Formation.h"

namespace Engine {
class NavMeshAgent;
}

namespace Kelvo::Navigation {

/// Walks its object on the navigation mesh alone, as the leader of a formation or as one of its followers. A
/// leader waits until its followers have taken their places and then marches; followers keep their places by
/// slowing down when ahead and catching up when behind. When a leader leaves, the follower level with it takes
/// over. It sits beside the object's navigation-mesh agent, which does the walking.
class FormationAgent : public Engine::Component {
public:
    static void Describe(Engine::Type<FormationAgent>& type) {
        type.Name("Kelvo::Navigation::FormationAgent")
            .Base<Engine::Component>()
            .Field("lookAhead", &FormationAgent::lookAhead)
            .Field("updateInterval", &FormationAgent::m_UpdateInterval)
            .Field("formationTimes", &FormationAgent::m_FormationTimes);
    }
    static constexpr float m_WaitForLeader = 1.0f;

    bool isPartOfFormation() const { return static_cast<bool>(m_Formation); }
    bool isLeader() const { return !m_Leader.Lock() && m_Followers.has_value(); }
    bool isFollower() const { return isPartOfFormation() && static_cast<bool>(m_Leader.Lock()); }
    const Engine::Ref<Formation>& formation() const { return m_Formation; }
    void formation(Engine::Ref<Formation> value) { m_Formation = std::move(value); }
    std::vector<Engine::Ref<FormationAgent>> followers() const;
    Engine::Ref<FormationAgent> leader() const { return m_Leader.Lock(); }
    int formationIndex() const { return m_FormationIndex; }
    void formationIndex(int index) { m_FormationIndex = index; }
    Engine::Ref<Engine::NavMeshAgent> agent() const;
    MoveStatus currentMoveStatus() const { return m_CurrentMoveStatus; }
    bool agentEnabled() const;
    void agentEnabled(bool enabled);
    /// The place it keeps in its formation, not pushed ahead; the zero vector without formation or leader.
    Engine::Vector3 targetInFormation() const;
    double switchedToLeaderTime() const { return m_SwitchedToLeaderTime; }
    bool leaderWasChanged() const;
    bool inFormation() const { return m_InFormation; }
    bool isStopped() const { return m_IsStopped; }
    void isStopped(bool stopped);
    float speedMultiplier() const { return m_SpeedMultiplier; }
    void speedMultiplier(float multiplier);
    /// The speed it walks at alone; a leader sets its formation's pace with it, a follower ignores it.
    void speed(float value);
    float speed() const { return m_Speed; }
    Engine::Vector3 velocity() const;
    /// The navigation agent's, in units a second squared; 0 without one.
    float acceleration() const;
    void acceleration(float value);
    /// The navigation agent's turn rate in degrees a second; 0 without one.
    float angularSpeed() const;
    /// Crossing an off-mesh link (a climb, a drop, a vault) rather than walking the mesh.
    bool isOnNavMeshLink() const;
    const std::optional<Engine::Vector3>& target() const { return m_Target; }
    double setPathTime() const { return m_SetPathTime; }

    void SetDestination(Engine::Vector3 target);
    void SetPath(const Engine::NavPath& path);
    /// Walks on to its destination when its path was lost (after a warp, say).
    void RecoverPath();
    void RecomputeFormationSpeed();
    /// Makes it the leader of its formation.
    void SetLeader();
    void AddFollower(const Engine::Ref<FormationAgent>& follower, bool setPosition);
    void RemoveFollower(const Engine::Ref<FormationAgent>& follower);
    void Clear() { m_Followers.emplace(); }
    /// Hands the lead to the best follower and follows it; returns the new leader, or none.
    Engine::Ref<FormationAgent> SwitchLeader();
    /// Leaves its formation, handing the lead over when it led; returns the new leader, or none.
    Engine::Ref<FormationAgent> Disable();
    Engine::Ref<FormationAgent> PickNewBestLeader() const;
    void TakeLeaderShip(const Engine::Ref<FormationAgent>& fromLeader);

    /// One round of the update routine: a leader updates itself and its followers.
    void UpdateFormation();
    bool HasArrived() const;

    /// Raised by a leader when it and all its followers have arrived.
    Engine::Event<> formationArrived;

    float lookAhead = 4;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Engine::Task<> UpdateRoutine();
    void UpdateLeader();
    void UpdateAsFollower();
    void InitLeaderMovement();
    void SetAgentSpeed(bool force);
    void SetAvoidancePriority(int priority) const;
    void RotateTowards(const Engine::Quaternion& target, float dt);
    void Forget();

    Engine::Ref<Formation> m_Formation;
    int m_FormationIndex = -1;
    std::optional<std::vector<Engine::Ref<FormationAgent>>> m_Followers;
    Engine::Weak<FormationAgent> m_Leader;
    std::optional<Engine::Vector3> m_Target;
    bool m_IsStopped = false;
    double m_SetPathTime = 0;
    float m_UpdateInterval = 0.2f;
    Engine::Vector2 m_FormationTimes{0.1f, 2};
    bool m_InFormation = false;
    MoveStatus m_CurrentMoveStatus = MoveStatus::Wait;
    std::optional<MoveStatus> m_PrevMoveStatus;
    double m_SwitchedToLeaderTime = -1e9;
    float m_Speed = 0;
    float m_SpeedMultiplier = 1;
};

}  // namespace Kelvo::Navigation
