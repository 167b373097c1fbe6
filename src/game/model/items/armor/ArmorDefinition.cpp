/*
 * Registers ArmorDefinition, the asset type holding an armor's name and picture.
 */
#include "game/model/items/armor/ArmorDefinition.h"

namespace Kelvo {

KELVO_REGISTER(ArmorDefinition);

}  // namespace Kelvo
