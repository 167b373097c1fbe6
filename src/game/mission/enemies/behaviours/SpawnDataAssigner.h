#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

class Zombie;

/// Hands the behaviour of each enemy its spawn point places the point's spawn data: a jet packer's spots, a boss's
/// waypoints.
// TODO(behave): the spawn data list and the behaviours that take it; until then no enemy is given any.
class SpawnDataAssigner : public Engine::Component {
public:
    static void Describe(Engine::Type<SpawnDataAssigner>& type) {
        type.Name("Kelvo::SpawnDataAssigner").Base<Engine::Component>();
    }
    void Assign(const Engine::Ref<Zombie>& /*zombie*/) {}
};

}  // namespace Kelvo
