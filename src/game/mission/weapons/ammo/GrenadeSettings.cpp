/*
 * Registers the asset that holds each side's grenade speed factor.
 */
#include "game/mission/weapons/ammo/GrenadeSettings.h"

KELVO_REGISTER(Kelvo::GrenadeSettings);
