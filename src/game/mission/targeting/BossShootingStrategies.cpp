/*
 * Chooses what to aim at on enemies whose worthwhile target changes during a fight. Each strategy
 * tries its special part first and falls back on its base class when there is none to offer. The
 * choice is made again on every call, except for ShootingStrategyZombieBoss, which holds on to its
 * part between calls.
 */
#include "game/mission/targeting/BossShootingStrategies.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourArenaLike.h"
#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"
#include "game/mission/hud/indicators/PartIndicators.h"

namespace Kelvo {

Engine::Ref<Engine::Collider> ShootingStrategyEliteRiot::GetColliderToAttack() {
    // Without a shoot place the offset itself serves as the world position of the shooter.
    const Engine::Vector3 shooter =
        m_ShootPlace ? m_ShootPlace->TransformPoint(m_ShootLocalOffset) : m_ShootLocalOffset;
    // The sign of the dot product tells the facing. With the shooter at 0 and the body at z = 10,
    // a forward of -z gives -10 and picks the head, while +z gives 10 and leaves the configured
    // part. An enemy without a skin also gets the configured part.
    const auto& body = m_GameEntity->transform();
    // Facing the shooter or side-on, only the head shows above the shield.
    if (glm::dot(body.forward(), body.position() - shooter) <= 0)
        if (auto skin = m_GameEntity->skin()) return skin->headTargetingCollider();
    return ShootingStrategyZombie::GetColliderToAttack();
}

ShootingStrategyZombieBoss::ShootingStrategyZombieBoss(Engine::Ref<Zombie> zombie, BodyPart aimingFor)
    : ShootingStrategyZombie(std::move(zombie), aimingFor) {
    // Reads m_GameEntity because the parameter has already been moved into the base. The list is
    // taken once, here; without a manager it stays empty and the boss is aimed at like an ordinary
    // zombie.
    if (auto manager = m_GameEntity->GetComponent<ZombieDestroyableBodyPartManager>())
        m_AttachmentBodyParts = manager->bodyParts();
}

Engine::Ref<Engine::Collider> ShootingStrategyZombieBoss::GetColliderToAttack() {
    // Dropping a spent part comes before picking, so a replacement is found in the same call.
    // Keeping a part that is still shootable stops the aim from jumping, as GetTargetPart may pick
    // at random.
    if (m_AimedPart && !m_AimedPart->shootable()) m_AimedPart = {};
    if (!m_AimedPart && !m_AttachmentBodyParts.empty()) m_AimedPart = GetTargetPart();
    if (m_AimedPart) return m_AimedPart->collider();
    return ShootingStrategyZombie::GetColliderToAttack();
}

Engine::Ref<EnemyDestroyableBodyPart> ShootingStrategyZombieBoss::GetTargetPart() const {
    // A tagged part wins, the first in list order; an aim without a tag, or with no shootable
    // match, goes on to the random pick.
    if (const char* tag = TagOf(aimingFor()))
        for (const auto& part : m_AttachmentBodyParts)
            if (part && part->shootable() && part->gameObject().CompareTag(tag)) return part;
    std::vector<Engine::Ref<EnemyDestroyableBodyPart>> shootable;
    for (const auto& part : m_AttachmentBodyParts)
        if (part && part->shootable()) shootable.push_back(part);
    // Leaves before the draw, which needs at least one entry to index.
    if (shootable.empty()) return {};
    return shootable[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(shootable.size())))];
}

ShootingStrategyTitanArenaLike::ShootingStrategyTitanArenaLike(Engine::Ref<Zombie> zombie)
    : ShootingStrategyOf<Zombie>(std::move(zombie)) {
    // With any other behaviour the indicator stays empty, and GetColliderToAttack skips that step.
    if (auto titan = m_GameEntity->behaviour().As<TitanBehaviourArenaLike>())
        titanSecondaryIndicator = titan->criticalHitIndicator();
}

Engine::Ref<Engine::Collider> ShootingStrategyTitanArenaLike::GetColliderToAttack() {
    auto secondary = titanSecondaryIndicator ? titanSecondaryIndicator->secondaryVulnerableCollider()
                                             : Engine::Ref<Engine::Collider>();
    if (secondary) return secondary;
    // Second in rank: the override counts only while the indicator names no secondary collider.
    if (auto overriding = m_GameEntity->destroyableObject()->overridenVulnerableCollider()) return overriding;
    return ShootingStrategyOf<Zombie>::GetColliderToAttack();
}

Engine::Vector3 ShootingStrategyTitanArenaLike::GetAimPoint() {
    // m_TargetCollider is read only after ChooseCollider succeeds; otherwise the aim is the centre
    // of the destroyable object.
    if (!ChooseCollider()) return m_GameEntity->destroyableObject()->GetCenterPosition();
    return m_TargetCollider->bounds().center;
}

Engine::Ref<Engine::Collider> ShootingStrategyArenaBoss::GetColliderToAttack() {
    if (m_GameEntity->switchVulnerableParts())
        if (auto part = m_GameEntity->vulnerablePart()) return part->collider();
    return ShootingStrategyOf<ArenaBoss>::GetColliderToAttack();
}

Engine::Ref<ShootingStrategy> StrategyFactoryArenaBoss::CreateStrategy(const Engine::Ref<IGameEntity>& target) {
    auto boss = target.As<ArenaBoss>();
    // An entity of another type ends in an exception rather than an empty strategy.
    if (!boss) throw std::bad_cast();
    return Engine::New<ShootingStrategyArenaBoss>(boss);
}

}  // namespace Kelvo
