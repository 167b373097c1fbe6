/*
 * Picks a random spawn position relative to its object: up to m_Size ahead of it, or on a level
 * disc around it.
 */
#include "game/mission/enemies/spawning/SpawnPointArea.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

KELVO_REGISTER(SpawnPointArea);

void SpawnPointArea::Describe(Engine::Type<SpawnPointArea>& type) {
    type.Name("Kelvo::SpawnPointArea")
        .Base<Engine::Component>()
        .Field("m_Shape", &SpawnPointArea::m_Shape)
        .Field("m_Size", &SpawnPointArea::m_Size)
        .Field("m_Radius", &SpawnPointArea::m_Radius);
}

Engine::Vector3 SpawnPointArea::GetSpawnPosition() const {
    auto& random = Engine::Random::Shared();
    if (m_Shape == Shape::Linear) return transform().position() + transform().forward() * random.Range(0.f, m_Size);
    Engine::Vector3 offset = random.insideUnitSphere();
    // Flattening can only shorten the offset, so it stays within the radius: (0.6, 0.7, 0) becomes
    // (0.6, 0, 0), which a radius of 2 turns into 1.2 sideways.
    offset.y = 0;
    return transform().position() + offset * m_Radius;
}

}  // namespace Kelvo
