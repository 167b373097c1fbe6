/*
 * Registers the settings type; its fields and speed formula are in the header.
 */
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"

KELVO_REGISTER(Kelvo::DamagingProjectileSettings);
