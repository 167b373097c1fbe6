#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

class Map;
class ZombieType;

/// The object pools of the game scene.
// TODO(mission): the enemy, effect and projectile pools.
class KelvoPool : public Engine::Component {
public:
    static void Describe(Engine::Type<KelvoPool>& type) { type.Name("Kelvo::KelvoPool").Base<Engine::Component>(); }
    /// Preloads the pools of the enemy kinds.
    virtual Engine::Task<> FillAlienPools(std::vector<Engine::Ref<ZombieType>> /*kinds*/) {
        return Engine::CompletedTask();
    }
};

/// The characters' remarks during a mission.
// TODO(mission): the commentary stories of the map.
class CommentariesGameManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CommentariesGameManager>& type) {
        type.Name("Kelvo::CommentariesGameManager").Base<Engine::Component>();
    }
    void LoadCommentaries(const Engine::Ref<Map>& map);
    void UnloadCommentaries() { m_Map = {}; }

private:
    Engine::Ref<Map> m_Map;
};

}  // namespace Kelvo
