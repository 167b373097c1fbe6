#pragma once

namespace Kelvo::Local {

/// The hero every new player owns, whose face is also the player's first portrait.
inline constexpr const char* kFirstHero = "Gray";

}  // namespace Kelvo::Local
