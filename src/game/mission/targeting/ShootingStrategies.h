#pragma once
#include <cstdint>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Type.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/targeting/ShootingStrategyOf.h"

namespace Engine {
class Transform;
}

namespace Kelvo {

/// The part of a humanoid a shooter aims for.
enum class BodyPart : int32_t { Body = 0, Neck = 1, Head = 2 };
inline void Describe(Engine::EnumType<BodyPart>& type) { KELVO_ENUM_VALUES(type, BodyPart, Body, Neck, Head); }

/// The tag of the hit areas that stand for a body part; none for the body, which is the first hit area.
inline const char* TagOf(BodyPart part) {
    switch (part) {
        case BodyPart::Head:
            return KelvoLayers::Tags::enemyHead;
        case BodyPart::Neck:
            return KelvoLayers::Tags::enemyNeck;
        default:
            return nullptr;
    }
}

/// Aims at the configured part of a humanoid: the first shootable hit area tagged as its head or neck.
template <class T>
class ShootingStrategyHumanoid : public ShootingStrategyOf<T> {
public:
    ShootingStrategyHumanoid(Engine::Ref<T> gameEntity, BodyPart aimingFor)
        : ShootingStrategyOf<T>(std::move(gameEntity)), m_AimingFor(aimingFor) {}

    Engine::Ref<Engine::Collider> GetColliderToAttack() override {
        if (const char* tag = TagOf(m_AimingFor))
            for (const auto& part : this->m_GameEntity->destroyableObject()->destroyableParts())
                if (part && part->shootable() && part->gameObject().CompareTag(tag)) return part->collider();
        return ShootingStrategyOf<T>::GetColliderToAttack();
    }
    BodyPart aimingFor() const { return m_AimingFor; }

private:
    BodyPart m_AimingFor;
};

/// An ordinary enemy: the configured body part, led by its walk.
class ShootingStrategyZombie : public ShootingStrategyHumanoid<Zombie> {
public:
    using ShootingStrategyHumanoid<Zombie>::ShootingStrategyHumanoid;
    /// The enemy's walk over the projectile's flight time.
    Engine::Vector3 GetTargetMovementCompensationOffset(const Engine::Ref<WeaponBase>& weapon) override;
};

/// Makes the strategy for one new target.
class StrategyFactory : public Engine::Object {
public:
    virtual Engine::Ref<ShootingStrategy> CreateStrategy(const Engine::Ref<IGameEntity>& target) = 0;
};

/// Makes the plain strategy for a T; anything else is an invalid cast.
template <class T>
class StrategyFactoryOf : public StrategyFactory {
public:
    Engine::Ref<ShootingStrategy> CreateStrategy(const Engine::Ref<IGameEntity>& target) override {
        auto typed = target.As<T>();
        if (!typed) throw std::bad_cast();
        return Engine::New<ShootingStrategyOf<T>>(typed);
    }
};

/// Makes the strategy that fits an enemy's kind, aiming from a shooter's muzzle for one body part.
class StrategyFactoryZombie : public StrategyFactoryOf<Zombie> {
public:
    StrategyFactoryZombie(Engine::Ref<Engine::Transform> shootPlace, BodyPart aimingFor)
        : m_ShootPlace(std::move(shootPlace)), m_AimingFor(aimingFor) {}

    Engine::Ref<ShootingStrategy> CreateStrategy(const Engine::Ref<IGameEntity>& target) override;
    Engine::Ref<ShootingStrategy> CreateStrategyFor(const Engine::Ref<Zombie>& zombie) const;

private:
    Engine::Ref<Engine::Transform> m_ShootPlace;
    Engine::Vector3 m_ShootLocalOffset{0};
    BodyPart m_AimingFor;
};

/// A shooter's factories by the exact kind of target; a kind without one gets the plain strategy.
class ShootingStrategies : public Engine::Object {
public:
    ShootingStrategies() : m_Default(Engine::New<StrategyFactoryOf<IGameEntity>>()) {}

    /// Files the factory under exactly T; a second one for the same kind is refused and the first stays.
    template <class T>
    void Register(Engine::Ref<StrategyFactoryOf<T>> factory) {
        const std::type_index key(typeid(T));
        if (m_Cache.contains(key))
            throw std::invalid_argument("a shooting strategy factory is filed for this kind already");
        m_Cache.emplace(key, std::move(factory));
    }
    /// A new strategy for the target; none for no target.
    Engine::Ref<ShootingStrategy> GetShootingStrategy(const Engine::Ref<IGameEntity>& entity) const;

private:
    std::unordered_map<std::type_index, Engine::Ref<StrategyFactory>> m_Cache;
    Engine::Ref<StrategyFactory> m_Default;
};

}  // namespace Kelvo
