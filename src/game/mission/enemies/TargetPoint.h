#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

class DestroyableObject;

/// A place in the level that one combatant at a time may hold until it dies.
class TargetPoint : public Engine::Component {
public:
    static void Describe(Engine::Type<TargetPoint>& type) { type.Name("Kelvo::TargetPoint").Base<Engine::Component>(); }

    /// Takes a free point for the entity, until it dies; a held point ignores the call.
    void OccupyBy(Engine::Ref<IGameEntity> gameEntity);
    /// Frees a held point.
    void ClearOccupation();

    bool occupied() const { return static_cast<bool>(m_OccupiedBy); }
    const Engine::Ref<IGameEntity>& occupiedBy() const { return m_OccupiedBy; }
    /// Sets the holder without watching it: the point is then freed only by `ClearOccupation`.
    void occupiedBy(Engine::Ref<IGameEntity> holder) { m_OccupiedBy = std::move(holder); }

private:
    void OnDestroy() override;
    void OnHolderDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& hit);

    Engine::Ref<IGameEntity> m_OccupiedBy;
    Engine::Weak<DestroyableObject> m_Watched;
};

}  // namespace Kelvo
