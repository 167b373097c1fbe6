#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace Kelvo {

class PlayerManager;

/// The player's level as analytics report it, counted from one; 1 before the player data.
int32_t AnalyticsPlayerLevel(const Engine::Ref<PlayerManager>& playerManager);

}  // namespace Kelvo
