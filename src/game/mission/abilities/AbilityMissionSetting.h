#pragma once
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// How one mission wants an ability kind to place what it deploys; a mission lists those it has in its
/// description, and a kind without one places as it would anywhere.
class AbilityMissionSetting : public Engine::Object {
public:
    static void Describe(Engine::Type<AbilityMissionSetting>& type) {
        type.Name("Kelvo::AbilityMissionSetting").Base<Engine::Object>();
    }
};

}  // namespace Kelvo
