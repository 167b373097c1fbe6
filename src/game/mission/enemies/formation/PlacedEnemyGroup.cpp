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
    auto behaviour = zombie ? zombie->behaviour() : nullptr;
    if (!behaviour) return;
    auto leader = formation ? formation->leader() : nullptr;
    const bool leads = formation && (isLeader || !leader || !leader->isActiveAndEnabled());
    if (formation && leads) behaviour->Lead(formation);
    if (formation && !leads) behaviour->Follow(formation);
    if (taskAssigner) taskAssigner->AssignTaskToZombie(zombie);
    if (formation && !leads) zombie->AssignTask(Engine::New<LeaderFollowTask>(zombie));
}

void PlacedEnemyGroup::Construct(Engine::Ref<ZombieSpawner> spawner) {
    m_Spawner = std::move(spawner);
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
