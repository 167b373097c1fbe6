#pragma once
#include <vector>

#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"

namespace Kelvo {

class ZombieSpawner;

/// Keeps the next checkpoint from becoming active until the fight it triggers is over: every enemy of the
/// spawner, those spawned meanwhile and the marked objects are dead. It never stops the player by itself.
class KillTargetsCheckPoint : public CheckPointBase {
public:
    static void Describe(Engine::Type<KillTargetsCheckPoint>& type) {
        type.Name("Kelvo::KillTargetsCheckPoint")
            .Base<CheckPointBase>()
            .Field("forceToDestroy", &KillTargetsCheckPoint::m_ForceToDestroy);
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner) { m_ZombieSpawner = std::move(spawner); }

    bool allTargetsAreDestroyed() const { return m_AllTargetsAreDestroyed; }
    std::vector<Engine::Ref<DestroyableObject>>& forceToDestroy() { return m_ForceToDestroy; }

protected:
    void OnTriggered() override;
    virtual void OnAllTargetsAreDestroyed();
    void OnDestroy() override;

private:
    void Watch(const Engine::Ref<Zombie>& alien);
    void OnAlienKilled(const Engine::Ref<Zombie>& alien);
    void CheckTargets();
    void Unsubscribe();

    std::vector<Engine::Ref<DestroyableObject>> m_ForceToDestroy;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    std::vector<Engine::Weak<Zombie>> m_Watched;
    bool m_AllTargetsAreDestroyed = false;
    bool m_Watching = false;
};

}  // namespace Kelvo
