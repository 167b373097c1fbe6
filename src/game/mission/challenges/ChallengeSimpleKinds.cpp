/*
 * Start, event and clean-up code for challenges that need little state of their own. Init hooks a
 * challenge to what it watches (the chain counter, the map's barrels, the leader's weapon) or
 * settles it on the spot; the handlers set m_Success once targetValue1() is reached, and Dispose
 * takes the handlers off. The quick game challenge has no handler and works its state out from the
 * clock when asked. A hooked Init needs a matching Dispose, since the handlers are bound to the
 * challenge itself.
 */
#include "game/mission/challenges/ChallengeSimpleKinds.h"

#include "engine/core/Time.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

KELVO_REGISTER(ChallengeFinishMission);
KELVO_REGISTER(ChallengeNoWingmen);
KELVO_REGISTER(ChallengeQuickGame);
KELVO_REGISTER(ChallengeHeadshotStreak);
KELVO_REGISTER(ChallengeDestroyBarrels);
KELVO_REGISTER(ChallengeHitWithSingleShot);
KELVO_REGISTER(ChallengeChargeSniperRifle);

// Judged once, from the squad at this moment: with either wingman present, or with no mission, it
// starts out failed. Both flags are written after Reset, which leaves m_Success alone.
void ChallengeNoWingmen::Init(const ChallengeReferences& references) {
    Reset();
    m_Success = m_Mission && !m_Mission->wingMan1() && !m_Mission->wingMan2();
    m_Failed = !m_Success;
    (void)references;
}

void ChallengeQuickGame::Init(const ChallengeReferences& references) {
    Challenge::Init(references);
    m_MissionStartTime = static_cast<float>(Engine::Time::time());
}

// The limit is inclusive: with a target of 120 and a start at 30, a clock of 150 is in time and
// 151 is too late. A failure already noted by progress() keeps the answer false.
bool ChallengeQuickGame::InTime() const {
    return !m_Failed && targetValue1() >= static_cast<float>(Engine::Time::time()) - m_MissionStartTime;
}

// m_Success is refreshed from the clock on each call, so unless completed() holds, the answer
// turns false as time runs out.
bool ChallengeQuickGame::isSuccess() const {
    m_Success = InTime();
    return completed() || (!m_Failed && m_Success);
}

// Asking for progress also rewrites m_Failed, which InTime() and isSuccess() take into account, so
// this const method has a side effect. The value itself is all or nothing.
float ChallengeQuickGame::progress() const {
    m_Failed = targetValue1() < static_cast<float>(Engine::Time::time()) - m_MissionStartTime;
    return completed() ? 1 : 0;
}

void ChallengeHeadshotStreak::Init(const ChallengeReferences& references) {
    Challenge::Init(references);
    m_ChainKillCounter = references.chainKillCounter;
    if (m_ChainKillCounter)
        m_ChainKillCounter->ChainKillIncrease.Add(this, &ChallengeHeadshotStreak::OnChainKillIncrease);
}

void ChallengeHeadshotStreak::OnChainKillIncrease(int chainNumber) {
    // Success latches: with a target of 5 a chain of 5 sets it, and the guard keeps the small
    // numbers of a later chain from taking it back.
    if (!m_Success) m_Success = targetValue1() <= static_cast<float>(chainNumber);
}

void ChallengeHeadshotStreak::Dispose() {
    Challenge::Dispose();
    if (m_ChainKillCounter)
        m_ChainKillCounter->ChainKillIncrease.Remove(this, &ChallengeHeadshotStreak::OnChainKillIncrease);
    // Cleared after the handler is off, so a second Dispose finds no counter to touch.
    m_ChainKillCounter = {};
}

void ChallengeDestroyBarrels::Init(const ChallengeReferences& references) {
    Reset();
    m_Count = 0;
    // The barrels are gathered once, so one added to the map later is not watched. Without a map
    // the list is empty and the count stays at 0.
    m_Barrels = references.map ? Barrel::BarrelsUnder(references.map->gameObject())
                               : std::vector<Engine::Ref<DestroyableObject>>{};
    for (const Engine::Ref<DestroyableObject>& barrel : m_Barrels)
        barrel->Dead.Add(this, &ChallengeDestroyBarrels::OnBarrelDestroyed);
}

void ChallengeDestroyBarrels::OnBarrelDestroyed(const Engine::Ref<DestroyableObject>& barrel, const DamageInfo&) {
    // Barrels that die after success are not counted; they stay in m_Barrels until Dispose unhooks
    // them.
    if (m_Success) return;
    if (barrel) barrel->Dead.Remove(this, &ChallengeDestroyBarrels::OnBarrelDestroyed);
    std::erase(m_Barrels, barrel);
    ++m_Count;
    if (targetValue1() <= static_cast<float>(m_Count)) m_Success = true;
}

void ChallengeDestroyBarrels::Dispose() {
    Challenge::Dispose();
    for (const Engine::Ref<DestroyableObject>& barrel : m_Barrels)
        if (barrel) barrel->Dead.Remove(this, &ChallengeDestroyBarrels::OnBarrelDestroyed);
    m_Barrels.clear();
}

void ChallengeHitWithSingleShot::Init(const ChallengeReferences& references) {
    Challenge::Init(references);
    Engine::Ref<Hero> leader = m_Mission ? m_Mission->leader() : nullptr;
    m_IsSniper =
        leader && leader->classType() == WeaponType::SniperRifle && references.player && references.player->weapon();
    if (!m_IsSniper) return;
    m_PlayerController = references.player;
    // Each raise is judged by itself: with a target of 4, raises with 2 and then 3 zombies do not
    // add up to success. Bodies without an owner, or owned by something else, are skipped.
    m_PlayerController->weapon()->entitiesHit.Add(this, [this](const WeaponBase::HitTable& hits) {
        if (m_Success || !m_IsSniper) return;
        int32_t enemies = 0;
        for (const auto& [body, hit] : hits)
            if (body && body->owner() && body->owner().Is<Zombie>()) ++enemies;
        if (targetValue1() <= static_cast<float>(enemies)) m_Success = true;
    });
}

void ChallengeHitWithSingleShot::Dispose() {
    Challenge::Dispose();
    // The handler is a lambda with no method to name, so it is taken off by its owner through
    // RemoveAll.
    if (m_IsSniper && m_PlayerController && m_PlayerController->weapon())
        m_PlayerController->weapon()->entitiesHit.RemoveAll(this);
    m_PlayerController = {};
}

void ChallengeChargeSniperRifle::Init(const ChallengeReferences& references) {
    Challenge::Init(references);
    m_ShotsCount = 0;
    Engine::Ref<Hero> leader = m_Mission ? m_Mission->leader() : nullptr;
    if (!leader || leader->classType() != WeaponType::SniperRifle || !references.player) return;
    auto sniper = references.player->weaponController().As<WeaponControllerSniper>();
    if (!sniper || !sniper->playerWeapon()) return;
    // Stored only once its weapon is known, right before hooking, so a set controller tells
    // Dispose that there may be a handler to remove.
    m_SniperWeaponController = sniper;
    sniper->playerWeapon()->Fired.Add(this, &ChallengeChargeSniperRifle::OnFire);
}

void ChallengeChargeSniperRifle::OnFire(WeaponBase*, Engine::Vector3) {
    // The charge is read while the shot is being reported. A fraction of 0.95 is passed over
    // without resetting the count; only 1 or more adds to it.
    if (m_Success || !m_SniperWeaponController || m_SniperWeaponController->GetBonusDamageFract() < 1) return;
    ++m_ShotsCount;
    m_Success = targetValue1() <= static_cast<float>(m_ShotsCount);
}

void ChallengeChargeSniperRifle::Dispose() {
    Challenge::Dispose();
    if (m_SniperWeaponController && m_SniperWeaponController->playerWeapon())
        m_SniperWeaponController->playerWeapon()->Fired.Remove(this, &ChallengeChargeSniperRifle::OnFire);
    m_SniperWeaponController = {};
}

}  // namespace Kelvo
