/*
 * Draws random places in a rectangle and keeps a list of claimed ones to hold enemies apart.
 * GetPoint reads the claims without adding one, so a caller has to pass its place to RegisterPoint
 * to reserve it.
 */
#include "game/mission/enemies/movement/RandomMovementPointAssigner.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Kelvo {

KELVO_REGISTER(RandomMovementPointAssigner);

// A distance of exactly 1 is clear, 0.99 is not. With no claims, every place is clear.
bool RandomMovementPointAssigner::IsClear(Engine::Vector3 point) const {
    return std::none_of(m_Points.begin(), m_Points.end(),
                        [&](const Claim& claim) { return glm::distance(claim.point, point) < 1; });
}

Engine::Vector3 RandomMovementPointAssigner::GetPoint(Engine::Vector3 middle, Engine::Vector3 dir, Engine::Vector3 left,
                                                      Engine::Vector3 size) const {
    auto& random = Engine::Random::Shared();
    auto draw = [&] { return middle + random.Range(-size.x, size.x) * left + random.Range(-size.z, size.z) * dir; };
    for (int attempt = 0; attempt < c_Attempts; ++attempt)
        if (Engine::Vector3 candidate = draw(); IsClear(candidate)) return candidate;
    return draw();
}

bool RandomMovementPointAssigner::RegisterPoint(const ZombieBehaviour& zombieBehaviour, Engine::Vector3 point) {
    // Checked before the old claim is freed, so the behaviour's own claim counts too: a move of
    // 0.5 is refused and the old place stays claimed.
    if (!IsClear(point)) return false;
    Free(zombieBehaviour);
    m_Points.push_back({&zombieBehaviour, point});
    return true;
}

void RandomMovementPointAssigner::Free(const ZombieBehaviour& beh) {
    // Matches by address and never reads the behaviour through the stored pointer.
    std::erase_if(m_Points, [&](const Claim& claim) { return claim.behaviour == &beh; });
}

}  // namespace Kelvo
