#pragma once
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/targeting/ShootingStrategy.h"

namespace Kelvo {

/// The plain strategy for a target of kind T: a random point on its first hit area, no lead.
template <class T>
class ShootingStrategyOf : public ShootingStrategy {
public:
    explicit ShootingStrategyOf(Engine::Ref<T> gameEntity) : m_GameEntity(std::move(gameEntity)) {}

    Engine::Ref<IGameEntity> target() const override { return m_GameEntity; }
    const Engine::Ref<T>& entity() const { return m_GameEntity; }

    Engine::Vector3 GetAimPoint() override {
        if (!ChooseCollider()) return m_GameEntity->destroyableObject()->GetCenterPosition();
        return m_TargetCollider->transform().TransformPoint(m_RandomLocalAimPoint);
    }
    Engine::Vector3 GetAimPoint(const Engine::Ref<WeaponBase>& weapon) override {
        return GetAimPoint() + GetTargetMovementCompensationOffset(weapon);
    }
    virtual Engine::Vector3 GetTargetMovementCompensationOffset(const Engine::Ref<WeaponBase>& /*weapon*/) {
        return Engine::Vector3(0);
    }
    /// The first hit area's collider.
    virtual Engine::Ref<Engine::Collider> GetColliderToAttack() {
        auto health = m_GameEntity->destroyableObject();
        Engine::Ref<DestroyablePart> part;
        if (health->TryGetDestroyablePart(0, part) && part) return part->collider();
        Engine::Log::Error("DestroyablePart not found on object '{}'.", health->gameObject().name());
        return {};
    }

protected:
    /// Picks the collider anew and, every few seconds or when it changed, a new point on it. False without one.
    bool ChooseCollider() {
        auto collider = GetColliderToAttack();
        const auto now = static_cast<float>(Engine::Time::time());
        if (now - m_LastPointSelectTime > kPointLifetime || collider.get() != m_TargetCollider.get()) {
            m_LastPointSelectTime = now;
            if (collider) m_TargetCollider = collider;
            if (m_TargetCollider)
                m_RandomLocalAimPoint = GetRandomPointOnCollider(*m_TargetCollider, kSpread, kVerticalShift);
        }
        return static_cast<bool>(m_TargetCollider);
    }

    Engine::Ref<T> m_GameEntity;
    Engine::Ref<Engine::Collider> m_TargetCollider;
    Engine::Vector3 m_RandomLocalAimPoint{0};
    float m_LastPointSelectTime = 0;
};

}  // namespace Kelvo
