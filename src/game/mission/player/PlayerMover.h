#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// How the player moves through a mission: the template is made for each mission through the map's container.
// TODO(mission): the mover kinds along paths, Bezier curves, stationary and on a helicopter.
class PlayerMover : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerMover>& type) { type.Name("Kelvo::PlayerMover").Base<Engine::Component>(); }
};

}  // namespace Kelvo
