#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class IGameEntity;

/// A mission's filter on what the wingmen may shoot.
// TODO(targeting): the mission's own filters; until then a set override lets every target through.
class WingmanTargetingOverride : public Engine::Object {
public:
    static void Describe(Engine::Type<WingmanTargetingOverride>& type) {
        type.Name("Kelvo::WingmanTargetingOverride");
    }
    virtual bool ShouldShoot(const Engine::Ref<IGameEntity>& /*entity*/) const { return true; }
};

}  // namespace Kelvo
