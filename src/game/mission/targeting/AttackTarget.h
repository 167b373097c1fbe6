#pragma once
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class AttackTarget;
class IGameEntity;

/// A box in an attack target's own space, as authored.
struct AttackBox {
    static void Describe(Engine::Type<AttackBox>& type) {
        type.Name("Kelvo::AttackBox").Field("center", &AttackBox::center).Field("size", &AttackBox::size);
    }
    Engine::Vector3 center{0};
    Engine::Vector3 size{1};

    Engine::Bounds bounds() const { return {center, size * 0.5f}; }
};

/// One place about an attack target where a single enemy stands to attack it.
class AttackTargetPoint : public Engine::Object {
public:
    static void Describe(Engine::Type<AttackTargetPoint>& type) {
        type.Name("Kelvo::AttackTargetPoint").Field("localPosition", &AttackTargetPoint::localPosition);
    }

    /// Takes the point when it is free; a held point keeps its holder.
    void Occupy(const Engine::Ref<IGameEntity>& entity);
    /// Frees the point when this entity holds it.
    void Free(const Engine::Ref<IGameEntity>& entity);

    Engine::Ref<IGameEntity> occupiedBy() const { return m_OccupiedBy.Lock(); }
    bool isFree() const { return !occupiedBy(); }
    Engine::Ref<AttackTarget> target() const;
    const Engine::Vector3& targetLocalNearPosition() const { return m_TargetLocalNearPosition; }
    Engine::Vector3 position() const;
    /// The nearest point of the target's body.
    Engine::Vector3 targetPosition() const;
    /// From the point to the body; not normalised.
    Engine::Vector3 direction() const { return targetPosition() - position(); }

    Engine::Vector3 localPosition{0};
    /// Rank by nearness to the body, 0 for the nearest; the navigation priority of the enemy walking to it.
    int index = 0;

private:
    friend class AttackTarget;
    Engine::Weak<IGameEntity> m_OccupiedBy;
    Engine::Weak<AttackTarget> m_Target;
    Engine::Vector3 m_TargetLocalNearPosition{0};
};

/// What enemies attack (the player, an ally, an object to defend): the points they spread out to, its body
/// and the area inside which they strike.
class AttackTarget : public Engine::Component {
public:
    using Condition = std::function<bool(const AttackTargetPoint&)>;

    static void Describe(Engine::Type<AttackTarget>& type);

    /// The points that meet the condition, in list order.
    std::vector<Engine::Ref<AttackTargetPoint>> GetPositions(const Condition& condition) const;
    /// The free point on the entity's side with the shortest way round, now held by the entity; or none.
    Engine::Ref<AttackTargetPoint> ReserveNearFreePosition(const Engine::Ref<IGameEntity>& gameEntity,
                                                           const Engine::Vector3& fromPosition, int navMeshAreaMask,
                                                           const Condition& condition = {});
    bool IsInAttackArea(const Engine::Vector3& worldPosition) const;

    Engine::Ref<IGameEntity> owner() const { return m_Owner.Lock(); }
    void owner(const Engine::Ref<IGameEntity>& value) { m_Owner = value; }
    const std::vector<Engine::Ref<AttackTargetPoint>>& positions() const { return m_Positions; }
    /// The body that the enemies attack, in the target's own space.
    const AttackBox& targetBounds() const { return m_TargetBounds; }

private:
    void Awake() override;

    float m_Radius = 0.1f;
    int m_PositionsCount = 20;
    std::vector<AttackBox> m_Bounds{AttackBox{}};
    AttackBox m_TargetBounds;
    std::vector<Engine::Ref<AttackTargetPoint>> m_Positions;
    Engine::Weak<IGameEntity> m_Owner;
};

}  // namespace Kelvo
