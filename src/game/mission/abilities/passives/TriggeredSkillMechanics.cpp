/*
 * Runs the passive skills that react to the fight. Activate picks the benefiting heroes and hooks
 * the mechanic to its source: an event, a damage modifier or a polling task. From there a handler
 * switches a bonus on the guns, changes a hit on its way to an enemy, sends damage back or stuns.
 * Deactivate unhooks the mechanic and takes back what was given, so bonuses have to be undone by
 * the same amount they added. Enemies are pooled and carry their modifiers between lives, which is
 * why those are added once and found again by their owner.
 */
#include "game/mission/abilities/passives/TriggeredSkillMechanics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/model/heroes/Hero.h"
#include "game/model/passives/PassiveSkillDefinition.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(BonusDamageAfterHeadshotsSkillMechanic);
KELVO_REGISTER(BonusDamageIfHealthIsLowSkillMechanic);
KELVO_REGISTER(FastShootIfEnemiesAreNearSkillMechanic);
KELVO_REGISTER(FirstHitDamageBonusSkillMechanic);
KELVO_REGISTER(HighDamageAgainstLowHealthSkillMechanic);
KELVO_REGISTER(PerfectReloadBonusDamageSkillMechanic);
KELVO_REGISTER(ReflectDamageSkillMechanic);
KELVO_REGISTER(StunningBulletsSkillMechanic);

namespace {

/// An enemy's damage modifier that belongs to one mechanic: the enemy's list holds plain functions, and this is
/// how a mechanic finds its own again to take it off.
template <class Mechanic>
struct EnemyModifier {
    // Weak, because an enemy can outlive the mechanic; once the mechanic is gone, the operator
    // hands the hit back unchanged.
    Engine::Weak<Mechanic> mechanic;
    DamageInfo operator()(DamageInfo hit, const Engine::Ref<Zombie>& zombie) const {
        auto self = mechanic.Lock();
        return self ? self->Modify(std::move(hit), zombie) : hit;
    }
};

template <class Mechanic>
bool HasModifier(const Zombie& zombie, const Mechanic* mechanic) {
    // target returns a pointer only when the stored callable has exactly this type, so other
    // functions in the list give null and are skipped. The second test compares instances, so that
    // two mechanics of the same class don't take each other's modifier for their own.
    return std::any_of(zombie.damageModifiers.begin(), zombie.damageModifiers.end(), [mechanic](const auto& f) {
        const auto* own = f.template target<EnemyModifier<Mechanic>>();
        return own && own->mechanic.Lock().get() == mechanic;
    });
}

template <class Mechanic>
void AddModifierOnce(Zombie& zombie, Mechanic* mechanic) {
    // A second copy would run Modify twice on one hit: with a low-health bonus of 10, a hit of 40
    // would come out at 60 instead of 50.
    if (!HasModifier(zombie, mechanic))
        zombie.damageModifiers.push_back(EnemyModifier<Mechanic>{Engine::Weak<Mechanic>(mechanic)});
}

template <class Mechanic>
void RemoveModifier(Zombie& zombie, const Mechanic* mechanic) {
    // Does nothing when there is no match, so callers need not check first. The mechanic must
    // still be lockable here, since an expired weak reference no longer compares equal to it.
    std::erase_if(zombie.damageModifiers, [mechanic](const auto& f) {
        const auto* own = f.template target<EnemyModifier<Mechanic>>();
        return own && own->mechanic.Lock().get() == mechanic;
    });
}

}  // namespace

// Bonus damage after headshots.

void BonusDamageAfterHeadshotsSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    if (!m_ChainKillCounter) return;
    m_ChainKillCounter->ChainKillIncrease.Add(this, &BonusDamageAfterHeadshotsSkillMechanic::OnChainKillIncrease);
    m_ChainKillCounter->ChainKillEnd.Add(this, &BonusDamageAfterHeadshotsSkillMechanic::OnChainKillEnd);
}

void BonusDamageAfterHeadshotsSkillMechanic::Deactivate() {
    // Comes before the counter check, so the bonus is taken back in either case; when none is out,
    // SetBonus subtracts nothing.
    SetBonus(false);
    if (!m_ChainKillCounter) return;
    m_ChainKillCounter->ChainKillIncrease.Remove(this, &BonusDamageAfterHeadshotsSkillMechanic::OnChainKillIncrease);
    m_ChainKillCounter->ChainKillEnd.Remove(this, &BonusDamageAfterHeadshotsSkillMechanic::OnChainKillEnd);
}

void BonusDamageAfterHeadshotsSkillMechanic::OnChainKillIncrease(int chainLength) {
    // Equality is enough because the bonus holds until the chain ends. With a count of 3, lengths
    // 1 and 2 do nothing, 3 switches it on and 4 leaves it on.
    if (chainLength == m_HeadshotCount) SetBonus(true);
}

void BonusDamageAfterHeadshotsSkillMechanic::OnChainKillEnd() { SetBonus(false); }

// Acts only on a real switch, so additions and subtractions come in pairs. With a bonus of 5, on
// adds 5, on again adds nothing, and off adds -5.
void BonusDamageAfterHeadshotsSkillMechanic::SetBonus(bool active) {
    if (m_IsBonusActive == active) return;
    m_IsBonusActive = active;
    AddBulletDamage(active ? m_BonusDamage : -m_BonusDamage);
}

// Bonus damage if health is low.

void BonusDamageIfHealthIsLowSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    // Kept in a member because Deactivate has to unsubscribe from this same object, even if the
    // mission setting has changed by then.
    m_MainDestroyable = AttackedObjectOf(m_GameManager ? m_GameManager->missionSetting() : nullptr);
    // Before a mission setting is known, the attacked object is the player's own body.
    if (!m_MainDestroyable && m_PlayerController) m_MainDestroyable = m_PlayerController->destroyableObject();
    if (!m_MainDestroyable) return;
    m_MainDestroyable->HealthChanged.Add(this, &BonusDamageIfHealthIsLowSkillMechanic::OnHealthChanged);
    m_MainDestroyable->Refilled.Add(this, &BonusDamageIfHealthIsLowSkillMechanic::OnRefilled);
}

void BonusDamageIfHealthIsLowSkillMechanic::Deactivate() {
    SetBonus(false);
    if (!m_MainDestroyable) return;
    m_MainDestroyable->HealthChanged.Remove(this, &BonusDamageIfHealthIsLowSkillMechanic::OnHealthChanged);
    m_MainDestroyable->Refilled.Remove(this, &BonusDamageIfHealthIsLowSkillMechanic::OnRefilled);
}

void BonusDamageIfHealthIsLowSkillMechanic::OnHealthChanged(const std::optional<DamageInfo>& /*change*/) {
    UpdateBonus();
}

void BonusDamageIfHealthIsLowSkillMechanic::OnRefilled() { UpdateBonus(); }

// Both handlers end here and the ratio is read afresh, so a refill can switch the bonus off again.
// The comparison is strict: with a threshold of 0.3, a ratio of 0.29 turns the bonus on and
// exactly 0.3 turns it off.
void BonusDamageIfHealthIsLowSkillMechanic::UpdateBonus() {
    if (m_MainDestroyable) SetBonus(m_MainDestroyable->healthRatio() < m_HpThreshold);
}

void BonusDamageIfHealthIsLowSkillMechanic::SetBonus(bool active) {
    // Health can change many times while it stays low; without this return each change would add
    // the bonus again.
    if (m_IsBonusActive == active) return;
    m_IsBonusActive = active;
    AddBulletDamage(active ? m_DamageBonus : -m_DamageBonus);
}

// Fast shooting when enemies are near.

void FastShootIfEnemiesAreNearSkillMechanic::Construct(Engine::Ref<PlayerController> playerController) {
    // Fetched once, so the player controller has to have its detector by now; without one, Watch
    // counts zero enemies and panic stays off.
    m_ZombieDetector = playerController ? playerController->zombieDetector() : nullptr;
}

void FastShootIfEnemiesAreNearSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    // A second activation would replace the source that can cancel the running watch, so it is
    // refused.
    if (m_IsActive) {
        Engine::Log::Error("Passive skill FastShootIfEnemiesAreNearSkillMechanic is already active.");
        return;
    }
    m_IsActive = true;
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    m_CancellationToken = std::make_unique<Engine::CancellationSource>();
    Watch(m_CancellationToken->Token()).Forget();
}

void FastShootIfEnemiesAreNearSkillMechanic::Deactivate() {
    if (m_CancellationToken) m_CancellationToken->Cancel();
    // The watch ends on a later frame, and its mechanic may be gone by then: the guns get their rate back now.
    SetPanic(false);
    m_IsActive = false;
}

Engine::Task<> FastShootIfEnemiesAreNearSkillMechanic::Watch(Engine::CancellationToken token) {
    m_Panic = false;
    // Real time: the watch goes on while the game is paused.
    try {
        // Dividing by 1000.0 keeps the fraction: 100 gives 0.1 seconds, where an integer division
        // would give 0. The wait stands before the loop too, so the first count comes one interval
        // after the start.
        co_await Engine::Wait::RealSeconds(UPDATE_DELAY / 1000.0, token);
        while (!token.IsCancellationRequested()) {
            const size_t near = m_ZombieDetector ? m_ZombieDetector->GetAliensWithinRange(m_Distance).size() : 0;
            // Passed on at every step, though SetPanic acts on changes only. Two enemies in range
            // keep panic off, a third turns it on, and falling back to two turns it off.
            SetPanic(near >= kPanicCount);
            co_await Engine::Wait::RealSeconds(UPDATE_DELAY / 1000.0, token);
        }
    } catch (const Engine::TaskCanceled&) {
    }
    SetPanic(false);
    m_IsActive = false;
}

// The setups hear of each switch once, with the same bonus value for on and off. The loop goes
// over the heroes chosen at activation, so that list must not change while panic is on.
void FastShootIfEnemiesAreNearSkillMechanic::SetPanic(bool panic) {
    if (m_Panic == panic) return;
    m_Panic = panic;
    for (const auto& member : m_BenefitingHeroes)
        if (auto setup = BulletSetupOf(member)) setup->ChangeRateOfFireModifier(m_RateOfFireBonus, panic);
}

// First-hit damage bonus.

void FirstHitDamageBonusSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_IsActive = true;
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    // Enemies are hooked as they spawn, so those already out when the skill starts get no
    // modifier.
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Add(this, &FirstHitDamageBonusSkillMechanic::OnAlienSpawned);
}

void FirstHitDamageBonusSkillMechanic::Deactivate() {
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &FirstHitDamageBonusSkillMechanic::OnAlienSpawned);
    // Enemies that no longer exist fail to lock and are skipped. The others lose both the modifier
    // and the death handler, which they would otherwise carry into later lives.
    for (const auto& [key, weak] : m_TrackedZombies)
        if (auto zombie = weak.Lock()) {
            RemoveModifier(*zombie, this);
            if (auto body = zombie->destroyableObject())
                body->Dead.Remove(this, &FirstHitDamageBonusSkillMechanic::OnDead);
        }
    m_TrackedZombies.clear();
    m_FirstHits.clear();
    m_IsActive = false;
}

void FirstHitDamageBonusSkillMechanic::OnAlienSpawned(const Engine::Ref<Zombie>& zombie) {
    if (!zombie) return;
    // A pooled enemy comes back for a new life: one modifier, whatever the lives before left.
    m_TrackedZombies[zombie.get()] = Engine::Weak<Zombie>(zombie.get());
    // The set is keyed by address, so without this a reused enemy would still count as hit and get
    // no bonus in its new life.
    m_FirstHits.erase(zombie.get());
    AddModifierOnce(*zombie, this);
    if (auto body = zombie->destroyableObject()) {
        // Removing before adding leaves a single subscription, whether or not the last life ended
        // through OnDead.
        body->Dead.Remove(this, &FirstHitDamageBonusSkillMechanic::OnDead);
        body->Dead.Add(this, &FirstHitDamageBonusSkillMechanic::OnDead);
    }
}

DamageInfo FirstHitDamageBonusSkillMechanic::Modify(DamageInfo hit, const Engine::Ref<Zombie>& zombie) {
    // The insert tests and marks in one step: its second value is true just for the first hit
    // since the spawn. The mark is set before the shooter is checked, so any first hit uses up the
    // chance. With a bonus of 20, a stranger's first hit of 10 stays 10, and a benefiting hero's
    // next hit of 30 stays 30.
    if (!m_IsActive || !zombie || !m_FirstHits.insert(zombie.get()).second) return hit;
    if (IsFromBenefitingHero(hit)) hit.damageAmount += m_BonusDamage;
    return hit;
}

void FirstHitDamageBonusSkillMechanic::OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& /*hit*/) {
    if (!object) return;
    object->Dead.Remove(this, &FirstHitDamageBonusSkillMechanic::OnDead);
    auto zombie = object->GetComponent<Zombie>();
    if (zombie) RemoveModifier(*zombie, this);
    // When the body's object has no Zombie, this passes null, which matches no entry and erases
    // nothing.
    Forget(zombie.get());
}

void FirstHitDamageBonusSkillMechanic::Forget(Zombie* zombie) {
    m_TrackedZombies.erase(zombie);
    m_FirstHits.erase(zombie);
}

// High damage against low health.

void HighDamageAgainstLowHealthSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    if (m_ZombieSpawner)
        m_ZombieSpawner->AlienSpawned.Add(this, &HighDamageAgainstLowHealthSkillMechanic::OnAlienSpawned);
}

void HighDamageAgainstLowHealthSkillMechanic::Deactivate() {
    if (m_ZombieSpawner)
        m_ZombieSpawner->AlienSpawned.Remove(this, &HighDamageAgainstLowHealthSkillMechanic::OnAlienSpawned);
    // The enemies are pooled and outlive the mechanic: none keeps its modifier.
    for (const auto& [key, weak] : m_ModifiedZombies)
        if (auto zombie = weak.Lock()) RemoveModifier(*zombie, this);
    m_ModifiedZombies.clear();
}

void HighDamageAgainstLowHealthSkillMechanic::OnAlienSpawned(const Engine::Ref<Zombie>& zombie) {
    if (!zombie) return;
    // Nothing is undone at death, unlike in the first-hit skill: the modifier stays on the pooled
    // enemy, and its next spawn rewrites this same entry.
    m_ModifiedZombies[zombie.get()] = Engine::Weak<Zombie>(zombie.get());
    AddModifierOnce(*zombie, this);
}

DamageInfo HighDamageAgainstLowHealthSkillMechanic::Modify(DamageInfo hit, const Engine::Ref<Zombie>& zombie) {
    auto body = zombie ? zombie->destroyableObject() : nullptr;
    // Health exactly at the threshold counts as low. With a threshold of 0.25 and a bonus of 15, a
    // hit of 40 becomes 55 on an enemy at 0.25 and stays 40 on one at 0.26.
    if (!body || body->healthRatio() > m_HpThreshold) return hit;
    if (!hit.HasType(DamageInfo::Common) && !hit.HasType(DamageInfo::Critical)) return hit;
    if (IsFromBenefitingHero(hit)) hit.damageAmount += m_DamageBonus;
    return hit;
}

// Perfect-reload bonus damage.

void PerfectReloadBonusDamageSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    // Only the count starts again here; the accumulated bonus is cleared in Deactivate, at the
    // moment it leaves the guns.
    m_NumberOfReloads = 0;
    if (m_ReloadingGame)
        m_ReloadingGame->SuccessSpeedUpCompleted.Add(this,
                                                     &PerfectReloadBonusDamageSkillMechanic::OnSuccessSpeedUpCompleted);
}

void PerfectReloadBonusDamageSkillMechanic::Deactivate() {
    if (m_ReloadingGame)
        m_ReloadingGame->SuccessSpeedUpCompleted.Remove(
            this, &PerfectReloadBonusDamageSkillMechanic::OnSuccessSpeedUpCompleted);
    // One subtraction undoes all stacks: three perfect reloads at 5 each added 15, and -15 goes
    // back. Zeroing the sum afterwards keeps a repeated call from subtracting again.
    AddBulletDamage(-m_AccumulatedBonusDamage);
    m_AccumulatedBonusDamage = 0;
}

void PerfectReloadBonusDamageSkillMechanic::OnSuccessSpeedUpCompleted(bool perfectReload) {
    // The count is compared before it grows, so a stack size of 3 accepts three perfect reloads
    // and ignores the fourth. Both are floats: a size of 2.5 also accepts a third, because 2.5 >
    // 2. An imperfect reload neither adds to the stack nor resets it.
    if (!perfectReload || !(m_MaxStackSize > m_NumberOfReloads)) return;
    AddBulletDamage(m_BonusDamage);
    m_AccumulatedBonusDamage += m_BonusDamage;
    m_NumberOfReloads += 1;
}

// Reflect damage.

void ReflectDamageSkillMechanic::Construct(Engine::Ref<Map> map) {
    // Resolved once, so the map has to have its mission setting by now; with no target, Activate
    // adds no modifier.
    m_Target = AttackedObjectOf(map ? map->missionSetting() : nullptr);
}

void ReflectDamageSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    // The lambda holds a plain pointer to the mechanic, so Deactivate has to remove it, with the
    // same priority and owner, before the mechanic is destroyed.
    if (m_Target)
        m_Target->AddDamageModifier(kPriority, this, [this](DamageInfo hit) { return Reflect(std::move(hit)); });
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
}

void ReflectDamageSkillMechanic::Deactivate() {
    if (m_Target) m_Target->RemoveDamageModifier(kPriority, this);
}

// Works beside the hit and doesn't change it: each path returns the damage as it came, so the
// reflection spares the player nothing.
DamageInfo ReflectDamageSkillMechanic::Reflect(DamageInfo hit) {
    const Engine::Ref<IGameEntity>& attacker = hit.damageFrom;
    if (!attacker || attacker.get() == m_PlayerController.As<IGameEntity>().get()) return hit;
    // An ability's blast names its hero's body as the attacker's: the player's own blast is never sent back.
    Engine::Ref<DestroyableObject> attackerBody = attacker->destroyableObject();
    // Leaving out the target itself also keeps the DoDamage below from running into this same
    // modifier again.
    if (!attackerBody || attackerBody == m_Target || !attackerBody->isAlive()) return hit;
    Engine::Ref<DestroyableObject> hitBody = hit.part ? hit.part->destroyableObject() : m_Target;
    Engine::Ref<IIngameHero> protectedHero =
        hitBody && hitBody->owner() ? hitBody->owner().As<IIngameHero>() : Engine::Ref<IIngameHero>();
    // Heroes are compared by identity, so a hit on a body without a hero as owner, or on a hero
    // the filters left out, sends nothing back.
    if (!protectedHero || std::none_of(m_BenefitingHeroes.begin(), m_BenefitingHeroes.end(),
                                       [&](const auto& member) { return member.get() == protectedHero.get(); }))
        return hit;
    Engine::Ref<DestroyablePart> part;
    // The reflected damage has to name a part and a position, and part 0 of the attacker supplies
    // both.
    if (!attackerBody->TryGetDestroyablePart(0, part) || !part) {
        Engine::Log::Error("DestroyablePart not found on object '{}'.", attackerBody->gameObject().name());
        return hit;
    }
    DamageInfo reflected;
    // The limit applies to each hit: with 20 to reflect, a hit of 50 sends back 20 and a hit of 12
    // sends back 12.
    reflected.damageAmount = std::min(hit.damageAmount, m_ReflectedDamage);
    reflected.damageFrom = hitBody->owner();
    reflected.part = part;
    reflected.hitPosition = part->transform().position();
    reflected.type = DamageInfo::Reflect;
    attackerBody->DoDamage(reflected);
    return hit;
}

// Stunning bullets.

void StunningBulletsSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_ShotCounts.clear();
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    for (const auto& member : m_BenefitingHeroes) {
        Engine::Ref<WeaponBase> weapon = member ? member->weapon() : nullptr;
        if (!weapon) continue;
        // The gun's own event stores this lambda, so the gun is captured weakly; a strong
        // reference would make it keep itself alive.
        weapon->entitiesHit.Add(
            this, [this, member, weak = Engine::Weak<WeaponBase>(weapon.get())](const WeaponBase::HitTable& hits) {
                if (auto gun = weak.Lock()) OnEntitiesHit(member, gun, hits);
            });
        m_EntityHitCallbacks.push_back(Engine::Weak<WeaponBase>(weapon.get()));
    }
}

void StunningBulletsSkillMechanic::Deactivate() {
    // Goes over the remembered guns and not the heroes' present ones, so a gun swapped out since
    // Activate is unhooked as well.
    for (const auto& weak : m_EntityHitCallbacks)
        if (auto weapon = weak.Lock()) weapon->entitiesHit.RemoveAll(this);
    m_EntityHitCallbacks.clear();
    m_BenefitingHeroes.clear();
    m_ShotCounts.clear();
}

void StunningBulletsSkillMechanic::OnEntitiesHit(const Engine::Ref<IIngameHero>& member,
                                                 const Engine::Ref<WeaponBase>& weapon,
                                                 const WeaponBase::HitTable& hits) {
    // Counted per member: two wingmen of one mission may not yet have their records.
    const IIngameHero* hero = member.get();
    // A missing entry reads as 0. With a lucky number of 3 the stored values run 1, 2, 0, 1, 2, 0,
    // and the third call stuns every living enemy in its table. A call counts once, however many
    // enemies it holds.
    int32_t count = m_ShotCounts[hero] + 1;
    if (count == m_LuckyBulletNumber) {
        count = 0;
        const Engine::Ref<WeaponFireSetup> setup = weapon->fireSetup();
        const float speed = setup ? setup->projectileSpeed() : 0;
        const Engine::Vector3 from = weapon->projectileSpawnPoint() ? weapon->projectileSpawnPoint()->position()
                                                                    : weapon->transform().position();
        for (const auto& [body, hit] : hits) {
            auto zombie = body && body->owner() ? body->owner().As<Zombie>() : Engine::Ref<Zombie>();
            if (!zombie || !zombie->isAlive()) continue;
            const float distance = Engine::Vectors::Distance(body->GetCenterPosition(), from);
            // Flight time is distance over speed: 30 units at 60 a second give 0.5 seconds.
            // Without a fire setup, or at speed 0, there is no delay and no division by zero.
            StunAfter(speed > 0 ? distance / speed : 0, Engine::Weak<Zombie>(zombie.get()), body->lifeNumber(),
                      m_StunDuration)
                .Forget();
        }
    }
    m_ShotCounts[hero] = count;
}

Engine::Task<> StunningBulletsSkillMechanic::StunAfter(float seconds, Engine::Weak<Zombie> zombie, uint32_t life,
                                                       float duration) {
    co_await Engine::Wait::Seconds(seconds);
    auto target = zombie.Lock();
    if (!target || !target->isAlive()) co_return;
    // A pooled enemy may have died and come back while the bullet flew: the stun was meant for the earlier life.
    auto body = target->destroyableObject();
    // An enemy whose death is already planned can still count as alive, so it is ruled out
    // separately.
    if (body && body->lifeNumber() == life && !body->havePlannedDeath()) target->ApplyStun(duration);
}

}  // namespace Kelvo
