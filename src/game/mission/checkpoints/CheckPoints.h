#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// The checkpoints of a mission description's route.
// TODO(mission): the checkpoint kinds, their triggers and the links between lists.
class CheckPoints : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckPoints>& type) { type.Name("Kelvo::CheckPoints").Base<Engine::Component>(); }
};

}  // namespace Kelvo
