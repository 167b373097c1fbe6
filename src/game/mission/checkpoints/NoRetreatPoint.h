#pragma once
#include "game/mission/checkpoints/CheckPointBase.h"

namespace Kelvo {

/// Once passed, the player may not retreat behind it.
class NoRetreatPoint : public CheckPointBase {
public:
    static void Describe(Engine::Type<NoRetreatPoint>& type) {
        type.Name("Kelvo::NoRetreatPoint").Base<CheckPointBase>();
    }
    bool showInMissionProgress() const override { return false; }

protected:
    void OnTriggered() override;
};

}  // namespace Kelvo
