/*
 * Decides which aiming strategy an entity gets, and supplies the arithmetic for random hit points
 * and for leading a moving target. GetShootingStrategy finds a factory by the entity's runtime
 * type; for zombies, the factory then looks at the behaviour and the enemy type to choose the
 * class. A new strategy is built on each request, as only the factories are kept.
 */
#include "game/mission/targeting/ShootingStrategies.h"

#include <typeinfo>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/elite/EliteRiotBehaviour.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourArenaLike.h"
#include "game/mission/enemies/bosses/EliteRiotBossBehaviour.h"
#include "game/mission/targeting/BossShootingStrategies.h"
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

// The result is in the collider's local space, so callers must transform it to get a world
// position. The vertical shift affects boxes only.
Engine::Vector3 ShootingStrategy::GetRandomPointOnCollider(const Engine::Collider& collider,
                                                           float normalizedDistanceToCenter, float verticalShift) {
    auto& random = Engine::Random::Shared();
    const float nd = normalizedDistanceToCenter;
    if (auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider))
        return sphere->center() + random.insideUnitSphere() * (sphere->radius() * nd);
    if (auto* box = dynamic_cast<const Engine::BoxCollider*>(&collider)) {
        const Engine::Vector3 c = box->center(), s = box->size();
        // Narrows the random height so that a shift from 0 to 0.5 stays within the box. A shift of
        // 0.25 gives a = 0.5 and ry from 0.25 to 0.75, so at nd = 1 the point lies between the
        // middle and the top; a shift of 0.5 pins it to the top face.
        const float a = (0.5f - verticalShift) * 2;
        const float ry = (1 - a) * 0.5f + a * random.value();
        const float rx = random.value(), rz = random.value();
        return {c.x + s.x * (rx - 0.5f) * nd, c.y + s.y * verticalShift + s.y * (ry - 0.5f) * nd,
                c.z + s.z * (rz - 0.5f) * nd};
    }
    // Other shapes are sampled in an ellipsoid within their world bounds, so the point may miss
    // the actual shape. It is turned back to local space to match the branches above.
    const Engine::Bounds box = collider.bounds();
    const Engine::Vector3 world = box.center + box.extents * random.insideUnitSphere() * nd;
    return collider.transform().InverseTransformPoint(world);
}

Engine::Vector3 ShootingStrategyZombie::GetTargetMovementCompensationOffset(const Engine::Ref<WeaponBase>& weapon) {
    const auto& movement = entity()->movement();
    if (!weapon || !movement || !weapon->projectileSpawnPoint()) return Engine::Vector3(0);
    const auto setup = weapon->fireSetup();
    // A shot without flight time needs no lead.
    const float speed = setup ? setup->projectileSpeed() : 0;
    // The negated test stops zero, negative and NaN speeds before the division.
    if (!(speed > 0)) return Engine::Vector3(0);
    // At a distance of 20 and a speed of 40 the flight takes 0.5, so a target moving at 3 is led
    // by 1.5. The time is measured to the present aim point, not to the shifted one.
    const float flightTime = glm::distance(weapon->projectileSpawnPoint()->position(), GetAimPoint()) / speed;
    return movement->velocity() * flightTime;
}

Engine::Ref<ShootingStrategy> StrategyFactoryZombie::CreateStrategy(const Engine::Ref<IGameEntity>& target) {
    auto zombie = target.As<Zombie>();
    if (!zombie) throw std::bad_cast();
    return CreateStrategyFor(zombie);
}

Engine::Ref<ShootingStrategy> StrategyFactoryZombie::CreateStrategyFor(const Engine::Ref<Zombie>& zombie) const {
    auto behaviour = zombie->behaviour();
    // Behaviour is tested before the enemy type, so a boss with a riot or arena-like titan
    // behaviour gets that strategy and not the general boss one.
    if (behaviour.Is<EliteRiotBehaviour>() || behaviour.Is<EliteRiotBossBehaviour>())
        return Engine::New<ShootingStrategyEliteRiot>(zombie, m_AimingFor, m_ShootPlace, m_ShootLocalOffset);
    if (behaviour.Is<TitanBehaviourArenaLike>()) return Engine::New<ShootingStrategyTitanArenaLike>(zombie);
    const auto& kind = zombie->zombieType();
    if (kind && kind->enemyCharacterType == ZombieType::EnemyCharacterType::Boss)
        return Engine::New<ShootingStrategyZombieBoss>(zombie, m_AimingFor);
    return Engine::New<ShootingStrategyZombie>(zombie, m_AimingFor);
}

Engine::Ref<ShootingStrategy> ShootingStrategies::GetShootingStrategy(const Engine::Ref<IGameEntity>& entity) const {
    if (!entity) return {};
    const IGameEntity& target = *entity.get();
    // typeid on the dereferenced object yields its runtime type. The match is exact: a class
    // derived from a filed one is not found and gets m_Default, which must therefore be set.
    auto filed = m_Cache.find(std::type_index(typeid(target)));
    const auto& factory = filed != m_Cache.end() ? filed->second : m_Default;
    return factory->CreateStrategy(entity);
}

}  // namespace Kelvo
