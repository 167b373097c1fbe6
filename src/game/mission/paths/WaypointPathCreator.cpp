/*
 * Registers the route sketch and its nested control point type.
 */
#include "game/mission/paths/WaypointPathCreator.h"

namespace Kelvo {

KELVO_REGISTER(WaypointPathCreator);
KELVO_REGISTER(WaypointPathCreator::ControlPoint);

}  // namespace Kelvo
