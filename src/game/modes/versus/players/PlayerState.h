#pragma once
#include <cstdint>

namespace Kelvo::PVP {

/// How far a player of a networked match has come; the networked copy never goes back.
enum class PlayerState : int32_t { None = 0, ReadyToPlay = 1, Loading = 2, LoadingFinished = 3 };

/// The two end claims of a match.
enum class PlayerEvent : int32_t { Death = 0, MissionCleared = 1 };

}  // namespace Kelvo::PVP
