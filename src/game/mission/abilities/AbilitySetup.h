#pragma once
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// What a mission ability needs beyond its level's values, authored in the ability's definition: its templates,
/// effects and sounds.
// TODO(mission): the settings of each kind of mission ability and the assets they collect.
class AbilitySetup : public Engine::Object {
public:
    static void Describe(Engine::Type<AbilitySetup>& type) { type.Name("Kelvo::AbilitySetup"); }
};

}  // namespace Kelvo
