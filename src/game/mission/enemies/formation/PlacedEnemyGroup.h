#pragma once
#include "engine/scene/Component.h"
#include "game/mission/enemies/formation/Formation.h"

namespace Kelvo {

class IAlienTaskAssigner;
class Zombie;
class ZombieSpawner;

/// Gives a spawned enemy its place in a formation and its first task: the first of a formation (or any, when
/// the formation has lost its leader) leads it and then takes the task; the others follow, take the task and
/// then the leader-follow task, which holds them under the leader until it ends.
void JoinFormationAndTask(const Engine::Ref<Zombie>& zombie, const Engine::Ref<Navigation::Formation>& formation,
                          bool isLeader, IAlienTaskAssigner* taskAssigner);

/// Enemies placed by hand under it walk as one group in its formation and get their first task from its
/// assigner, as if one spawn point had spawned them.
class PlacedEnemyGroup : public Engine::Component {
public:
    static void Describe(Engine::Type<PlacedEnemyGroup>& type) {
        type.Name("Kelvo::PlacedEnemyGroup")
            .Base<Engine::Component>()
            .Field("formation", &PlacedEnemyGroup::m_FormationTemplate)
            .Field("taskAssigner", &PlacedEnemyGroup::m_TaskAssigner);
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner);
    const Engine::Ref<Navigation::Formation>& formation() const { return m_Formation; }

private:
    void OnDestroy() override;
    void OnAlienSpawned(const Engine::Ref<Zombie>& zombie);

    Engine::Ref<Navigation::Formation> m_FormationTemplate;
    Engine::Ref<Navigation::Formation> m_Formation;
    Engine::Ref<Engine::Component> m_TaskAssigner;
    Engine::Ref<ZombieSpawner> m_Spawner;
};

}  // namespace Kelvo
