/*
 * These formation shapes turn a member's index into a world position around the leader, and a
 * walking pace into one speed for each move status. A shape works out an offset in the leader's
 * own space and FromLeader carries it into the world, so the group turns with its leader. Agents
 * are added to and removed from a shape as they join and leave; the shrinking line and the swarm
 * keep slot data from those calls that their target positions read later.
 */
#include "game/mission/enemies/formation/Formation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/mission/enemies/formation/FormationAgent.h"

namespace Kelvo::Navigation {

KELVO_REGISTER(Formation);
KELVO_REGISTER(FormationLine);
KELVO_REGISTER(FormationLineShrink);
KELVO_REGISTER(FormationSwarm);

namespace {

Engine::Vector3 FromLeader(const FormationAgent& leader, Engine::Vector3 local) {
    return leader.transform().TransformPoint(local);
}

}  // namespace

void Formation::SetupSpeed(float speed) {
    // A pace of 2 gives 2.2 for full, 2 for formation, 1 for slowdown and 3 for catch-up.
    fullSpeed = 1.1f * speed;
    formationSpeed = speed;
    slowdownSpeed = 0.5f * speed;
    catchupSpeed = 1.5f * speed;
}

float Formation::SpeedOf(MoveStatus status) const {
    switch (status) {
        case MoveStatus::Wait:
            return 0;
        case MoveStatus::Full:
            return fullSpeed;
        case MoveStatus::Formation:
            return formationSpeed;
        case MoveStatus::Slowdown:
            return slowdownSpeed;
        case MoveStatus::Catchup:
            return catchupSpeed;
    }
    return formationSpeed;
}

Engine::Ref<FormationAgent> Formation::leader() const { return m_Leader.Lock(); }

void Formation::SetLeader(FormationAgent* agent) { m_Leader = agent ? Engine::Weak<FormationAgent>(agent) : nullptr; }

Engine::Vector3 FormationLine::TargetPosition(int index, float zLookAhead, const FormationAgent& leader) const {
    const int a = leader.formationIndex();
    // A new leader keeps its old place in the row, so the row is shifted to stay where it was.
    const float shift = a < 1 ? 0.f : (a % 2 == 0 ? 1.f : -1.f) * separation * static_cast<float>(a / 2 + 1);
    // Odd indices go to positive x and even ones to negative x: under a leader of index 0 with a
    // separation of 2, index 2 stands at -2, index 3 at 2 and index 4 at -4.
    const float x = (index % 2 != 0 ? 1.f : -1.f) * separation * static_cast<float>(index / 2) - shift;
    return FromLeader(leader, Engine::Vector3(x, 0, zLookAhead));
}

void FormationLineShrink::AddAgentToGroup(FormationAgent& /*agent*/, int index) { m_Indices[index] = index; }

int FormationLineShrink::RemoveAgentFromGroup(FormationAgent& agent) {
    const int index = agent.formationIndex();
    // Members on the same side close up by one slot: when 1 leaves, key 3 maps to 1 and key 5 to
    // 3. The leaver's key stays in the map, so later walks in steps of two find no gap. The agent
    // must still hold its index here; -1 would shift the odd side.
    for (int key = index + 2; m_Indices.contains(key); key += 2) m_Indices[key] -= 2;
    return index;
}

Engine::Vector3 FormationLineShrink::TargetPosition(int index, float zLookAhead, const FormationAgent& leader) const {
    int slot = 0;
    if (index < 0) {
        Engine::Log::Error("Cant return proper value for agent with index {0}", index);
    } else if (auto found = m_Indices.find(index); found != m_Indices.end()) {
        slot = found->second;
    }
    // Slots alternate sides and fall back in pairs: with a separation of 1.5, slot 3 stands at x
    // -3 and 1.5 behind the look-ahead.
    const float side = (slot % 2 == 0 ? 1.f : -1.f) * separation * static_cast<float>(slot / 2 + 1);
    const float back = separation * static_cast<float>(slot / 2);
    return FromLeader(leader, Engine::Vector3(side, 0, zLookAhead - back));
}

void FormationSwarm::AddAgentToGroup(FormationAgent& /*agent*/, int /*index*/) {
    auto& random = Engine::Random::Shared();
    random.insideUnitCircle();
    const int attempts = static_cast<int>(m_Offsets.size()) * maxPlacementAttempts;
    Engine::Vector3 candidate(0);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Engine::Vector2 unit = random.insideUnitCircle();
        candidate = Engine::Vector3(unit.x * radius + swarmOffset.x, 0, unit.y * radius + swarmOffset.y);
        bool clear = true;
        for (const auto& taken : m_Offsets)
            if (glm::distance(taken, candidate) < 2 * agentRadius) clear = false;
        if (clear) {
            m_Offsets.push_back(candidate);
            return;
        }
    }
    Engine::Log::Warning("Consider bigger swarm radius for {0} with radius {1} or reduce agents in swarm", name(),
                         radius);
    // The last candidate is kept even when it overlaps, so each added agent still has one offset.
    m_Offsets.push_back(candidate);
}

Engine::Vector3 FormationSwarm::TargetPosition(int index, float zLookAhead, const FormationAgent& leader) const {
    if (index < 0 || index >= static_cast<int>(m_Offsets.size()) || index == leader.formationIndex())
        return leader.transform().position();
    return FromLeader(leader, m_Offsets[static_cast<size_t>(index)] + Engine::Vector3(0, 0, zLookAhead));
}

}  // namespace Kelvo::Navigation
