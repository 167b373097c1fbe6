/*
 * Formats a peg zone's two wheel rotations, in degrees, as text.
 */
#include "game/menu/shop/exchange/SectorArrow.h"

#include "engine/core/Log.h"

namespace Kelvo {

std::string SectorArrow::ToString() const { return fmt::format("start: {} end: {}", startAngle, endAngle); }

}  // namespace Kelvo
