#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class NavMeshAgent;
}

namespace Kelvo::Navigation {

class Formation;

/// The walker beside a navigation agent: alone, as the leader of a formation or as one of its followers.
// TODO(behave): formation slots, move states and the hand-over to a new leader; until then a follower walks to
// its place in a file behind its leader, at the formation's catch-up speed when it falls behind.
class FormationAgent : public Engine::Component {
public:
    static void Describe(Engine::Type<FormationAgent>& type) {
        type.Name("Kelvo::Navigation::FormationAgent").Base<Engine::Component>();
    }

    float speed() const { return m_Speed; }
    void speed(float value);
    float acceleration() const;
    void acceleration(float value);
    bool isStopped() const;
    void isStopped(bool stopped);
    float angularSpeed() const;
    Engine::Vector3 velocity() const;
    Engine::Vector3 position() const;
    void SetDestination(Engine::Vector3 destination);

    const Engine::Ref<Formation>& formation() const { return m_Formation; }
    void formation(Engine::Ref<Formation> value) { m_Formation = std::move(value); }
    void SetLeader();
    bool isLeader() const { return m_IsLeader; }
    /// Adds a follower; `place` puts it at its place at once.
    void AddFollower(const Engine::Ref<FormationAgent>& follower, bool place);
    const std::vector<Engine::Ref<FormationAgent>>& followers() const { return m_Followers; }
    /// Its index in its leader's formation, 0 for the leader or one alone.
    int formationIndex() const { return m_Index; }
    const Engine::Ref<FormationAgent>& leader() const { return m_Leader; }
    /// Leaves its formation.
    void Disable();

private:
    void Awake() override;
    void Update() override;
    Engine::Vector3 PlaceBehindLeader() const;

    Engine::Ref<Engine::NavMeshAgent> m_Agent;
    Engine::Ref<Formation> m_Formation;
    Engine::Ref<FormationAgent> m_Leader;
    std::vector<Engine::Ref<FormationAgent>> m_Followers;
    float m_Speed = 3;
    float m_NextFollow = 0;
    int m_Index = 0;
    bool m_IsLeader = false;
};

}  // namespace Kelvo::Navigation
