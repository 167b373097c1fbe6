#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class IGrowthFundObjective;
class PlayerDetailManager;

/// Makes the objective of a tier from the tier table's kind and value.
class GrowthFundFactory {
public:
    Engine::Ref<PlayerDetailManager> playerDetail;
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization;

    /// None, logged, for a kind the game does not know.
    Engine::Ref<IGrowthFundObjective> Create(const std::string& kind, int32_t value) const;
};

}  // namespace Kelvo
