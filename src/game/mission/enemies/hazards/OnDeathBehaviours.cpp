/*
 * Turns the death of a walker into a hazard on the ground. For both behaviours Initialize makes
 * sure there is a pool to rent from, and OnZombieDied marks the walker to explode, rents a cloud
 * or a puddle and starts it with the values of its setup struct. From there the rented controller
 * runs by itself. A missing pool costs the hazard but not the explosion.
 */
#include "game/mission/enemies/hazards/OnDeathBehaviours.h"

#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/hazards/AcidPuddleController.h"
#include "game/mission/enemies/hazards/GasCloudController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionInjection.h"

namespace Kelvo {

KELVO_REGISTER(GasCloudOnDeathBehaviour);
KELVO_REGISTER(AcidPuddleOnDeathBehaviour);

void GasCloudOnDeathBehaviour::Describe(Engine::Type<GasCloudOnDeathBehaviour>& type) {
    type.Name("Kelvo::GasCloudOnDeathBehaviour")
        .Base<BehaviourBase>()
        .Field("releaseGasSound", &GasCloudOnDeathBehaviour::m_ReleaseGasSound);
    // Adds the fields inherited from the setup struct to this type's own description.
    GasCloudSetup::DescribeSetup(type);
}

void GasCloudOnDeathBehaviour::Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_Pool = std::move(pool.value);
    m_SoundsManager = std::move(soundsManager.value);
}

void GasCloudOnDeathBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                          Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    // Injection is asked for only when Construct left no pool, and needs the walker for its map.
    if (zombie && !m_Pool) InjectFromMission(*this, zombie->map());
}

void GasCloudOnDeathBehaviour::OnZombieDied(const Engine::Ref<IKillableEntity>& entity,
                                            const std::optional<DamageInfo>& damage) {
    BehaviourBase::OnZombieDied(entity, damage);
    auto owner = zombie();
    if (!owner) return;
    // Set before the pool is asked, so the walker is marked even when no cloud can be had.
    owner->dieParams.explode = true;
    // A full pool gives nothing: no cloud then.
    if (auto cloud = m_Pool ? m_Pool->Rent<GasCloudController>("gasCloud") : nullptr) {
        auto health = owner->destroyableObject();
        // Without a destroyable object to give a centre, the cloud starts at the walker's own
        // position.
        const Engine::Vector3 centre = health ? health->GetCenterPosition() : owner->transform().position();
        // Only the damage is scaled by the walker: a rate of 1 with a multiplier of 1.5 gives 1.5,
        // while radius and duration stay as set.
        cloud->Init(owner, centre, damagePerSecond * owner->damageMultiplier(), cloudRadius, duration);
    }
    // Stands outside the branch above, so the gas is heard even when no cloud was rented.
    if (m_SoundsManager && m_ReleaseGasSound)
        m_SoundsManager->PlayEffect(owner->transform().position(), m_ReleaseGasSound);
}

void AcidPuddleOnDeathBehaviour::Describe(Engine::Type<AcidPuddleOnDeathBehaviour>& type) {
    type.Name("Kelvo::AcidPuddleOnDeathBehaviour").Base<BehaviourBase>();
    AcidPuddleSetup::DescribeSetup(type);
}

void AcidPuddleOnDeathBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                            Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    if (zombie && !m_Pool) InjectFromMission(*this, zombie->map());
}

// Same course as the gas cloud, but the puddle is given the walker's faction instead of the walker
// itself, and lies at its position rather than its centre.
void AcidPuddleOnDeathBehaviour::OnZombieDied(const Engine::Ref<IKillableEntity>& entity,
                                              const std::optional<DamageInfo>& damage) {
    BehaviourBase::OnZombieDied(entity, damage);
    auto owner = zombie();
    if (!owner) return;
    owner->dieParams.explode = true;
    if (auto puddle = m_Pool ? m_Pool->Rent<AcidPuddleController>("acidPuddle") : nullptr)
        puddle->Init(owner->transform().position(), owner->gameFaction(), damagePerSecond, puddleRadius, duration);
}

}  // namespace Kelvo
