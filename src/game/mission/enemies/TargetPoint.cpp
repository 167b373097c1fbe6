/*
 * Lets one entity hold the point and frees it when that entity's health reports death. OccupyBy
 * hooks the Dead event and remembers the health in m_Watched, so ClearOccupation and OnDestroy
 * unhook the very object that was hooked, if it still exists.
 */
#include "game/mission/enemies/TargetPoint.h"

#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(TargetPoint);

void TargetPoint::OccupyBy(Engine::Ref<IGameEntity> gameEntity) {
    if (occupied() || !gameEntity) return;
    m_OccupiedBy = std::move(gameEntity);
    // An entity without health holds the point until ClearOccupation is called.
    if (auto health = m_OccupiedBy->destroyableObject()) {
        health->Dead.Add(this, &TargetPoint::OnHolderDead);
        m_Watched = health;
    }
}

void TargetPoint::ClearOccupation() {
    if (!occupied()) return;
    if (auto health = m_Watched.Lock()) health->Dead.Remove(this, &TargetPoint::OnHolderDead);
    m_Watched = nullptr;
    m_OccupiedBy = nullptr;
}

void TargetPoint::OnHolderDead(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& /*hit*/) {
    ClearOccupation();
}

void TargetPoint::OnDestroy() {
    if (auto health = m_Watched.Lock()) health->Dead.Remove(this, &TargetPoint::OnHolderDead);
}

}  // namespace Kelvo
