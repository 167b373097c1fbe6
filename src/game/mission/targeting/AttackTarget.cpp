/*
 * Keeps the places around an attacked object where enemies stand, and hands each to one enemy at a
 * time. Awake links the points to their target, works out the nearest spot of the body box for
 * each and ranks them by that distance; the world positions and the reservation depend on that
 * having run. A reserved point is held through a weak reference until its holder calls Free or
 * ceases to exist.
 */
#include "game/mission/targeting/AttackTarget.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

KELVO_REGISTER(AttackTarget);
KELVO_REGISTER(AttackTargetPoint);

void AttackTarget::Describe(Engine::Type<AttackTarget>& type) {
    type.Name("Kelvo::AttackTarget")
        .Base<Engine::Component>()
        .Field("radius", &AttackTarget::m_Radius)
        .Field("positionsCount", &AttackTarget::m_PositionsCount)
        .Field("bounds", &AttackTarget::m_Bounds)
        .Field("targetBounds", &AttackTarget::m_TargetBounds)
        .Owned("positions", &AttackTarget::m_Positions);
}

void AttackTargetPoint::Occupy(const Engine::Ref<IGameEntity>& entity) {
    if (isFree()) m_OccupiedBy = entity;
}

// Only the current holder can release the point, so a late call from an entity that no longer
// holds it leaves the new holder in place.
void AttackTargetPoint::Free(const Engine::Ref<IGameEntity>& entity) {
    if (entity && occupiedBy().object() == entity.object()) m_OccupiedBy = nullptr;
}

Engine::Ref<AttackTarget> AttackTargetPoint::target() const { return m_Target.Lock(); }

// Worked out afresh on every call, so the point follows a target that moves or turns. It needs a
// live target, already linked by Awake.
Engine::Vector3 AttackTargetPoint::position() const { return target()->transform().TransformPoint(localPosition); }

Engine::Vector3 AttackTargetPoint::targetPosition() const {
    return target()->transform().TransformPoint(m_TargetLocalNearPosition);
}

void AttackTarget::Awake() {
    // An owner set before Awake is kept; otherwise the entity on this object wins over one found
    // through its parents.
    if (!owner()) {
        auto entity = GetComponent<IGameEntity>();
        if (!entity) entity = GetComponentInParent<IGameEntity>();
        m_Owner = entity;
    }
    const Engine::Bounds body = m_TargetBounds.bounds();
    for (auto& point : m_Positions) {
        point->m_Target = Engine::Ref<AttackTarget>(this);
        // Clamping each axis gives the nearest spot of the box. With a body from -0.5 to 0.5, a
        // point at (2, 0, 0.3) gets (0.5, 0, 0.3), 1.5 away; a point inside the box gets itself,
        // at distance 0.
        point->m_TargetLocalNearPosition = glm::clamp(point->localPosition, body.min(), body.max());
    }
    auto nearness = [](const Engine::Ref<AttackTargetPoint>& point) {
        return glm::distance(point->localPosition, point->m_TargetLocalNearPosition);
    };
    std::sort(m_Positions.begin(), m_Positions.end(),
              [&](const auto& a, const auto& b) { return nearness(a) < nearness(b); });
    // Must follow the sort, since the index is the place in the sorted list.
    for (size_t i = 0; i < m_Positions.size(); ++i) m_Positions[i]->index = static_cast<int>(i);
}

// Held points are returned too unless the condition rejects them. The condition must be callable
// here, whereas ReserveNearFreePosition accepts an empty one.
std::vector<Engine::Ref<AttackTargetPoint>> AttackTarget::GetPositions(const Condition& condition) const {
    std::vector<Engine::Ref<AttackTargetPoint>> found;
    for (const auto& point : m_Positions)
        if (condition(*point)) found.push_back(point);
    return found;
}

Engine::Ref<AttackTargetPoint> AttackTarget::ReserveNearFreePosition(const Engine::Ref<IGameEntity>& gameEntity,
                                                                     const Engine::Vector3& fromPosition,
                                                                     int /*navMeshAreaMask*/,
                                                                     const Condition& condition) {
    Engine::Ref<AttackTargetPoint> best;
    float bestSum = std::numeric_limits<float>::max();
    float bestPath = std::numeric_limits<float>::max();
    for (const auto& point : m_Positions) {
        if (!point->isFree() || (condition && !condition(*point))) continue;
        const Engine::Vector3 slot = point->position();
        const Engine::Vector3 body = point->targetPosition();
        // With the body spot at 0, a slot at 1 and the entity at 3 on one line, l = 1, h = 3, f =
        // 2, and 4 < 10 passes; a slot at -1 has f = 4, and 16 < 10 fails. A slot inside the body
        // has l = 0 and f = h, so it is never taken. A smaller l + h may win although its f + l is
        // longer than the best so far, by less than 1.
        const float l = glm::distance(body, slot);
        const float h = glm::distance(body, fromPosition);
        const float f = glm::distance(fromPosition, slot);
        // The slot must lie on the entity's side of the body: an acute angle at the body between the two.
        if (l + h < bestSum && f + l < bestPath + 1 && f * f < l * l + h * h) {
            best = point;
            bestSum = l + h;
            bestPath = f + l;
        }
    }
    if (best && best->isFree()) best->Occupy(gameEntity);
    return best;
}

// Testing in local space lets the boxes turn and scale with the target. Borders count as inside,
// one matching box is enough, and an empty list gives false.
bool AttackTarget::IsInAttackArea(const Engine::Vector3& worldPosition) const {
    const Engine::Vector3 local = transform().InverseTransformPoint(worldPosition);
    return std::any_of(m_Bounds.begin(), m_Bounds.end(), [&](const AttackBox& box) {
        const Engine::Bounds area = box.bounds();
        return glm::all(glm::greaterThanEqual(local, area.min())) && glm::all(glm::lessThanEqual(local, area.max()));
    });
}

}  // namespace Kelvo
