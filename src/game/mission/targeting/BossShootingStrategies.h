#pragma once
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/targeting/ShootingStrategies.h"

namespace Kelvo {

class DestroyableObjectSecondaryIndicator;
class EnemyDestroyableBodyPart;

/// A riot enemy: the head while it faces the shooter or stands side-on, else the configured part.
class ShootingStrategyEliteRiot : public ShootingStrategyZombie {
public:
    ShootingStrategyEliteRiot(Engine::Ref<Zombie> zombie, BodyPart aimingFor, Engine::Ref<Engine::Transform> shootPlace,
                              Engine::Vector3 shootLocalOffset)
        : ShootingStrategyZombie(std::move(zombie), aimingFor),
          m_ShootPlace(std::move(shootPlace)),
          m_ShootLocalOffset(shootLocalOffset) {}
    Engine::Ref<Engine::Collider> GetColliderToAttack() override;

private:
    Engine::Ref<Engine::Transform> m_ShootPlace;
    Engine::Vector3 m_ShootLocalOffset;
};

/// A boss: one shootable attachment at a time, the aimed-for head or neck first, until it stops being shootable.
class ShootingStrategyZombieBoss : public ShootingStrategyZombie {
public:
    ShootingStrategyZombieBoss(Engine::Ref<Zombie> zombie, BodyPart aimingFor);
    Engine::Ref<Engine::Collider> GetColliderToAttack() override;
    Engine::Ref<EnemyDestroyableBodyPart> GetTargetPart() const;

private:
    Engine::Ref<EnemyDestroyableBodyPart> m_AimedPart;
    std::vector<Engine::Ref<EnemyDestroyableBodyPart>> m_AttachmentBodyParts;
};

/// A titan that exposes one vulnerable part at a time: the middle of that part.
class ShootingStrategyTitanArenaLike : public ShootingStrategyOf<Zombie> {
public:
    explicit ShootingStrategyTitanArenaLike(Engine::Ref<Zombie> zombie);
    Engine::Vector3 GetAimPoint() override;
    Engine::Ref<Engine::Collider> GetColliderToAttack() override;

    Engine::Ref<DestroyableObjectSecondaryIndicator> titanSecondaryIndicator;
};

/// The arena boss: its exposed vulnerable part while it switches parts.
class ShootingStrategyArenaBoss : public ShootingStrategyOf<ArenaBoss> {
public:
    using ShootingStrategyOf<ArenaBoss>::ShootingStrategyOf;
    Engine::Ref<Engine::Collider> GetColliderToAttack() override;
};

class StrategyFactoryArenaBoss : public StrategyFactoryOf<ArenaBoss> {
public:
    Engine::Ref<ShootingStrategy> CreateStrategy(const Engine::Ref<IGameEntity>& target) override;
};

/// A projectile gets the plain strategy.
class StrategyFactoryProjectile : public StrategyFactoryOf<IProjectile> {};

}  // namespace Kelvo
