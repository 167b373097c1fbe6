/*
 * Watches a fight from its trigger to its end. The trigger subscribes to the spawner's living and
 * future enemies and to the marked objects; each death then leads to CheckTargets, which looks at
 * the current state instead of keeping a count. Once nothing is left it unsubscribes and calls
 * OnAllTargetsAreDestroyed, which derived kinds override to finish in their own way.
 */
#include "game/mission/checkpoints/KillTargetsCheckPoint.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/ZombieSpawner.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(KillTargetsCheckPoint);

void KillTargetsCheckPoint::OnTriggered() {
    m_Watching = true;
    if (m_ZombieSpawner) {
        // Loops over a copy, so a change to the spawner's list meanwhile cannot disturb the
        // iteration.
        for (const Ref<Zombie>& alien : std::vector(m_ZombieSpawner->aliens())) Watch(alien);
        m_ZombieSpawner->AlienSpawned.Add(this, &KillTargetsCheckPoint::Watch);
    }
    for (const Ref<DestroyableObject>& target : m_ForceToDestroy)
        if (target)
            target->Dead.Add(this, [this](const Ref<DestroyableObject>&, const DamageInfo&) { CheckTargets(); });
    m_AllTargetsAreDestroyed = false;
    // Nobody may be left to die and raise an event, so the state is checked once right away; the
    // checkpoint can thus finish within its own trigger.
    CheckTargets();
}

void KillTargetsCheckPoint::Watch(const Ref<Zombie>& alien) {
    if (!alien) return;
    m_Watched.emplace_back(alien.get());
    // The handler is stored in the enemy's own event, so it holds the enemy weakly; a strong
    // reference there would keep the enemy alive through itself.
    alien->Killed.Add(this, [this, weak = Engine::Weak<Zombie>(alien.get())](const Ref<IKillableEntity>&,
                                                                             const std::optional<DamageInfo>&) {
        if (auto killed = weak.Lock()) OnAlienKilled(killed);
    });
}

void KillTargetsCheckPoint::OnAlienKilled(const Ref<Zombie>& alien) {
    alien->Killed.RemoveAll(this);
    CheckTargets();
}

void KillTargetsCheckPoint::CheckTargets() {
    if (!enabled() || !triggered() || m_AllTargetsAreDestroyed) return;
    for (const Ref<DestroyableObject>& target : m_ForceToDestroy)
        if (target && target->isAlive()) return;
    // Only the points already sending enemies count: those further along the route have not been reached yet.
    if (m_ZombieSpawner && !m_ZombieSpawner->didCompleteActiveSpawnPoints()) return;
    // Subscriptions end before the hook runs, as the hook may leave the list and activate the next
    // checkpoint.
    Unsubscribe();
    m_AllTargetsAreDestroyed = true;
    OnAllTargetsAreDestroyed();
}

void KillTargetsCheckPoint::OnAllTargetsAreDestroyed() {
    Engine::Log::Info("#Spawning# {} OnAllTargetsAreDestroyed", gameObject().name());
    SetEnabled(false);
    LeaveList();
}

void KillTargetsCheckPoint::Unsubscribe() {
    // Makes a second call harmless, such as the one from OnDestroy after a finished fight.
    if (!m_Watching) return;
    m_Watching = false;
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &KillTargetsCheckPoint::Watch);
    for (const Engine::Weak<Zombie>& weak : m_Watched)
        if (auto alien = weak.Lock()) alien->Killed.RemoveAll(this);
    m_Watched.clear();
    for (const Ref<DestroyableObject>& target : m_ForceToDestroy)
        if (target) target->Dead.RemoveAll(this);
}

void KillTargetsCheckPoint::OnDestroy() { Unsubscribe(); }

}  // namespace Kelvo
