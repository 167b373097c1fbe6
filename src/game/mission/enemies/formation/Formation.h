#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo::Navigation {

class FormationAgent;

/// How fast a member of a formation is told to walk.
enum class MoveStatus : int32_t { Wait = 0, Full = 1, Formation = 2, Slowdown = 3, Catchup = 4 };

/// The shape of a group that walks together: where each member's place lies around its leader, and the speeds
/// of the move states. A group walks on its own copy of the asset.
class Formation : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<Formation>& type) {
        type.Name("Kelvo::Navigation::Formation")
            .Base<Engine::DataAsset>()
            .Field("fullSpeed", &Formation::fullSpeed)
            .Field("formationSpeed", &Formation::formationSpeed)
            .Field("slowdownSpeed", &Formation::slowdownSpeed)
            .Field("catchupSpeed", &Formation::catchupSpeed);
    }

    virtual void AddAgentToGroup(FormationAgent& /*agent*/, int /*index*/) {}
    /// Returns the index the agent held.
    virtual int RemoveAgentFromGroup(FormationAgent& /*agent*/) { return 0; }
    /// Where the place of the index lies when the places are pushed `zLookAhead` ahead of the leader.
    virtual Engine::Vector3 TargetPosition(int index, float zLookAhead, const FormationAgent& leader) const = 0;

    /// Every speed follows from the formation's pace.
    void SetupSpeed(float speed);
    float SpeedOf(MoveStatus status) const;
    void SetLeader(FormationAgent* agent);
    Engine::Ref<FormationAgent> leader() const;

    float fullSpeed = 3.5f;
    float formationSpeed = 2;
    float slowdownSpeed = 1;
    float catchupSpeed = 3;

private:
    Engine::Weak<FormationAgent> m_Leader;
};

/// A row abreast of the leader, filled from the middle outwards, right and left by turns.
class FormationLine : public Formation {
public:
    static void Describe(Engine::Type<FormationLine>& type) {
        type.Name("Kelvo::Navigation::FormationLine").Base<Formation>().Field("separation", &FormationLine::separation);
    }
    Engine::Vector3 TargetPosition(int index, float zLookAhead, const FormationAgent& leader) const override;

    float separation = 2;
};

/// A wedge behind the leader whose rows close up when a member leaves.
class FormationLineShrink : public Formation {
public:
    static void Describe(Engine::Type<FormationLineShrink>& type) {
        type.Name("Kelvo::Navigation::FormationLineShrink")
            .Base<Formation>()
            .Field("separation", &FormationLineShrink::separation);
    }
    void AddAgentToGroup(FormationAgent& agent, int index) override;
    int RemoveAgentFromGroup(FormationAgent& agent) override;
    Engine::Vector3 TargetPosition(int index, float zLookAhead, const FormationAgent& leader) const override;

    float separation = 2;

private:
    std::map<int, int> m_Indices{{0, 0}};
};

/// A loose crowd around the leader: each member gets a random place in a disc, clear of the others.
class FormationSwarm : public Formation {
public:
    static void Describe(Engine::Type<FormationSwarm>& type) {
        type.Name("Kelvo::Navigation::FormationSwarm")
            .Base<Formation>()
            .Field("radius", &FormationSwarm::radius)
            .Field("agentRadius", &FormationSwarm::agentRadius)
            .Field("swarmOffset", &FormationSwarm::swarmOffset)
            .Field("maxPlacementAttempts", &FormationSwarm::maxPlacementAttempts);
    }
    void AddAgentToGroup(FormationAgent& agent, int index) override;
    Engine::Vector3 TargetPosition(int index, float zLookAhead, const FormationAgent& leader) const override;
    const std::vector<Engine::Vector3>& offsets() const { return m_Offsets; }

    float radius = 5;
    float agentRadius = 0.5f;
    Engine::Vector2 swarmOffset{0, 0};
    int maxPlacementAttempts = 10;

private:
    std::vector<Engine::Vector3> m_Offsets{Engine::Vector3(0)};
};

}  // namespace Kelvo::Navigation
