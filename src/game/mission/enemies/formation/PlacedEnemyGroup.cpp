/*
 * Gathers enemies that spawn beneath one object into a shared formation. Construct copies the
 * formation and subscribes to the spawner; each AlienSpawned event then passes through
 * OnAlienSpawned, which ignores enemies from elsewhere, to JoinFormationAndTask. The group itself
 * names no leader, so the lead falls to whichever enemy spawns while none is active.
 */
#include "game/mission/enemies/formation/PlacedEnemyGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/enemies/tasks/FollowTasks.h"

namespace Kelvo {

KELVO_REGISTER(PlacedEnemyGroup);

void JoinFormationAndTask(const Engine::Ref<Zombie>& zombie, const Engine::Ref<Navigation::Formation>& formation,
                          bool isLeader, IAlienTaskAssigner* taskAssigner) {
    if (!zombie) return;
    // A body without a behaviour walks in no formation, but still takes its first task.
    auto behaviour = zombie->behaviour();
    const bool joins = formation && behaviour;
    auto leader = joins ? formation->leader() : nullptr;
    // Settled before Lead or Follow runs, so the later tests do not see a change of leader. With
    // isLeader false, the first enemy leads, the second follows, and a third leads if the first
    // has been disabled by then.
    const bool leads = joins && (isLeader || !leader || !leader->isActiveAndEnabled());
    if (leads) behaviour->Lead(formation);
    if (joins && !leads) behaviour->Follow(formation);
    if (taskAssigner) taskAssigner->AssignTaskToZombie(zombie);
    if (joins && !leads) zombie->AssignTask(Engine::New<LeaderFollowTask>(zombie));
}

void PlacedEnemyGroup::Construct(Engine::Ref<ZombieSpawner> spawner) {
    m_Spawner = std::move(spawner);
    // The group works on its own copy, made before subscribing so that the first spawn already
    // finds it.
    if (m_FormationTemplate) m_Formation = Engine::CloneRecord(m_FormationTemplate);
    if (m_Spawner) m_Spawner->AlienSpawned.Add(this, &PlacedEnemyGroup::OnAlienSpawned);
}

void PlacedEnemyGroup::OnDestroy() {
    if (m_Spawner) m_Spawner->AlienSpawned.Remove(this, &PlacedEnemyGroup::OnAlienSpawned);
}

void PlacedEnemyGroup::OnAlienSpawned(const Engine::Ref<Zombie>& zombie) {
    if (!zombie || !zombie->transform().IsChildOf(transform())) return;
    auto* assigner = m_TaskAssigner ? dynamic_cast<IAlienTaskAssigner*>(m_TaskAssigner.get()) : nullptr;
    JoinFormationAndTask(zombie, m_Formation, false, assigner);
}

}  // namespace Kelvo
