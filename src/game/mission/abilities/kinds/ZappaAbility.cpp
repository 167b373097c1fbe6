/*
 * Strikes a chain of enemies with lightning, one jump at a time. Loading prepares a single
 * inactive bolt object, which all jumps share. A use plays the hand animation, then picks the
 * targets sorted by distance from the player and walks them in a routine that deals damage and
 * draws the bolt between neighbours. Damage does not depend on the bolt: if its prefab did not
 * load, the hits still land.
 */
#include "game/mission/abilities/kinds/ZappaAbility.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StableSort.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/kinds/LightningStrike.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(ZappaAbility);

void ZappaAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                        Engine::Ref<Hero> abilityOwner) {
    DamageAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_ZombieSpawner = referenceHolder->spawner;
    m_PlayerController = referenceHolder->player;
    // A container given through Construct takes precedence over the one in the reference holder.
    if (!m_DiContainer) m_DiContainer = referenceHolder->diContainer;
    m_Setup = RequireAbilitySetup<ZappaAbilitySetup>(abilityItem->abilitySetup());
    m_LightningStrikeReference = m_Setup->lightningStrikeReference;
}

Engine::Task<> ZappaAbility::LoadResourcesAsync() {
    auto prefab = m_LightningStrikeReference.Load<Engine::GameObject>();
    if (!prefab) {
        Engine::Log::Error("Zappa: the lightning {} is missing", m_LightningStrikeReference.key);
        co_return;
    }
    // The bolt is placed under the topmost transform of the hierarchy, not under the ability's own
    // object.
    Engine::Transform* root = &transform();
    while (root->parent()) root = root->parent();
    auto copy = m_DiContainer ? m_DiContainer->Instantiate(*prefab, root) : Engine::Instantiate(*prefab, root);
    m_LightningStrike = copy->GetComponent<LightningStrike>();
    if (!m_LightningStrike)
        Engine::Log::Error("Zappa: the lightning {} carries no strike", m_LightningStrikeReference.key);
    copy->SetActive(false);
}

void ZappaAbility::ReleaseResources() {
    // The copy made from the prefab is destroyed before the prefab's asset reference is released.
    if (m_LightningStrike) Engine::Destroy(m_LightningStrike->gameObject());
    m_LightningStrike = {};
    m_LightningStrikeReference.Release<Engine::GameObject>();
}

void ZappaAbility::DoAbility() {
    auto hands = StartRoutine(abilityAnimations().RunForceWaveAnimation());
    StartRoutine(StrikeWhenReady(hands));
}

Engine::Task<> ZappaAbility::StrikeWhenReady(Engine::Routine hands) {
    // The chain starts only if the wait on the hands reports true; otherwise this use strikes
    // nobody.
    if (co_await PostponeAnimation(hands)) StartRoutine(LightningStrikeChain());
}

bool ZappaAbility::CanBeUsedByAutoPlay() {
    if (!AtLeastOneZombieIsVisible() || !m_AlienTargeting) return false;
    int living = 0;
    for (const auto& alien : m_AlienTargeting->aliens())
        if (alien && alien->isAlive()) ++living;
    // A lone living enemy is not enough for auto play, since the bolt would have nobody to jump
    // to. Dead entries still in the list are not counted.
    return living > 1;
}

std::vector<Engine::Ref<DestroyableObject>> ZappaAbility::ChainTargets() const {
    std::vector<Engine::Ref<DestroyableObject>> targets;
    // When there is a spawner, its targeting is used even if it is empty, and the result is then
    // an empty list.
    auto targeting = m_ZombieSpawner ? m_ZombieSpawner->alienTargeting() : m_AlienTargeting;
    if (!targeting || !m_PlayerController) return targets;
    const Engine::Transform& player = m_PlayerController->transform();
    // The clusters are only a way to gather candidates; their grouping is dropped here, and the
    // sort below sets the order of the chain.
    for (const auto& cluster : targeting->GetTargetGroups(player, m_Setup->maxTargetHitCount, 360.0f, false))
        for (const auto& member : cluster->clusteredObjects())
            if (member) targets.push_back(member);
    const Engine::Vector3 from = player.position();
    // Squared distances sort the same as real ones and spare the root: offsets (3, 0, 4) and (0,
    // 0, 6) give 25 and 36, so the first comes earlier.
    auto squared = [from](const Engine::Ref<DestroyableObject>& target) {
        const Engine::Vector3 away = target->transform().position() - from;
        return glm::dot(away, away);
    };
    // A stable sort keeps equally distant targets in the order the clusters gave them.
    Engine::StableSort(targets.begin(), targets.end(),
                       [&squared](const auto& a, const auto& b) { return squared(a) < squared(b); });
    return targets;
}

Engine::Task<> ZappaAbility::LightningStrikeChain() {
    // The targets are chosen once, at the start. Bodies come from a pool: one that died, or died and came back
    // as another enemy while the bolt jumped, is neither struck nor joined by the bolt.
    struct Link {
        Engine::Ref<DestroyableObject> body;
        uint32_t life = 0;
        // The life number is compared with the one noted when the target was chosen, so a reused
        // body no longer matches although the reference is still valid.
        bool SameLife() const { return body && body->lifeNumber() == life; }
    };
    std::vector<Link> links;
    for (auto& target : ChainTargets()) links.push_back({target, target->lifeNumber()});
    DamageInfo hit;
    hit.damageAmount = damage;
    hit.damageFrom = Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this));
    hit.elementType = owner() ? owner()->damageType() : ElementType::None;
    hit.type = DamageInfo::Electric;
    auto strike = [&hit](const Link& target) {
        if (!target.SameLife() || !target.body->isAlive()) return;
        // Each target gets its own copy of the hit, because the position differs while amount,
        // source and element stay the same.
        DamageInfo own = hit;
        own.hitPosition = target.body->GetCenterPosition();
        target.body->DoDamage(own);
    };
    // Where a target stands is taken before it is struck: a blow that kills it starts its next life, and the
    // bolt still goes to where it fell.
    auto centre = [](const Link& target) {
        return target.SameLife() ? std::optional(target.body->GetCenterPosition()) : std::nullopt;
    };
    // A single target has no neighbour to draw a bolt from, so it takes one hit and the bolt is
    // given only an end point.
    if (links.size() == 1) {
        const auto at = centre(links[0]);
        strike(links[0]);
        if (m_LightningStrike && at) m_LightningStrike->PerformLightningStrike(*at);
        co_return;
    }
    const size_t limit = static_cast<size_t>(std::max(1, m_Setup->maxTargetHitCount));
    // Where the last bolt ended, for the next one to leave from when that target fell.
    std::optional<Engine::Vector3> previous;
    for (size_t i = 0;; ++i) {
        // Each pass handles the pair i and i + 1. With five targets and a limit of 3, pass 0
        // strikes targets 0 and 1, pass 1 strikes target 2, and pass 2 stops. The bolt is disabled
        // on that last pass, after the wait, so the final jump stays up for its full time.
        if (links.empty() || i + 1 >= links.size() || i + 1 >= limit) {
            if (m_LightningStrike) m_LightningStrike->Disable();
            co_return;
        }
        const Link& from = links[i];
        const Link& to = links[i + 1];
        auto start = centre(from);
        if (!start) start = previous;
        const auto end = centre(to);
        // Later passes skip this, as their starting target was already struck as the end of the
        // pass before.
        if (i == 0) strike(from);
        strike(to);
        if (m_LightningStrike && start && end) m_LightningStrike->PerformLightningStrike(*start, *end, -1);
        // This is empty when the target was gone before its turn. The next pass then has no start
        // and draws no bolt, but still deals its hit.
        previous = end;
        co_await Engine::Wait::Seconds(kJumpSeconds);
    }
}

}  // namespace Kelvo
