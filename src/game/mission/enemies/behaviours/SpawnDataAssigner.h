#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Kelvo {

class Zombie;

/// Sits on a spawn point and hands each enemy it spawns the point's spawn data, in list order, when the
/// enemy's behaviour takes spawn data.
class SpawnDataAssigner : public Engine::Component {
public:
    static void Describe(Engine::Type<SpawnDataAssigner>& type) {
        type.Name("Kelvo::SpawnDataAssigner")
            .Base<Engine::Component>()
            .Owned("spawnPointData", &SpawnDataAssigner::spawnPointData);
    }
    void Assign(const Engine::Ref<Zombie>& zombie) const;

    std::vector<Engine::Ref<IZombieBehaviourSpawnData>> spawnPointData;
};

}  // namespace Kelvo
