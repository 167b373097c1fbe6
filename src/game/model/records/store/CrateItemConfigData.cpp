/*
 * Registers the crate item type and its nested probability type.
 */
#include "game/model/records/store/CrateItemConfigData.h"

KELVO_REGISTER(Kelvo::CrateItemConfigData::Probability);
KELVO_REGISTER(Kelvo::CrateItemConfigData);
