/*
 * Registers the settings asset, whose fields and defaults stand in the header.
 */
#include "game/modes/tutorial/TutorialMissionSettings.h"

KELVO_REGISTER(Kelvo::TutorialMissionSettings);
