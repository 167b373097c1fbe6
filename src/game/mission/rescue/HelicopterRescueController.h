#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// The rescue helicopter of a mission: it arrives, lowers its rope and pulls the player up.
// TODO(mission): the helicopter's flight, rope and clips; until then it never arrives.
class HelicopterRescueController : public Engine::Component {
public:
    static void Describe(Engine::Type<HelicopterRescueController>& type) {
        type.Name("Kelvo::HelicopterRescueController").Base<Engine::Component>();
    }
    /// The helicopter starts to pull the player up.
    Engine::Event<> PullUpStarted;
};

}  // namespace Kelvo
