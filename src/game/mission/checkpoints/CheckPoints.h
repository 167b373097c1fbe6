#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/checkpoints/CheckPointBase.h"

namespace Kelvo {

/// The checkpoints of a mission description's route.
// TODO(mission): the checkpoint kinds, their triggers and the links between lists.
class CheckPoints : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckPoints>& type) {
        type.Name("Kelvo::CheckPoints").Base<Engine::Component>().Field("checkPoints", &CheckPoints::checkPoints);
    }
    /// In route order.
    std::vector<Engine::Ref<CheckPointBase>> checkPoints;
};

}  // namespace Kelvo
