#pragma once
#include "engine/core/Object.h"

namespace Kelvo {

/// A timed change to the player's weapon (rate of fire, zoom, unlimited ammunition) that adds itself to the
/// weapon controller's list while it runs.
// TODO(weapons): the temporary effect kinds.
class WeaponTemporaryEffectBase : public Engine::Object {
public:
    static void Describe(Engine::Type<WeaponTemporaryEffectBase>& type) {
        type.Name("Kelvo::WeaponTemporaryEffectBase");
    }
};

}  // namespace Kelvo
