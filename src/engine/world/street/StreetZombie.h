#pragma once
#include "engine/scene/Component.h"

namespace Engine {

class NavMeshAgent;
class RagdollComponent;

/// A figure of the street test scene: it walks down the street towards the player along the navigation mesh
/// and falls as a ragdoll when shot. Arrived, it swings at the player now and then; its attack clip's end
/// event tells it the swing is over.
class StreetZombie : public Component {
public:
    static void Describe(Type<StreetZombie>& type) {
        type.Name("Engine::StreetZombie")
            .Base<Component>()
            .Field("goal", &StreetZombie::m_Goal)
            .Method("AttackEnd", &StreetZombie::AttackEnd);
    }

    bool dead() const { return m_Dead; }
    /// Hands the body to the ragdoll, pushed by a hit at a world point.
    void Die(const Vector3& impulse, const Vector3& at);
    void SetGoal(const Vector3& goal) { m_Goal = goal; }
    /// Where a shot at its chest goes.
    Vector3 aimPoint() const;
    void AttackEnd();

private:
    void Start() override;
    void Update() override;
    void Confront(NavMeshAgent& agent);
    void SwingWhenRested();

    Vector3 m_Goal{0, 0, 6};
    bool m_Dead = false;
    bool m_Swinging = false;
    double m_NextSwing = 0;
};

}  // namespace Engine
